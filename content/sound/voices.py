"""Everything that is spoken, in espeak-ng's Indonesian."""

import subprocess

import numpy as np

from synth import RATE, band, room, trim

# Spelling does not tell the two sounds of "e" apart, nor how a borrowed word is said, so such
# words are given as espeak-ng phonemes in double brackets.
PAKET = "[[p'aket]]"
TRY_OUT = "[[tr'aI]] [['aUt]]"

LINES = {
    "sound/subtitle1": "Ayo [[b@l'adZar]] [[b@rs'ama]]!",
    "sound/subtitle2": "Rajin [[b@rl'atih]], pasti bisa!",
    "sound/subtitle3": "[[s@m'aNat]]! Kamu pasti [[h'ebat]]!",
    "sound/salah": "[[b@l'um]] [[t@p'at]].",
    "sound/pilih_mata_pelajaran": "Pilih mata [[p@ladZ'aran]].",
    "sound/bahasa_indonesia": "Bahasa [[indon'esia]].",
    "sound/matematika": "[[matem'atika]].",
    "sound/ipa": "Ilmu [[p@N@tah'uan]] Alam.",
    "sound/ujian/pilih_ujian": f"Pilih {PAKET} ujian.",
    "sound/ujian/lihat_rapor": "Ayo lihat rapormu!",
    "sound/pilih_bermain": "Mau main apa?",
    "sound/basket": "Bola [[b'asket]]!",
    "sound/flappybee": "Ayo [[t@rb'aN]], [[l@b'ah]]!",
    "sound/squirrel_jump": "Ayo lompat, tupai!",
}
for number, word in enumerate(["satu", "dua", "tiga", "[[@mp'at]]"], 1):
    LINES[f"sound/paket{number}"] = f"{PAKET} {word}."
    LINES[f"sound/ujian/kelas{number}"] = f"{TRY_OUT} {PAKET} {word}."


def speak(text, words_a_minute=138):
    wave = subprocess.run(
        ["espeak-ng", "-v", "id+f3", "-s", str(words_a_minute), "-p", "58", "-a", "70",
         "--stdout", text], check=True, capture_output=True).stdout
    raw = subprocess.run(
        ["sox", "-R", "-t", "wav", "-", "-t", "f32", "-r", str(RATE), "-"],
        input=wave, check=True, capture_output=True).stdout
    speech = np.pad(np.frombuffer(raw, np.float32).astype(float), 2048)
    speech = trim(room(band(speech, 110, 6000), 0.1, 0.3))
    return speech / np.abs(speech).max()
