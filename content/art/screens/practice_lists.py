"""The way to a question: class buttons, subject rows and the grid of question numbers."""

from kit.palette import BLUE, CREAM, GOLD, GREEN, GREY, OCEAN, ORANGE, PURPLE, RED, WHITE
from kit.sheet import Sheet, symbol
from kit.svg import Picture, circle, outlined, rect
from kit.widgets import button, buttons, caption

school_object = Sheet("objects")

CLASSES = ((RED, "books"), (GREEN, "globe"), (BLUE, "rocket"), (PURPLE, "trophy"))
SUBJECTS = (("bahasa", ORANGE, "reader"), ("matematika", BLUE, "sums"), ("ipa", GREEN, "flask"))


def class_face(number, tone, drawing):
    sparkles = ((-80, -96, 0.36), (84, 24, 0.3), (-84, 30, 0.22))
    return [rect(-104, -121, 208, 176, tone.pale, 24, **outlined(3, tone.deep)),
            circle(0, -33, 76, WHITE, opacity=0.7),
            [symbol("sparkle", *place, colour=GOLD.lip) for place in sparkles],
            school_object(drawing, 0, -31, 1.04),
            caption(f"PAKET {number}", 52, tone, y=92)]


def subject_icon(tone, drawing):
    return [circle(75, 75, 72, tone.face, **outlined(5)), circle(75, 75, 61, tone.pale),
            school_object(drawing, 75, 73, 0.84)]


def pictures():
    for number, (tone, drawing) in enumerate(CLASSES, start=1):
        yield from buttons(f"stage/paket{number}.png", f"stage/paket{number}_2.png", 244, 280, tone,
                           class_face(number, tone, drawing), gloss=False)
    yield Picture("stage/box-atas.png", 180, 56, rect(2, 2, 176, 52, CREAM, 26, **outlined()))

    for name, tone, drawing in SUBJECTS:
        yield Picture(f"level/ic_{name}.png", 150, 150, subject_icon(tone, drawing))
    score_inset = rect(256, -28, 88, 54, CREAM, 22, **outlined(3, OCEAN.deep))
    yield from buttons("level/b_kelas.png", "level/b_kelas2.png", 720, 90, OCEAN, score_inset, gloss=False)

    yield Picture("level/life.png", 66, 60, symbol("heart", 33, 30))
    yield Picture("level/level.png", 380, 110, button(380, 110, RED, gloss=False, lip=16))
    yield from buttons("level/b_left.png", "level/b_left2.png", 92, 96, ORANGE, symbol("arrow", mirror=True))
    yield from buttons("level/b_right.png", "level/b_right2.png", 92, 96, ORANGE, symbol("arrow"))
    yield from buttons("level/b1.png", None, 132, 132, GREY, symbol("lock", y=4, scale=1.05))
    yield from buttons("level/b2.png", "level/b2_.png", 132, 132, ORANGE)
    yield from buttons("level/b3.png", "level/b3_.png", 132, 132, GREEN, symbol("star", 42, -39, 0.72, 12))
