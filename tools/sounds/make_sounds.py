#!/usr/bin/env python3
"""Synthesizes the game's interface sounds and its two music pieces into assets/sounds, as Ogg Vorbis.

Everything is made here from sine, triangle and noise voices with the standard library only, so the sounds can be
changed and rebuilt: edit the tables below and run `python3 tools/sounds/make_sounds.py [--out DIR]`, then commit
the output (`--out` writes under DIR in place of assets/). The samples are deterministic (a fixed noise seed), and
oggenc is run with fixed settings and a stream serial number made from the sound's name, so the same encoder
writes the same bytes on every run.
"""

import math
import os
import random
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

RATE = 22050
QUALITY = 4  # oggenc's quality scale: clear for these voices at a tenth of the samples' size
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sounds")

# Equal-tempered pitch of a MIDI note number.
def pitch(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(buffer, start, samples, gain=1.0):
    begin = int(start * RATE)
    end = min(len(buffer), begin + len(samples))
    for i in range(begin, end):
        buffer[i] += samples[i - begin] * gain


def envelope(n, attack, release, total):
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    if n < a:
        return n / a
    if n > total - r:
        return max(0.0, (total - n) / r)
    return 1.0


def tone(freq, seconds, shape="sine", attack=0.005, release=0.05, slide=0.0, decay=0.0):
    """One voice; `slide` bends the pitch by that many semitones over the note, `decay` fades it exponentially."""
    total = int(seconds * RATE)
    out = []
    phase = 0.0
    for n in range(total):
        t = n / RATE
        f = freq * 2.0 ** (slide * (n / total) / 12.0)
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * p)
        elif shape == "triangle":
            v = 4 * abs(p - 0.5) - 1
        elif shape == "square":
            v = 0.6 if p < 0.5 else -0.6
        else:  # a soft organ: a few harmonics
            v = math.sin(2 * math.pi * p) + 0.3 * math.sin(4 * math.pi * p) + 0.15 * math.sin(6 * math.pi * p)
            v *= 0.7
        g = envelope(n, attack, release, total)
        if decay > 0:
            g *= math.exp(-t * decay)
        out.append(v * g)
    return out


def noise(seconds, rng, decay=30.0, lowpass=0.3):
    total = int(seconds * RATE)
    out = []
    last = 0.0
    for n in range(total):
        last += (rng.uniform(-1, 1) - last) * lowpass
        out.append(last * math.exp(-n / RATE * decay))
    return out


def kick(rng):
    return [v * 1.2 for v in tone(110, 0.18, "sine", 0.001, 0.05, slide=-24, decay=14)]


def snare(rng):
    body = tone(190, 0.12, "triangle", 0.001, 0.05, decay=25)
    hiss = noise(0.16, rng, decay=22, lowpass=0.8)
    return [b * 0.5 + h * 0.7 for b, h in zip(body, hiss + [0.0] * len(body))]


def hat(rng):
    return [v * 0.35 for v in noise(0.05, rng, decay=80, lowpass=0.95)]


def write(name, samples, peak=0.8):
    top = max(1e-9, max(abs(v) for v in samples))
    scale = peak / top
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name + ".ogg")
    frames = bytearray()
    for v in samples:
        frames += struct.pack("<h", int(max(-1.0, min(1.0, v * scale)) * 32767))
    with tempfile.TemporaryDirectory() as work:
        pcm = os.path.join(work, name + ".wav")
        with wave.open(pcm, "wb") as f:
            f.setnchannels(1)
            f.setsampwidth(2)
            f.setframerate(RATE)
            f.writeframes(bytes(frames))
        serial = zlib.crc32(name.encode()) & 0x7FFFFFFF
        subprocess.run(["oggenc", "--quiet", "--quality", str(QUALITY), "--serial", str(serial), "--output", path, pcm],
                       check=True)
    print(f"{path}: {len(samples) / RATE:.2f} s")


# --- Interface sounds -------------------------------------------------------------------------------------------

def ui_sounds(rng):
    click = tone(1400, 0.05, "sine", 0.001, 0.03, slide=-5, decay=60)
    mix_into(click, 0, noise(0.01, rng, decay=400, lowpass=0.9), 0.3)
    write("click", click, 0.6)

    opened = silence(0.22)
    mix_into(opened, 0.0, tone(pitch(72), 0.12, "triangle", 0.002, 0.06, slide=2))
    mix_into(opened, 0.07, tone(pitch(79), 0.15, "triangle", 0.002, 0.1))
    write("open", opened, 0.55)

    closed = silence(0.2)
    mix_into(closed, 0.0, tone(pitch(79), 0.1, "triangle", 0.002, 0.06, slide=-2))
    mix_into(closed, 0.06, tone(pitch(72), 0.13, "triangle", 0.002, 0.09))
    write("close", closed, 0.5)

    reward = silence(0.75)
    for i, note in enumerate([72, 76, 79, 84]):
        mix_into(reward, i * 0.08, tone(pitch(note), 0.4, "sine", 0.003, 0.3, decay=4))
        mix_into(reward, i * 0.08, tone(pitch(note + 12), 0.3, "sine", 0.003, 0.25, decay=6), 0.25)
    write("reward", reward, 0.7)

    error = silence(0.35)
    mix_into(error, 0.0, tone(pitch(50), 0.14, "square", 0.003, 0.05))
    mix_into(error, 0.17, tone(pitch(46), 0.16, "square", 0.003, 0.08))
    write("error", error, 0.45)


# --- Music ------------------------------------------------------------------------------------------------------

def song(bars, bpm, chords, melody, drums, rng, lead="triangle", pad="organ", swing=0.0):
    """Bars of 4 beats. `chords` are lists of MIDI notes per bar (looped), `melody` (beat, note, beats) per 2 bars
    (looped), `drums` a 16-step pattern of k/s/h letters per bar."""
    beat = 60.0 / bpm
    length = bars * 4 * beat
    out = silence(length + 0.01)
    for bar in range(bars):
        start = bar * 4 * beat
        chord = chords[bar % len(chords)]
        for note in chord:
            mix_into(out, start, tone(pitch(note), 4 * beat, pad, 0.08, 0.4), 0.10)
        mix_into(out, start, tone(pitch(chord[0] - 12), 2 * beat, "sine", 0.01, 0.1), 0.35)
        mix_into(out, start + 2 * beat, tone(pitch(chord[0] - 12), 2 * beat, "sine", 0.01, 0.1), 0.3)
        for step, hit in enumerate(drums):
            at = start + step * beat / 4 + (swing * beat / 4 if step % 2 else 0.0)
            if hit == "k":
                mix_into(out, at, kick(rng), 0.5)
            elif hit == "s":
                mix_into(out, at, snare(rng), 0.35)
            elif hit == "h":
                mix_into(out, at, hat(rng), 0.5)
        if bar % 2 == 0:
            phrase = melody[(bar // 2) % len(melody)]
            for at, note, beats in phrase:
                mix_into(out, start + at * beat, tone(pitch(note), beats * beat, lead, 0.01, 0.12), 0.22)
    return out[: int(length * RATE)]


def music(rng):
    # The school: calm, 96 beats a minute, C major, 26 bars (65 s). It plays once and fades out at its end.
    school = song(
        26,
        96,
        chords=[[60, 64, 67], [57, 60, 64], [53, 57, 60], [55, 59, 62]],
        melody=[
            [(0, 76, 1), (1, 74, 0.5), (1.5, 72, 0.5), (2, 74, 1), (3, 76, 1), (4, 77, 1.5), (6, 76, 1), (7, 74, 1)],
            [(0, 72, 1), (1, 74, 1), (2, 76, 2), (4, 74, 1), (5, 72, 1), (6, 71, 2)],
            [(0, 79, 1.5), (1.5, 77, 0.5), (2, 76, 1), (3, 74, 1), (4, 72, 2), (6, 74, 2)],
            [(0, 76, 1), (1, 77, 1), (2, 79, 1), (3, 76, 1), (4, 74, 2), (6, 72, 2)],
        ],
        drums="k---h---s---h-h-",
        rng=rng,
        swing=0.15,
    )
    write("music_school", school, 0.75)

    # The battle: driving, 140 beats a minute, A minor, 16 bars (about 27 s). It loops, so its ends meet.
    battle = song(
        16,
        140,
        chords=[[57, 60, 64], [53, 57, 60], [55, 59, 62], [52, 56, 59]],
        melody=[
            [(0, 69, 0.5), (0.5, 72, 0.5), (1, 76, 1), (2, 74, 0.5), (2.5, 72, 0.5), (3, 71, 1), (4, 72, 2),
             (6, 69, 2)],
            [(0, 76, 0.5), (0.5, 77, 0.5), (1, 79, 1), (2, 77, 1), (3, 76, 1), (4, 74, 1), (5, 71, 1), (6, 68, 2)],
        ],
        drums="k-h-s-h-k-kks-hh",
        rng=rng,
        lead="square",
    )
    write("music_battle", battle, 0.75)


def main():
    rng = random.Random(7)
    ui_sounds(rng)
    music(rng)


if __name__ == "__main__":
    if "--out" in sys.argv:
        OUT = os.path.join(os.path.abspath(sys.argv[sys.argv.index("--out") + 1]), "sounds")
    main()
