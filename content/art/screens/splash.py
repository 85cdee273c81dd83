"""The start-up sequence: the studio, the app's logo, and the icon inside its spinner."""

from kit.brand import ribbon, wordmark
from kit.palette import BLUE, GOLD, INK, ORANGE, WHITE
from kit.pupils import BOY, GIRL, head, portrait, pupil
from kit.sheet import Sheet, symbol
from kit.svg import LOGO_FONT, Picture, at, circle, text

studio = Sheet("studio")


def studio_logo():
    return [studio("mark", 260, 184),
            text("STUDIO", 267, 356, 44, ORANGE.lip, letter_spacing=14),
            text("Lumora", 260, 432, 116, INK, font=LOGO_FONT)]


def app_logo():
    sparkles = ((62, 120, 0.8), (112, 54, 0.45), (622, 96, 0.7), (340, 40, 0.55))
    return [[symbol("sparkle", *place, colour=GOLD.face) for place in sparkles],
            at(212, 178, head(BOY, "cheering"), rotate=-9),
            at(458, 176, head(GIRL), rotate=8),
            at(340, 330, wordmark()),
            at(340, 470, ribbon("UN SD 2019"))]


def spinner():
    """White, to be tinted. Dots that swell clockwise, clear of the icon at scale 1.7."""
    return [at(128, 128, circle(0, -110, 6 + dot * 0.85, WHITE, opacity=0.25 + dot * 0.75 / 11), rotate=dot * 30)
            for dot in range(12)]


def pictures():
    yield Picture("splash.png", 520, 500, studio_logo())
    yield Picture("lumora.png", 680, 530, app_logo())
    yield Picture("icon.png", 256, 256, at(128, 128, portrait(pupil(BOY, arms=("down", "down")), 123, BLUE)))
    yield Picture("paketsoal/loading.png", 256, 256, spinner())
