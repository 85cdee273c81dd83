"""Shapes, charts and apparatus for question pictures, formula cards and covers.

Every function returns SVG text. Units are design points, y runs downwards, and a shape
has a brown outline unless told otherwise.
"""

import math
from xml.sax.saxutils import escape

INK, RED, WOOD, CREAM, WHITE = "#4a2410", "#d6343a", "#b9722a", "#fffaf0", "#ffffff"
GOLD, ORANGE, GREEN, BLUE, GREY = "#ffd23f", "#f7a21b", "#4cbb3c", "#35a7e8", "#c9c3ba"
SAND, MINT, SKY, PINK, LILAC = "#ffe9a8", "#c9eebb", "#c4e6fa", "#fbc4c0", "#dccbf2"
TINTS = (SAND, SKY, MINT, PINK, LILAC)


def svg(width, height, *parts):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            f'<g stroke="{INK}" stroke-width="3" stroke-linejoin="round" stroke-linecap="round" '
            f'font-family="Carlito" font-weight="bold">{group(parts)}</g></svg>')


def group(*parts):
    """Joins parts, which may be nested in lists."""
    return "".join(part if isinstance(part, str) else group(*part) for part in parts)


def at(x, y, *parts, scale=1, turn=0):
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn}) scale({scale})">{group(parts)}</g>'


def _style(fill, stroke=INK, width=3, dash=False):
    dashes = ' stroke-dasharray="7 8"' if dash else ""
    return f'fill="{fill}" stroke="{stroke}" stroke-width="{width}"{dashes}'


def path(outline, fill="none", **style):
    return f'<path d="{outline}" {_style(fill, **style)}/>'


def _through(coordinates):
    return "M" + " ".join(f"{value:.1f}" for value in coordinates)


def line(*coordinates, **style):
    return path(_through(coordinates), **style)


def polygon(*coordinates, fill=SAND, **style):
    return path(_through(coordinates) + "Z", fill, **style)


def rect(x, y, w, h, fill=SAND, round=0, **style):
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{round}" {_style(fill, **style)}/>'


def ellipse(x, y, rx, ry, fill=SAND, **style):
    return f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx}" ry="{ry}" {_style(fill, **style)}/>'


def circle(x, y, r, fill=SAND, **style):
    return ellipse(x, y, r, r, fill, **style)


def text(x, y, words, size=28, fill=INK, anchor="middle", font="Carlito"):
    """Words whose middle height is y; a line break starts a new line below."""
    weight = ' font-weight="800"' if font == "Dosis" else ""
    return group(f'<text x="{x:.1f}" y="{y + size * (0.33 + 1.15 * row):.1f}" font-size="{size}" '
                 f'font-family="{font}"{weight} fill="{fill}" stroke="none" text-anchor="{anchor}">'
                 f'{escape(words_of_row)}</text>' for row, words_of_row in enumerate(str(words).split("\n")))


def labels(*triples, size=28):
    """Several texts, given as x, y, words, x, y, words, ..."""
    return group(text(*triples[i:i + 3], size) for i in range(0, len(triples), 3))


def polar(x, y, r, degrees):
    """The point at r from (x, y), clockwise from twelve o'clock."""
    return x + r * math.sin(math.radians(degrees)), y - r * math.cos(math.radians(degrees))


def arrow(x1, y1, x2, y2, colour=INK, width=4):
    turn = round(math.degrees(math.atan2(y2 - y1, x2 - x1)), 1)
    return line(x1, y1, x2, y2, stroke=colour, width=width) + at(
        x2, y2, polygon(2, 0, -13, -7, -13, 7, fill=colour, stroke=colour), turn=turn)


def badge(x, y, words, to=None):
    """A letter or number in a disc, with a leader line to the point that it marks."""
    leader = line(x, y, *to, width=2.5) + circle(*to, 3, INK) if to else ""
    return leader + circle(x, y, 20, GOLD) + text(x, y, words)


def right_angle(x, y, dx=16, dy=-16):
    return line(x + dx, y, x + dx, y + dy, x, y + dy, width=2)


def sector(x, y, r, start, end, fill):
    (x1, y1), (x2, y2) = polar(x, y, r, start), polar(x, y, r, end)
    return path(f"M{x} {y}L{x1:.1f} {y1:.1f}A{r} {r} 0 {int(end - start > 180)} 1 {x2:.1f} {y2:.1f}Z", fill)


def fraction_disc(x, y, r, shaded, parts):
    return group(
        sector(x, y, r, 360 * i / parts, 360 * (i + 1) / parts, ORANGE if i < shaded else WHITE) for i in range(parts))


def squares(x, y, side, rows, fills=None):
    """A grid such as ".#../####": "." is a gap, and any other sign but "#" is written in."""
    parts = []
    for row, cells in enumerate(rows.split("/")):
        for column, cell in enumerate(cells):
            left, top = x + column * side, y + row * side
            if cell != ".":
                parts.append(rect(left, top, side, side, (fills or {}).get(cell, SAND)))
            if cell not in ".#" and not fills:
                parts.append(text(left + side / 2, top + side / 2, cell, 32))
    return group(parts)


# Solids. (x, y) is the front bottom left corner, or the centre of a round base.


def cuboid(x, y, w, h, depth, fill=SKY, hidden=True):
    dx, dy = depth * 0.8, depth * 0.6
    return group(
        polygon(x, y, x, y - h, x + dx, y - h - dy, x + w + dx, y - h - dy, x + w + dx, y - dy, x + w, y, fill=fill),
        polygon(x + w, y, x + w, y - h, x + w + dx, y - h - dy, x + w + dx, y - dy, fill="#00000018"),
        line(x, y - h, x + w, y - h), [
            line(x + dx, y - dy, *end, dash=True, width=2)
            for end in ((x, y), (x + w + dx, y - dy), (x + dx, y - h - dy)) if hidden
        ])


def _round_base(x, y, r):
    return path(f"M{x - r} {y}a{r} {r * 0.3:.1f} 0 0 1 {2 * r} 0", dash=True, width=2)


def cylinder(x, y, r, h, fill=MINT):
    return group(path(f"M{x - r} {y - h}v{h}a{r} {r * 0.3:.1f} 0 0 0 {2 * r} 0v{-h}", fill),
                 ellipse(x, y - h, r, round(r * 0.3, 1), fill), _round_base(x, y, r))


def cone(x, y, r, h, fill=PINK):
    return path(f"M{x - r} {y}a{r} {r * 0.3:.1f} 0 0 0 {2 * r} 0L{x} {y - h}Z", fill) + _round_base(x, y, r)


def pyramid(x, y, w, h, depth, fill=SAND):
    dx, dy = depth * 0.8, depth * 0.6
    top = (x + (w + dx) / 2, y - dy / 2 - h)
    return group(polygon(x, y, x + w, y, x + w + dx, y - dy, *top, fill=fill), line(x + w, y, *top),
                 [line(x + dx, y - dy, *end, dash=True, width=2) for end in ((x, y), (x + w + dx, y - dy), top)])


def prism(x, y, base, h, depth, fill=LILAC):
    """A prism lying on its side, with a right-angled triangle in front."""
    dx, dy = depth * 0.92, depth * 0.38
    return group(polygon(x, y, x, y - h, x + dx, y - h - dy, x + base + dx, y - dy, x + base, y, fill=fill),
                 line(x, y - h, x + base, y), right_angle(x, y), [
                     line(x + dx, y - dy, *end, dash=True, width=2)
                     for end in ((x, y), (x + base + dx, y - dy), (x + dx, y - h - dy))
                 ])


# Whole pictures of data.


def table(*rows, widths=None):
    """Rows of cells divided by "|"; the first row is the heading."""
    cells = [row.split("|") for row in rows]
    widths = widths or [552 / len(cells[0])] * len(cells[0])
    parts = []
    for row, values in enumerate(cells):
        for column, value in enumerate(values):
            left, top = 4 + sum(widths[:column]), 4 + 50 * row
            parts += [
                rect(left, top, widths[column], 50, WHITE if row else SAND, width=2),
                text(left + widths[column] / 2, top + 25, value)
            ]
    return svg(round(sum(widths)) + 8, 50 * len(rows) + 8, parts)


def chart(title, values, step, joined=False):
    """A bar chart, or a line chart when `joined`."""
    steps = math.ceil(max(values.values()) / step)
    left, bottom, height, slot = 64, 330, 270, 486 / len(values)
    parts = [text(290, 20, title)]
    for i in range(steps + 1):
        y = bottom - height * i / steps
        parts += [line(left, y, 552, y, stroke=GREY, width=2), text(left - 10, y, i * step, 26, anchor="end")]
    points = [(left + slot * (i + 0.5), bottom - height * value / (steps * step))
              for i, value in enumerate(values.values())]
    if joined:
        parts.append(line(*sum(points, ()), stroke=BLUE, width=5))
    for (x, y), name in zip(points, values):
        parts += [
            circle(x, y, 7, ORANGE) if joined else rect(x - 27, y, 54, bottom - y, BLUE),
            text(x, bottom + 24, name, 25)
        ]
    return svg(560, 374, parts, line(left, 46, left, bottom, 552, bottom))


def pie(title, slices):
    """A pie chart of (caption, share) pairs."""
    parts, start, total = [text(280, 20, title)], 0, sum(share for _, share in slices)
    for (caption, share), fill in zip(slices, TINTS):
        end = start + 360 * share / total
        x, y = polar(280, 226, 108, (start + end) / 2)
        parts += [sector(280, 226, 176, start, end, fill), text(x, y - 14 * caption.count("\n"), caption, 26)]
        start = end
    return svg(560, 408, parts)


def plane(x, y, unit, low, high):
    """Coordinate axes with their origin at (x, y)."""
    parts = []
    for i in range(low, high + 1):
        parts += [
            line(x + i * unit, y - low * unit, x + i * unit, y - high * unit, stroke=GREY, width=1.5),
            line(x + low * unit, y - i * unit, x + high * unit, y - i * unit, stroke=GREY, width=1.5)
        ]
    for i in range(low, high + 1):
        number = str(i).replace("-", "−")
        parts += [text(x + i * unit, y + 18, number, 22),
                  text(x - 8, y - i * unit, number, 22, anchor="end")] if i else []
    end = high * unit + 24
    return group(parts, arrow(x + low * unit, y, x + end, y, width=3), arrow(x, y - low * unit, x, y - end, width=3),
                 labels(x + end, y - 24, "X", x + 24, y - end + 4, "Y", size=24))


def box(x, y, words, fill=SAND, w=150, h=56, size=28):
    return rect(x - w / 2, y - h / 2, w, h, fill, 14) + text(x, y - size * 0.575 * words.count("\n"), words, size)


# Electricity and magnets, centred on (x, y), to be drawn over their wires.


def wire(*coordinates):
    return line(*coordinates, width=4)


def lamp(x, y, name=""):
    return group(circle(x, y, 20, SAND), line(x - 14, y - 14, x + 14, y + 14), line(x - 14, y + 14, x + 14, y - 14),
                 text(x, y - 38, name) if name else "")


def battery(x, y):
    return group(rect(x + 34, y - 7, 9, 14, GREY), rect(x - 38, y - 17, 74, 34, ORANGE, 4),
                 labels(x - 21, y, "−", x + 20, y, "+"))


def switch(x, y, name, closed):
    """Fills a gap of 48 that the wire leaves for it."""
    return group(line(x - 24, y, x + 22, y - (3 if closed else 26), stroke=RED, width=5), circle(x - 24, y, 5, WHITE),
                 circle(x + 24, y, 5, WHITE), text(x, y + 26, name))


def magnet(x, y, left, right, w=160):
    fills = {"U": PINK, "S": SKY}
    return group(
        [rect(x + side * w / 2, y - 26, w / 2, 52, fills.get(pole, GREY)),
         text(x + (side + 0.5) * w / 2, y, pole, 32)] for side, pole in ((-1, left), (0, right)))


def sun(x, y, r):
    return group(
        [line(*polar(x, y, r + 7, a), *polar(x, y, r + 18, a), stroke=ORANGE, width=5) for a in range(0, 360, 30)],
        circle(x, y, r, GOLD))


def earth(x, y, r):
    return at(x,
              y,
              circle(0, 0, 30, BLUE),
              path("M-18-14q10-12 20-4t-4 14q-4 10-12 4t-4-14M6 8q14-8 14 2t-12 12z", GREEN, stroke="none"),
              scale=round(r / 30, 2))


def unit_cubes(x, y, side, across, up, deep):
    """A cuboid ruled into cubes."""
    w, h, dx, dy = side * across, side * up, side * 0.48, side * 0.36
    return group(cuboid(x, y, w, h, side * 0.6 * deep, hidden=False), [
        line(x + side * i, y, x + side * i, y - h, x + side * i + dx * deep, y - h - dy * deep)
        for i in range(1, across)
    ], [line(x, y - side * i, x + w, y - side * i, x + w + dx * deep, y - side * i - dy * deep) for i in range(1, up)],
                 [
                     line(x + dx * i, y - h - dy * i, x + w + dx * i, y - h - dy * i, x + w + dx * i, y - dy * i)
                     for i in range(1, deep)
                 ])


def mirrored(*parts):
    """The parts and their mirror image about x = 0."""
    return f'{group(parts)}<g transform="scale(-1 1)">{group(parts)}</g>'
