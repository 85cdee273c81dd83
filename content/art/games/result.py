"""The panel that ends a basketball game or a soccer match, and its burst of stars."""

import plistlib

from kit.brand import ribbon
from kit.palette import GOLD, GREEN, ORANGE, SLATE, WOOD
from kit.pupils import BOY, GIRL, pupil
from kit.sheet import symbol
from kit.svg import Picture, TextFile, at, element, outlined, path, rect, text
from kit.widgets import buttons, panel

# Times are in seconds, lengths in points and angles in degrees, 90 being up. `count` particles are
# emitted in one `life`, so the burst is count * duration / life = 27 stars.
STAR_BURST = {
    "texture": "result/bintang_particle.png", "count": 160, "duration": 0.15, "life": 0.9, "lifeVariance": 0.25,
    "angle": 90.0, "angleVariance": 180.0, "speed": 280.0, "speedVariance": 110.0, "gravityX": 0.0, "gravityY": -380.0,
    "spreadX": 14.0, "spreadY": 14.0, "startSize": 38.0, "startSizeVariance": 12.0, "endSize": 12.0,
    "spin": 0.0, "spinVariance": 300.0, "startColor": "#ffffffff", "endColor": "#ffffff40",
}


def board():
    """The stars go on y 180, the score in white on (429, 357) and the buttons on the bottom edge."""
    return [at(40, 44, panel(780, 456)), at(432, 48, ribbon("Permainan Selesai", 500, 54)),
            at(150, 206, pupil(BOY, "cheering", ("raised", "down"), -4), scale=0.58),
            at(712, 206, pupil(GIRL, "cheering", ("down", "down"), 4), scale=0.58),
            text("SKOR", 429, 284, 36, WOOD.lip),
            rect(289, 308, 280, 98, WOOD.face, 28, **outlined()), rect(298, 317, 262, 80, SLATE.face, 20)]


def rays(radius):
    stops = [
        element("stop", offset=offset, stop_color=GOLD.face, stop_opacity=opacity)
        for offset, opacity in ((0.45, 0.75), (1, 0))
    ]
    fade = element("radialGradient", stops, id="fade", gradientUnits="userSpaceOnUse", cx=0, cy=0, r=radius)
    return [
        fade,
        [
            at(0, 0, path(f"M0 0 {radius} {-radius * 0.12}V{radius * 0.12}Z", "url(#fade)"), rotate=angle)
            for angle in range(0, 360, 45)
        ]
    ]


def pictures():
    yield Picture("result/box_win.png", 860, 560, board())
    yield Picture("result/star1.png", 140, 140, symbol("empty-star", 70, 71, 2.2))
    yield Picture("result/star2.png", 140, 140, symbol("star", 70, 71, 2.2))
    yield from buttons("result/b_menu.png", "result/b_menu2.png", 132, 132, ORANGE, symbol("home", scale=1.2),
                       radius=42)
    yield from buttons("result/b_replay.png", "result/b_replay2.png", 132, 132, GREEN, symbol("again", scale=1.2),
                       radius=42)
    yield Picture("result/sinar.png", 1280, 1280, at(640, 640, rays(640)), quantize=True)
    yield Picture(STAR_BURST["texture"], 48, 48, symbol("star", 24, 24, 0.74))
    yield TextFile("result/bintang_particle.plist", plistlib.dumps(STAR_BURST, sort_keys=False).decode())
