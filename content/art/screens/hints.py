"""The hint row and the box that offers more hints."""

from kit.palette import BLUE, GOLD, GREEN, ORANGE, SKY, WHITE, WOOD
from kit.sheet import symbol
from kit.svg import Picture, outlined, rect
from kit.widgets import buttons, caption, captioned, panel

HINTS = (("−2", "HILANG"), ("−1", "HILANG"), ("2×", "PILIH"))
OFFERS = (("ads", "video", "Tonton", GREEN), ("like", "thumb", "Suka", ORANGE), ("follow", "friends", "Ikuti", ORANGE))


def offer_box():
    sparkles = ((272, 62, 0.5), (444, 44, 0.6), (226, 38, 0.3), (488, 68, 0.3))
    return [panel(714, 720, band=166), symbol("lamp", 357, 56, 1.25),
            [symbol("sparkle", *place, colour=GOLD.face) for place in sparkles]]


def offer_row():
    """Tinted in light colours, so its white words get a shaded strip to stand on."""
    return [rect(2, 2, 652, 96, WHITE, 26, **outlined(3, "#8c8c8c")), rect(108, 16, 294, 68, "#686868", 24)]


def pictures():
    for number, (sign, verb) in enumerate(HINTS, start=1):
        name = f"bermain/hint{number}"
        yield from buttons(f"{name}.png", f"{name}_.png", 120, 120, BLUE,
                           [caption(sign, 56, BLUE, y=-12), caption(verb, 23, BLUE, y=29)],
                           disabled=f"{name}_disable.png", gloss=False)

    # The stock counter is a button that is always disabled, so that state keeps its colours.
    lamp = symbol("lamp", -32, 0, 1.15)
    yield from buttons("bermain/hint4.png", "bermain/hint4_.png", 170, 120, SKY, lamp, gloss=False)
    yield from buttons("bermain/hint4_disable.png", None, 170, 120, SKY, lamp, gloss=False)

    yield Picture("hint/boxSD.png", 714, 720, offer_box())
    yield Picture("hint/box5.png", 672, 100, offer_row())
    yield Picture("hint/free-diamond.png", 90, 96, symbol("lamp", 45, 49, 1.25))
    yield Picture("hint/diamond-bar.png", 160, 52,
                  [rect(2, 2, 156, 48, WOOD.lip, 24, **outlined()), symbol("lamp", 34, 26, 0.6)])
    for name, sign, words, tone in OFFERS:
        yield from buttons(f"hint/{name}.png", f"hint/{name}2.png", 184, 80, tone, captioned(sign, words, 33, tone),
                           radius=26, gloss=False)
    yield from buttons("hint/box2.png", None, 280, 104, GREEN)
    yield Picture("hint/video.png", 84, 72, symbol("video", 42, 33, 1.15))
