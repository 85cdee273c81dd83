"""The tunes, and the band that plays them.

A line has eight steps to the bar: a note starts on its step, "-" holds it and "." rests.
In a pattern, digits pick tones of the bar's chord (0 is the root, 3 its octave), and "x" is
the whole chord or a drum stroke.
"""

from dataclasses import dataclass

import numpy as np

from synth import (angklung, arpeggio, bass, bell, burst, glide, hertz, marimba, midi, mix, reed,
                   room, samples, suling, ukulele, whoosh)

STEPS_A_BAR = 8


@dataclass
class Strain:
    chords: str  # one to the bar; "Dm/G" changes half-way
    melody: str


@dataclass
class Tune:
    beats_a_minute: int
    swing: float  # how late the off-beats fall, in steps
    form: list  # (strain, lead instrument, instrument that doubles it an octave up or None)
    bass: str
    strum: str
    ripple: str
    drums: dict


DRUMS = {
    "kendang": lambda: 0.5 * glide(170, 70, 0.22, 0.07),
    "slap": lambda: mix((0, 0.16 * glide(420, 330, 0.1, 0.025)), (0, 0.05 * burst(0.09, 1200, 4500))),
    "clap": lambda: mix(*[(at, 0.075 * burst(0.12, 900, 3500, seed))
                          for seed, at in enumerate([0, 0.011, 0.023])]),
    "shaker": lambda: 0.018 * whoosh(0.07, 5000, 9000, 0.2),
}

MORNING = Strain("C Am F G C Am Dm/G C", """
    E5 - G5 E5 D5 - C5 -  | A4 - C5 D5 E5 - - .  | F5 - A5 F5 E5 - C5 - | D5 - - E5 D5 - . G4 |
    E5 - G5 E5 D5 - C5 -  | A4 - C5 E5 A5 - G5 - | F5 - D5 F5 G5 - D5 - | C5 - - - . . . .""")
MORNING_BRIDGE = Strain("F G Em Am Dm G C/Am G", """
    A5 - - G5 F5 - A5 -   | G5 - - F5 D5 - B4 -  | G5 - - E5 B4 - E5 G5 | E5 - - - . . C5 E5 |
    F5 - - E5 D5 - F5 -   | G5 - D5 - B4 - D5 -  | E5 - G5 - C6 - A5 -  | G5 - - - . . F5 D5""")
COURT = Strain("C F C G C F G C", """
    C5 . E5 G5 . E5 G5 A5 | A5 - F5 . C5 - . .   | C5 . E5 G5 . E5 D5 C5 | D5 - B4 . G4 - . . |
    C5 . E5 G5 . E5 G5 A5 | C6 - A5 . F5 - A5 .  | G5 . G5 F5 . D5 B4 D5 | C5 - - . . . . .""")
COURT_BRIDGE = Strain("Am F C G Am F Dm G", """
    E5 - - A5 - - E5 -    | F5 - - A5 - - F5 -   | E5 - G5 - E5 D5 C5 -  | D5 - - - . . B4 D5 |
    E5 - - A5 - - C6 -    | A5 - - F5 - - C5 -   | D5 E5 F5 - A5 - F5 -  | G5 . G5 . G5 - . .""")
RECESS = Strain("C C F C Am Dm G C", """
    G4 C5 C5 D5 E5 - C5 . | E5 G5 G5 E5 G5 - . . | A5 - F5 A5 C6 - A5 -  | G5 - E5 - G5 - . . |
    A5 G5 E5 G5 A5 - E5 - | F5 E5 D5 E5 F5 - A5 - | G5 - D5 - B4 C5 D5 - | C5 - E5 - C5 - . .""")
RECESS_BRIDGE = Strain("F C G C F C Dm G", """
    C5 - F5 - A5 - - -    | G5 - E5 - C5 - - -   | B4 - D5 - G5 - F5 -   | E5 - D5 - E5 - - . |
    C5 - F5 - A5 - C6 -   | G5 - E5 - G5 - - -   | F5 - A5 - F5 - D5 -   | B4 - D5 - G5 - . .""")

TUNES = {
    # Plays while the pupil thinks: unhurried, with hardly any drums.
    "sound/bgm": Tune(
        96, 0.12,
        [(MORNING, marimba, None), (MORNING, suling, None), (MORNING_BRIDGE, angklung, None),
         (MORNING, marimba, bell)],
        bass="0 - - . 2 - - .", strum=". . x - . . x -", ripple=". 0 . 1 . 2 . 1",
        drums={"shaker": ". x . x . x . x"}),
    "basket/bgm_game": Tune(
        124, 0.16,
        [(COURT, reed, None), (COURT_BRIDGE, angklung, None), (COURT, reed, bell)],
        bass="0 - . 0 . 2 3 2", strum=". x . x . x . x", ripple="0 . 2 . 1 . 2 .",
        drums={"kendang": "x . . x x . . .", "clap": ". . x . . . x .", "shaker": "x x x x x x x x"}),
    "sound/gameplay": Tune(
        132, 0,
        [(RECESS, marimba, None), (RECESS_BRIDGE, suling, None), (RECESS, reed, marimba)],
        bass="0 . 2 . 0 . 2 .", strum=". x . x . x . x", ripple="0 . . 1 . . 2 .",
        drums={"kendang": "x . . . x . . .", "slap": ". . x . . x x .", "shaker": ". x . x . x . x"}),
}


def events(line):
    """Yields (step, token, length in steps) for each note of a line."""
    bars = [bar.split() for bar in line.split("|")]
    if any(len(bar) != STEPS_A_BAR for bar in bars):
        raise ValueError(f"a bar of the wrong length in: {line}")
    tokens = sum(bars, [])
    for step, token in enumerate(tokens):
        if token not in ("-", "."):
            length = 1
            while tokens[step + length:step + length + 1] == ["-"]:
                length += 1
            yield step, token, length


def chord_tones(chord, lowest):
    """Root, third, fifth and octave, with the root in the octave that starts at `lowest`."""
    root = lowest + (midi(chord.rstrip("m") + "4") - lowest) % 12
    return [root, root + (3 if chord.endswith("m") else 4), root + 7, root + 12]


def strum(chord, seconds):
    """The chord in close position above G3, so that neighbours share tones."""
    keys = sorted(55 + (key - 55) % 12 for key in chord_tones(chord, 0)[:3])
    return mix(*[(0.012 * i, ukulele(hertz(key), seconds)) for i, key in enumerate(keys)])


def strain_notes(tune, strain, lead, double):
    """Yields (step, signal, pan from -1 to 1) for everything played in one strain."""
    step_time = 30 / tune.beats_a_minute
    for step, note, length in events(strain.melody):
        accent = 0.85 if step % 2 else 1
        yield step, 0.6 * accent * arpeggio(lead, note, 0, length * step_time), 0
        if double:
            yield step, 0.12 * double(2 * hertz(midi(note)), length * step_time), 0.35
    for bar, chords in enumerate(strain.chords.split()):
        halves = (chords.split("/") * 2)[:2]
        start = bar * STEPS_A_BAR
        for step, tone, length in events(tune.bass):
            # A chord that enters half-way is announced by its root.
            index = 0 if step == 4 and halves[0] != halves[1] else int(tone)
            key = chord_tones(halves[step // 4], midi("E2"))[index]
            yield start + step, 0.3 * bass(hertz(key), length * step_time), 0
        for step, _, length in events(tune.strum):
            yield start + step, 0.19 * strum(halves[step // 4], length * step_time * 0.7), -0.45
        for step, tone, _ in events(tune.ripple):
            key = chord_tones(halves[step // 4], midi("G3"))[int(tone)]
            yield start + step, 0.13 * marimba(hertz(key), step_time), 0.5
        for drum, pattern in tune.drums.items():
            for step, _, _ in events(pattern):
                yield start + step, DRUMS[drum](), 0.2


def perform(tune):
    """One turn of the loop as (samples, 2). What rings past the end sounds at the start."""
    step_time = 30 / tune.beats_a_minute
    notes = []
    first = 0
    for strain, lead, double in tune.form:
        for step, signal, pan in strain_notes(tune, strain, lead, double):
            notes.append(((first + step + tune.swing * (step % 2)) * step_time, signal, pan))
        first += STEPS_A_BAR * len(strain.chords.split())
    length = samples(first * step_time)
    channels = []
    for seed, side in enumerate((-1, 1)):
        played = room(mix(*[(at, signal * np.sqrt((1 + side * pan) / 2))
                            for at, signal, pan in notes]), 0.22, 1.2, seed)
        channels.append(np.pad(played, (0, 2 * length - len(played))).reshape(2, length).sum(0))
    return np.stack(channels, 1)
