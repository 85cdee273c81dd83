"""Pictures as SVG text. One unit is one pixel; the origin is the top left and y runs down.

Keyword arguments become attributes (stroke_width -> stroke-width). Wherever content is
expected, a string or any nesting of lists and generators of strings will do.
"""

from dataclasses import dataclass
from xml.sax.saxutils import escape

from kit.palette import INK, WHITE

BUTTON_FONT = {"font_family": "Dosis", "font_weight": 800}
LOGO_FONT = {"font_family": "Cherry Bomb"}
PLAIN_FONT = {"font_family": "Carlito"}
BOLD_FONT = {"font_family": "Carlito", "font_weight": 700}


@dataclass
class Picture:
    """One PNG file under assets/."""

    path: str
    width: int
    height: int
    content: object
    quantize: bool = False  # reduce to 256 colours: for large pictures

    def svg(self):
        return element("svg", self.content, xmlns="http://www.w3.org/2000/svg", width=self.width,
                       height=self.height, stroke_linejoin="round", stroke_linecap="round")


@dataclass
class TextFile:
    """A file under assets/ that is written as it is."""

    path: str
    text: str


def join(content):
    return content if isinstance(content, str) else "".join(map(join, content))


def element(tag, *content, **attributes):
    written = "".join(f' {name.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{join(content)}</{tag}>"


def group(*content, **style):
    return element("g", *content, **style)


def at(x, y, *content, scale=1, rotate=0, mirror=False, **style):
    """Content drawn around its own origin, moved to (x, y)."""
    transform = f"translate({x:g} {y:g}) rotate({rotate:g}) scale({-scale if mirror else scale:g} {scale:g})"
    return group(*content, transform=transform, **style)


def outlined(width=4, colour=INK):
    """The style of an outlined shape: rect(..., **outlined())."""
    return {"stroke": colour, "stroke_width": width}


def rect(x, y, width, height, fill, radius=0, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, ry=radius, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, rx, ry, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def path(d, fill, **style):
    return element("path", d=d, fill=fill, **style)


def line(d, colour=INK, width=4, **style):
    return path(d, "none", **outlined(width, colour), **style)


def text(words, x, y, size, fill=WHITE, outline=None, outline_width=None, font=BUTTON_FONT, anchor="middle", **style):
    """One line whose capitals are centred on y."""
    if outline:
        style.update(outlined(outline_width or size / 6, outline), paint_order="stroke")
    return element("text", escape(words), x=x, y=y + size * 0.36, font_size=size, fill=fill, text_anchor=anchor,
                   **font, **style)


def text_width(words, size):
    """About how wide a line of the button font is; near enough to centre it beside a symbol."""
    def advance(letter):
        if letter in " iIjl.,!":
            return 0.25
        if letter in "mwMW":
            return 0.75
        if letter in "frt":
            return 0.38
        return 0.56 if letter.isupper() else 0.5
    return size * sum(map(advance, words))


def clipped(name, shape, *content):
    """Content cut to a shape; `name` must be unique within the picture."""
    return element("clipPath", shape, id=name) + group(*content, clip_path=f"url(#{name})")


def greyed(*content):
    """Content without its colour, as on a disabled control."""
    drain = element("filter", element("feColorMatrix", type="saturate", values=0), id="greyed",
                    x="-25%", y="-25%", width="150%", height="150%")
    return drain + group(*content, filter="url(#greyed)", opacity=0.7)
