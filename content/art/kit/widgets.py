"""Buttons and panels. Each fills a picture of the given size."""

from enum import Enum

from kit.palette import CREAM, GREY, INK, PAPER, SCHOOL_RED, WHITE, mix
from kit.svg import Picture, at, clipped, greyed, outlined, rect, text

OUTLINE = 4
LIP = 10  # how far a button's face stands above its base
TRAVEL = 6  # how far the face sinks when pressed


class State(Enum):
    NORMAL = "normal"
    PRESSED = "pressed"
    DISABLED = "disabled"


def button(width, height, tone, face="", state=State.NORMAL, radius=36, gloss=True):
    """A button; `face` is drawn around the centre of its top surface."""
    if state is State.DISABLED:
        tone, face = GREY, greyed(face)
    sink = TRAVEL if state is State.PRESSED else 0
    colour = mix(tone.face, tone.lip, 0.45) if sink else tone.face
    radius = min(radius, (height - OUTLINE - sink) / 2)
    top, face_height = OUTLINE + sink, height - 2 * OUTLINE - LIP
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
