"""The tools panel: calculator, scratch pad and formula sheet."""

from kit.palette import GOLD, INK, ORANGE, PAPER, RED, WHITE, WOOD
from kit.sheet import symbol
from kit.svg import Picture, circle, line, outlined, path, rect
from kit.widgets import buttons, captioned, tabs

TABS = (("kalkulator", "calculator", "Kalkulator"), ("coretan", "pencil", "Coretan"), ("rumus", "book", "Rumus"))
STROKE_WEDGE = "M8 17 222 5A15 15 0 0 1 222 35L8 23A3 3 0 0 1 8 17Z"


def calculator():
    # Plain opaque white: other screens stretch and tint this key as a backdrop.
    yield Picture("bermain/b_angkaKalkulator.png", 192, 132, rect(0, 0, 192, 132, WHITE))
    yield Picture("bermain/b_angkaKalkulator2.png", 192, 132, rect(0, 0, 192, 132, ORANGE.pale))
    yield Picture("bermain/b_angkasama.png", 384, 132,
                  [rect(0, 0, 384, 132, ORANGE.deep), rect(0, 0, 384, 124, ORANGE.lip)])
    yield Picture("bermain/b_angkasama2.png", 384, 132, rect(0, 0, 384, 132, ORANGE.deep))


def scratch_pad():
    yield Picture("bermain/dot.png", 32, 32, circle(16, 16, 15.5, WHITE))
    yield Picture("bermain/bottom_bar.png", 1, 88, [rect(0, 0, 1, 88, PAPER.pale), rect(0, 0, 1, 3, PAPER.deep)])
    for name, sign in (("pensil", "pencil"), ("penghapus", "eraser")):
        for suffix, tone in (("", PAPER), ("2", ORANGE)):
            yield from buttons(f"bermain/b_{name}{suffix}.png", None, 72, 72, tone, symbol(sign, scale=0.72),
                               radius=20, gloss=False, lip=6)
    yield from buttons("bermain/b_clear.png", None, 132, 72, RED, captioned("bin", "Hapus", 27, RED),
                       radius=20, gloss=False, lip=6)
    # The ring is as wide as what the eraser removes.
    yield Picture("bermain/eraser.png", 140, 140,
                  [circle(70, 70, 16, WHITE, fill_opacity=0.6, **outlined(3)), symbol("eraser", 102, 42, 1.05)])

    # The slider lays brush2 over the track once, and once more up to its thumb.
    yield Picture("bermain/brush.png", 240, 40, path(STROKE_WEDGE, WHITE, **outlined(3)))
    yield Picture("bermain/brush2.png", 240, 40, path(STROKE_WEDGE, ORANGE.face, fill_opacity=0.45, **outlined(3)))
    yield Picture("bermain/brush_bar.png", 36, 56,
                  [rect(2, 2, 32, 52, GOLD.face, 14, **outlined()), line("M14 19V37M22 19V37", INK, 3)])


def formula_sheet():
    for name, tone in (("btn1", WOOD), ("btn2", RED)):  # the second marks the chosen topic
        yield from buttons(f"rumus/{name}.png", None, 60, 72, tone, radius=16, gloss=False, lip=6)


def pictures():
    yield from buttons("bermain/b_help.png", "bermain/b_help2.png", 108, 108, RED, symbol("calculator"), gloss=False)
    yield from buttons("bermain/b_exit.png", None, 84, 84, RED, symbol("cross"), radius=40, gloss=False)
    for name, sign, words in TABS:
        yield from tabs(f"bermain/b_{name}1.png", f"bermain/b_{name}2.png", 256, sign, words, 34)
    yield from calculator()
    yield from scratch_pad()
    yield from formula_sheet()
