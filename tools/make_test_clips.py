#!/usr/bin/env python3
"""Writes the small synthesised clips under content/audio (a click and a soft two-note chime).

They serve the audio tests and stand in until real sound effects exist. Run from anywhere:
    python3 tools/make_test_clips.py
"""
import math
import pathlib
import struct
import wave

RATE = 22050
OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "audio"


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32000)) for s in samples))


def click(seconds=0.06):
    n = int(RATE * seconds)
    return [math.sin(2 * math.pi * 1800 * i / RATE) * math.exp(-i / (RATE * 0.008)) * 0.7 for i in range(n)]


def chime(seconds=0.35):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        f = 660 if t < seconds / 2 else 880
        env = min(1, t / 0.005) * math.exp(-(t % (seconds / 2)) / 0.09)
        out.append(0.45 * env * math.sin(2 * math.pi * f * t))
    return out


if __name__ == "__main__":
    write("click", click())
    write("chime", chime())
    print("wrote", ", ".join(sorted(p.name for p in OUT.glob("*.wav"))))
