"""Turns SVG text into small PNG files that remember what they were drawn from."""

import hashlib
import struct
import subprocess
import xml.etree.ElementTree as ElementTree
import zlib

PNG_HEADER_SIZE = 33  # the signature and the IHDR chunk


def picture_size(svg):
    """(width, height) in pixels, or None when the drawing does not say."""
    try:
        root = ElementTree.fromstring(svg)
        return tuple(float(root.attrib[side].removesuffix("px")) for side in ("width", "height"))
    except (ElementTree.ParseError, KeyError, ValueError):
        return None


def picture_words(svg):
    root = ElementTree.fromstring(svg)
    return " ".join("".join(text.itertext()) for text in root.iterfind(".//{*}text"))


def _stamp(svg):
    body = b"tEXtSource\0" + hashlib.sha256(svg.encode()).hexdigest().encode()
    return struct.pack(">I", len(body) - 4) + body + struct.pack(">I", zlib.crc32(body))


def is_drawn_from(png, svg):
    return png.startswith(_stamp(svg), PNG_HEADER_SIZE)


def draw(svg):
    png = svg.encode()
    for command in (["rsvg-convert"], ["pngquant", "--nofs", "--strip", "--speed=1", "128", "-"]):
        png = subprocess.run(command, input=png, stdout=subprocess.PIPE, check=True).stdout
    return png[:PNG_HEADER_SIZE] + _stamp(svg) + png[PNG_HEADER_SIZE:]
