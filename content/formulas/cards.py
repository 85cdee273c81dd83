"""The formula sheet: the cards of each topic, top to bottom."""

from drawing import *

WIDTH = 720


def card(title, colour, height, *parts):
    """A card with a title band; its parts are placed from the band's lower left corner."""
    return svg(WIDTH, height + 68, rect(3, 3, WIDTH - 6, height + 62, CREAM, 20),
               path(f"M3 62V23a20 20 0 0 1 20-20H{WIDTH - 23}a20 20 0 0 1 20 20V62Z", colour),
               text(WIDTH / 2, 32, title, 36, font="Dosis"), at(0, 62, parts))


def rules(x, y, *lines, step=46):
    """Lines of formulas. One that starts with a space is a remark, smaller and brown."""
    return [
        text(x, y + step * row, words.strip(), 27, "#8d5117", "start")
        if words.startswith(" ") else text(x, y + step * row, words, 32, anchor="start")
        for row, words in enumerate(lines)
    ]


def rule_card(title, colour, *lines):
    return card(title, colour, 46 * len(lines) + 28, rules(30, 38, *lines))


def shape_card(title, colour, drawing, *lines):
    return card(title, colour, 220, drawing, rules(320, 133 - 23 * len(lines), *lines))


def sum_line(y, *terms):
    """Terms side by side; "3/4" is set as a built-up fraction."""
    parts, x = [], 30
    for term in terms:
        top, _, bottom = term.partition("/")
        width = 16 * max(len(top), len(bottom)) + 14
        middle = x + width / 2
        parts.append(
            [text(middle, y - 20, top, 32
                  ), line(x + 3, y, x + width - 3, y),
             text(middle, y + 20, bottom, 32)] if bottom else text(middle, y, top, 32))
        x += width + 6
    return parts


def stairs(title, units, factor, *notes):
    steps = [
        box(66 + 98 * i, 42 + 34 * i, unit, GOLD if i == 3 else SKY, 96, 48) for i, unit in enumerate(units.split())
    ]
    return card(title, SKY, 296 + 46 * len(notes), steps, arrow(330, 40, 650, 152, GREEN, 5),
                arrow(390, 250, 70, 138, RED, 5), text(570, 58, f"turun: dikali {factor}"),
                text(140, 236, f"naik: dibagi {factor}"), rules(30, 310, *notes))


def factor_tree():
    nodes = ((130, 34, "12"), (80, 106, "2"), (180, 106, "6"), (130, 180, "2"), (230, 180, "3"))
    return [
        line(80, 106, 130, 34, 230, 180),
        line(180, 106, 130, 180), [[circle(x, y, 26, GOLD if n in "2 3" else WHITE),
                                    text(x, y, n)] for x, y, n in nodes]
    ]


NUMBERS = [
    rule_card("Urutan Operasi Hitung", GOLD, "1. Kerjakan yang di dalam kurung.", "2. Pangkat dan akar.",
              "3. Kali dan bagi, urut dari kiri.", "4. Tambah dan kurang, urut dari kiri.",
              " Contoh: 8 + 12 : 4 × 2 = 8 + 6 = 14"),
    card("Bilangan Bulat", GOLD, 240, line(40, 40, 680, 40), [[
        line(360 + 70 * i, 30, 360 + 70 * i, 50),
        text(360 + 70 * i, 74, str(i).replace("-", "−"), fill=RED if i < 0 else INK)
    ] for i in range(-4, 5)], rules(30, 122, "a − (−b) = a + b", "(+) × (+) = (+)", "(−) × (−) = (+)", step=44),
         rules(390, 122, "a + (−b) = a − b", "(+) × (−) = (−)", "(−) × (+) = (−)", step=44)),
    card(
        "FPB dan KPK", GOLD, 320, factor_tree(),
        rules(320, 40, "12 = 2² × 3", "18 = 2 × 3²", "FPB = 2 × 3 = 6", "KPK = 2² × 3² = 36"),
        rules(30,
              244,
              " FPB: faktor prima yang sama, pangkat terkecil.",
              " KPK: semua faktor prima, pangkat terbesar.",
              step=40)),
    card(
        "Pecahan", GOLD, 310, sum_line(56, *"1/2 + 1/3 = 3/6 + 2/6 = 5/6".split()),
        sum_line(156, *"2/3 × 4/5 = 8/15".split()), sum_line(256, *"1/2 : 3/4 = 1/2 × 4/3 = 2/3".split()),
        rules(380, 56, " Samakan penyebutnya.", " Kalikan atas dengan atas,", " Balik pembagi, lalu kalikan.", step=96),
        rules(380, 184, " bawah dengan bawah.")),
    card("Pecahan, Desimal, dan Persen", GOLD, 230, [[
        fraction_disc(100 + 173 * i, 70, 50, top, bottom),
        text(100 + 173 * i, 152, f"{top}/{bottom} = {decimal}"),
        text(100 + 173 * i, 194, f"{100 * top // bottom}%", 32, RED)
    ] for i, (top, bottom, decimal) in enumerate(((1, 2, "0,5"), (1, 4, "0,25"), (3, 4, "0,75"), (1, 5, "0,2")))]),
    card("Pangkat dan Akar", GOLD, 260, [[
        rect(30 + 66 * n, 20 + 50 * row, 66, 50, WHITE if row else SAND, width=2),
        text(63 + 66 * n, 45 + 50 * row,
             n**(row + 1) if n else ("n", "n²", "n³")[row], 26)
    ] for n in range(10) for row in range(3)], rules(30, 212, "7² = 7 × 7 = 49, jadi √49 = 7")),
    rule_card("Perbandingan dan Skala", GOLD, "Skala = jarak pada peta : jarak sebenarnya",
              " Skala 1 : 100.000 berarti 1 cm mewakili 1 km.", "Jika A : B = 2 : 3, maka A = 2/5 × (A + B)"),
    rule_card("Mengolah Data", GOLD, "Rata-rata = jumlah data : banyak data", "Median = nilai tengah setelah diurutkan",
              "Modus = nilai yang paling sering muncul", " Data 3, 3, 5, 6, 13: rata-rata 6, median 5, modus 3."),
]

UNITS = [
    stairs("Satuan Panjang", "km hm dam m dm cm mm", "10", "1 km = 1.000 m;  1 m = 100 cm"),
    stairs("Satuan Berat", "kg hg dag g dg cg mg", "10", "1 ton = 10 kuintal = 1.000 kg", "1 kg = 10 ons = 1.000 g"),
    stairs("Satuan Luas", "km² hm² dam² m² dm² cm² mm²", "100", "1 hektare = 100 are = 10.000 m²"),
    stairs("Satuan Volume", "km³ hm³ dam³ m³ dm³ cm³ mm³", "1.000", "1 liter = 1 dm³ = 1.000 ml = 1.000 cm³"),
    card(
        "Waktu dan Jumlah", SKY, 256,
        rules(30, 38, "1 menit = 60 detik", "1 jam = 60 menit", "1 hari = 24 jam", "1 tahun = 12 bulan",
              "1 windu = 8 tahun"),
        rules(370, 38, "1 dasawarsa = 10 tahun", "1 abad = 100 tahun", "1 lusin = 12 buah", "1 kodi = 20 buah",
              "1 gros = 144 buah")),
    shape_card("Kecepatan", SKY, [
        polygon(160, 20, 40, 196, 280, 196, fill=SAND),
        line(91, 122, 229, 122),
        line(160, 122, 160, 196),
        labels(160, 86, "J", 116, 162, "K", 204, 162, "W", size=38)
    ], "Jarak = K × W", "Kecepatan = J : W", "Waktu = J : K"),
    rule_card("Debit", SKY, "Debit = volume : waktu", "Volume = debit × waktu", "Waktu = volume : debit"),
]

PLANE_FIGURES = [
    shape_card("Persegi", MINT, [rect(80, 24, 150, 150), labels(155, 194, "s", 250, 100, "s")], "Luas = s × s",
               "Keliling = 4 × s", " s = sisi"),
    shape_card("Persegi Panjang", MINT,
               [rect(40, 40, 220, 130), labels(150, 190, "p", 278, 105, "l")], "Luas = p × l", "Keliling = 2 × (p + l)",
               " p = panjang, l = lebar"),
    shape_card("Segitiga", MINT, [
        polygon(40, 176, 270, 176, 120, 26),
        line(120, 26, 120, 176, dash=True),
        right_angle(120, 176),
        labels(155, 196, "a", 138, 112, "t")
    ], "Luas = a × t : 2", "Keliling = jumlah semua sisi", " a = alas, t = tinggi", " Jumlah sudutnya 180°."),
    shape_card("Jajargenjang", MINT, [
        polygon(30, 172, 220, 172, 285, 42, 95, 42),
        line(95, 42, 95, 172, dash=True),
        right_angle(95, 172),
        labels(125, 192, "a", 113, 105, "t", 270, 116, "b")
    ], "Luas = a × t", "Keliling = 2 × (a + b)", " a = alas, t = tinggi"),
    shape_card("Trapesium", MINT, [
        polygon(30, 172, 285, 172, 225, 48, 90, 48),
        line(90, 48, 90, 172, dash=True),
        right_angle(90, 172),
        labels(158, 28, "a", 158, 194, "b", 108, 108, "t")
    ], "Luas = (a + b) × t : 2", "Keliling = jumlah semua sisi", " a dan b = sisi sejajar"),
    shape_card("Belah Ketupat", MINT, [
        polygon(30, 110, 155, 26, 280, 110, 155, 194),
        line(30, 110, 280, 110, dash=True),
        line(155, 26, 155, 194, dash=True),
        labels(110, 92, "d₁", 176, 144, "d₂", 232, 52, "s")
    ], "Luas = d₁ × d₂ : 2", "Keliling = 4 × s", " d = diagonal, s = sisi"),
    shape_card("Layang-Layang", MINT, [
        polygon(30, 110, 105, 30, 290, 110, 105, 190),
        line(30, 110, 290, 110, dash=True),
        line(105, 30, 105, 190, dash=True),
        labels(170, 92, "d₁", 126, 146, "d₂", 52, 58, "a", 210, 50, "b")
    ], "Luas = d₁ × d₂ : 2", "Keliling = 2 × (a + b)", " d = diagonal"),
    shape_card("Lingkaran", MINT,
               [circle(155, 110, 88),
                line(155, 110, 243, 110),
                circle(155, 110, 3, INK),
                text(198, 92, "r")], "Luas = π × r × r", "Keliling = π × d", " r = jari-jari, d = 2 × r",
               " π ≈ 22/7 atau 3,14"),
]

SOLIDS = [
    shape_card("Kubus", PINK, [cuboid(66, 180, 120, 120, 62), text(126, 198, "s")], "Volume = s × s × s",
               "Luas permukaan = 6 × s × s", " 6 sisi, 12 rusuk, 8 titik sudut"),
    shape_card("Balok", PINK, [cuboid(50, 172, 170, 100, 66),
                               labels(135, 192, "p", 260, 168, "l", 34, 122, "t")], "Volume = p × l × t",
               "Luas permukaan =", "2 × (p×l + p×t + l×t)", " 6 sisi, 12 rusuk, 8 titik sudut"),
    shape_card("Prisma Segitiga", PINK,
               [prism(44, 186, 110, 104, 140), text(232, 182, "t")], "Volume = luas alas × t",
               " Alasnya berbentuk segitiga.", " t = tinggi prisma", " 5 sisi, 9 rusuk, 6 titik sudut"),
    shape_card("Tabung", PINK,
               [cylinder(150, 174, 76, 126),
                line(150, 48, 226, 48),
                labels(184, 36, "r", 246, 112, "t", size=26)], "Volume = π × r × r × t", "Luas selimut = 2 × π × r × t",
               "Luas permukaan =", "2 × π × r × (r + t)"),
    shape_card("Limas Segi Empat", PINK,
               [pyramid(46, 194, 160, 150, 76),
                line(156, 22, 156, 171, stroke=RED),
                text(168, 122, "t", fill=RED)], "Volume = luas alas × t : 3", " t = tinggi limas",
               " 5 sisi, 8 rusuk, 5 titik sudut"),
    shape_card("Kerucut", PINK, [
        cone(155, 174, 86, 154),
        line(155, 20, 155, 174, 241, 174, stroke=RED),
        labels(168, 110, "t", 190, 185, "r", size=26)
    ], "Volume = π × r × r × t : 3", " r = jari-jari alas, t = tinggi"),
]

PICTURES = {"Bilangan": NUMBERS, "Satuan": UNITS, "Bangun Datar": PLANE_FIGURES, "Bangun Ruang": SOLIDS}
