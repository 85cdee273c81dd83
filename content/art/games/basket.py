"""Basketball. The court and the hoop are drawn in the game's own 1280 x 768 coordinates."""

from games.scenery import (DAY_CLOUD, DAY_LEAVES, DAY_MOUNTAIN, WIDE_LEFT, WIDE_RIGHT, cut_out, glowing, hazy,
                           hills, lettering, placed, scattered, scenery, sport, wide_background, wide_band, wide_sky)
from kit.palette import BLUE, CREAM, GREY, INK, ORANGE, RED, SKY, WHITE, mix
from kit.sheet import symbol
from kit.svg import Picture, at, circle, ellipse, group, line, outlined, path, rect
from kit.widgets import button

FLOOR = 576  # where the ball bounces
COURT_EDGE = FLOOR - 44
RIM_LEFT, RIM_RIGHT, RIM_Y = 90, 193, 183  # the two points that the ball can strike
RIM_X, RIM_RADIUS, RIM_DEPTH = (RIM_LEFT + RIM_RIGHT) / 2, (RIM_RIGHT - RIM_LEFT) / 2, 10


def court(surface, key, apron):
    """Seen from the side line; the ball plays along its middle."""
    far, near = COURT_EDGE + 10, FLOOR + 122
    marks = {"stroke": CREAM, "stroke_width": 5}
    return [
        wide_band(COURT_EDGE, 900, apron),
        wide_band(COURT_EDGE, COURT_EDGE + 5, mix(apron, INK, 0.2)),
        path(f"M70 {far}H{WIDE_RIGHT + 9}V{near}H-70Z", surface, **marks),
        path(f"M53 {far + 19}H380C640 {far + 22} 640 {near - 34} 330 {near - 30}H-43", "none", **marks),
        ellipse(330, FLOOR + 25, 92, 25, "none", **marks),
        path(f"M39 {FLOOR}H336L322 {FLOOR + 50}H-6Z", key, **marks),
        ellipse(1010, FLOOR + 28, 140, 32, key, **marks),
        line(f"M1000 {far}L1028 {near}", CREAM, 5),
        [
            ellipse(x, y, 8 + 12 * size, 3, mix(apron, INK, 0.1))
            for x, y, size in scattered(1, 16, 2, WIDE_LEFT, near + 16, 1800, 150)
        ],
    ]


def school_yard():
    fence = [line(f"M{WIDE_LEFT} {y}H{WIDE_RIGHT}", "#e8e2d2", 7) for y in (490, 514)]
    fence += [path(f"M{x} {COURT_EDGE}V478l8-10 8 10V{COURT_EDGE}Z", CREAM) for x in range(WIDE_LEFT, WIDE_RIGHT, 34)
              if not 690 < x < 850]
    return [
        wide_sky("#6cc7f3", "#dcf4fd", COURT_EDGE),
        placed("cloud", [(-130, 110, 1), (430, 130, 1.1), (760, 10, -0.7), (1130, 220, -0.9), (1440, 130, 1.1),
                         (190, -30, 0.6)], **DAY_CLOUD),
        placed("volcano", [(300, 480, 0.75), (1290, 480, -0.62)], **DAY_MOUNTAIN),
        hills(450, 16, 2, "#a9dfa0"),
        placed("palm", [(-190, 500, 0.9), (1430, 500, -0.95)], **hazy(DAY_LEAVES, WHITE, 0.15)),
        placed("tree", [(-70, 510, 1), (370, 505, 0.85), (1190, 505, -1.05), (1330, 510, 0.75)], **DAY_LEAVES),
        wide_band(500, COURT_EDGE, "#9bd884"),
        fence[:2],
        scenery("school", 778, 522),
        fence[2:],
        scenery("flagpole", 290, COURT_EDGE, 0.85),
        placed("bush", [(170, 534, 0.7), (640, 534, 0.6), (915, 534, -0.6), (1270, 534, 0.8), (-170, 534, 0.8)],
               **DAY_LEAVES),
        court("#4fa9d8", "#e9796b", "#74c48a"),
    ]


def beach_at_dusk():
    palms = {"light": "#58589e", "shade": "#484586", "bark": "#6a5088"}
    horizon = 400
    return [
        wide_sky("#6f63c4", "#ffc79a", horizon),
        [
            symbol("sparkle", x, y, 0.1 + 0.16 * size, colour=CREAM)
            for x, y, size in scattered(2, 14, 2, WIDE_LEFT, -90, 1800, 220)
        ],
        glowing(760, 372, 78, "#fff0b8"),
        placed("cloud", [(420, 260, 0.9), (1050, 300, -0.7), (-120, 230, 0.8), (1420, 200, 0.8)], light="#f7c3c4",
               shade="#eeaab8"),
        placed("bird", [(590, 220, 1), (640, 196, 0.7), (905, 250, 0.8)], colour="#7a62a8"),
        placed("volcano", [(250, horizon + 1, 0.42), (410, horizon + 1, -0.24), (1250, horizon + 1, 0.34)],
               light="#ad8cc4", shade="#9b7cb9"),
        wide_band(horizon, COURT_EDGE, "#7f9bd8"),
        [
            line(f"M{760 - half} {horizon + 10 + 15 * i}h{2 * half}", "#ffe2b0", 6)
            for i, half in enumerate((84, 56, 68, 34, 16))
        ],
        [
            line(f"M{x} {y}h{20 + 40 * size:.0f}", "#a9bdec", 4)
            for x, y, size in scattered(3, 12, 2, WIDE_LEFT, horizon + 8, 1800, 70)
        ],
        placed("boat", [(540, 436, 0.6), (990, 420, -0.36)], hull="#6a5088"),
        hills(486, 4, 4, "#eef0fb"),
        hills(494, 5, 4, "#f3cfa2", 0.5),
        placed("palm", [(1190, 528, -1.25), (1290, 524, 0.95), (1450, 528, -1.1), (-130, 528, 1.2), (290, 524, 0.8)],
               **palms),
        court("#8a6fc6", "#f0a05c", "#e9bf8e"),
    ]


def stand():
    """The board, seen nearly edge-on, covers the solid box from (18, 18) to (60, 218)."""
    return [
        ellipse(34, FLOOR + 4, 52, 9, INK, opacity=0.2),
        rect(22, 200, 22, FLOOR - 200, GREY.pale, **outlined()),
        line("M38 230V440", GREY.face, 4),
        rect(13, 440, 40, FLOOR - 440, BLUE.face, 12, **outlined()),
        line(f"M24 456V{FLOOR - 30}", WHITE, 5, opacity=0.4),
        rect(3, FLOOR - 14, 62, 19, BLUE.lip, 7, **outlined()),
        path("M19 16 60 30V206L19 220Z", WHITE, **outlined()),
        path("M26 27 54 36V201L26 210Z", SKY.pale, **outlined(3, BLUE.face)),
        path("M33 122 49 124V182L33 186Z", "none", **outlined(4, RED.face)),
        path(f"M52 {RIM_Y - 6}H{RIM_LEFT}V{RIM_Y + 5}L52 {RIM_Y + 22}Z", RED.lip, **outlined(3)),
    ]


def rim(front):
    arc = f"M{RIM_LEFT} {RIM_Y}A{RIM_RADIUS} {RIM_DEPTH} 0 0 {int(not front)} {RIM_RIGHT} {RIM_Y}"
    return [line(arc, INK, 13), line(arc, RED.face if front else RED.lip, 7)]


def net(front):
    """Cords cross between rings of knots that narrow towards the bottom."""
    rings = [(RIM_Y + 2, 49), (RIM_Y + 26, 42), (RIM_Y + 47, 36), (RIM_Y + 66, 33), (RIM_Y + 84, 32)]
    columns = 8

    def knot(ring, column):
        y, radius = rings[ring]
        across = 2 * column / columns - 1
        return f"{RIM_X + radius * across:.1f} {y + (7 if front else -7) * (1 - across ** 2):.1f}"
    cords = "".join(f"M{knot(ring, column)}L{knot(ring + 1, column + side)}"
                    for ring in range(len(rings) - 1) for column in range(columns + 1) for side in (-1, 1)
                    if (ring + column + front) % 2 and 0 <= column + side <= columns)
    if not front:
        return line(cords, GREY.face, 2.5)
    cords += "".join("M" + "L".join(knot(ring, edge) for ring in range(len(rings))) for edge in (0, columns))
    return [line(cords, INK, 5, opacity=0.75), line(cords, WHITE, 2.8)]


def readout(name, tone, sign):
    """The game writes in black, 47 right of the centre."""
    return Picture(name, 270, 92, [button(270, 92, tone, radius=30, gloss=False),
                                   rect(106, 15, 150, 58, CREAM, 20, **outlined(3, tone.deep)), at(56, 43, sign)])


def pictures():
    yield wide_background("basket/bg.png", school_yard())
    yield wide_background("basket/bg2.png", beach_at_dusk())
    yield cut_out("basket/tiangring.png", 59, 301, 160, 580, stand())
    yield cut_out("basket/ring lubang2.png", 142, 176, 120, 32, rim(front=False))
    yield cut_out("basket/ring lubang1.png", 142, 191, 120, 32, rim(front=True))
    yield cut_out("basket/jaring2.png", 145, 230, 116, 112, net(front=False))
    yield cut_out("basket/jaring.png", 145, 230, 116, 112, net(front=True))
    # The rim begins 30 from the board: a ball of that radius or less could lodge there for good.
    yield Picture("basket/bola2.png", 62, 62, sport("basketball", 31, 31, 31 / 28))
    yield Picture("basket/bayangan.png", 64, 16,
                  group(ellipse(32, 8, 31, 7, INK), ellipse(32, 8, 20, 4, "#000"), opacity=0.28))
    yield Picture("basket/titik.png", 12, 12, circle(6, 6, 4.6, WHITE, **outlined(2)))
    # Centred on the net, so the words stand to one side and leave the hoop clear for the next throw.
    yield Picture("basket/plus1.png", 400, 84, lettering("+10", 328, 36, 66))
    yield readout("basket/score.png", ORANGE, symbol("star", scale=1.05))
    yield readout("basket/waktu.png", BLUE, symbol("stopwatch", scale=0.95))
    yield Picture("basket/home_setting.png", 108, 108, button(108, 108, ORANGE, symbol("home")))
