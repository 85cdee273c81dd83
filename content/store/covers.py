"""The packets' covers, by packet key, and the banner of the spotlight."""

from drawing import *


def cover(title, subject, colour, *emblem):
    """A book whose emblem is drawn around (0, 0), within a radius of about 75."""
    return svg(240, 340, rect(3, 3, 234, 334, colour, 16),
               path("M24 3V337H19a16 16 0 0 1-16-16V19a16 16 0 0 1 16-16Z", "#00000030"),
               text(131, 28, subject, 22, WHITE, font="Dosis"), circle(131, 136, 86, CREAM), at(131, 136, emblem),
               rect(34, 238, 194, 86, CREAM, 14), text(131, 263, title, 29, font="Dosis"))


def heart():
    return [
        path("M0 58C-96-6-50-82 0-34C50-82 96-6 0 58Z", RED),
        line(-46, -2, -20, -2, -10, -24, 6, 24, 16, -2, 46, -2, stroke=WHITE, width=6)
    ]


def horseshoe():
    return [
        path("M-52-44V6a52 52 0 0 0 104 0V-44H22V6a22 22 0 0 1-44 0V-44Z", RED),
        rect(-52, -44, 30, 22, GREY),
        rect(22, -44, 30, 22, GREY),
        polygon(6, -76, -14, -42, -2, -42, -7, -14, 14, -52, 2, -52, fill=GOLD)
    ]


def open_book():
    return [
        path("M0-30Q-30-52-66-40V42Q-30 30 0 50Q30 30 66 42V-40Q30-52 0-30Z", SAND),
        line(0, -30, 0, 50),
        [path(f"M{x} {y}q20-4 38 {rise}", stroke=WOOD) for y in (-22, -6, 10) for x, rise in ((-53, 6), (14, -3))]
    ]


# The store writes the packet's name over the banner's lowest 120 points.
BANNER = svg(768, 378, rect(0, 0, 768, 378, BLUE, stroke="none"), [
    polygon(590, 135, *polar(590, 135, 800, a), *polar(590, 135, 800, a + 15), fill="#ffffff22", stroke="none")
    for a in range(0, 360, 30)
], rect(0, 258, 768, 120, "#1c74b0", stroke="none"), rect(40, 28, 230, 50, RED, 25),
             text(155, 52, "PAKET PILIHAN", 28, WHITE, font="Dosis"), [
                 text(40 + shift, 126 + shift, "Pecahan itu\nmudah!", 66, fill, "start", "Dosis")
                 for shift, fill in ((3, INK), (0, WHITE))
             ], fraction_disc(590, 135, 98, 3, 4), fraction_disc(440, 196, 42, 1, 3), circle(706, 62, 44, GOLD),
             text(706, 62, "75%", 34, font="Dosis"))

PICTURES = {
    "pecahan":
    cover("Pecahan\ndan Persen", "MATEMATIKA", BLUE, fraction_disc(-6, -4, 60, 3, 4), circle(42, 40, 28, GOLD),
          text(42, 40, "%", 38, font="Dosis")),
    "bangun-ruang":
    cover("Bangun\nRuang", "MATEMATIKA", "#7d62c9", cone(30, 10, 32, 76), cuboid(-64, 36, 52, 52, 28, hidden=False),
          cylinder(26, 52, 26, 38)),
    "tubuh-manusia":
    cover("Tubuh\nManusia", "IPA", "#3ba52d", heart()),
    "listrik-magnet":
    cover("Listrik\ndan Magnet", "IPA", "#17998f", at(0, 6, horseshoe())),
    "ejaan":
    cover("Ejaan dan\nTanda Baca", "BAHASA INDONESIA", RED, text(0, -24, "Aa", 84, font="Dosis"),
          text(0, 38, "? ! ,", 56, RED, font="Dosis")),
    "pantun":
    cover("Pantun dan\nPeribahasa", "BAHASA INDONESIA", "#dd8410", open_book()),
    "banner":
    BANNER,
}
