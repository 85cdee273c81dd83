"""What most screens share: background, header band, plain buttons, dialogs and stretchable boxes."""

from pathlib import Path

from kit.palette import GOLD, GREEN, INK, ORANGE, WHITE, WOOD, mix
from kit.sheet import Sheet, symbol
from kit.svg import Picture, TextFile, at, group, line, outlined, rect, text
from kit.widgets import buttons, panel

doodle = Sheet("doodles")
SHADERS = Path(__file__).resolve().parent.parent / "shaders"


def background():
    """Tiles both ways, and is thin enough for a white or a red underlay to show through."""
    words = (("1+2", 70, 70, -12), ("ABC", 330, 260, -10), ("×÷", 240, 430, -8))
    drawings = (("star", 250, 60, 10), ("pencil", 420, 110, 25), ("set-square", 150, 220, 8),
                ("book", 60, 380, 14), ("flask", 440, 410, 12), ("leaf", 470, 250, 0))
    return [rect(0, 0, 512, 512, mix(GOLD.face, ORANGE.face, 0.45), opacity=0.19),
            group([at(x, y, text(word, 0, 0, 56, ORANGE.lip), rotate=turn) for word, x, y, turn in words],
                  [doodle(name, x, y, rotate=turn, colour=ORANGE.lip) for name, x, y, turn in drawings],
                  opacity=0.15)]


def header():
    """Planks that tile sideways."""
    grain = mix(WOOD.face, WOOD.lip, 0.4)
    return [rect(0, 0, 128, 128, WOOD.face),
            line("M0 38H128M0 78H128", grain, 3),
            line("M14 17Q40 13 66 18M70 59Q94 63 118 58M22 97Q44 94 62 98", grain, 2, opacity=0.55),
            rect(0, 114, 128, 14, WOOD.lip), rect(0, 125, 128, 3, INK)]


def pictures():
    yield Picture("mainmenu/texture.png", 512, 512, background())
    yield Picture("stage/header.png", 128, 128, header())
    yield from buttons("stage/b_home.png", "stage/b_home2.png", 108, 108, ORANGE, symbol("home"))

    # The screens write white words on these, with a brown outline too pale to lift them off orange.
    yield from buttons("mainmenu/button.png", "mainmenu/button2.png", 270, 90, WOOD)
    yield from buttons("mainmenu/btn.png", "mainmenu/btn2.png", 270, 90, WOOD)
    yield from buttons("mainmenu/button-confirm.png", "mainmenu/button-confirm2.png", 270, 90, GREEN)
    yield from buttons("hint/b_exit.png", "hint/b_exit2.png", 76, 76, ORANGE, symbol("cross", scale=0.9), gloss=False)

    # Nine-slices keep their outer thirds, so a title band must end within the top one.
    yield Picture("hint/kotak.png", 270, 270, panel(270, 270, band=88))
    yield Picture("bermain/panel_hint.png", 300, 300, panel(300, 300, band=96))

    # White, to be tinted; the box's edge then comes out as a darker shade of the tint.
    yield Picture("bermain/bx.png", 60, 60, rect(1.5, 1.5, 57, 57, WHITE, 17, **outlined(3, "#d9c3a5")))
    yield Picture("dot.png", 12, 12, rect(0, 0, 12, 12, WHITE, 4))

    for shader in sorted(SHADERS.iterdir()):
        yield TextFile(shader.name, shader.read_text())
