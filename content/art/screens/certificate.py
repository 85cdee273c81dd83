"""The certificate, its stamps and its buttons."""

from kit.brand import ribbon, wordmark
from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PAPER, RED, SCHOOL_RED, WHITE, WOOD
from kit.pupils import BOY, GIRL, pupil
from kit.sheet import Sheet, symbol
from kit.svg import BOLD_FONT, PLAIN_FONT, Picture, at, circle, group, line, outlined, rect, text
from kit.widgets import buttons, captioned

ornament = Sheet("ornaments")
school_object = Sheet("objects")
studio = Sheet("studio")

WIDTH, HEIGHT = 768, 1040
MIDDLE = WIDTH / 2

# Where the screen writes.
NAME_Y = 535
SUBJECT_X, SCORE_X = 135, 420
SUBJECT_ROWS = (656, 692, 728)
AVERAGE_Y = 761
SEAL = (600, 706)
DATE = (535, 897)


def batik_border():
    inset, columns, rows = 24, 20, 27
    across = [inset + (WIDTH - 2 * inset) * step / columns for step in range(columns + 1)]
    down = [inset + (HEIGHT - 2 * inset) * step / rows for step in range(1, rows)]
    places = [(x, y) for x in across for y in (inset, HEIGHT - inset)]
    places += [(x, y) for x in (inset, WIDTH - inset) for y in down]
    top_corners = [ornament("corner", 62, 62), ornament("corner", WIDTH - 62, 62, mirror=True)]
    return [rect(0, 0, WIDTH, HEIGHT, SCHOOL_RED),
            [ornament("kawung", x, y) for x, y in places],
            rect(48, 48, WIDTH - 96, HEIGHT - 96, CREAM, 6, **outlined(5, GOLD.face)),
            rect(58, 58, WIDTH - 116, HEIGHT - 116, "none", 3, **outlined(1.5, GOLD.lip)),
            top_corners]


def emblem():
    """A trophy in a laurel wreath, around the origin."""
    branch = [line("M17 94A96 96 0 0 0 83-48", GREEN.deep, 3),
              [at(0, 0, [ornament("laurel-leaf", 96, 0, 0.9, lean) for lean in (-38, 30)], rotate=turn)
               for turn in range(68, -31, -16)],
              at(0, 0, ornament("laurel-leaf", 96, 0, 0.9), rotate=-32)]
    return [circle(0, 0, 78, GOLD.pale), branch, at(0, 0, branch, mirror=True), school_object("trophy", 0, 2, 0.88)]


def heading():
    return [at(MIDDLE, 104, wordmark(50)),
            at(MIDDLE, 216, emblem(), scale=0.8),
            text("SERTIFIKAT", MIDDLE + 3, 348, 84, SCHOOL_RED, letter_spacing=6),
            at(MIDDLE, 418, ribbon("TRY OUT UJIAN NASIONAL SD", width=640, size=46, tone=RED), scale=0.56),
            [symbol("sparkle", MIDDLE + side * x, y, scale, colour=GOLD.face)
             for side in (-1, 1) for x, y, scale in ((150, 190, 0.6), (196, 244, 0.36))]]


def dedication():
    return [text("dengan bangga diberikan kepada", MIDDLE, NAME_Y - 54, 24, WOOD.lip, font=PLAIN_FONT),
            line(f"M130 {NAME_Y + 30}H638", GOLD.lip, 2.5),
            text("atas usaha dan ketekunannya dalam belajar", MIDDLE, NAME_Y + 49, 21, WOOD.lip, font=PLAIN_FONT)]


def score_table():
    left, width, top, bottom = SUBJECT_X - 17, 378, SUBJECT_ROWS[0] - 46, AVERAGE_Y + 17
    return [rect(left, top, width, bottom - top, WHITE),
            rect(left, top, width, 28, SCHOOL_RED),
            text("MATA PELAJARAN", SUBJECT_X, top + 14, 18, anchor="start"),
            text("NILAI", SCORE_X, top + 14, 18, anchor="start"),
            [line(f"M{left} {y + 18}h{width}", PAPER.lip, 1.5) for y in SUBJECT_ROWS[:-1]],
            rect(left, AVERAGE_Y - 16, width, 33, GOLD.pale),
            text("Rata-rata", SUBJECT_X, AVERAGE_Y - 1, 24, INK, font=BOLD_FONT, anchor="start"),
            rect(left, top, width, bottom - top, "none", 2, **outlined(2, GOLD.lip))]


def seal():
    """Dark in the middle, under the average in white."""
    scallops = [at(0, 0, circle(0, -73, 9, GOLD.face), rotate=turn) for turn in range(0, 360, 12)]
    return [group(scallops, **outlined(2.5, GOLD.lip)), circle(0, 0, 76, GOLD.face), circle(0, 0, 68, RED.lip),
            text("RATA-RATA", 0, -38, 16, GOLD.face),
            symbol("sparkle", 0, 44, 0.4, colour=GOLD.face), line("M-36 44H-18M18 44H36", GOLD.face, 2)]


def signature():
    x, y = DATE
    return [text("Diberikan pada", x - 6, y, 14, INK, font=PLAIN_FONT, anchor="end"),
            line(f"M440 {y + 14}H660", GOLD.lip, 1.5),
            studio("mark", 468, y + 48, 0.17),
            text("Studio Lumora", 500, y + 47, 26, INK, anchor="start")]


def certificate():
    return [batik_border(), heading(), dedication(), score_table(), at(*SEAL, seal()), signature(),
            at(186, 790, pupil(BOY, "cheering", ("raised", "book")), scale=0.4),
            at(306, 790, pupil(GIRL, "happy", ("waving", "book")), scale=0.4)]


def stamp(tone, words, size, remark):
    """A rubber stamp. It leans down to the right to stay clear of the certificate's seal."""
    return at(220, 98,
              rect(-204, -62, 408, 124, tone.pale, 22, **outlined(8, tone.lip)),
              rect(-191, -49, 382, 98, "none", 12, **outlined(3, tone.lip)),
              text(words, 0, -12, size, tone.lip, letter_spacing=3), text(remark, 0, 30, 25, tone.lip), rotate=3)


def pictures():
    yield Picture("ujian/sertifikat.png", WIDTH, HEIGHT, certificate())
    yield Picture("hasil/lulus.png", 440, 180, stamp(GREEN, "LULUS", 68, "Selamat, kamu hebat!"))
    yield Picture("hasil/tdk_lulus.png", 440, 180, stamp(RED, "BELUM LULUS", 54, "Ayo berlatih lagi!"))
    yield from buttons("ujian/b_exit.png", "ujian/b_exit2.png", 120, 120, ORANGE, symbol("cross", scale=1.5),
                       radius=58, gloss=False)
    yield from buttons("ujian/b_share.png", "ujian/b_share2.png", 420, 100, BLUE,
                       captioned("share", "Bagikan", 56, BLUE))
