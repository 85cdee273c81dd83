"""The question card, its answers, and what follows a right or a wrong one."""

from kit.brand import ribbon
from kit.palette import BLUE, GOLD, GREEN, GREY, INK, ORANGE, PAPER, RED, WOOD, mix
from kit.pupils import BOY, GIRL, portrait, pupil
from kit.sheet import Sheet, symbol
from kit.svg import Picture, at, circle, outlined, rect, text
from kit.widgets import State, button, buttons, caption, card, disc

school_object = Sheet("objects")

ANSWER_LETTERS = "ABCDEF"
ANSWER_CARDS = {
    "normal": {},
    "pressed": {"fill": BLUE.pale, "edge": BLUE.face, "sunk": True},
    "benar": {"fill": GREEN.pale, "edge": mix(GREEN.face, GREEN.pale, 0.3)},
    "disable": {"fill": GREY.pale, "edge": GREY.face},
}


def encouragement(figure, tone, words):
    """420 square: a pupil who is sorry about the answer, and a kind word."""
    return [at(210, 192, portrait(figure, 186, tone, zoom=0.92)),
            at(210, 364, ribbon(words, width=310, size=39))]


def missing_picture():
    return [rect(2, 2, 236, 276, PAPER.pale, 18, **outlined(4, PAPER.lip)),
            school_object("landscape", 120, 104, 1.15),
            text("Gambar tidak", 120, 204, 30, WOOD.lip), text("tersedia", 120, 238, 30, WOOD.lip)]


def tally(tone, sign):
    """The screen writes the count around x 144."""
    return [rect(2, 6, 226, 76, tone.pale, 38, **outlined()), at(44, 44, disc(41, tone, sign))]


def clock():
    """The screen writes the time in white around x 181."""
    return [rect(2, 2, 296, 76, WOOD.deep, 38, **outlined(4, INK)), circle(42, 40, 34, GOLD.face),
            symbol("stopwatch", 42, 40, 0.8)]


def pictures():
    yield Picture("bermain/panelindex.png", 320, 64, button(320, 64, ORANGE, radius=26, gloss=False, lip=5))
    yield Picture("temp.png", 240, 280, missing_picture())
    yield from buttons("bermain/share.png", "bermain/share2.png", 108, 108, BLUE, symbol("share"))

    for name, look in ANSWER_CARDS.items():
        yield Picture(f"bermain/btn_pilihan_{name}.png", 120, 120, card(120, 120, **look))
    # On the blank icon the app writes the sign of an answer that comes after the last letter.
    for position, letter in [*enumerate(ANSWER_LETTERS, start=1), ("blank", "")]:
        for state, tone in ((State.NORMAL, ORANGE), (State.PRESSED, BLUE)):
            yield Picture(f"bermain/btn_{position}_{state.value}.png", 84, 84,
                          button(84, 84, tone, caption(letter, 48, tone), state, radius=40, gloss=False, lip=8))

    yield Picture("bermain/j_true.png", 100, 100, at(50, 50, disc(45, GREEN, "tick")))
    yield Picture("bermain/j_false.png", 100, 100, at(50, 50, disc(45, RED, "cross")))
    puzzled_boy = pupil(BOY, "rueful", ("scratching", "down"), tilt=4)
    puzzled_girl = pupil(GIRL, "rueful", ("down", "book"), tilt=-5)
    sad_girl = pupil(GIRL, "sad", ("down", "down"), tilt=5)
    yield Picture("bermain/j-salah.png", 420, 420, encouragement(puzzled_boy, GOLD, "Coba lagi, ya!"))
    yield Picture("bermain/j-gameOver.png", 420, 420, encouragement(sad_girl, BLUE, "Tetap semangat!"))
    yield Picture("bermain/j_false1.png", 300, 300,
                  at(0, 0, encouragement(puzzled_girl, GOLD, "Belum tepat"), scale=300 / 420))

    yield Picture("bermain/timer.png", 300, 80, clock())
    yield Picture("bermain/jawaban_benar.png", 230, 88, tally(GREEN, "tick"))
    yield Picture("bermain/jawaban_salah.png", 230, 88, tally(RED, "cross"))
