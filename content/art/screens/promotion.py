"""The promotion screen."""

from kit.brand import wordmark
from kit.palette import BLUE, GOLD, GREEN, SKY, WHITE
from kit.pupils import BOY, GIRL, pupil
from kit.sheet import Sheet, symbol
from kit.svg import Picture, at, circle, clipped, ellipse, outlined, rect
from kit.widgets import buttons, caption, captioned

school_object = Sheet("objects")


def poster():
    frame = (3, 3, 634, 554)
    scene = [rect(0, 0, 640, 560, SKY.face), circle(320, 400, 250, SKY.pale, opacity=0.6),
             ellipse(320, 590, 460, 110, GREEN.face, **outlined()),
             at(320, 76, wordmark(110)), caption("Ayo, belajar setiap hari!", 46, BLUE, 320, 176),
             school_object("rocket", 74, 270, 0.66), school_object("globe", 572, 440, 0.7),
             school_object("books", 72, 452, 0.66), symbol("star", 572, 270, 1.1, 14),
             symbol("sparkle", 320, 250, 0.6, colour=GOLD.face),
             at(224, 226, pupil(BOY, "cheering", ("raised", "book")), scale=0.68),
             at(416, 226, pupil(GIRL), scale=0.68)]
    return [clipped("poster", rect(*frame, WHITE, 34), scene), rect(*frame, "none", 34, **outlined(5))]


def pictures():
    yield Picture("ads/nativeads_large.png", 640, 560, poster())
    yield from buttons("bermain/b_lanjut1.png", "bermain/b_lanjut2.png", 420, 120, GREEN,
                       captioned("arrow", "LANJUT", 60, GREEN))
