"""The squirrel game. It plays on white, and tints its thorns and its game-over group."""

from games.outline import Outline, oval
from games.scenery import (DAY_LEAVES, TILE, animal, hazy, hills, lettering, placed, repeating, scallops, scattered,
                           scenery)
from kit.palette import BLUE, GREEN, INK, ORANGE, SKY, WHITE, WOOD, Tone, mix
from kit.sheet import symbol
from kit.svg import LOGO_FONT, Picture, at, element, ellipse, group, line, outlined, path, rect, text
from kit.widgets import button, caption

OUTLINES = [
    # Round and centred: being mirrored or tilted beside a wall must not make it touch that wall a
    # second time, which would turn it back into the wall.
    Outline("tupai", "birdclimb/tupai.png", 100, 100, [oval(50, 50, 43, 43, 20)]),
    Outline("duri", "birdclimb/duri.png", 80, 80, [[(0, 5), (73, 40), (0, 75)]]),
]

TINTED = Tone(WHITE, "#b4b4b4", "#555555", WHITE)


def pierced(width, height, content, holes):
    """`holes` are cut out, so that the white screen shows there while the rest takes the tint."""
    mask = element("mask", rect(0, 0, width, height, WHITE), holes, id="holes")
    return [mask, group(content, mask="url(#holes)")]


def tinted_button(name, sign):
    """The sign is drawn as a white face in an ink outline; turning that over cuts out the face."""
    invert = element("filter", element("feColorMatrix", values="-9 0 0 0 9 -9 0 0 0 9 -9 0 0 0 9 0 0 0 1 0"),
                     id="invert")
    face = button(120, 120, TINTED, symbol(sign), gloss=False)
    return Picture(name, 120, 120,
                   [invert, pierced(120, 120, face, group(symbol(sign, 60, 56), filter="url(#invert)"))])


def game_over():
    """The floor reached is written 80 below the centre in the tint's own colour: that part is dark."""
    def words(fill, outline=None):
        return [
            text("Aduh!", 270, 62, 84, fill, outline, 12, LOGO_FONT),
            text("Kena duri", 270, 138, 46, fill, outline, 9, LOGO_FONT)
        ]
    board = [rect(3, 3, 534, 284, TINTED.lip, 36), rect(3, 3, 534, 272, WHITE, 36),
             line("M30 96H110M440 60H510M40 160H90M420 130H490M30 230H70M470 210H510", "#d2d2d2", 5),
             rect(3, 3, 534, 284, "none", 36, **outlined(5)), rect(110, 188, 320, 74, "#141414", 26), words(INK, INK)]
    return pierced(540, 290, board, words("#000"))


def thorn():
    return [path("M0 3 76 40 0 77Z", WHITE), path("M0 58 76 40 0 77Z", "#d0d0d0"), path("M0 22 76 40 0 3Z", "#ececec"),
            line("M0 3 76 40 0 77", INK, 4)]


def gem():
    return [
        path("M18 10H54L69 29 36 67 3 29Z", BLUE.face),
        path("M18 10 25 29H3ZM54 10 47 29H69ZM25 29H47L36 67Z", SKY.face),
        path("M36 10 47 29H25Z", SKY.pale),
        path("M47 29H69L36 67Z", BLUE.lip),
        path("M18 10H54L69 29 36 67 3 29Z", "none", **outlined()),
        symbol("sparkle", 20, 22, 0.3, colour=WHITE)
    ]


def title():
    return [
        placed("crown", [(130, 190, 1.05), (570, 190, -1.05), (250, 135, 1.25), (455, 135, -1.25), (240, 270, -1.15),
                         (465, 270, 1.15), (350, 200, 1.4)], **DAY_LEAVES),
        [[line(f"M{x} 300V{y - 18}", WOOD.lip, 3),
          animal("acorn", x, y, 2, angle)] for x, y, angle in ((150, 340, 8), (555, 352, -8))],
        lettering("Squirrel", 350, 128, 128, ORANGE.face),
        lettering("Jump", 350, 250, 128),
        text("Ketuk untuk melompat, hindari duri!", 350, 412, 36, WOOD.lip)
    ]


def forest():
    """Repeats both ways. Pale, so that tinted text and thorns stand out on it."""
    leaves = hazy(DAY_LEAVES, WHITE, 0.72)
    bark, grain = "#f7ecdc", "#efdfc8"
    trunks = [[
        rect(x - half, -1, 2 * half, TILE + 2, bark),
        [
            line(f"M{px} {py}v{40 + 70 * size:.0f}", grain, 5)
            for px, py, size in scattered(x, 2, 5, x - half + 8, 0, 2 * half - 16, TILE - 110)
        ]
    ] for x, half in ((210, 52), (540, 30), (830, 60))]
    boughs = [[
        line(f"M{x} {y + 130}Q{x + reach * 0.8} {y + 120} {x + reach} {y}", bark, 24),
        scenery("crown", x + reach, y, size, **leaves)
    ] for x, y, reach, size in ((210, 130, 140, 0.95), (210, 640, -130, 1), (540, 480, -120, 0.75),
                                (540, 850, 110, 0.8), (830, 290, -150, 1), (830, 700, 110, 0.8))]
    falling = [
        scenery("leaf", x, y, 1, 360 * size, **leaves)
        for x, y, size in scattered(10, 5, 5, 16, 16, TILE - 32, TILE - 32)
    ]
    return [trunks, repeating(boughs), falling]


def trunk():
    return [
        rect(0, 0, 64, 2048, WOOD.face),
        [line(f"M{x} {y}v{50 + 60 * size:.0f}", WOOD.lip, 4) for x, y, size in scattered(11, 2, 12, 8, 0, 48, 1940)],
        line("M2 0V2048M62 0V2048")
    ]


def forest_floor():
    soil = "#b9824a"
    roots = "q-10 60 26 96t14 90m-14-90q40 4 62 50m-84-84q-40 20-46 66"
    return [
        rect(0, 0, TILE, 900, soil),
        [hills(level, 16, 3, mix(soil, INK, 0.12 * i), i) for i, level in enumerate((270, 480, 700), 1)],
        [line(f"M{x} 60{roots}", WOOD.pale, 9) for x in (190, 560, 850)],
        [
            ellipse(x, y, 12 + 20 * size, 8 + 11 * size, mix(soil, WHITE, 0.2), opacity=0.5)
            for x, y, size in scattered(12, 7, 5, 0, 130, TILE, 760)
        ],
        ellipse(420, 390, 116, 62, WOOD.deep),
        [animal("acorn", x, y, 2.1, angle) for x, y, angle in ((360, 410, -30), (470, 412, 35), (415, 398, 5))],
        scallops(0, TILE, 72, 64, 14, GREEN.lip),
        scallops(0, TILE, 58, 64, 14, "#6fcb4b"),
        [scenery("tuft", x, y, colour=GREEN.lip) for x, y, _ in scattered(13, 10, 1, 0, 38, TILE, 16)],
        rect(0, 0, TILE, 4, INK)
    ]


def pictures():
    for name, pose in (("tupai", "sitting"), ("tupai1", "leaping"), ("tupai2", "falling")):
        yield Picture(f"birdclimb/{name}.png", 100, 100, animal(f"squirrel-{pose}", 50, 50))
    yield Picture("birdclimb/duri.png", 80, 80, thorn())
    yield Picture("birdclimb/gem.png", 72, 72, gem())
    yield Picture("birdclimb/square.png", 36, 36, scenery("leaf", 18, 18, light=DAY_LEAVES["shade"], shade=GREEN.lip))
    yield Picture("birdclimb/wall.png", 64, 2048, trunk(), quantize=True)
    yield Picture("birdclimb/wall-bottom.png", TILE, 900, forest_floor(), quantize=True)
    yield Picture("birdclimb/forest.png", TILE, TILE, forest(), quantize=True)
    yield Picture("birdclimb/title.png", 700, 440, title(), quantize=True)
    # This high, its top edge is where the waiting squirrel sits.
    yield Picture(
        "birdclimb/play.png", 380, 160,
        button(380, 160, GREEN,
               [symbol("play", -104, 4, 1.25), caption("MAIN", 80, GREEN, x=36, y=4)], radius=40))
    yield Picture("birdclimb/game-over.png", 540, 290, game_over())
    yield tinted_button("birdclimb/home.png", "home")
    yield tinted_button("birdclimb/replay.png", "again")
