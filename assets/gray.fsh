precision mediump float;

uniform sampler2D u_texture;

varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main() {
  // Luma is linear in the channels, so a premultiplied colour stays premultiplied.
  vec4 color = texture2D(u_texture, v_texCoord) * v_color;
  float luma = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = vec4(vec3(luma), color.a);
}
