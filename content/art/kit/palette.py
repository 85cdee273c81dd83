"""The app's colours. Drawing sheets refer to them in lower case: $ink, $red_lip, $blue_pale."""

from typing import NamedTuple


class Tone(NamedTuple):
    """One hue in the shades that a button needs."""

    face: str
    lip: str
    deep: str  # outlines white words on the face
    pale: str


INK = "#4a2410"
WHITE = "#ffffff"
CREAM = "#fffaf0"
SCHOOL_RED = "#b62127"
UNIFORM = "#c4262d"
HEART = "#ee3b45"
SKIN = "#f2b684"
SKIN_SHADE = "#d9925c"
BLUSH = "#f0786a"
HAIR = "#33211c"
CHARCOAL = "#2b2b33"

RED = Tone("#d8353b", "#9a1b21", "#6e1115", "#ffdcd8")
ORANGE = Tone("#f7a21b", "#c96f0a", "#8d5117", "#ffe7b8")
GOLD = Tone("#ffd23f", "#e3a410", "#8d5117", "#fff1b8")
GREEN = Tone("#4cbb3c", "#2f8a2a", "#1d5e1a", "#dcf7d2")
BLUE = Tone("#35a7e8", "#1c74b5", "#06415b", "#d3eefc")
SKY = Tone("#7fd0f5", "#1c74b5", "#06415b", "#e6f6fe")
OCEAN = Tone("#1f7cc2", "#145689", "#06415b", "#d3eefc")  # dark enough for white words with no outline
PURPLE = Tone("#9b62d9", "#6c3cab", "#44226f", "#ecdffb")
WOOD = Tone("#b9722a", "#8d5117", "#5f3410", "#dba25e")
SLATE = Tone("#2c6b55", "#1f5040", "#143528", "#4f8d76")
PAPER = Tone(CREAM, "#e2c79c", "#bfae94", "#f6ead2")
GREY = Tone("#b9b4ad", "#8b857d", "#66615a", "#e9e6e1")


def mix(colour, other, amount):
    """`colour` moved `amount` (0 to 1) of the way towards `other`."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def by_name():
    """Every colour above under its name in drawing sheets."""
    colours = {}
    for name, value in globals().items():
        if isinstance(value, Tone):
            colours[name.lower()] = value.face
            colours.update({f"{name.lower()}_{shade}": getattr(value, shade) for shade in Tone._fields})
        elif name.isupper():
            colours[name.lower()] = value
    return colours
