"""MP3 files: encoding with lame, and decoding with libsndfile as the app does."""

import ctypes
import struct
import subprocess
import tempfile
import wave

import numpy as np

from synth import RATE

# Two frames. The header's delay and padding fields have 12 bits, so three would not fit.
LOOP_OVERLAP = 2304


def encode(signal, path, quality):
    """Writes a mono (n,) or stereo (n, 2) signal; `quality` is lame's, from 0 (best) to 9."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as pcm:
            pcm.setparams((signal.ndim, 2, RATE, len(signal), "NONE", ""))
            pcm.writeframes(np.round(signal * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "--noreplaygain", "--resample", str(RATE / 1000),
                        "-V", str(quality), source.name, path], check=True)


def encode_loop(signal, path, quality):
    """Writes a loop that has no click at its seam.

    An encoder smears the edges of what it is given. So it is given the loop with a little of
    its own end before it and of its start after it, and the gapless header is then changed to
    make decoders skip both.
    """
    encode(np.concatenate([signal[-LOOP_OVERLAP:], signal, signal[:LOOP_OVERLAP]]), path, quality)
    data = bytearray(path.read_bytes())
    tag = data.index(b"LAME")
    delay, padding = divmod(int.from_bytes(data[tag + 21:tag + 24], "big"), 4096)
    if padding + LOOP_OVERLAP >= 4096:
        raise ValueError(f"{path}: the padding does not fit the gapless header")
    skipped = (delay + LOOP_OVERLAP) * 4096 + padding + LOOP_OVERLAP
    data[tag + 21:tag + 24] = skipped.to_bytes(3, "big")
    data[tag + 34:tag + 36] = crc16(data[:tag + 34]).to_bytes(2, "big")
    path.write_bytes(data)


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc


def decode(path):
    """The file as (samples, channels)."""
    library = ctypes.CDLL("libsndfile.so.1")
    library.sf_open.restype = ctypes.c_void_p
    library.sf_readf_float.restype = ctypes.c_int64
    info = ctypes.create_string_buffer(32)  # SF_INFO
    read_mode = 0x10
    file = ctypes.c_void_p(library.sf_open(bytes(path), read_mode, info))
    if not file:
        raise ValueError(f"{path}: libsndfile cannot read it")
    frames, _, channels = struct.unpack_from("qii", info)
    signal = np.zeros((frames, channels), np.float32)
    frames = library.sf_readf_float(file, ctypes.c_void_p(signal.ctypes.data), ctypes.c_int64(frames))
    library.sf_close(file)
    return signal[:frames].astype(float)
