"""What the games' pictures share: landscapes, repeating strips and title lettering."""

import math
import random

from kit.palette import GOLD, INK, WHITE, mix
from kit.sheet import Sheet
from kit.svg import LOGO_FONT, Picture, at, circle, element, path, rect, text

animal = Sheet("animals")
sport = Sheet("sports")
scenery = Sheet("scenery")

# The landscape games are laid out in 1280 x 768; their backgrounds cover 4:3 to 21:9 around that.
WIDE_WIDTH, WIDE_HEIGHT = 1800, 960
WIDE_LEFT, WIDE_TOP = 640 - WIDE_WIDTH // 2, 384 - WIDE_HEIGHT // 2
WIDE_RIGHT = WIDE_LEFT + WIDE_WIDTH

TILE = 1024  # the width of a repeating strip

DAY_CLOUD = {"light": WHITE, "shade": "#dff3fd"}
DAY_LEAVES = {"light": "#8fd873", "shade": "#63bd62", "bark": "#b48a5e"}
DAY_MOUNTAIN = {"light": "#93c4e6", "shade": "#7fb2db"}


def cut_out(name, x, y, width, height, content, **options):
    """The part of a scene that a sprite centred on (x, y) shows, so that separate sprites line up."""
    return Picture(name, width, height, at(width / 2 - x, height / 2 - y, content), **options)


def wide_background(name, content):
    return cut_out(name, 640, 384, WIDE_WIDTH, WIDE_HEIGHT, content, quantize=True)


def wide_band(top, bottom, fill, **style):
    return rect(WIDE_LEFT, top, WIDE_WIDTH, bottom - top, fill, **style)


def wide_sky(zenith, horizon, bottom):
    stops = [element("stop", offset=offset, stop_color=colour) for offset, colour in enumerate((zenith, horizon))]
    return [element("linearGradient", stops, id="sky", x2=0, y2=1), wide_band(WIDE_TOP, bottom, "url(#sky)")]


def repeating(*content):
    """What leaves one side of a strip enters at the other."""
    return [at(shift, 0, content) for shift in (-TILE, 0, TILE)]


def hills(level, height, count, fill, phase=0, bottom=1400, **style):
    """Rolling ground that repeats every TILE, with `count` crests in each."""
    def y(x):
        angle = math.tau * x / TILE
        return level - height * (math.sin(count * angle + phase) + 0.35 * math.sin((count + 1) * angle + 2 * phase))
    crest = "".join(f"L{x} {y(x):.1f}" for x in range(-TILE // 2, 2 * TILE + 1, 8))
    return path(f"M{-TILE // 2} {bottom}{crest}V{bottom}Z", fill, **style)


def scallops(left, right, y, step, depth, fill):
    """A band that hangs from the top of the picture and ends in round lobes below `y`."""
    lobes = f"q{step / 2} {2 * depth} {step} 0" * math.ceil((right - left) / step)
    return path(f"M{left} 0V{y}{lobes}V0Z", fill)


def scattered(seed, columns, rows, left, top, width, height):
    """Yields (x, y, a number from 0 to 1) for one random place in each cell of a grid."""
    chance = random.Random(seed).random
    for row in range(rows):
        for column in range(columns):
            yield (round(left + (column + 0.1 + 0.8 * chance()) * width / columns),
                   round(top + (row + 0.1 + 0.8 * chance()) * height / rows), chance())


def placed(name, places, **colours):
    """A drawing of the scenery at each (x, y, scale); a negative scale mirrors it."""
    return [scenery(name, x, y, abs(scale), mirror=scale < 0, **colours) for x, y, scale in places]


def glowing(x, y, radius, colour):
    return [
        circle(x, y, radius * scale, colour, opacity=opacity) for scale, opacity in ((1.7, 0.14), (1.32, 0.22), (1, 1))
    ]


def bunting(left, right, y, sag, colours, count):
    """A string of pennants between two points."""
    def point(t):
        return left + (right - left) * t, y + 4 * sag * t * (1 - t)
    flags = []
    for i in range(count):
        (x0, y0), (x1, y1) = point((i + 0.12) / count), point((i + 0.88) / count)
        flags.append(path(f"M{x0:.1f} {y0:.1f}L{x1:.1f} {y1:.1f}L{(x0 + x1) / 2:.1f} {(y0 + y1) / 2 + 34:.1f}Z",
                          colours[i % len(colours)]))
    return [
        flags,
        path(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", "none", stroke=WHITE, stroke_width=3)
    ]


def lettering(words, x, y, size, fill=GOLD.face):
    """Words in the manner of the app's name."""
    return [text(words, x, y + size * 0.06, size, INK, INK, size * 0.17, LOGO_FONT),
            text(words, x, y, size, fill, INK, size * 0.12, LOGO_FONT)]


def hazy(colours, air, amount):
    """The colours of something seen from far away."""
    return {name: mix(colour, air, amount) for name, colour in colours.items()}
