"""The rows of the game chooser. The screen writes each title in black from (198, 104)."""

from games import basket, bee, soccer, squirrel
from games.scenery import DAY_CLOUD, DAY_LEAVES, animal, placed, scenery, sport
from kit.palette import BLUE, GOLD, GREEN, ORANGE, RED, SKY, WHITE, WOOD, mix
from kit.sheet import symbol
from kit.svg import Picture, at, circle, clipped, line, outlined, rect, text
from kit.widgets import TRAVEL, card

SIZE = 164  # of the illustration


def hoop_shot():
    hoop = [basket.stand(), basket.rim(False), basket.net(False), basket.net(True), basket.rim(True)]
    return [
        rect(0, 0, SIZE, SIZE, SKY.face),
        scenery("cloud", 140, 160, 0.5, **DAY_CLOUD),
        at(-10, -50, hoop, scale=0.74),
        sport("basketball", 112, 40, 1.05)
    ]


def flight():
    return [
        rect(0, 0, SIZE, SIZE, "#55dfff"),
        scenery("cloud", 40, 44, 0.4, **DAY_CLOUD),
        at(104, 122, bee.bamboo(), scale=0.45),
        placed("bush", [(34, 170, 0.6)], **DAY_LEAVES),
        at(78, 76, bee.bee(), scale=1.4, rotate=-12)
    ]


def leap():
    return [rect(0, 0, SIZE, SIZE, GOLD.pale), placed("crown", [(10, 0, 0.55), (150, 176, 0.7)], **DAY_LEAVES),
            animal("squirrel-leaping", 84, 84, 1.4), at(8, 122, squirrel.gem(), scale=0.48)]


def kick_off():
    return [
        rect(0, 0, SIZE, SIZE, SKY.face),
        scenery("cloud", 20, 56, 0.4, **DAY_CLOUD),
        rect(0, 112, SIZE, 60, "#62c248"),
        line("M0 122H164", WHITE, 3),
        soccer.striker(64, 10, 0.96),
        sport("football", 40, 130, 1.15)
    ]


GAMES = [(hoop_shot, ORANGE, "Lempar bola ke dalam ring"), (flight, BLUE, "Terbang melewati bambu"),
         (leap, GREEN, "Melompat setinggi-tingginya"), (kick_off, RED, "Cetak gol sebanyak-banyaknya")]


def row(illustration, tone, aim, pressed):
    frame = (16, 17, SIZE, SIZE)
    fill = mix(tone.pale, tone.face, 0.2) if pressed else mix(tone.pale, WHITE, 0.55)
    return [
        card(704, 208, fill, tone.lip if pressed else tone.face, 34, pressed),
        at(0, TRAVEL * pressed, clipped("scene", rect(*frame, WHITE, 24), at(*frame[:2], illustration())),
           rect(*frame, "none", 24, **outlined()), text(aim, 200, 160, 28, WOOD.lip, anchor="start"),
           circle(654, 102, 32, tone.face, **outlined()), symbol("play", 655, 102, 0.62))
    ]


def pictures():
    for number, game in enumerate(GAMES, 1):
        yield Picture(f"game/game{number}.png", 704, 208, row(*game, pressed=False))
        yield Picture(f"game/game{number}_.png", 704, 208, row(*game, pressed=True))
