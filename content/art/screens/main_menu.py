"""The main menu and its exit panel."""

from kit.brand import ribbon, wordmark
from kit.palette import BLUE, GREEN, ORANGE, SLATE, WHITE, WOOD
from kit.pupils import BOY, GIRL, pupil
from kit.sheet import Sheet, symbol
from kit.svg import Picture, at, group, outlined, rect, text
from kit.widgets import buttons, captioned

doodle = Sheet("doodles")


def blackboard():
    """Its frame is thin because the question on it is wrapped to 600 of its 626."""
    chalk = [doodle("star", 52, 48, 0.6, -12, colour=WHITE), doodle("book", 566, 48, 0.6, 10, colour=WHITE),
             text("1+2=3", 313, 44, 30)]
    return [rect(2, 2, 622, 376, WOOD.face, 30, **outlined()),
            rect(11, 11, 604, 354, SLATE.face, 22, **outlined(3, WOOD.deep)),
            group(chalk, opacity=0.22)]


def pictures():
    yield Picture("mainmenu/title.png", 680, 280, [at(340, 82, wordmark()), at(340, 224, ribbon("UN SD 2019"))])
    yield Picture("mainmenu/karakter_pro1.png", 340, 460, at(190, 0, pupil(BOY, tilt=-3)))
    yield Picture("mainmenu/karakter_pro2.png", 340, 460, at(150, 0, pupil(GIRL, tilt=3)))
    yield Picture("mainmenu/panel_exit.png", 626, 380, blackboard())

    yield from buttons("mainmenu/btn_mulai.png", "mainmenu/btn_mulai2.png", 420, 120, GREEN,
                       captioned("play", "MULAI", 64, GREEN))
    yield from buttons("mainmenu/b_ujian.png", "mainmenu/b_ujian2.png", 420, 120, ORANGE,
                       captioned("stopwatch", "TRY OUT", 64, ORANGE))
    yield from buttons("mainmenu/b_setting.png", "mainmenu/b_setting2.png", 120, 120, BLUE, symbol("gear", scale=1.1))
    yield from buttons("mainmenu/b_mainGame.png", "mainmenu/b_mainGame2.png", 120, 120, BLUE,
                       symbol("gamepad", scale=1.15))
