"""The try-out's start, history and results."""

from kit.palette import BLUE, GOLD, GREEN, INK, ORANGE, PAPER, WOOD
from kit.sheet import symbol
from kit.svg import Picture, at, line, outlined, rect, text
from kit.widgets import buttons, caption, captioned, panel


def heading_rule():
    """Either side of a heading; shows on both the cream and the red background."""
    half = [rect(140, -4, 206, 8, GOLD.face, 4, **outlined(2.5, INK)), symbol("star", 122, 0, 0.5)]
    return [at(350, 18, half), at(350, 18, half, mirror=True)]


def total_result_box():
    """The screen writes a subject every 62 from y 338, and the total at y 630."""
    return [panel(670, 930, band=78), text("HASIL TRY OUT", 335, 38, 44),
            rect(24, 262, 622, 44, PAPER.pale, 14),
            text("MATA PELAJARAN", 43, 284, 26, WOOD.lip, anchor="start"),
            text("NILAI", 624, 284, 26, WOOD.lip, anchor="end"),
            [line(f"M43 {369 + 62 * row}H627", PAPER.lip, 3, stroke_dasharray="1 9") for row in range(3)],
            rect(24, 582, 622, 96, GOLD.pale, 24, **outlined(3, GOLD.lip))]


def pictures():
    yield from buttons("ujian/b_btn.png", "ujian/b_btn2.png", 460, 110, GREEN)
    yield Picture("ujian/garis.png", 700, 36, heading_rule())
    yield from buttons("ujian/b_lihat.png", None, 128, 136, BLUE,
                       [symbol("magnifier", y=-18), caption("Lihat", 32, BLUE, y=36)], gloss=False)
    yield from buttons("ujian/b_cetak.png", "ujian/b_cetak2.png", 600, 140, ORANGE,
                       captioned("medal", "Lihat Sertifikat", 66, ORANGE), radius=44)
    yield from buttons("ujian/b_detail.png", "ujian/b_detail2.png", 420, 110, GREEN,
                       captioned("book", "Pembahasan", 50, GREEN))

    yield Picture("ujian/bintang0.png", 180, 180, symbol("empty-star", 90, 92, 2.8))
    yield Picture("ujian/bintang1.png", 180, 180, symbol("star", 90, 92, 2.8))
    yield Picture("hasil/star2.png", 160, 160, symbol("empty-star", 80, 80, 2.5))
    yield Picture("hasil/star1.png", 160, 160, symbol("star", 80, 80, 2.5))
    yield Picture("hasil/box.png", 670, 930, total_result_box())
