"""The list of downloaded packets, its dialogs, and the store."""

from kit.palette import GOLD, GREEN, INK, OCEAN, ORANGE, PAPER, RED, WHITE
from kit.pupils import GIRL, portrait, pupil
from kit.sheet import Sheet, symbol
from kit.svg import Picture, at, circle, line, outlined, rect, text
from kit.widgets import buttons, captioned, disc, panel, tabs

school_object = Sheet("objects")


def offline_notice():
    """Its button is centred at y 504."""
    return [panel(682, 600, band=88), text("Tidak Ada Internet", 341, 42, 48),
            at(236, 216, portrait(pupil(GIRL, "thinking", ("down", "down"), tilt=6), 108, GOLD, zoom=0.94)),
            school_object("signal", 462, 212, 1.2), at(526, 268, disc(30, RED, "cross")),
            text("Paket soal perlu sambungan internet.", 341, 362, 36, INK),
            text("Nyalakan WiFi atau data seluler, ya!", 341, 408, 36, INK)]


def packet_rows():
    # Shrinks with the cover that it lies on.
    yield Picture("lock.png", 132, 150, symbol("lock", 66, 77, 2.2))
    yield Picture("paketsoal/cekbox.png", 80, 80, rect(12, 20, 54, 54, PAPER.pale, 14, **outlined()))
    # The tick is centred on (56, 21) of the box; its point lands in the middle of the square.
    tick = "M12 52 24 66 54 28"
    yield Picture("paketsoal/cek.png", 84, 76, [line(tick, INK, 17), line(tick, RED.face, 10)])
    # The ring fills around the button, and the two share a size and a place.
    yield Picture("paketsoal/b_outline_update.png", 108, 108, circle(54, 54, 48, "none", **outlined(10, ORANGE.face)))
    yield Picture("paketsoal/b_update.png", 108, 108,
                  [circle(54, 54, 40, GREEN.face, **outlined()), symbol("download", 54, 51, 0.8)])
    # Centred on a corner that is 7 from the screen's edge, so the mark is drawn down and to the left.
    yield Picture("paketsoal/notif.png", 104, 104,
                  [circle(28, 70, 24, GOLD.face, **outlined()), text("!", 28, 70, 38, INK)])


def packet_list():
    yield from buttons("paketsoal/b_delete.png", "paketsoal/b_delete2.png", 108, 108, RED, symbol("bin"), gloss=False)
    yield from buttons("paketsoal/b_unduhPaket.png", "paketsoal/b_unduhPaket2.png", 520, 110, GREEN,
                       captioned("download", "Unduh Paket Soal", 50, GREEN))
    yield from tabs("paketsoal/b_reguler1.png", "paketsoal/b_reguler2.png", 384, "book", "Soal Reguler", 42)
    yield from tabs("paketsoal/b_paket1.png", "paketsoal/b_paket2.png", 384, "download", "Paket Soal", 42)

    yield Picture("popup/box_popUp.png", 682, 600, offline_notice())
    yield from buttons("popup/b_mengerti1.png", "popup/b_mengerti2.png", 360, 104, GREEN,
                       captioned("thumb", "Mengerti", 50, GREEN))
    yield Picture("paketsoal/box_pilih.png", 550, 430,
                  [panel(550, 430, band=88), text("Pilih Cara Belajar", 275, 42, 48)])
    yield from buttons("paketsoal/b_paket-reguler.png", "paketsoal/b_paket-reguler2.png", 440, 120, GREEN,
                       captioned("pencil", "LATIHAN", 60, GREEN))
    yield from buttons("paketsoal/b_paket-tryout.png", "paketsoal/b_paket-tryout2.png", 440, 120, ORANGE,
                       captioned("stopwatch", "TRY OUT", 60, ORANGE))


def store():
    yield from buttons("paketsoal/bt1.png", "paketsoal/bt2.png", 90, 75, OCEAN, radius=24, gloss=False, lip=7)
    yield Picture("paketsoal/progress1.png", 540, 40, rect(2, 2, 536, 36, PAPER.pale, 18, **outlined()))
    yield Picture("paketsoal/progress2.png", 540, 40,
                  [rect(6, 6, 528, 28, GREEN.face, 14), rect(18, 10, 504, 7, WHITE, 3.5, opacity=0.4)])
    yield Picture("paketsoal/centang.png", 40, 40, at(20, 20, disc(17, GREEN, "tick")))
    yield Picture("paketsoal/lihat_semua.png", 216, 46,
                  [rect(2, 2, 212, 42, OCEAN.face, 21, **outlined(3)), text("Lihat Semua", 96, 22, 28),
                   line("M184 14 193 23 184 32", WHITE, 5)])


def pictures():
    yield from packet_list()
    yield from packet_rows()
    yield from store()
