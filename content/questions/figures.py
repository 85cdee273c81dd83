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
figure("garis-bulat", 560, 160, line(10, 110, 550, 110),
       [[line(305 + 54 * i, 100, 305 + 54 * i, 120),
         text(305 + 54 * i, 142,
              str(i).replace("-", "−"))] for i in range(-5, 5)],
       [line(x, top, x, 100, dash=True, width=2) for x, top in ((305, 72), (467, 30), (89, 30))],
       arrow(305, 72, 464, 72, BLUE, 5), arrow(467, 30, 92, 30, RED, 5))
figure("pohon-faktor", 340, 290, line(50, 110, 110, 34, 290, 256), line(110, 184, 170, 108), line(170, 256, 230, 182),
       [[circle(x, y, 28, WHITE if n else GREY), text(x, y, n, 32)]
        for x, y, n in ((110, 34, "N"), (50, 110, "2"), (170, 108, ""), (110, 184, "2"), (230, 182, ""),
                        (170, 256, "3"), (290, 256, "7"))])


def matchsticks(x, count):

    def stick(x1, y1, x2, y2):
        return line(x1, y1, x2, y2, stroke=WOOD, width=6) + circle(x2, y2, 5, RED, stroke="none")

    return [[stick(x + 70 * i, 78, x + 70 * i, 24) for i in range(count + 1)],
            [stick(x + 70 * i + 9, y, x + 70 * i + 60, y) for i in range(count) for y in (16, 86)],
            text(x + 35 * count, 122, f"Pola {count}")]


figure("pola-korek", 560, 144, matchsticks(16, 1), matchsticks(140, 2), matchsticks(334, 3))

# Plane figures

figure("trapesium", 460, 250, polygon(30, 205, 430, 205, 350, 45, 110, 45), line(110, 45, 110, 205, dash=True),
       right_angle(110, 205), labels(230, 22, "12 cm", 230, 230, "20 cm", 152, 125, "8 cm"))
figure("gabungan-rumah", 520, 260, polygon(370, 15, 490, 215, 370, 215, fill=MINT), rect(90, 15, 280, 200),
       right_angle(370, 215), labels(45, 115, "10 cm", 230, 240, "14 cm", 430, 240, "6 cm"))
figure("koordinat-titik", 440, 430, plane(205, 225, 45, -4, 4), point((205, 225), 45, -3, 2, "P"))
figure("koordinat-persegi", 440, 430, plane(205, 225, 45, -4, 4),
       [point((205, 225), 45, *corner) for corner in ((-2, -2, "A"), (3, -2, "B"), (3, 3, "C"))])
figure("koordinat-cermin", 440, 430, plane(205, 225, 45, -4, 4), point((205, 225), 45, 3, 1, "K"))
figure("jam-empat", 280, 280, circle(140, 140, 132, CREAM, width=7),
       [text(*polar(140, 140, 108, 30 * h), h) for h in range(1, 13)], line(140, 140, 140, 54, width=5),
       line(140, 140, *polar(140, 140, 60, 120), stroke=RED, width=8), circle(140, 140, 6, INK))
choices("simetri", 220, 130, rect(20, 20, 180, 90), rect(55, 10, 110, 110), polygon(45, 120, 175, 120, 110, 7.4),
        polygon(10, 110, 160, 110, 210, 20, 60, 20))
choices(
    "sudut", 260, 130,
    *([sector(115, 118, 32, 90 - size, 90, GOLD),
       line(235, 118, 115, 118, *polar(115, 118, 108, 90 - size), width=5)] for size in (130, 90, 60, 25)))
figure("jajargenjang", 500, 250, polygon(50, 212, 356, 212, 441, 8, 135, 8), line(135, 8, 135, 212, dash=True),
       right_angle(135, 212), labels(203, 234, "18 cm", 182, 115, "12 cm", 446, 120, "13 cm"))
figure("lingkaran-dalam-persegi", 260, 286, rect(10, 6, 240, 240, ORANGE), circle(130, 126, 120, WHITE),
       text(130, 268, "14 cm"))
figure("sudut-segitiga", 400, 290, polygon(20, 280, 380, 280, 116, 16),
       labels(66, 256, "70°", 312, 258, "45°", 126, 64, "X", size=30))
figure("unsur-lingkaran", 340, 320, circle(170, 160, 125, SKY), line(45, 160, 295, 160),
       line(170, 160, *polar(170, 160, 125, 35)), line(*polar(170, 160, 125, 230), *polar(170, 160, 125, 145)),
       circle(170, 160, 4, INK), text(168, 184, "O"),
       [[circle(*polar(170, 160, 125, a), 4, INK),
         text(*polar(170, 160, 148, a), name)] for name, a in zip("ABCDE", (270, 90, 35, 230, 145))])
figure("bangun-l", 460, 310, polygon(90, 40, 205, 40, 205, 178, 366, 178, 366, 270, 90, 270),
       labels(147, 20, "5 cm", 45, 155, "10 cm", 228, 292, "12 cm", 406, 224, "4 cm"))
figure("segitiga-tumpul", 440, 290, polygon(20, 250, 240, 250, 340, 10), line(240, 250, 340, 250, 340, 10, dash=True),
       right_angle(340, 250, -16), labels(130, 273, "11 cm", 290, 273, "5 cm", 386, 135, "12 cm"))
figure("setengah-lingkaran", 360, 220, path("M15 176a165 165 0 0 1 330 0z", SKY), text(180, 200, "28 cm"))

# Solids

choices("jaring", 220, 130,
        *(squares(10, 5, 40, cells) for cells in ("#.../####/..#.", "##../####", "#..#/####", "###./..##/..#.")))
figure("balok", 470, 290, cuboid(80, 245, 270, 162, 100), labels(215, 270, "15 cm", 428, 232, "8 cm", 42, 165, "9 cm"))
figure("balok-permukaan", 420, 300, cuboid(80, 256, 220, 176, 90),
       labels(190, 280, "10 cm", 378, 246, "6 cm", 42, 170, "8 cm"))
figure(
    "balok-huruf", 440, 300, cuboid(50, 262, 260, 150, 110),
    labels(34, 278, "A", 322, 280, "B", 418, 198, "C", 120, 184, "D", 32, 110, "E", 296, 132, "F", 416, 36, "G", 126,
           28, "H"))
figure("tabung", 330, 340, cylinder(120, 296, 88, 236), line(120, 60, 208, 60), circle(120, 60, 3, INK),
       labels(166, 18, "7 cm", 258, 180, "20 cm"))
figure("prisma", 500, 280, prism(80, 238, 176, 132, 240), labels(168, 262, "8 cm", 42, 172, "6 cm", 410, 214, "15 cm"))
figure("limas", 320, 270, pyramid(20, 258, 200, 215, 100))
figure("kerucut", 380, 330, cone(160, 252, 140, 240), line(160, 12, 160, 252, 300, 252, stroke=RED),
       right_angle(160, 252), labels(198, 176, "12 cm", 222, 270, "7 cm", size=26))
choices("ruang", 200, 150, cone(100, 124, 60, 116), cylinder(100, 126, 52, 102, PINK),
        pyramid(26, 140, 108, 116, 52, PINK), prism(20, 140, 80, 90, 90, PINK))
figure(
    "jaring-limas", 320, 320,
    at(160, 160, [at(0, 0, polygon(-50, -50, 50, -50, 0, -152, fill=MINT), turn=a) for a in (0, 90, 180, 270)],
       rect(-50, -50, 100, 100, MINT)))
figure("jaring-nomor", 330, 250, squares(5, 5, 80, "1.../2345/..6."))
figure("kubus-satuan", 380, 240, unit_cubes(10, 232, 60, 5, 3, 2))
figure("kubus-cat", 300, 276, unit_cubes(8, 268, 64, 3, 3, 3))
figure("gabungan-ruang", 520, 310, cuboid(80, 268, 300, 80, 80, hidden=False),
       cuboid(80, 188, 120, 120, 80, SAND, hidden=False),
       labels(230, 292, "15 cm", 456, 256, "6 cm", 42, 228, "4 cm", 42, 128, "6 cm"))
figure("wadah-air", 550, 290, cuboid(90, 246, 275, 110, 100, hidden=False), cuboid(90, 246, 275, 165, 100, "none"),
       arrow(458, 104, 458, 24, width=3), arrow(458, 104, 458, 183, width=3),
       labels(228, 270, "50 cm", 456, 232, "30 cm", 504, 104, "30 cm"))

# Data

PICTURES["diagram-pengunjung"] = chart("Pengunjung Perpustakaan (siswa)", {
    "Senin": 30,
    "Selasa": 25,
    "Rabu": 45,
    "Kamis": 20,
    "Jumat": 35
}, 5)
PICTURES["diagram-kegemaran"] = pie("Kegemaran Siswa", [("Olahraga\n40%", 40), ("Membaca\n25%", 25), ("Musik\n15%", 15),
                                                        ("Menari", 20)])
PICTURES["diagram-panen"] = chart("Hasil Panen Padi (ton)", {
    2014: 20,
    2015: 30,
    2016: 25,
    2017: 40,
    2018: 45
},
                                  5,
                                  joined=True)
PICTURES["diagram-buku"] = chart("Buku Terjual (buah)", {"Januari": 40, "Februari": 70, "Maret": 50, "April": 60}, 10)
PICTURES["diagram-sepatu"] = chart("Banyak Siswa per Ukuran Sepatu", {34: 4, 35: 10, 36: 8, 37: 6, 38: 2}, 2)
PICTURES["diagram-tabungan"] = chart("Tabungan Nia (ribu rupiah)", {
    "Minggu 1": 6,
    "Minggu 2": 10,
    "Minggu 3": 8,
    "Minggu 4": 12
},
                                     2,
                                     joined=True)
PICTURES["diagram-pekerjaan"] = pie("Pekerjaan Orang Tua", [("Nelayan\n60°", 60), ("Pedagang\n90°", 90),
                                                            ("Petani\n140°", 140), ("Guru\n70°", 70)])
PICTURES["diagram-transportasi"] = pie("Cara Pergi ke Sekolah", [("Jalan kaki\n45%", 45), ("Sepeda\n30%", 30),
                                                                 ("Diantar\n25%", 25)])
PICTURES["tabel-nilai"] = table("Nilai|60|70|80|90|100", "Banyak siswa|4|8|9|5|2", widths=[190] + [72] * 5)
PICTURES["tabel-bacaan"] = table("Buku yang dibaca|1|2|3|4", "Banyak siswa|6|8|4|2", widths=[250] + [75] * 4)
PICTURES["tabel-suhu"] = table("Kota|Suhu",
                               "Jakarta|31 °C",
                               "Seoul|−3 °C",
                               "Moskwa|−8 °C",
                               "Roma|12 °C",
                               widths=[220, 180])

# Reading

PICTURES["jadwal-kegiatan"] = table("Hari|Kegiatan|Pukul", "Senin|melukis|14.00", "Selasa|pencak silat|15.00",
                                    "Rabu|menari|14.30", "Jumat|pramuka|15.00")
notice("pengumuman", "PENGUMUMAN", "Seluruh siswa kelas VI diminta membawa", "satu bibit tanaman pada Sabtu, 9 Maret.",
       "Bibit diserahkan kepada guru kelas.", "", "Kepala Sekolah")
notice("label-obat", "SIROP OBAT BATUK", "Diminum 3 kali sehari sesudah makan.", "Umur 2–5 tahun: 1 sendok takar",
       "Umur 6–12 tahun: 2 sendok takar", "Kocok dahulu sebelum diminum.")
notice("undangan", "UNDANGAN", "Datanglah ke acara syukuran ulang tahunku", "pada hari Sabtu, 6 April 2019,",
       "pukul 15.00.", "", "Sahabatmu, Intan")
PICTURES["daftar-isi"] = table("Daftar Isi|Halaman",
                               "Mengenal Jenis Kelinci|1",
                               "Membuat Kandang|8",
                               "Memilih Pakan|15",
                               "Mencegah Penyakit|23",
                               widths=[390, 160])
PICTURES["jadwal-kapal"] = table("Kapal|Tujuan|Berangkat", "Camar|Ternate|07.30", "Bahari|Ambon|10.15",
                                 "Mutiara|Sorong|13.00", "Samudra|Kendari|16.45")
PICTURES["formulir"] = table("Formulir|Isian",
                             "Nama lengkap|Sekar Ayu Lestari",
                             "Tanggal lahir|Surabaya",
                             "Kelas|VI",
                             "Alamat|Jalan Mawar 5, Gresik",
                             widths=[220, 330])
PICTURES["diagram-bacaan"] = chart("Buku yang Dipinjam Siswa", {
    "Komik": 50,
    "Dongeng": 40,
    "Sains": 30,
    "Puisi": 10
}, 10)
figure("denah", 570, 270, rect(4, 104, 490, 56, GREY, stroke="none"), text(249, 132, "Jalan Merdeka"), [
    box(84 + 165 * (i % 3), 52 + 160 * (i // 3), name, TINTS[i % 5], 152, 80, 26)
    for i, name in enumerate(("Kantor pos", "Sekolah", "Puskesmas", "Masjid", "Pasar", "Lapangan"))
], arrow(535, 150, 535, 70, RED, 5), text(535, 44, "U", 32, RED))

# Living things


def flower():
    petal = path("M-8 40C-90 40-170-20-160-110C-90-110-30-40-8 40Z", PINK)
    half = group(petal, path("M-6 62Q-70 76-104 44Q-50 26-6 44Z", GREEN), path("M-14 36Q-56-20-58-84", width=4),
                 ellipse(-58, -96, 11, 19, GOLD))
    return group(rect(-9, 50, 18, 90, GREEN), mirrored(half), path("M-7-112V-22C-44 6-34 58 0 58S44 6 7-22V-112Z",
                                                                   MINT), ellipse(0, -118, 19, 11, GREEN),
                 ellipse(0, 24, 10, 15, WHITE))


def butterfly():
    wings = group(path("M0 0C-20-60-76-56-66-14Q-56 6 0 0Z", ORANGE), path("M0 2C-60 0-60 50-30 46Q-8 40 0 2Z", GOLD),
                  circle(-44, -22, 8, WHITE), path("M0-26Q-4-46-16-52", width=2))
    return group(mirrored(wings), ellipse(0, 2, 7, 32, WOOD))


def cycle(name, *stages):
    """Four stages, clockwise from the top left, each a (drawing, caption) pair."""
    places = ((130, 75), (430, 75), (430, 275), (130, 275))
    figure(name, 560, 350,
           [[at(x, y, drawing), badge(x + (-102 if x < 280 else 102), y, caption) if caption else ""]
            for (x, y), (drawing, caption) in zip(places, stages)], arrow(235, 75, 325, 75), arrow(430, 145, 430, 200),
           arrow(325, 275, 235, 275), arrow(130, 200, 130, 145))


def chain(name, *links):
    step = 576 / len(links)
    figure(name, 576, 80,
           [box(step * (i + 0.5), 40, link, TINTS[(i + 2) % 5], step - 40, size=25) for i, link in enumerate(links)],
           [arrow(step * i - 16, 40, step * i + 14, 40) for i in range(1, len(links))])


def tube(outline, fill, width):
    return path(outline, width=width + 6) + path(outline, stroke=fill, width=width)


figure("bunga", 440, 320, at(200, 170, flower()), badge(330, 24, "X", (260, 70)))
cycle("daur-kupu", (group(path("M-70 20Q-20-70 70-20Q30 60-70 20Z", GREEN),
                          [ellipse(x, y, 7, 9, GOLD, width=2)
                           for x, y in ((-18, 0), (0, -12), (4, 10), (22, -4))]), "1"),
      (group([[line(x, y + 14, x, y + 26), circle(x, y, 17, GREEN)]
              for x, y in ((-54, 10), (-32, 2), (-10, -4), (12, 2),
                           (34, 6))], circle(54, -8, 19, MINT), circle(60, -12, 2, INK)), "2"),
      (group(line(-55, -55, 55, -55, stroke=WOOD, width=9), line(0, -52, 0, -40),
             path("M0-42C34-24 26 34 0 58C-26 34-34-24 0-42Z", "#cfae62"),
             path("M-20-10Q0 0 20-10M-20 12Q0 22 20 12M-13 34Q0 41 13 34", width=2)), "3"), (butterfly(), "4"))
figure(
    "pencernaan", 420, 440, tube("M205 12V100Q205 122 226 126", PINK, 14),
    tube(
        "M215 196Q165 196 172 222Q176 240 204 262H244Q264 274 244 286H170Q150 298 170 310H244Q264 322 244 334"
        "H170Q156 340 160 350H130", PINK, 14),
    path("M216 112C240 84 298 96 294 150C290 204 236 214 204 204V186C236 180 240 150 214 132Z", "#f59a94"),
    tube("M120 362V256Q120 234 144 234H272Q296 234 296 256V356Q296 382 266 382H232Q210 382 210 404V422", "#d9a066", 24),
    badge(110, 50, "1", (205, 50)), badge(380, 130, "2", (266, 150)), badge(380, 290, "3", (296, 290)),
    badge(40, 310, "4", (190, 310)))
chain("rantai-sawah", "padi", "tikus", "ular", "elang")
chain("rantai-padang", "rumput", "belalang", "katak", "ular")
cycle(
    "daur-nyamuk",
    *((box(0, 0, stage, fill, 140, 80), "")
      for stage, fill in (("telur", SAND), ("jentik", SKY), ("X", GOLD), ("nyamuk", MINT))))
figure("jaring-makanan", 560, 250, box(70, 125, "padi", MINT, 120), box(230, 40, "tikus", PINK, 130),
       box(230, 210, "belalang", SAND, 130), box(440, 210, "katak", SKY, 120), box(440, 40, "ular", LILAC, 120),
       arrow(100, 90, 156, 52), arrow(100, 160, 156, 198), arrow(302, 40, 370, 40), arrow(302, 210, 370, 210),
       arrow(440, 174, 440, 78))


def tadpole(legs):
    return group(path("M10-12Q50-22 78-2Q48 2 10 14Z", MINT),
                 path("M4 14l16 16l-12 14h14M-28 16l-6 18h-10", stroke="#2f7d26", width=6) if legs else "",
                 ellipse(-18, 0, 34, 22, GREEN), circle(-36, -6, 4, WHITE))


def frog():
    return group(mirrored(ellipse(-42, 24, 18, 24, GREEN), path("M-42 46h-22", width=6)), ellipse(0, 14, 38, 34, GREEN),
                 ellipse(0, 24, 20, 20, MINT, stroke="none"), ellipse(0, -18, 38, 22, GREEN),
                 mirrored(circle(-20, -38, 11, WHITE), circle(-20, -38, 3, INK), path("M-20 20v28h-10", width=5)),
                 path("M-20-14q20 14 40 0"))


def palmate_leaf():
    angles = (-100, -52, 0, 52, 100)
    outline = [c for a in angles for c in (*polar(130, 100, 40, a - 26), *polar(130, 100, 90, a))]
    return [
        polygon(*outline, *polar(130, 100, 40, 126), 130, 108, fill=MINT),
        line(130, 100, 130, 144, width=4), [line(130, 100, *polar(130, 100, 80, a), width=2) for a in angles]
    ]


cycle("daur-katak", (group([circle(x, y, 17, SKY, width=2), circle(x, y, 5, INK)]
                           for x, y in ((-32, -14), (0, -24), (32, -12), (-18, 14), (16, 12))), "1"),
      (tadpole(False), "2"), (tadpole(True), "3"), (frog(), "4"))
choices("daun", 260, 150, palmate_leaf(), [
    path("M40 75Q120-20 245 75Q120 170 40 75Z", MINT),
    line(10, 75, 240, 75),
    [line(x + 28, 75 - d, x, 75, x + 28, 75 + d, width=2) for x, d in ((65, 32), (100, 38), (135, 34), (170, 22))]
], [path("M8 55H170Q225 57 254 75Q225 93 170 95H8Z", MINT), [line(8, y, 214, y, width=2) for y in (65, 75, 85)]], [
    path("M50 75C10 0 170-10 240 75C170 160 10 150 50 75Z", MINT),
    line(10, 75, 236, 75), [path(f"M50 75C70 {75 + d} 170 {75 + d} 232 75", width=2) for d in (-54, -28, 28, 54)]
])
figure(
    "pernapasan", 420, 340,
    at(
        190, 0,
        mirrored(path("M-28 130C-70 60-150 170-146 282Q-90 262-34 270Q-20 200-28 130Z", PINK),
                 path("M-62 180l-40 4M-62 180l-30 46M-62 180l4 50", stroke=WOOD, width=6),
                 tube("M0 130L-60 178", SKY, 12)), tube("M0 18V130", SKY, 22),
        [line(-11, y, 11, y, width=2) for y in range(30, 126, 14)], tube("M-160 318Q0 262 160 318", RED, 8)),
    badge(320, 50, "X", (196, 64)))
figure("paruh", 340, 250, path("M30 240C20 110 70 24 160 28Q216 32 232 74L228 140Q196 170 206 240Z", WOOD),
       path("M196 128L286 130Q262 156 214 152Z", GOLD),
       path("M226 68C300 62 332 120 300 178Q296 136 270 130L192 128Q222 104 226 68Z", GOLD), circle(172, 84, 15, WHITE),
       circle(175, 85, 6, INK), line(148, 62, 198, 74, width=6), circle(246, 88, 2, INK))
figure("fotosintesis", 560, 300, sun(270, 46, 24), arrow(270, 96, 270, 124, ORANGE, 5),
       path("M190 200Q230 90 380 146Q330 250 190 200Z", GREEN), path("M170 290Q170 220 200 198L350 154", width=4),
       text(78, 130, "karbon\ndioksida"), arrow(136, 150, 200, 160), text(60, 268, "air"),
       arrow(88, 266, 156, 252, BLUE), arrow(386, 146, 470, 116, RED), badge(504, 104, "X"), arrow(340, 206, 400, 240),
       text(470, 252, "makanan"))
figure("akar-serabut", 340, 300, rect(4, 130, 332, 166, "#ecd3ac", 10, stroke="none"),
       line(4, 130, 336, 130, stroke=WOOD, width=5), [
           path(f"M170 132Q{170 + d * 0.8} 160 {170 + d} {284 - abs(d) * 0.5}", stroke="#8d5117")
           for d in range(-132, 133, 22)
       ], rect(161, 10, 18, 124, GREEN, 4))
figure("peredaran-darah", 480, 380, box(240, 40, "paru-paru", PINK, 190), box(240, 190, "jantung", PINK, 190, 90),
       box(240, 340, "seluruh tubuh", SAND, 190), line(140, 170, 70, 170, 70, 40, width=4), arrow(70, 40, 136, 40),
       line(340, 40, 410, 40, 410, 170, width=4), arrow(410, 170, 344, 170), line(340, 210, 410, 210, 410, 340,
                                                                                  width=4), arrow(410, 340, 344, 340),
       line(140, 340, 70, 340, 70, 210, width=4), arrow(70, 210, 136, 210), badge(452, 104, "X", (410, 104)))
figure(
    "model-paru", 440, 350,
    at(190, 0, path("M-16 44V66Q-104 80-104 140V270H104V140Q104 80 16 66V44Z", "#e6f5fd"),
       mirrored(ellipse(-50, 194, 34, 46, PINK), tube("M0 116L-46 152", WHITE, 8)), tube("M0 12V116", WHITE, 8),
       path("M-104 270Q-30 280 0 304Q30 280 104 270Z", GOLD), arrow(0, 310, 0, 342, RED, 5)),
    line(270, 194, 338, 194, width=2), line(250, 280, 338, 290, width=2), labels(380, 194, "balon", 378, 290, "karet"))
PICTURES["tabel-kecambah"] = table("Kapas|Tempat|Hasil",
                                   "basah|terang|berkecambah",
                                   "basah|gelap|berkecambah",
                                   "kering|terang|tidak tumbuh",
                                   "kering|gelap|tidak tumbuh",
                                   widths=[160, 170, 220])
PICTURES["tabel-nadi"] = table("Kegiatan|Denyut per menit", "duduk|78", "berjalan|96", "berlari|132")
PICTURES["diagram-ikan"] = chart("Banyak Jenis Ikan", {2014: 20, 2015: 20, 2016: 16, 2017: 8, 2018: 4}, 4)

# Matter, force and energy


def loop(left, top, right, bottom):
    return left, top, right, top, right, bottom, left, bottom, left, top


def flame(x, y, scale=1):
    return at(x, y, path("M0 0C-22-4-10-28 0-42C10-28 22-4 0 0Z", ORANGE, width=2), scale=scale)


def candle(x, y):
    return rect(x - 13, y - 76, 26, 76, CREAM) + line(x, y - 76, x, y - 84) + flame(x, y - 82)


PICTURES["tabel-kain"] = table("Kain|Keadaan|Tempat",
                               "P|dilipat|panas",
                               "Q|dibentangkan|teduh",
                               "R|dibentangkan|panas",
                               "S|dilipat|teduh",
                               widths=[120, 240, 180])
figure("pengungkit", 560, 270, line(10, 225, 550, 225), polygon(190, 172, 160, 225, 220, 225, fill=GREY),
       at(190, 165, rect(-160, -7, 490, 14, WOOD, 4), path("M-150-8q-12-50 30-62q50-6 52 62z", GREY), turn=-13),
       arrow(496, 16, 496, 78, RED, 6), badge(40, 60, "P", (72, 150)), badge(270, 200, "Q", (194, 182)),
       badge(330, 60, "R", (350, 128)), badge(440, 30, "S", (490, 40)))
choices(
    "rangkaian", 300, 170,
    [wire(*loop(30, 25, 270, 145)),
     wire(30, 85, 270, 85),
     lamp(150, 25),
     lamp(150, 85),
     battery(150, 145)],
    [wire(*loop(30, 25, 270, 145)), lamp(105, 25),
     lamp(195, 25), battery(150, 145)],
    [wire(*loop(30, 25, 270, 145)), lamp(30, 85),
     lamp(270, 85), battery(150, 145)],
    [wire(*loop(30, 25, 270, 145)),
     lamp(150, 25), lamp(270, 85),
     battery(100, 145),
     battery(195, 145)])
figure("rangkaian-sakelar", 520, 300, wire(156, 60, 40, 60, 40, 270, 480, 270, 480, 60, 204, 60),
       wire(40, 165, 156, 165), wire(204, 165, 480, 165), switch(180, 60, "1", True), switch(180, 165, "2", False),
       lamp(350, 60, "L"), lamp(350, 165, "M"), lamp(400, 270, "K"), battery(200, 270))
figure("rangkaian-seri", 480, 220, wire(*loop(30, 62, 450, 196)), lamp(120, 62, "K"), lamp(240, 62, "L"),
       lamp(360, 62, "M"), battery(240, 196))
figure("rangkaian-tiga-sakelar", 520, 316, wire(156, 60, 40, 60, 40, 270, 106, 270),
       wire(154, 270, 480, 270, 480, 60, 204, 60), wire(40, 165, 156, 165), wire(204, 165, 480, 165),
       switch(130, 270, "1", False), switch(180, 60, "2", False), switch(180, 165, "3", False), lamp(350, 60, "A"),
       lamp(350, 165, "B"), battery(330, 270))
choices(
    "nyala", 300, 160,
    *([wiring, lamp(150, 26), extra]
      for wiring, extra in ((wire(*loop(30, 26, 270, 134)),
                             battery(150, 134)), (wire(30, 62, 30, 26, 270, 26, 270, 134, 30, 134, 30, 100),
                                                  battery(150, 134)), (wire(*loop(30, 26, 270, 134)), ""),
                            (wire(60, 134, 30, 134, 30, 26, 270, 26, 270, 84, 60, 84, 60, 134, 112, 134),
                             battery(150, 134)))))
choices(
    "magnet", 380, 136,
    *([magnet(90, 68, *left), magnet(290, 68, *right)] for left, right in (("US", "US"), ("US", "SU"), ("SU", "US"))),
    [magnet(190, 30, "U", "S"), magnet(190, 106, "U", "S")])
figure("magnet-tolak", 500, 120, magnet(120, 36, "U", "S", 200), magnet(380, 36, "P", "Q", 200),
       arrow(170, 96, 70, 96, RED), arrow(330, 96, 430, 96, RED))
figure("elektromagnet", 480, 230, line(330, 40, 340, 50, 340, 78, stroke="#c9621c", width=6),
       path("M60 46H380L440 60L380 74H60Z", GREY), rect(46, 30, 14, 60, GREY, 4),
       [path(f"M{x} 78q-4-46 18-38", stroke="#c9621c", width=6) for x in range(130, 320, 26)],
       line(130, 78, 130, 200, 340, 200, 340, 78, stroke="#c9621c", width=6), battery(235, 200))
figure("wujud", 560, 170, box(66, 85, "padat", SAND, 120, 90), box(280, 85, "cair", SKY, 120, 90),
       box(494, 85, "gas", LILAC, 120, 90), arrow(134, 66, 210, 66), arrow(212, 104, 136, 104), arrow(348, 66, 424, 66),
       arrow(426, 104, 350, 104), badge(172, 30, "1"), badge(172, 142, "2"), badge(386, 30, "3"), badge(386, 142, "4"))
figure("katrol", 320, 340, rect(30, 6, 260, 20, WOOD, 4), circle(160, 90, 44, GREY), line(160, 26, 160, 90, width=7),
       circle(160, 90, 6, GOLD), path("M116 226V90a44 44 0 0 1 88 0V230", stroke="#8d5117", width=5),
       path("M78 262Q116 190 154 262"), polygon(76, 262, 156, 262, 144, 332, 88, 332, fill=BLUE),
       arrow(232, 180, 232, 250, RED, 5), text(272, 212, "tarik"))
figure(
    "konveksi", 400, 300, rect(60, 50, 280, 170, SKY, stroke="none"),
    line(30, 24, 60, 24, 60, 220, 340, 220, 340, 24, 370, 24, width=6),
    at(
        200, 0,
        mirrored(arrow(-22, 190, -22, 84, RED), arrow(-40, 72, -96, 72, RED), arrow(-114, 84, -114, 186, "#1c74b0"),
                 arrow(-96, 200, -42, 200, "#1c74b0"))), [flame(x, 290, 1.3) for x in (165, 200, 235)])
figure("jungkat-jungkit", 560, 190, polygon(190, 112, 155, 180, 225, 180, fill=GREY), rect(30, 98, 500, 14, WOOD, 4),
       box(80, 62, "P", PINK, 70, 70), box(480, 62, "Q", SKY, 70, 70), line(20, 181, 540, 181))
figure("termometer", 560, 130, rect(50, 26, 500, 32, WHITE, 16), rect(50, 36, 246, 12, RED, stroke="none"),
       circle(42, 42, 30, RED), [line(100 + 28 * i, 58, 100 + 28 * i, 72 if i % 5 else 84) for i in range(16)],
       [text(100 + 140 * i, 106, 20 + 10 * i) for i in range(4)], text(42, 106, "°C"))
figure("cahaya-lurus", 560, 220, line(10, 206, 550, 206), candle(50, 206),
       line(70, 106, 480, 106, stroke=ORANGE, dash=True),
       [[polygon(x - 24, 50, x + 24, 24, x + 24, 190, x - 24, 206),
         ellipse(x, 106, 7, 11, WHITE)] for x in (170, 280, 390)], path("M484 106q30-32 62 0q-32 32-62 0z", WHITE),
       circle(508, 106, 10, INK))
figure("lilin-gelas", 480, 300, rect(70, 110, 90, 146, "#e6f5fd", 12), rect(240, 10, 200, 246, "#e6f5fd", 12),
       line(20, 256, 460, 256, width=6), candle(115, 254), candle(340, 254),
       labels(115, 282, "P", 340, 282, "Q", size=32))
PICTURES["tabel-gesek"] = table("Lantai|Jarak luncur balok",
                                "K|80 cm",
                                "L|25 cm",
                                "M|120 cm",
                                "N|55 cm",
                                widths=[170, 300])
PICTURES["tabel-gula"] = table("Gelas|Air|Perlakuan", "1|dingin|diaduk", "2|panas|diaduk", "3|panas|didiamkan",
                               "4|dingin|didiamkan")
PICTURES["tabel-kaleng"] = table("Warna kaleng|Suhu akhir air", "putih|31 °C", "kuning|33 °C", "biru|36 °C",
                                 "hitam|40 °C")
PICTURES["tabel-konduktor"] = table("Benda|Lampu", "P|menyala", "Q|padam", "R|padam", "S|menyala", widths=[170, 220])

# Earth and space


def cloud(x, y):
    return at(x, y, path("M-56 24a22 22 0 0 1 2-44a32 32 0 0 1 58-12a26 26 0 0 1 44 14a21 21 0 0 1 6 42z", WHITE))


figure("daur-air", 560, 320, rect(3, 3, 554, 314, "#e6f5fd", 12), sun(60, 60, 28), rect(3, 250, 330, 67, BLUE),
       path("M250 317L310 248L440 170L557 230V317Z", GREEN), cloud(215, 62), cloud(445, 62), arrow(295, 62, 365, 62),
       [arrow(x, 238, x + 14, 110, RED) for x in (150, 190, 230)], badge(105, 175, "X"),
       text(110, 286, "laut", fill=WHITE),
       [line(x, y, x - 6, y + 18, stroke=BLUE, width=4) for x in (410, 440, 470, 500) for y in (100, 134)])
figure("gerhana-matahari", 560, 210, line(150, 90, 480, 90, dash=True, width=2), sun(90, 90, 62),
       circle(370, 90, 16, GREY), earth(490, 90, 42), labels(90, 192, "Matahari", 370, 192, "Bulan", 490, 192, "Bumi"))
figure("gerhana-bulan", 560, 220, polygon(350, 52, 555, 70, 555, 120, 350, 138, fill="#8b8794", stroke="none"),
       sun(90, 95, 62), earth(350, 95, 43), circle(485, 95, 16, GREY),
       labels(90, 198, "Matahari", 350, 198, "Bumi", 485, 198, "Bulan"))
figure("tata-surya", 570, 200, line(90, 120, 550, 120, dash=True, width=2), sun(54, 120, 32),
       text(60, 186, "Matahari", 24), [
           circle(x, 120, r, fill)
           for x, r, fill in ((124, 6, GREY), (154, 11, SAND), (190, 12, BLUE), (224, 8, RED), (284, 36, "#e0b17c"),
                              (386, 28, SAND), (472, 19, SKY), (534, 18, BLUE))
       ], at(386, 120, path("M-28-8C-70 4-40 16 0 11S70-4 28-8", width=4), turn=-18), badge(284, 30, "X", (284, 100)))
choices(
    "bulan", 130, 130,
    *([
        rect(2, 2, 126, 126, "#25305a", 14),
        circle(65, 65, 48, "#3c4770", stroke="none"),
        path(f"M65 17a48 48 0 0 1 0 96a{width} 48 0 0 {side} 0-96z", "#fff3b8", stroke="none")
    ] for width, side in ((28, 0), (0, 0), (26, 1), (48, 1))))
figure("bayangan-tiang", 560, 260, rect(4, 200, 552, 56, MINT, 10, stroke="none"),
       line(380, 222, 130, 222, stroke="#6f7a68", width=9), rect(376, 20, 8, 204, GREY), rect(384, 24, 72, 24, RED),
       rect(384, 48, 72, 24, WHITE), text(240, 182, "bayangan"), arrow(116, 222, 70, 222, RED), badge(36, 222, "X"))
