"""The app's name and its mark."""

from kit.palette import GOLD, INK, RED, WHITE
from kit.svg import LOGO_FONT, outlined, path, text


def wordmark(size=168):
    """The name around the origin, about 3.4 times `size` wide."""
    return [text("Lumora", 0, size * 0.06, size, INK, INK, size * 0.155, LOGO_FONT),
            text("Lumora", 0, 0, size, GOLD.face, INK, size * 0.107, LOGO_FONT)]


def ribbon(words, width=480, size=60, tone=RED):
    """A banner 72 high around the origin; its tails add 50 on each side."""
    half = width / 2
    tails = [path(f"M{side * (half + 50)}-20H{side * (half - 20)}V48H{side * (half + 50)}L{side * (half + 26)} 14Z",
                  tone.lip, **outlined(5)) for side in (-1, 1)]
    return [tails, path(f"M{-half}-36H{half}V36H{-half}Z", tone.face, **outlined(5)), text(words, 0, 0, size, WHITE)]
