"""The pictures of the questions, by the name that a question gives in [brackets]."""

from drawing import *

PICTURES = {}


def figure(name, width, height, *parts):
    PICTURES[name] = svg(width, height, parts)


def choices(name, width, height, *drawings):
    """Four answer pictures, named name-a to name-d."""
    for letter, drawing in zip("abcd", drawings):
        figure(f"{name}-{letter}", width, height, drawing)


def notice(name, heading, *lines):
    height = 84 + 36 * len(lines)
    figure(name, 560, height, rect(4, 4, 552, height - 8, CREAM, 16), text(280, 38, heading, 32, RED),
           [text(28, 84 + 36 * row, words, anchor="start") for row, words in enumerate(lines)])


def point(origin, unit, x, y, name):
    left, top = origin[0] + x * unit, origin[1] - y * unit
    return circle(left, top, 7, RED) + text(left + 18, top - 20, name, 30, RED)


# Numbers

figure("lingkaran-pecahan", 240, 240, fraction_disc(120, 120, 112, 3, 8))
SHADING = {"#": ORANGE, "o": WHITE}
choices("pita", 320, 60, *(squares(5, 5, 50, cells, SHADING) for cells in ("####oo", "##ooo", "###o", "##oooo")))
figure("petak-persen", 260, 210, squares(5, 5, 50, "###oo/##ooo/##ooo/ooooo", SHADING))
figure("garis-pecahan", 560, 130, line(14, 70, 546, 70), [line(40 + 80 * i, 58, 40 + 80 * i, 82) for i in range(7)],
       labels(40, 106, "0", 520, 106, "1", 440, 30, "A", size=32), circle(440, 70, 8, RED))

# Plane figures

figure("trapesium", 460, 250, polygon(30, 205, 430, 205, 350, 45, 110, 45), line(110, 45, 110, 205, dash=True),
       right_angle(110, 205), labels(230, 22, "12 cm", 230, 230, "20 cm", 152, 125, "8 cm"))
figure("gabungan-rumah", 520, 260, polygon(370, 15, 490, 215, 370, 215, fill=MINT), rect(90, 15, 280, 200),
       right_angle(370, 215), labels(45, 115, "10 cm", 230, 240, "14 cm", 430, 240, "6 cm"))
figure("koordinat-titik", 440, 430, plane(205, 225, 45, -4, 4), point((205, 225), 45, -3, 2, "P"))

# Solids

choices("jaring", 220, 130, *(squares(10, 5, 40, cells) for cells in (
    "#.../####/..#.", "##../####", "#..#/####", "###./..##/..#.")))
figure("balok", 470, 290, cuboid(80, 245, 270, 162, 100), labels(215, 270, "15 cm", 428, 232, "8 cm", 42, 165, "9 cm"))

# Data

PICTURES["diagram-pengunjung"] = chart(
    "Pengunjung Perpustakaan (siswa)", {"Senin": 30, "Selasa": 25, "Rabu": 45, "Kamis": 20, "Jumat": 35}, 5)
PICTURES["diagram-kegemaran"] = pie(
    "Kegemaran Siswa", [("Olahraga\n40%", 40), ("Membaca\n25%", 25), ("Musik\n15%", 15), ("Menari", 20)])

# Reading

PICTURES["jadwal-kegiatan"] = table("Hari|Kegiatan|Pukul", "Senin|melukis|14.00", "Selasa|pencak silat|15.00",
                                    "Rabu|menari|14.30", "Jumat|pramuka|15.00")
notice("pengumuman", "PENGUMUMAN", "Seluruh siswa kelas VI diminta membawa", "satu bibit tanaman pada Sabtu, 9 Maret.",
       "Bibit diserahkan kepada guru kelas.", "", "Kepala Sekolah")

# Living things


def flower():
    petal = path("M-8 40C-90 40-170-20-160-110C-90-110-30-40-8 40Z", PINK)
    half = group(petal, path("M-6 62Q-70 76-104 44Q-50 26-6 44Z", GREEN), path("M-14 36Q-56-20-58-84", width=4),
                 ellipse(-58, -96, 11, 19, GOLD))
    return group(rect(-9, 50, 18, 90, GREEN), half, f'<g transform="scale(-1 1)">{half}</g>',
                 path("M-7-112V-22C-44 6-34 58 0 58S44 6 7-22V-112Z", MINT), ellipse(0, -118, 19, 11, GREEN),
                 ellipse(0, 24, 10, 15, WHITE))


def butterfly():
    wings = group(path("M0 0C-20-60-76-56-66-14Q-56 6 0 0Z", ORANGE), path("M0 2C-60 0-60 50-30 46Q-8 40 0 2Z", GOLD),
                  circle(-44, -22, 8, WHITE), path("M0-26Q-4-46-16-52", width=2))
    return group(wings, f'<g transform="scale(-1 1)">{wings}</g>', ellipse(0, 2, 7, 32, WOOD))


def cycle(name, *stages):
    """Four stages, clockwise from the top left, each a (drawing, caption) pair."""
    places = ((130, 75), (430, 75), (430, 275), (130, 275))
    figure(name, 560, 350, [[at(x, y, drawing), badge(x + (-102 if x < 280 else 102), y, caption)]
                            for (x, y), (drawing, caption) in zip(places, stages)],
           arrow(235, 75, 325, 75), arrow(430, 145, 430, 200), arrow(325, 275, 235, 275), arrow(130, 200, 130, 145))


def chain(name, *links):
    step = 576 / len(links)
    figure(name, 576, 80, [box(step * (i + 0.5), 40, link, TINTS[(i + 2) % 5], step - 44) for i, link in enumerate(links)],
           [arrow(step * i - 16, 40, step * i + 14, 40) for i in range(1, len(links))])


def tube(outline, fill, width):
    return path(outline, width=width + 6) + path(outline, stroke=fill, width=width)


figure("bunga", 440, 320, at(200, 170, flower()), badge(330, 24, "X", (260, 70)))
cycle("daur-kupu",
      (group(path("M-70 20Q-20-70 70-20Q30 60-70 20Z", GREEN),
             [ellipse(x, y, 7, 9, CREAM, width=2) for x, y in ((-18, 0), (0, -12), (4, 10), (22, -4))]), "1"),
      (group([[line(x, y + 14, x, y + 26), circle(x, y, 17, GREEN)]
              for x, y in ((-54, 10), (-32, 2), (-10, -4), (12, 2), (34, 6))],
             circle(54, -8, 19, MINT), circle(60, -12, 2, INK)), "2"),
      (group(line(-55, -55, 55, -55, stroke=WOOD, width=9), line(0, -52, 0, -40),
             path("M0-42C34-24 26 34 0 58C-26 34-34-24 0-42Z", "#cfae62"),
             path("M-20-10Q0 0 20-10M-20 12Q0 22 20 12M-13 34Q0 41 13 34", width=2)), "3"),
      (butterfly(), "4"))
figure("pencernaan", 420, 440,
       tube("M205 12V100Q205 122 226 126", PINK, 14),
       tube("M215 196Q165 196 172 222Q176 240 204 262H244Q264 274 244 286H170Q150 298 170 310H244Q264 322 244 334"
            "H170Q156 340 160 350H130", PINK, 14),
       path("M216 112C240 84 298 96 294 150C290 204 236 214 204 204V186C236 180 240 150 214 132Z", "#f59a94"),
       tube("M120 362V256Q120 234 144 234H272Q296 234 296 256V356Q296 382 266 382H232Q210 382 210 404V422", "#d9a066", 24),
       badge(110, 50, "1", (205, 50)), badge(380, 130, "2", (266, 150)), badge(380, 290, "3", (296, 290)),
       badge(40, 310, "4", (190, 310)))
chain("rantai-sawah", "padi", "tikus", "ular", "elang")

# Matter, force and energy

PICTURES["tabel-kain"] = table("Kain|Keadaan|Tempat", "P|dilipat|panas", "Q|dibentangkan|teduh",
                               "R|dibentangkan|panas", "S|dilipat|teduh", widths=[120, 240, 180])
figure("pengungkit", 560, 270, line(10, 225, 550, 225), polygon(190, 172, 160, 225, 220, 225, fill=GREY),
       at(190, 165, rect(-160, -7, 490, 14, WOOD, 4), path("M-150-8q-12-50 30-62q50-6 52 62z", GREY), turn=-13),
       arrow(496, 16, 496, 78, RED, 6), badge(40, 60, "P", (72, 150)), badge(270, 200, "Q", (194, 182)),
       badge(330, 60, "R", (350, 128)), badge(440, 30, "S", (490, 40)))
choices("rangkaian", 300, 170,
        [wire(30, 25, 270, 25, 270, 145, 30, 145, 30, 25), wire(30, 85, 270, 85), lamp(150, 25), lamp(150, 85), battery(150, 145)],
        [wire(30, 25, 270, 25, 270, 145, 30, 145, 30, 25), lamp(105, 25), lamp(195, 25), battery(150, 145)],
        [wire(30, 25, 270, 25, 270, 145, 30, 145, 30, 25), lamp(30, 85), lamp(270, 85), battery(150, 145)],
        [wire(30, 25, 270, 25, 270, 145, 30, 145, 30, 25), lamp(150, 25), lamp(270, 85), battery(100, 145), battery(195, 145)])
figure("rangkaian-sakelar", 520, 300, wire(156, 60, 40, 60, 40, 270, 480, 270, 480, 60, 204, 60), wire(40, 165, 156, 165),
       wire(204, 165, 480, 165), switch(180, 60, "1", True), switch(180, 165, "2", False), lamp(350, 60, "L"),
       lamp(350, 165, "M"), lamp(400, 270, "K"), battery(200, 270))

# Earth and space


def cloud(x, y):
    return at(x, y, path("M-56 24a22 22 0 0 1 2-44a32 32 0 0 1 58-12a26 26 0 0 1 44 14a21 21 0 0 1 6 42z", WHITE))


figure("daur-air", 560, 320, rect(3, 3, 554, 314, "#e6f5fd", 12), sun(60, 60, 28), rect(3, 250, 330, 67, BLUE),
       path("M250 317L310 248L440 170L557 230V317Z", GREEN), cloud(215, 62), cloud(445, 62), arrow(295, 62, 365, 62),
       [arrow(x, 238, x + 14, 110, RED) for x in (150, 190, 230)], badge(105, 175, "X"), text(110, 286, "laut", fill=WHITE),
       [line(x, y, x - 6, y + 18, stroke=BLUE, width=4) for x in (410, 440, 470, 500) for y in (100, 134)])
figure("gerhana-matahari", 560, 210, line(150, 90, 480, 90, dash=True, width=2), sun(90, 90, 62), circle(370, 90, 16, GREY),
       earth(490, 90, 42), labels(90, 192, "Matahari", 370, 192, "Bulan", 490, 192, "Bumi"))
