"""Soccer. The stadium is drawn in the game's own 1280 x 768 coordinates."""

import math

from games.outline import Outline
from games.scenery import (DAY_CLOUD, DAY_LEAVES, DAY_MOUNTAIN, WIDE_LEFT, WIDE_RIGHT, WIDE_TOP, WIDE_WIDTH, bunting,
                           hills, placed, scattered, scenery, sport, wide_background, wide_band, wide_sky)
from kit.palette import BLUE, CHARCOAL, CREAM, GOLD, GREEN, INK, ORANGE, RED, SKIN, SKIN_SHADE, SLATE, WHITE, WOOD, mix
from kit.sheet import symbol
from kit.svg import Picture, at, clipped, element, ellipse, group, line, outlined, path, rect, text
from kit.widgets import button, caption

GROUND = 550

# One hull, with no notch to catch the ball, a peak that it cannot rest on, and a flat sole.
FOOTBALLER = [(44, 2), (68, 10), (83, 30), (84, 56), (78, 112), (66, 150), (18, 150), (14, 144), (6, 48), (7, 26),
              (20, 9)]
# The roof falls away to the back, so that the ball rolls off it, yet stays above the goal's
# sensor, whose top is at (96, 12).
ROOF = [(36, 6), (148, 0), (150, 7), (148, 14), (36, 20)]
BACK = [(36, 6), (50, 12), (16, 200), (0, 200)]

OUTLINES = [
    Outline("player1", "soccer/player1.png", 92, 150, [FOOTBALLER]),
    Outline("player2", "soccer/player2.png", 92, 150, [FOOTBALLER]),
    Outline("gawang1", "soccer/gawang1.png", 150, 200, [ROOF, BACK]),
]


def striker(x=0, y=0, scale=1):
    return sport("striker", x, y, scale, complexion=SKIN, shirt=RED.face, shorts=WHITE, boots=CHARCOAL)


def rival():
    return sport("rival", complexion=SKIN_SHADE, shirt=BLUE.face, shorts=BLUE.deep, boots=ORANGE.face)


def grandstand():
    shirts = [mix(colour, "#c4dcec", 0.4) for colour in (RED.face, WHITE, BLUE.face, GOLD.face, RED.face, GREEN.face)]
    rows = []
    for row, y in enumerate((322, 360, 398)):
        seats = scattered(row, 44, 1, WIDE_LEFT, y, WIDE_WIDTH, 3)
        rows.append([
            wide_band(y - 30, y + 40, mix("#a9c6dc", WHITE, 0.14 * row)),
            [
                scenery("cheering-spectator" if pick * 7 % 1 < 0.35 else "spectator", (x + WIDE_LEFT + 41 * i) / 2 + 10,
                        seat_y, 0.92, shirt=shirts[int(pick * len(shirts))],
                        complexion="#efc5a2" if pick * 13 % 1 < 0.6 else "#d8a882")
                for i, (x, seat_y, pick) in enumerate(seats)
            ],
            wide_band(y, y + 8, "#dbe8f1")
        ])
    slogans = [("AYO MAIN!", "#79bfe6"), ("LUMORA", "#f0bc6c"), ("SEMANGAT!", "#e8918c")] * 3
    boards = [[rect(520 + 240 * i, 402, 240, 50, colour), text(words, 640 + 240 * i, 427, 30, CREAM)]
              for i, (words, colour) in enumerate(slogans, -4)]
    # The haze lets the ball stand out against the crowd.
    return [rows, boards, wide_band(292, 452, "#cfe6f5", opacity=0.28)]


def stadium():
    masts = range(-560, WIDE_RIGHT, 400)
    return [
        wide_sky("#5dbdf0", "#d6f1fd", 320),
        placed("cloud", [(130, 90, 0.9), (1080, 110, -1), (1430, 50, 0.8), (-170, 20, -0.7), (380, -20, 0.6),
                         (900, -30, 0.6)], **DAY_CLOUD),
        placed("volcano", [(380, 310, 0.56), (960, 310, -0.42)], **DAY_MOUNTAIN),
        hills(280, 10, 3, "#a9dfa0"),
        placed("tree", [(-60, 340, 0.7), (130, 340, -0.6), (1150, 340, 0.7)], **DAY_LEAVES),
        placed("palm", [(20, 320, 0.62), (1260, 320, -0.66), (1370, 320, 0.55)], **DAY_LEAVES),
        [[line(f"M{x} 190V300", CREAM, 6),
          bunting(x, x + 400, 194, 26, ["#ea6f70", WHITE], 12)] for x in masts],
        grandstand(),
        wide_band(452, 900, "#93d86f"),
        [
            path(f"M{x} 452h110L{640 + (x + 110 - 640) * 1.14:.0f} {GROUND + 2}H{640 + (x - 640) * 1.14:.0f}Z",
                 "#a3e07e") for x in range(640 - 5 * 220, WIDE_RIGHT, 220)
        ],
        wide_band(452, 458, "#6fbd5c"),
        group(
            line(
                f"M{WIDE_LEFT} 470H{WIDE_RIGHT}M640 470V{GROUND}M170 500H330L306 {GROUND}M1110 500H950L974 {GROUND}"
                f"M186 470 146 {GROUND}M1094 470 1134 {GROUND}", WHITE, 4),
            ellipse(640, GROUND, 140, 42, "none", **outlined(4, WHITE)), opacity=0.8),
        # The clock is written here in white.
        line(f"M540 {WIDE_TOP}V20M740 {WIDE_TOP}V20", WOOD.lip, 5),
        rect(490, 8, 300, 86, WOOD.face, 24, **outlined()),
        rect(500, 18, 280, 66, SLATE.lip, 16),
    ]


def turf():
    """The near half of the pitch, with the plate on which the goals are counted 55 below its edge."""
    middle = WIDE_WIDTH / 2
    stripes = [
        path(f"M{middle + x * 1.14:.0f} 0h125.4L{middle + (x + 110) * 1.6:.0f} 320H{middle + x * 1.6:.0f}Z", "#62c248")
        for x in range(-4 * 220, 900, 220)
    ]
    marks = "".join(
        f"M{middle + side * 494} 0L{middle + side * 584} 180"
        f"M{middle + side * 334} 0L{middle + side * 372} 80H{middle + side * 534}"
        for side in (-1, 1))
    return [
        rect(0, 0, WIDE_WIDTH, 320, "#54b53f"), stripes,
        group(line(f"M0 180H{WIDE_WIDTH}M{middle} 0V180{marks}", WHITE, 5), opacity=0.7),
        [scenery("tuft", x, y, 0.7, colour="#44a036") for x, y, _ in scattered(14, 18, 2, 0, 200, WIDE_WIDTH, 116)],
        rect(0, 0, WIDE_WIDTH, 4, GREEN.lip),
        rect(middle - 230, 26, 460, 60, BLUE.face, 24, **outlined()),
        path(f"M{middle} 26h206a24 24 0 0 1 24 24v12a24 24 0 0 1-24 24h-206Z", RED.face, **outlined()),
        rect(middle - 98, 16, 196, 80, SLATE.lip, 22, **outlined()),
        caption("LAWAN", 30, BLUE, x=middle - 162, y=56),
        caption("KAMU", 30, RED, x=middle + 162, y=56)
    ]


def goal():
    """Open to the right and drawn over the ball, which shows through the net."""
    side = "M42 12 143 7V200H8Z"
    mesh = "".join(f"M{x} 0l200 200M{x + 200} 0l-200 200" for x in range(-200, 160, 20))
    frame = "M8 196 42 13 143 7V196"
    return [
        clipped("net", path(side, WHITE), path(side, WHITE, opacity=0.16), line(mesh, INK, 3.4, opacity=0.35),
                line(mesh, WHITE, 1.8)),
        line("M8 196H143", INK, 8),
        line("M8 196H143", WHITE, 3),
        line(frame, INK, 14),
        line(frame, WHITE, 8),
        line("M143 30V190", RED.face, 8, stroke_dasharray="22 22", stroke_linecap="butt")
    ]


def flash(name, size, points, tone):
    def spikes(radius):
        corners = [(radius * (0.55 if i % 2 else 1), math.pi * i / points) for i in range(2 * points)]
        return "M" + "L".join(f"{r * math.sin(a):.1f} {-r * math.cos(a):.1f}" for r, a in corners) + "Z"

    return Picture(
        name, size, size,
        at(size / 2, size / 2, path(spikes(size / 2 - 3), tone.face, **outlined(3, tone.lip)),
           path(spikes(size / 3.4), WHITE)))


def pictures():
    yield wide_background("soccer/bg.png", stadium())
    yield Picture("soccer/tanah.png", WIDE_WIDTH, 320, turf(), quantize=True)
    yield Picture("soccer/gawang1.png", 150, 200, goal())
    yield Picture("soccer/player1.png", 92, 150, striker())
    yield Picture("soccer/player2.png", 92, 150, rival())
    yield Picture("soccer/bola.png", 40, 40, sport("football", 20, 20))
    yield Picture("soccer/player.png", 80, 50, [
        path("M16 3H64Q77 3 77 17T64 31H52L40 47 28 31H16Q3 31 3 17T16 3Z", GOLD.face, **outlined(3)),
        text("KAMU", 40, 17, 21, INK)
    ])
    yield Picture("soccer/panah.png", 170, 64, path("M40 26 120 19V4L166 32 120 60V45L40 38Z", GOLD.face,
                                                    **outlined(5)))
    yield flash("soccer/kick.png", 64, 7, ORANGE)
    yield flash("soccer/bentur.png", 88, 9, GOLD)
    # Soft on all four sides, whichever way the trail lays it.
    yield Picture("soccer/bayang.png", 32, 32, [
        element("filter", element("feGaussianBlur", stdDeviation=2), id="soft", x=-1, y=-1, width=3, height=3),
        rect(4, 4, 24, 24, WHITE, opacity=0.75, filter="url(#soft)")
    ])
    faces = {
        "kiri": (BLUE, symbol("arrow", scale=1.1, mirror=True)),
        "kanan": (BLUE, symbol("arrow", scale=1.1)),
        "sundul": (ORANGE, [symbol("arrow", 0, -12, 0.88, -90), caption("LOMPAT", 21, ORANGE, y=28)]),
        "tendang": (RED, [sport("kicking", 2, -12, 0.88), caption("TENDANG", 19, RED, y=28)]),
    }
    for name, (tone, face) in faces.items():
        yield Picture(f"soccer/b_{name}.png", 110, 110, button(110, 110, tone, face, radius=30))
