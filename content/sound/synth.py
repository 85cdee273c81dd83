"""Instruments and mixing. A signal is a float array at RATE; times are in seconds."""

import re

import numpy as np

RATE = 44100
TAU = 2 * np.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """The key number of a note such as "C4" (60), "F#5" or "Bb3"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", name).groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def hertz(key):
    return 440 * 2 ** ((key - 69) / 12)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def soften(signal, attack=0.003, release=0.03):
    """Rounds both ends, so that a sound neither starts nor stops with a click."""
    t = np.arange(len(signal)) / RATE
    ramp = np.minimum(t / attack, 1) * np.minimum(t[::-1] / release, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def band(signal, low, high):
    """Keeps low..high Hz, with slopes of 12 dB an octave."""
    f = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    response = 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 4))
    return np.fft.irfft(np.fft.rfft(signal) * response, len(signal))


def noise(seconds, low, high, seed=1):
    """Band noise of unit power. RandomState's sequence is fixed across numpy versions."""
    signal = band(np.random.RandomState(seed).uniform(-1, 1, samples(seconds)), low, high)
    return signal / signal.std()


def burst(seconds, low, high, seed=1):
    """Noise that dies away within its length."""
    decay = np.exp(-5 * clock(seconds) / seconds)
    return soften(noise(seconds, low, high, seed) * decay, 0.001, seconds / 4)


def whoosh(seconds, low, high, peak=0.4):
    """Noise that swells until the fraction `peak` of its length and then fades."""
    return soften(noise(seconds, low, high), seconds * peak, seconds * (1 - peak))


def glide(start, end, seconds, decay):
    """A sine that slides between two frequencies while it dies away."""
    t = clock(seconds)
    frequency = end + (start - end) * np.exp(-4 * t / seconds)
    return soften(np.sin(TAU * np.cumsum(frequency) / RATE) * np.exp(-t / decay), 0.002)


def struck(frequency, seconds, modes, attack=0.002):
    """A struck body: each mode is (frequency ratio, strength, decay time)."""
    t = clock(seconds)
    signal = sum(strength * np.sin(TAU * frequency * ratio * t) * np.exp(-t / decay)
                 for ratio, strength, decay in modes if frequency * ratio < 12000)
    return soften(signal, attack, min(0.08, seconds / 3))


def marimba(frequency, seconds):
    return struck(frequency, max(seconds, 0.7), [(1, 1, 0.24), (4, 0.25, 0.05), (9.9, 0.05, 0.015)])


def bell(frequency, seconds):
    modes = [(1, 1, 0.33), (2, 0.25, 0.2), (3, 0.08, 0.12), (5.4, 0.05, 0.04)]
    return struck(frequency, max(seconds, 1.2), modes)


def ukulele(frequency, seconds):
    modes = [(n, abs(np.sin(n * 0.85)) / n ** 1.4, 0.4 / n ** 0.8) for n in range(1, 9)]
    return struck(frequency, seconds + 0.08, modes, 0.004)


def bass(frequency, seconds):
    # The overtones carry the line on a phone's speaker, which cannot play the root.
    modes = [(1, 1, 0.6), (2, 0.6, 0.35), (3, 0.3, 0.2), (4, 0.14, 0.12)]
    return struck(frequency, seconds, modes, 0.007)


def blown(frequency, seconds, overtones, attack):
    t = clock(seconds + 0.04)
    vibrato = 1 + 0.004 * np.minimum(t / 0.4, 1) * np.sin(TAU * 5.2 * t)
    phase = TAU * frequency * np.cumsum(vibrato) / RATE
    signal = sum(strength * np.sin(n * phase) for n, strength in enumerate(overtones, 1))
    return soften(signal * (0.7 + 0.3 * np.exp(-t / 0.15)), attack, 0.08)


def suling(frequency, seconds):
    """The bamboo flute."""
    return 0.55 * blown(frequency, seconds, [1, 0.22, 0.12, 0.03], 0.04)


def reed(frequency, seconds):
    return 0.5 * blown(frequency, seconds * 0.85, [1, 0.2, 0.4, 0.1, 0.16, 0.04, 0.05], 0.012)


def angklung(frequency, seconds):
    """Two bamboo tubes an octave apart, shaken for the length of the note."""
    knock = struck(frequency, 0.2, [(1, 1, 0.05), (2, 0.6, 0.04), (5.1, 0.08, 0.01)])
    # Knocks a whole number of cycles apart add up in phase, which keeps the pitch true.
    gap = round(frequency / 13) / frequency
    return mix(*[(at, knock * (0.55 if i % 2 else 0.75))
                 for i, at in enumerate(np.arange(0, seconds, gap))])


def mix(*parts):
    """Adds up (start time, signal) pairs."""
    out = np.zeros(max(samples(at) + len(signal) for at, signal in parts))
    for at, signal in parts:
        out[samples(at):samples(at) + len(signal)] += signal
    return out


def arpeggio(instrument, notes, gap, seconds=0.3):
    return mix(*[(i * gap, instrument(hertz(midi(note)), seconds))
                 for i, note in enumerate(notes.split())])


def room(signal, wet, seconds=0.9, seed=7):
    """Adds reverberation; the result is `seconds` longer."""
    response = burst(seconds, 250, 4500, seed) * np.minimum(clock(seconds) / 0.02, 1)
    response *= wet / np.sqrt(np.sum(response ** 2))
    response[0] += 1
    length = len(signal) + len(response)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response, size))[:length]


def loudness(signal, window=0.15):
    """The level in dBFS of the loudest stretch, without what a small speaker cannot play."""
    size = samples(window)
    energy = np.cumsum(band(np.pad(signal, size), 120, 16000) ** 2)
    return 10 * np.log10(np.max(energy[size:] - energy[:-size]) / size)


def trim(signal):
    """Cuts off the silence at both ends."""
    heard = np.flatnonzero(np.abs(signal) > 0.003 * np.abs(signal).max())
    return soften(signal[max(heard[0] - 32, 0):heard[-1] + 1], 0.0007, 0.015)
