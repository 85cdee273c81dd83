"""The bee game: the bee, the bamboo, three landscapes in three layers each, and its panels."""

from games.outline import Outline, oval
from games.scenery import (DAY_CLOUD, DAY_LEAVES, DAY_MOUNTAIN, TILE, animal, glowing, hazy, hills, lettering, placed,
                           repeating, scallops, scattered, scenery, sport)
from kit.palette import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PAPER, RED, WHITE, WOOD, Tone, mix
from kit.sheet import symbol
from kit.svg import Picture, at, circle, clipped, ellipse, line, outlined, path, rect, text
from kit.widgets import button, caption, panel

GROUND = 233  # the height of the line that ends the game
FAR_HEIGHT, NEAR_HEIGHT = 1400, 640

# The body alone: a wing or a feeler that brushes the bamboo is forgiven.
OUTLINE = Outline("bee", "flappy/bee1.png", 90, 64, [oval(47, 39, 37, 23, 12)])

BRONZE = Tone("#dd9050", "#a9602a", "#6d3a15", "#f6c898")
SILVER = Tone("#dfe5ec", "#9eabba", "#5c6877", WHITE)


def bee(wing_angle=-10, face="bee-smile"):
    return [
        animal("wing", 0, -5, 0.88, wing_angle + 30),
        animal("bee"),
        animal("wing", -6, -2, 0.98, wing_angle),
        animal(face)
    ]


def bamboo(width=100, height=1100):
    """Its body is the picture's box, so it fills the picture. Any wider, and on a tall screen the
    bee has no time to climb from a low gap to a high one."""
    stalk, shade, shine = "#a9cf42", "#7fb033", "#dcec8a"
    joints = range(64, height, 176)
    waist = "M2 14Q8 40 2 64" + "q10 88 0 176" * len(joints) + f"h{width - 4}" + "q-10-88 0-176" * len(
        joints) + "q-6-24 0-50Z"
    sprig = [
        path("M0 0Q4-40 44-62 36-22 0 0ZM0 0Q30-22 66-14 36 8 0 0ZM0 0Q-14-28-2-56 12-28 0 0Z", GREEN.face,
             **outlined(3, GREEN.deep))
    ]
    return [
        clipped("stalk", path(waist, WHITE), rect(0, 0, width, height, stalk), rect(width - 26, 0, 26, height, shade),
                rect(15, 0, 9, height, shine)),
        path(waist, "none", **outlined()),
        [[
            line(f"M35 {y + 26}v46M47 {y + 28}v22M64 {y + 164}v-30", shade, 3),
            path(f"M3 {y - 6}q{width / 2 - 3} 14 {width - 6} 0q3 6 0 12q{3 - width / 2} 14 {6 - width} 0q-3-6 0-12Z", shine, **outlined(3.5))
        ] for y in joints],
        [at(width / 2 + (22 if i % 2 else -22), y - 2, sprig, mirror=bool(i % 2)) for i, y in enumerate(joints[1:])],
        ellipse(width / 2, 15, width / 2 - 2, 13, "#f6ecb8", **outlined()),
        ellipse(width / 2, 15, width / 2 - 17, 6, WOOD.lip),
    ]


# The far and near layers are drawn up from y = 0, the ground line.
def paddy_far():
    return [
        repeating(
            placed("cloud", [(140, -620, 1.2), (620, -800, -1), (900, -520, 0.8), (330, -960, 0.8), (840, -1060, 1.1)],
                   **DAY_CLOUD), placed("bird", [(470, -560, 1), (520, -590, 0.7)], colour=WHITE),
            placed("volcano", [(800, -110, -0.75), (330, -110, 1.1)], **DAY_MOUNTAIN)),
        hills(-160, 22, 2, "#9edcc0")
    ]


def paddy_near():
    leaves = hazy(DAY_LEAVES, "#c9f3ec", 0.3)
    terraces = [
        hills(level, 16, 2, colour, 1 + i * 0.45, stroke="#8bcb84", stroke_width=5)
        for i, (level, colour) in enumerate([(-128, "#b5e69a"), (-96, "#d6efa0"), (-64, "#a9e293"), (-32, "#e8f0a4")])
    ]
    return [repeating(placed("palm", [(130, -100, 0.85), (215, -100, -0.62), (850, -100, -0.75)], **leaves),
                      placed("tree", [(690, -105, 0.6)], **leaves),
                      scenery("stilt-house", 480, -122, 0.62, roof="#b98d72", wall="#f0d9ac", window="#b98d72")),
            terraces, repeating(placed("bush", [(60, 4, 0.8), (400, 4, -0.6), (760, 4, 0.9)], **leaves))]


def coast_far():
    return [
        repeating(
            glowing(600, -330, 105, "#fff3c4"),
            placed("cloud", [(170, -600, 1.1), (800, -720, -1.2), (420, -930, 0.9), (930, -1060, 0.8)], light="#ffe9c2",
                   shade="#ffd79a"),
            placed("bird", [(330, -470, 1.1), (390, -505, 0.8), (880, -520, 0.9)], colour="#c9703f"),
            placed("volcano", [(190, -208, 0.55), (920, -208, -0.33)], light="#ee9a62", shade="#e08659")),
        rect(0, -210, TILE, 500, "#5fb8c4"),
        [
            line(f"M{600 - half} {-196 + 18 * i}h{2 * half}", "#ffe9b0", 7)
            for i, half in enumerate((110, 70, 88, 44, 20))
        ],
        repeating([
            line(f"M{x} {y}h{20 + 40 * size:.0f}", "#96d6d8", 4)
            for x, y, size in scattered(4, 7, 3, 0, -200, TILE, 140)
        ], placed("boat", [(340, -140, 0.75), (860, -176, -0.45)], hull="#96593c"))
    ]


def coast_near():
    leaves = {"light": "#a8b45a", "shade": "#869c52", "bark": "#b97c4c"}
    return [hills(-58, 10, 3, "#e9f8f0", 0.4), hills(-46, 12, 3, "#f6d395", 0.7),
            repeating(placed("palm", [(120, -10, 1.25), (215, -14, -0.85), (730, -10, -1.1)], **leaves),
                      placed("bush", [(170, 4, 0.8), (520, 4, 0.5), (770, 4, -0.7)], **leaves))]


def village_far():
    return [
        repeating(
            [
                symbol("sparkle", x, y, 0.12 + 0.3 * size**2, colour="#fff3c4")
                for x, y, size in scattered(5, 7, 7, 0, -1150, TILE, 850)
            ], glowing(640, -720, 74, "#fff3c4"),
            [circle(x, y, radius, "#f0dda2") for x, y, radius in ((612, -742, 15), (664, -700, 19), (668, -752, 8))],
            placed("cloud", [(740, -630, 0.9), (190, -540, -1.1)], light="#9d70ff", shade="#905dfc"),
            placed("volcano", [(250, -110, 0.95), (760, -110, -0.7)], light="#6838dc", shade="#5c30c8")),
        hills(-150, 24, 2, "#532cb4")
    ]


def village_near():
    leaves = {"light": "#3f3a9c", "shade": "#332d84", "bark": "#30246c"}
    return [
        repeating(placed("palm", [(60, -40, 1.05), (620, -40, -0.9)], **leaves),
                  placed("tree", [(470, -40, 0.8)], **leaves)),
        hills(-50, 10, 2, "#3a2b8e"),
        repeating(
            placed("stilt-house", [(260, -26, 1.05), (820, -30, 0.85)], roof="#281c62", wall="#6a4aa8",
                   window="#ffd873"), placed("bush", [(110, 4, 0.7), (560, 4, -0.9), (960, 4, 0.6)], **leaves),
            [glowing(x, y, 3 + 2 * size, "#f4ff9a") for x, y, size in scattered(6, 9, 2, 0, -260, TILE, 240)])
    ]


def ground(turf, turf_shade, soil, things):
    stones = [ellipse(x, y, 8 + 12 * size, 5 + 6 * size, mix(soil, INK if size < 0.6 else WHITE, 0.16))
              for x, y, size in scattered(7, 10, 2, 0, 112, TILE, 116)]
    return [rect(0, 0, TILE, GROUND, soil), hills(184, 7, 4, mix(soil, INK, 0.08)), repeating(stones),
            scallops(-32, TILE, 84, 64, 13, turf_shade), scallops(-32, TILE, 72, 64, 13, turf),
            rect(0, 0, TILE, 13, mix(turf, WHITE, 0.3)), rect(0, 0, TILE, 4, INK), repeating(things)]


def flowers(stem, petals):
    return [
        scenery("flower", x, y, 0.8, stem=stem, petal=petals[i % len(petals)]) if i %
        2 == 0 else scenery("tuft", x, y - 12, colour=stem)
        for i, (x, y, _) in enumerate(scattered(8, 14, 1, 0, 60, TILE, 14))
    ]


def landscapes():
    """In the order of the game's sky colours: day blue, sunset orange, night violet."""
    shells = [scenery("shell" if i % 2 else "starfish", x, y, rotate=80 * size - 40)
              for i, (x, y, size) in enumerate(scattered(9, 8, 1, 0, 36, TILE, 26))]
    return [(paddy_far(), paddy_near(),
             ground("#6fcb4b", GREEN.lip, "#c98d4c", flowers(GREEN.lip, [WHITE, "#ff8fa3", "#ffe7b8"]))),
            (coast_far(), coast_near(), ground("#ffe3a6", "#d9a35e", "#e8b873", shells)),
            (village_far(), village_near(),
             ground("#2f8f74", "#1f6658", "#5a3f72", flowers("#1f6658", ["#d9c6ff", "#a8e6ff"])))]


def medal(tone, points):
    return [path("M-34-64H-6L14-22H-12Z", WHITE, **outlined()), path("M34-64H6L-14-22H12Z", RED.face, **outlined()),
            circle(0, 14, 50, tone.lip, **outlined()), circle(0, 14, 40, tone.face, **outlined(3, tone.pale)),
            text(str(points), 0, 14, 46, WHITE, tone.deep)]


def score_panel():
    """The medal lands on (119, 246); the score and the best are written at x 392, y 190 and 296."""
    boxes = [[text(words, 392, y - 47, 27, WOOD.lip), rect(316, y - 28, 152, 58, tone.face, 20, **outlined(3))]
             for words, y, tone in (("SKOR", 190, BLUE), ("TERBAIK", 296, ORANGE))]
    return [
        panel(500, 380, band=104),
        text("Permainan Selesai", 250, 52, 54),
        text("MEDALI", 119, 143, 27, WOOD.lip),
        rect(34, 166, 170, 160, PAPER.pale, 26, **outlined(3, PAPER.lip)),
        circle(119, 260, 46, "none", stroke_dasharray="4 10", **outlined(4, PAPER.deep)),
        text("10", 119, 250, 38, PAPER.deep),
        text("poin", 119, 277, 21, PAPER.deep),
        at(260, 236, bee(-50, "bee-dizzy"), rotate=-12),
        [symbol("star", x, y, 0.3, angle) for x, y, angle in ((240, 192, -15), (266, 180, 10), (290, 186, 30))], boxes
    ]


def pictures():
    for number, frame in enumerate([bee(0), bee(-36), bee(-78), bee(-96, "bee-dizzy")], 1):
        yield Picture(f"flappy/bee{number}.png", 90, 64, at(45, 32, frame))
    yield Picture("flappy/obstacle.png", 100, 1100, bamboo())
    for number, (far, near, floor) in enumerate(landscapes(), 1):
        for letter, height, layer in (("a", FAR_HEIGHT, far), ("b", NEAR_HEIGHT, near)):
            yield Picture(f"flappy/bg{number}{letter}.png", TILE, height, at(0, height - GROUND, layer), quantize=True)
        yield Picture(f"flappy/bg{number}c.png", TILE, GROUND, floor, quantize=True)

    yield Picture("flappy/title.png", 680, 200,
                  [lettering("Flappy", 226, 84, 122, WHITE),
                   lettering("Bee", 552, 84, 122)])
    yield Picture("flappy/tap-to-play.png", 460, 220, [[
        circle(222, 44, radius, "none", opacity=opacity, **outlined(5, WHITE))
        for radius, opacity in ((24, 1), (39, 0.6))
    ],
                                                       sport("pointing-hand", 222, 44, rotate=-12),
                                                       rect(4, 146, 452, 70, CREAM, 35, **outlined()),
                                                       text("Ketuk untuk terbang!", 230, 180, 44, INK)])
    yield Picture("flappy/game-over.png", 500, 380, score_panel())
    for number, tone in enumerate((BRONZE, SILVER, GOLD), 1):
        yield Picture(f"flappy/medal{number}.png", 136, 136, at(68, 68, medal(tone, 10 * number)))
    yield Picture("flappy/play.png", 380, 116,
                  button(380, 116, GREEN,
                         [symbol("again", -128), caption("MAIN LAGI", 52, GREEN, x=36, y=2)]))
