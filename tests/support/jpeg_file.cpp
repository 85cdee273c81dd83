#include "support/jpeg_file.h"

// libjpeg's header expects these to be there already.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <cstdlib>
#include <vector>

namespace lumora::test {

std::string jpegFile(int width, int height, JpegInks inks, bool progressive,
                     const std::function<void(int y, unsigned char* row)>& fill) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = static_cast<int>(inks);
  info.in_color_space = inks == JpegInks::grey   ? JCS_GRAYSCALE
                        : inks == JpegInks::cmyk ? JCS_CMYK
                                                 : JCS_RGB;
  jpeg_set_defaults(&info);  // CMYK is written with Adobe's marker.
  jpeg_set_quality(&info, 95, TRUE);
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<std::size_t>(width) * info.input_components);
  for (int y = 0; y < height; ++y) {
    fill(y, row.data());
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);  // NOLINT(cppcoreguidelines-no-malloc): libjpeg allocated it.
  return bytes;
}

}  // namespace lumora::test
