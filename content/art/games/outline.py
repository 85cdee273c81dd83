"""The shape that the physics gives a picture."""

import math
from typing import NamedTuple


class Outline(NamedTuple):
    name: str
    picture: str
    width: int
    height: int
    polygons: list  # convex, in the picture's pixels (y down), clockwise as seen

    def body(self):
        """Its entry in data.json: y runs up, and both axes are in picture widths."""
        for polygon in self.polygons:
            corners = zip(polygon, polygon[1:] + polygon[:1], polygon[2:] + polygon[:2])
            if any((bx - ax) * (cy - by) <= (by - ay) * (cx - bx) for (ax, ay), (bx, by), (cx, cy) in corners):
                raise ValueError(f"a polygon of {self.name} is not convex and clockwise")
        polygons = [[{"x": round(x / self.width, 4), "y": round((self.height - y) / self.width, 4)} for x, y in polygon]
                    for polygon in self.polygons]
        return {"name": self.name, "imagePath": self.picture, "origin": {"x": 0, "y": 0}, "polygons": polygons}


def oval(x, y, rx, ry, corners):
    return [(x + rx * math.cos(math.tau * i / corners), y + ry * math.sin(math.tau * i / corners))
            for i in range(corners)]
