"""Buttons and panels. Each fills a picture of the given size."""

from enum import Enum

from kit.palette import CREAM, GREY, INK, PAPER, SCHOOL_RED, WHITE, WOOD, mix
from kit.sheet import symbol
from kit.svg import Picture, at, circle, clipped, greyed, outlined, rect, text, text_width

OUTLINE = 4
LIP = 10  # how far a button's face stands above its base
TRAVEL = 6  # how far the face sinks when pressed


class State(Enum):
    NORMAL = "normal"
    PRESSED = "pressed"
    DISABLED = "disabled"


def button(width, height, tone, face="", state=State.NORMAL, radius=36, gloss=True, lip=LIP):
    """A button; `face` is drawn around the centre of its top surface."""
    if state is State.DISABLED:
        tone, face = GREY, greyed(face)
    sink = TRAVEL if state is State.PRESSED else 0
    colour = mix(tone.face, tone.lip, 0.45) if sink else tone.face
    radius = min(radius, (height - OUTLINE - sink) / 2)
    top, face_height = OUTLINE + sink, height - 2 * OUTLINE - lip
    base = (OUTLINE / 2, OUTLINE / 2 + sink, width - OUTLINE, height - OUTLINE - sink)
    shine_inset, shine_height = OUTLINE + max(radius * 0.62, 10), min(height * 0.12, 15)
    return [
        rect(*base, tone.lip, radius),
        rect(OUTLINE, top, width - 2 * OUTLINE, face_height, colour, min(radius - 2, face_height / 2)),
        rect(*base, "none", radius, **outlined(OUTLINE)),
        rect(shine_inset, top + 6, width - 2 * shine_inset, shine_height, WHITE, shine_height / 2,
             opacity=0.18 if sink else 0.35) if gloss else "",
        at(width / 2, top + face_height / 2 + 1, face),
    ]


def buttons(normal, pressed, width, height, tone, face="", disabled=None, **shape):
    """The pictures of one button, given their paths; a state whose path is None is left out."""
    for state, path in zip(State, (normal, pressed, disabled)):
        if path:
            yield Picture(path, width, height, button(width, height, tone, face, state, **shape))


def caption(words, size, tone, x=0, y=0, **style):
    """White words for the face of a button of this tone."""
    return text(words, x, y, size, WHITE, tone.deep, **style)


def captioned(sign, words, size, tone):
    """A symbol and white words side by side, centred on the origin."""
    return _beside(sign, text_width(words, size), size, caption(words, size, tone, anchor="start"))


def _beside(sign, width, size, words):
    scale = size / 56
    sign_width, gap = 64 * scale, size * 0.3
    left = -(sign_width + gap + width) / 2
    return [symbol(sign, left + sign_width / 2, 1, scale), at(left + sign_width + gap, 1, words)]


def tabs(idle, chosen, width, sign, words, size):
    """The two pictures of a tab in a bar 94 high, given their paths."""
    for path, fill, ink, top in ((idle, WOOD.face, WHITE, 12), (chosen, CREAM, INK, 2)):
        label = _beside(sign, text_width(words, size), size * 1.2, text(words, 0, 0, size, ink, anchor="start"))
        yield Picture(path, width, 94, [rect(0, 0, width, 94, WOOD.lip),
                                        rect(4, top, width - 8, 120, fill, 24, **outlined()),
                                        rect(0, 90, width, 4, INK),
                                        at(width / 2, 46 + top / 2, label)])


def disc(radius, tone, sign):
    """A flat round mark around the origin, such as the tick of a right answer."""
    return [circle(0, 0, radius, tone.face, **outlined(min(OUTLINE, radius / 6))),
            symbol(sign, scale=radius / (44 if sign == "tick" else 34))]


def card(width, height, fill=CREAM, edge=PAPER.lip, radius=26, sunk=False):
    """A light surface with a soft edge and lip, for black text. Safe to nine-slice."""
    sink = TRAVEL if sunk else 0
    return [rect(0, sink, width, height - sink, edge, radius),
            rect(3, 3 + sink, width - 6, height - 14, fill, radius - 3)]


def panel(width, height, band=0, band_colour=SCHOOL_RED, fill=CREAM, radius=34):
    """A dialog's panel, with a dark title band `band` high. Safe to nine-slice."""
    frame = (2.5, 2.5, width - 5, height - 5)
    title = [rect(0, 0, width, band, mix(band_colour, INK, 0.4)), rect(0, 0, width, band - 6, band_colour)]
    return [
        clipped("panel", rect(*frame, WHITE, radius), rect(0, 0, width, height, fill), title if band else ""),
        rect(*frame, "none", radius, **outlined(5)),
    ]
