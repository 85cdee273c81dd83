"""Effects and jingles. What has a pitch is in C major, like the music that it plays over."""

from synth import (angklung, arpeggio, bass, bell, burst, glide, marimba, mix, room, samples,
                   soften, struck, suling, ukulele, whoosh)
from voices import speak

HOOP_MODES = [(1, 1, 0.07), (1.6, 0.6, 0.05), (2.3, 0.4, 0.06), (3.7, 0.2, 0.03)]


def knock(frequency, seconds):
    modes = [(1, 1, seconds / 5), (2.4, 0.35, seconds / 9), (4.1, 0.1, seconds / 16)]
    return mix((0, struck(frequency, seconds, modes)), (0, 0.08 * burst(0.02, 1000, 4000)))


def beep(frequency):
    return struck(frequency, 0.16, [(1, 1, 0.25), (2, 0.12, 0.08)], 0.008)


def brief(signal, seconds):
    """The start of a ringing sound, faded out."""
    return soften(signal[:samples(seconds)], 0.001, seconds / 2)


def shutter(frequency, seed):
    return mix((0, 0.5 * burst(0.07, 900, 5000, seed)), (0, knock(frequency, 0.07)))


def studio_jingle():
    return room(mix((0, arpeggio(marimba, "G4 C5 E5 G5", 0.13)),
                    (0.65, 0.6 * arpeggio(angklung, "E5 G5 C6", 0, 0.9)),
                    (0.65, 0.5 * arpeggio(bass, "C3", 0, 1.2))), 0.25)


def lumora_jingle():
    """Three rising notes for the three syllables of the name."""
    return room(mix((0, arpeggio(bell, "G5 A5 C6", 0.27)),
                    (0, 0.6 * arpeggio(suling, "G4 A4", 0.27, 0.25)),
                    (0.54, 0.6 * arpeggio(suling, "C5", 0, 1.0)),
                    (0.54, 0.5 * arpeggio(ukulele, "C3 G3 C4 E4 G4", 0.025, 1.3)),
                    (0.95, 0.2 * arpeggio(bell, "E6 G6 C7", 0.09))), 0.25)


def title_jingle():
    """Over within 2.5 s, when the menu speaks its subtitle."""
    return mix((0, 0.3 * arpeggio(bell, "C5 E5 G5 C6 E6 G6", 0.06)),
               (0.55, 1.3 * speak("Lumora!", 120)))


EFFECTS = {
    "sound/studio": studio_jingle,
    "sound/lumora": lumora_jingle,
    "sound/title": title_jingle,
    "sound/touch": lambda: glide(420, 880, 0.11, 0.035),
    "sound/click": lambda: knock(1047, 0.09),
    "sound/beep": lambda: beep(880),
    "sound/camera": lambda: mix((0, shutter(1300, 2)), (0.09, shutter(850, 3))),
    "sound/ceting": lambda: brief(arpeggio(bell, "G5 C6 E6", 0.075), 0.9),
    "sound/tungg": lambda: brief(arpeggio(marimba, "E4 C4", 0.14), 0.6),
    "sound/star": lambda: brief(arpeggio(bell, "C6 E6 G6 C7", 0.05), 0.8),
    "sound/fly": lambda: mix((0, glide(260, 780, 0.22, 0.1)), (0, 0.25 * glide(520, 1560, 0.22, 0.06))),
    "sound/sfx_wing": lambda: mix((0, 0.4 * whoosh(0.09, 500, 1600)), (0.07, 0.3 * whoosh(0.1, 700, 2000)),
                                  (0, 0.7 * glide(300, 460, 0.16, 0.08))),
    "sound/sfx_point": lambda: brief(arpeggio(bell, "A5 E6", 0.07), 0.5),
    "sound/sfx_hit": lambda: mix((0, knock(240, 0.18)), (0.08, 0.45 * glide(700, 220, 0.5, 0.25))),
    "basket/beep": lambda: beep(1047),
    "basket/sfx_shot": lambda: mix((0, whoosh(0.28, 450, 1500, 0.25)), (0, glide(220, 440, 0.2, 0.08))),
    "basket/sfx_ground": lambda: mix((0, glide(260, 120, 0.2, 0.05)), (0, 0.3 * knock(410, 0.14)),
                                     (0, 0.06 * struck(940, 0.25, HOOP_MODES))),
    "basket/sfx_collide": lambda: knock(330, 0.16),
    # Played an octave higher for the rim, where the same modes ring like metal.
    "basket/sfx_collidebackboard": lambda: mix((0, struck(230, 0.35, HOOP_MODES)),
                                               (0, 0.15 * burst(0.05, 400, 2500))),
    "basket/sfx_swish": lambda: mix((0, 0.45 * whoosh(0.3, 1800, 5000, 0.2)),
                                    (0.12, 0.6 * brief(arpeggio(bell, "G5 C6", 0.08), 0.6))),
}
