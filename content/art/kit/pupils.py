"""The two pupils, put together from drawings/pupils.svg.

Moods: happy, cheering, rueful, sad, thinking.
"""

from kit.palette import BLUE, GREEN, WHITE
from kit.sheet import Sheet
from kit.svg import at, circle, clipped, outlined

BOY, GIRL = "boy", "girl"
_EYE_LEVEL = 126  # of a standing pupil, below the top of the head

_part = Sheet("pupils")


def head(who, mood="happy"):
    """A head around its centre, about 210 across (290 with the girl's pigtails)."""
    return at(0, -_EYE_LEVEL, _part(f"{who}-head"), _part(f"face-{mood}"))


def pupil(who, mood="happy", arms=("waving", "book"), tilt=0):
    """A standing pupil, 460 high, hanging from the origin.

    `arms` are the outer and the inner arm of a pair that stands side by side, the boy on the
    left: waving, raised, book, down or scratching.
    """
    outer_is_left = who == BOY
    sides = list(zip(arms, (outer_is_left, not outer_is_left)))
    cover = GREEN.face if who == BOY else BLUE.face
    return [
        _part("legs"),
        _part(f"{who}-clothes"),
        [_part(f"arm-{pose}", mirror=left) for pose, left in sides],
        _part("shirt"),
        [_part("held-book", mirror=left, cover=cover) for pose, left in sides if pose == "book"],
        at(0, 206, at(0, _EYE_LEVEL - 206, head(who, mood)), rotate=tilt),
        [_part("scratching-hand", mirror=left) for pose, left in sides if pose == "scratching"],
    ]


def portrait(figure, radius, tone, zoom=1.0):
    """The head and shoulders of a pupil() in a round frame around the origin."""
    scale = zoom * radius / 154
    return [clipped("portrait", circle(0, 0, radius, WHITE),
                    circle(0, 0, radius, tone.face), circle(0, 0, radius * 0.82, tone.pale, opacity=0.55),
                    at(0, -radius * 0.85, figure, scale=scale)),
            circle(0, 0, radius, "none", **outlined(6))]
