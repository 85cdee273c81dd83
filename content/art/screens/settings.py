"""Settings, the usage report and the question form."""

from kit.palette import BLUE, GREEN, GREY, INK, ORANGE, PURPLE, RED, WHITE
from kit.sheet import symbol
from kit.svg import Picture, line, outlined, rect
from kit.widgets import buttons, caption, captioned, card

LINKS = (("rate", "star", "Ulasan", ORANGE), ("add", "apps", "Lainnya", PURPLE),
         ("mail", "envelope", "Surel", RED), ("fb", "friends", "Ikuti", BLUE))


def square(normal, pressed, tone, sign, words):
    return buttons(normal, pressed, 120, 120, tone, [sign, caption(words, 25, tone, y=33)], radius=32, gloss=False)


def small(sign):
    return symbol(sign, y=-15, scale=0.92)


def pictures():
    yield from square("setting/b_music-on.png", "setting/b_music-on2.png", GREEN, small("note"), "Musik")
    struck_out = [small("note"), line("M-26-40 26 10", INK, 13), line("M-26-40 26 10", RED.face, 6)]
    yield from square("setting/b_music-off.png", None, GREY, struck_out, "Musik")
    for name, sign, words, tone in LINKS:
        yield from square(f"setting/b_{name}.png", f"setting/b_{name}2.png", tone, small(sign), words)
    yield from buttons("setting/b_laporan.png", "setting/b_laporan2.png", 420, 100, BLUE,
                       captioned("chart", "Laporan", 50, BLUE))
    yield from buttons("setting/b_reset.png", "setting/b_reset2.png", 420, 100, RED,
                       captioned("again", "Reset Data", 50, RED))

    yield Picture("laporan/box.png", 120, 120, card(120, 120))
    yield Picture("kirimsoal/teksbox.png", 48, 48, rect(1.5, 1.5, 45, 45, WHITE, 14, **outlined(3)))
    yield Picture("kirimsoal/putih.png", 12, 12, rect(0, 0, 12, 12, WHITE))
