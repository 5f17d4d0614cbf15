#!/usr/bin/env python3
"""Writes the game's sound effects, ambient loops and music under content/audio.

Every clip is synthesised here from a few building blocks (tones with harmonics, filtered noise,
plucked strings, envelopes), mono 16-bit at 22050 Hz, so the whole set stays small and the output
is the same on every run: all randomness comes from generators seeded per clip.

A clip's file name is the name of the hub field that plays it ("chopWoodSound" plays
chopWoodSound.wav); a field that holds several sources gets "<field>_0", "<field>_1", ...;
the music tracks are "music_0", "music_1", ...  The ambient loops are cut so that their end runs
into their start without a click.

Run from anywhere after changing a recipe:
    python3 tools/make_sounds.py
"""
import math
import pathlib
import random
import struct
import wave

RATE = 22050
OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "audio"
TAU = 2 * math.pi


# --- Building blocks --------------------------------------------------------------------------------
def n_of(seconds):
    return max(1, int(RATE * seconds))


def silence(seconds):
    return [0.0] * n_of(seconds)


def env_ad(n, attack, decay_tau):
    """Linear attack over `attack` seconds, then an exponential decay with time constant decay_tau."""
    a = max(1, int(attack * RATE))
    out = []
    k = 1.0 / (decay_tau * RATE)
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            out.append(math.exp(-(i - a) * k))
    return out


def env_adsr(n, attack, release):
    """Rises over `attack`, holds, falls over `release` at the end (linear ramps)."""
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    return [min(1.0, i / a, (n - i) / r) for i in range(n)]


def tone(freq, seconds, amp=1.0, attack=0.005, decay=None, partials=((1, 1.0),), end_freq=None,
         vibrato=(0.0, 0.0), release=0.02):
    """A pitched tone: partials as (multiple, weight), an optional glide to end_freq (exponential),
    vibrato (rate Hz, depth as a ratio), and either a decaying envelope (decay seconds) or an
    attack-hold-release one."""
    n = n_of(seconds)
    env = env_ad(n, attack, decay) if decay else env_adsr(n, attack, release)
    out = [0.0] * n
    phase = 0.0
    vr, vd = vibrato
    total = sum(w for _, w in partials)
    for i in range(n):
        t = i / RATE
        f = freq if end_freq is None else freq * (end_freq / freq) ** (i / n)
        if vd:
            f *= 1 + vd * math.sin(TAU * vr * t)
        phase += TAU * f / RATE
        s = 0.0
        for m, w in partials:
            s += w * math.sin(phase * m)
        out[i] = amp * env[i] * s / total
    return out


def noise(seconds, rng, amp=1.0):
    return [amp * (rng.random() * 2 - 1) for _ in range(n_of(seconds))]


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff may be a number or a function of the sample's 0..1 position."""
    out = [0.0] * len(x)
    y = 0.0
    n = len(x)
    for i, v in enumerate(x):
        c = cutoff(i / n) if callable(cutoff) else cutoff
        a = 1 - math.exp(-TAU * c / RATE)
        y += a * (v - y)
        out[i] = y
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def bandpass(x, centre, q=2.0):
    """A two-pole resonant band-pass (constant peak gain); centre may be a function of position."""
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    n = len(x)
    for i, v in enumerate(x):
        f = centre(i / n) if callable(centre) else centre
        w = TAU * min(f, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2 * q)
        b0, b2 = alpha, -alpha
        a0, a1, a2 = 1 + alpha, -2 * math.cos(w), 1 - alpha
        y = (b0 * v + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1 = x1, v
        y2, y1 = y1, y
        out[i] = y
    return out


def shaped(x, env):
    return [a * b for a, b in zip(x, env)]


def burst(rng, seconds, centre, q=1.5, attack=0.002, decay=0.05, amp=1.0):
    """A filtered noise burst: knocks, steps, rustles, splashes."""
    n = n_of(seconds)
    return shaped(bandpass(noise(seconds, rng), centre, q), [amp * e for e in env_ad(n, attack, decay)])


def pluck(freq, seconds, rng, amp=1.0, damping=0.996):
    """A plucked string (a delay line of noise, averaged as it goes round)."""
    period = max(2, int(RATE / freq))
    line = [rng.random() * 2 - 1 for _ in range(period)]
    out = []
    for i in range(n_of(seconds)):
        j = i % period
        v = line[j]
        line[j] = damping * 0.5 * (v + line[(j + 1) % period])
        out.append(amp * v)
    return out


def metal(freq, seconds, amp=1.0, decay=0.12):
    """A struck stone or metal: inharmonic partials that die fast."""
    return tone(freq, seconds, amp, attack=0.001, decay=decay,
                partials=((1, 1.0), (2.76, 0.6), (5.4, 0.35), (8.93, 0.2)))


def voice(freq, seconds, amp=1.0, end_freq=None, vibrato=(5.0, 0.02), formant=700, rough=0.0, rng=None,
          attack=0.02, release=0.08):
    """A voiced sound (a grunt, a call, a roar): a buzz rich in harmonics through a formant band,
    roughened by noise for the big animals."""
    partials = tuple((k, 1.0 / k) for k in range(1, 12))
    buzz = tone(freq, seconds, 1.0, attack, None, partials, end_freq, vibrato, release)
    if rough and rng is not None:
        grit = lowpass(noise(seconds, rng), 400)
        buzz = [b * (1 + rough * 4 * g) for b, g in zip(buzz, grit)]
    body = bandpass(buzz, formant, 1.2)
    low = lowpass(buzz, formant * 0.6)
    return [amp * (0.7 * a + 0.5 * b) for a, b in zip(body, low)]


def mix(length_seconds, *parts):
    """Mixes (offset seconds, samples[, gain]) parts into one buffer."""
    out = [0.0] * n_of(length_seconds)
    for part in parts:
        offset, samples = part[0], part[1]
        gain = part[2] if len(part) > 2 else 1.0
        start = int(offset * RATE)
        for i, v in enumerate(samples):
            j = start + i
            if 0 <= j < len(out):
                out[j] += gain * v
    return out


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def normalize(x, peak):
    top = max(1e-9, max(abs(v) for v in x))
    return [v * peak / top for v in x]


def fade_edges(x, fade_in=0.003, fade_out=0.02):
    n = len(x)
    a, r = max(1, int(fade_in * RATE)), max(1, int(fade_out * RATE))
    return [v * min(1.0, i / a, (n - 1 - i) / r) for i, v in enumerate(x)]


def seamless(x, crossfade):
    """A loop from a buffer `crossfade` seconds longer than the loop: the extra tail is faded into
    the head, so the last sample runs into the first."""
    c = n_of(crossfade)
    body = x[:len(x) - c]
    tail = x[len(x) - c:]
    for i in range(c):
        k = i / c
        body[i] = body[i] * k + tail[i] * (1 - k)
    return body


NOTE_NAMES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def note(name):
    """'A4' -> 440 Hz; sharps as 'F#3', flats as 'Bb2'."""
    base = NOTE_NAMES[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        base, rest = base + 1, rest[1:]
    elif rest.startswith("b"):
        base, rest = base - 1, rest[1:]
    return 440.0 * 2 ** ((base + 12 * (int(rest) - 4)) / 12)


def marimba(freq, seconds=0.6, amp=1.0):
    return tone(freq, seconds, amp, attack=0.002, decay=seconds * 0.3, partials=((1, 1.0), (4, 0.25), (10, 0.06)))


def drum(freq, seconds, rng, amp=1.0, skin=0.25):
    """A skin drum: a falling low tone and a short slap of noise."""
    body = tone(freq * 1.6, seconds, 1.0, attack=0.001, decay=seconds * 0.25, end_freq=freq)
    slap = burst(rng, min(seconds, 0.06), 900, 0.8, decay=0.012)
    return [amp * v for v in mix(seconds, (0, body), (0, slap, skin))]


# --- Interface ----------------------------------------------------------------------------------------
def clips_interface():
    rng = random.Random(101)
    yield "soundClick", mix(0.07, (0, tone(1250, 0.05, 0.6, 0.001, 0.008, ((1, 1), (2.4, 0.3)))),
                            (0, burst(rng, 0.03, 2500, 1.2, decay=0.004), 0.5)), 0.7
    # A refusal: two low, dull buzzes.
    buzz = tone(170, 0.12, 1.0, 0.004, None, ((1, 1), (3, 0.4), (5, 0.2)), end_freq=150, release=0.03)
    yield "soundInventoryFull", mix(0.32, (0, buzz), (0.16, buzz)), 0.5
    yield "notificationSound", mix(0.7, (0, marimba(note("E5"), 0.5)), (0.14, marimba(note("A5"), 0.55))), 0.6
    yield "notificationFindSound", mix(0.8, (0, marimba(note("C6"), 0.4)), (0.09, marimba(note("E6"), 0.4)),
                                       (0.18, marimba(note("G6"), 0.55)), (0.18, marimba(note("C5"), 0.55), 0.5)), 0.6
    hammer = lambda: mix(0.15, (0, burst(rng, 0.12, 1400, 2.0, decay=0.03)), (0, tone(210, 0.12, 0.8, 0.001, 0.04)))
    chord = mix(1.2, *[(0.0 + 0.06 * k, marimba(note(nm), 1.0), 0.7) for k, nm in enumerate(["C5", "E5", "G5", "C6"])])
    yield "buildingCompleteSound", mix(1.9, (0, hammer()), (0.18, hammer()), (0.36, hammer()), (0.6, chord)), 0.7
    shimmer = [tone(note(nm), 1.6, 0.5, 0.05, 0.6, ((1, 1), (2, 0.3)), vibrato=(6, 0.004))
               for nm in ["A4", "C#5", "E5", "A5"]]
    yield "researchCompleteSound", mix(1.9, *[(0.12 * k, s) for k, s in enumerate(shimmer)]), 0.6
    sparkle = [(0.05 * k, tone(note(nm), 0.35, 0.6, 0.002, 0.09, ((1, 1), (3, 0.2))))
               for k, nm in enumerate(["G5", "B5", "D6", "G6", "B6"])]
    yield "itemFoundSound", mix(0.65, *sparkle), 0.6
    whoosh = shaped(bandpass(noise(0.3, rng), lambda p: 2200 - 1600 * p, 2.0), env_adsr(n_of(0.3), 0.05, 0.1))
    yield "itemThrowAwaySound", mix(0.5, (0, whoosh), (0.3, burst(rng, 0.15, 500, 1.5, decay=0.03)),
                                    (0.3, tone(140, 0.12, 0.6, 0.001, 0.03))), 0.6
    yield "equipItemSound", mix(0.35, (0, burst(rng, 0.1, 3000, 1.0, decay=0.02), 0.6),
                                (0.05, metal(900, 0.25, 0.8, 0.06)), (0.05, tone(260, 0.15, 0.5, 0.001, 0.04))), 0.6


# --- Gathering, building and camp ------------------------------------------------------------------------
def clips_camp():
    rng = random.Random(202)
    splash = shaped(bandpass(noise(0.35, rng), lambda p: 1800 - 1000 * p, 1.0), env_ad(n_of(0.35), 0.01, 0.09))
    bubbles = [(0.08 + 0.05 * k, tone(380 + 90 * k, 0.06, 0.5, 0.002, 0.02, end_freq=800 + 120 * k)) for k in range(4)]
    yield "pickFishSound", mix(0.5, (0, splash), *bubbles), 0.7
    rustle = burst(rng, 0.22, 3200, 1.0, attack=0.03, decay=0.06)
    yield "pickBushFruitSound", mix(0.4, (0, rustle, 0.6), (0.16, tone(640, 0.1, 0.8, 0.001, 0.03, end_freq=320))), 0.7
    chop = lambda: mix(0.2, (0, burst(rng, 0.16, 1500, 1.8, decay=0.025)), (0, tone(190, 0.15, 0.9, 0.001, 0.05, end_freq=150)))
    yield "chopWoodSound", mix(0.7, (0, chop()), (0.34, chop(), 0.85)), 0.75
    clink = lambda f: mix(0.3, (0, metal(f, 0.28, 1.0, 0.07)), (0, burst(rng, 0.05, 2800, 1.0, decay=0.008), 0.6))
    yield "miningSound", mix(0.75, (0, clink(1150)), (0.36, clink(1020))), 0.7
    tear = shaped(bandpass(noise(0.55, rng), lambda p: 2500 + 1200 * math.sin(p * 9), 1.0), env_adsr(n_of(0.55), 0.04, 0.2))
    snaps = [(0.05 + 0.09 * k, burst(rng, 0.03, 1800, 3, decay=0.006)) for k in range(5)]
    yield "removeVegetationSound", mix(0.65, (0, tear), *snaps), 0.7
    for k in range(2):
        swish = shaped(bandpass(noise(0.22, rng), lambda p: 1500 + 3000 * p, 1.5), env_adsr(n_of(0.22), 0.08, 0.06))
        yield f"farmHarvestSound_{k}", mix(0.6, (0, swish), (0.24 + 0.04 * k, swish, 0.8),
                                           (0.12, burst(rng, 0.3, 4000, 0.8, attack=0.04, decay=0.1), 0.3)), 0.65
    # The ritual: a slow drum beat under a hummed chord.
    hum = [tone(note(nm), 2.2, 0.5, 0.4, None, tuple((h, 1 / h) for h in range(1, 7)), vibrato=(4.5, 0.006), release=0.6)
           for nm in ["D3", "A3", "D4"]]
    hum = [lowpass(h, 900) for h in hum]
    beats = [(0.5 * k, drum(70, 0.45, rng, 1.0)) for k in range(5)]
    yield "ritualSound", mix(2.4, *[(0.1, h) for h in hum], *beats), 0.7
    horn = lambda f, d: voice(f, d, 1.0, vibrato=(5.5, 0.01), formant=900, attack=0.08, release=0.15)
    yield "recruitSound", mix(1.2, (0, horn(note("D4"), 0.35)), (0.35, horn(note("A4"), 0.7))), 0.65
    # Fire: a swell of flames with crackles.
    roar = shaped(lowpass(noise(0.9, rng), 700), env_adsr(n_of(0.9), 0.12, 0.5))
    crackle = [(rng.uniform(0.05, 0.8), burst(rng, 0.02, rng.uniform(1500, 4000), 3, decay=0.004), 0.7) for _ in range(14)]
    yield "fireHitSound", mix(1.0, (0, roar), *crackle), 0.7
    strike = lambda: mix(0.06, (0, metal(2400, 0.05, 1.0, 0.01)), (0, burst(rng, 0.04, 5000, 1.0, decay=0.006)))
    whoomph = shaped(lowpass(noise(0.8, rng), lambda p: 300 + 1400 * p), env_adsr(n_of(0.8), 0.35, 0.3))
    yield "firestartSound", mix(1.4, (0, strike()), (0.18, strike()), (0.4, whoomph)), 0.7
    # A building coming down: a creak, then a crash of beams.
    creak = voice(95, 0.4, 0.6, end_freq=70, vibrato=(11, 0.05), formant=600)
    crash = shaped(lowpass(noise(1.1, rng), lambda p: 2500 - 2000 * p), env_ad(n_of(1.1), 0.005, 0.35))
    knocks = [(0.4 + rng.uniform(0, 0.6), tone(rng.uniform(120, 220), 0.15, 0.7, 0.001, 0.04)) for _ in range(6)]
    yield "razeSound", mix(1.7, (0, creak), (0.38, crash), *knocks), 0.75


# --- Combat ------------------------------------------------------------------------------------------------
def swing(rng, seconds, low, high, amp=1.0):
    """The whoosh of a swung or thrown weapon: band noise sweeping up and back down."""
    n = n_of(seconds)
    return shaped(bandpass(noise(seconds, rng), lambda p: low + (high - low) * math.sin(math.pi * p), 2.5),
                  [amp * math.sin(math.pi * i / n) ** 2 for i in range(n)])


def clips_weapons():
    rng = random.Random(303)
    for k in range(2):
        yield f"knifeAttackSounds_{k}", mix(0.35, (0, swing(rng, 0.18, 2000 + 300 * k, 5200)),
                                           (0.16, burst(rng, 0.06, 3500, 2.0, decay=0.01), 0.8)), 0.7
    yield "axeAttackSounds", mix(0.5, (0, swing(rng, 0.28, 900, 3000)), (0.26, burst(rng, 0.12, 1100, 1.8, decay=0.03)),
                                 (0.26, tone(170, 0.15, 0.9, 0.001, 0.05))), 0.75
    yield "clubAttackSounds", mix(0.55, (0, swing(rng, 0.3, 500, 1800)), (0.29, tone(95, 0.22, 1.0, 0.001, 0.06, end_freq=70)),
                                  (0.29, burst(rng, 0.1, 500, 1.0, decay=0.03), 0.7)), 0.75
    yield "pickaxeAttackSounds", mix(0.55, (0, swing(rng, 0.26, 1000, 3200)), (0.25, metal(1350, 0.28, 1.0, 0.07))), 0.7
    for k in range(2):
        yield f"spearAttackSound_{k}", mix(0.4, (0, swing(rng, 0.14, 1500 + 400 * k, 4200)),
                                          (0.12, burst(rng, 0.1, 700, 1.2, decay=0.025)),
                                          (0.12, tone(140 + 20 * k, 0.1, 0.6, 0.001, 0.03))), 0.7
    for k in range(2):
        twang = highpass(lowpass(pluck(98 + 14 * k, 0.5, rng, 1.0, 0.993), 2500), 50)
        yield f"bowAttackSound_{k}", mix(0.6, (0, twang), (0.04, swing(rng, 0.3, 3000, 6500, 0.4))), 0.7
    # The catapult: creaks as it rolls, a slam when its arm is loosed, a crash where the stone falls.
    roll = shaped(lowpass(noise(0.8, rng), 160), env_adsr(n_of(0.8), 0.1, 0.2))
    creaks = [(0.1 + 0.3 * k, voice(120 + 25 * k, 0.18, 0.5, end_freq=90, vibrato=(13, 0.06), formant=700)) for k in range(2)]
    yield "catapult_movingSound", mix(0.85, (0, roll, 1.5), *creaks), 0.6
    tension = voice(80, 0.3, 0.5, end_freq=130, vibrato=(17, 0.07), formant=500)
    slam = mix(0.4, (0, tone(80, 0.35, 1.0, 0.001, 0.08, end_freq=55)), (0, burst(rng, 0.2, 800, 1.0, decay=0.04), 0.8))
    yield "catapult_firingSound", mix(0.95, (0, tension), (0.3, slam), (0.32, swing(rng, 0.4, 500, 1600, 0.6))), 0.75
    boom = tone(70, 0.6, 1.0, 0.002, 0.15, end_freq=40)
    rubble = [(0.05 + rng.uniform(0, 0.5), metal(rng.uniform(700, 1600), 0.1, 0.35, 0.03)) for _ in range(9)]
    yield "catapult_hitSound", mix(0.8, (0, boom), (0, burst(rng, 0.5, 900, 0.7, decay=0.12), 0.8), *rubble), 0.8
    yield "dinoSpikedSpearHitSound", mix(0.7, (0, burst(rng, 0.15, 1300, 1.5, decay=0.03)),
                                         (0, tone(120, 0.2, 0.8, 0.001, 0.06)),
                                         (0.06, voice(520, 0.45, 0.6, end_freq=330, vibrato=(14, 0.05), formant=1200))), 0.75


# --- People and dinosaurs ------------------------------------------------------------------------------
def clips_creatures():
    rng = random.Random(404)
    for k, (f, form) in enumerate([(135, 650), (165, 800), (120, 560)]):
        yield f"primitivesSounds_{k}", fade_edges(voice(f, 0.22 + 0.05 * k, 1.0, end_freq=f * 0.82, vibrato=(6, 0.03),
                                                        formant=form, attack=0.015, release=0.06)), 0.6
    for k, (f, d) in enumerate([(105, 0.7), (88, 0.8), (125, 0.6)]):
        roar = voice(f, d, 1.0, end_freq=f * 0.7, vibrato=(7, 0.05), formant=520 + 80 * k, rough=0.5, rng=rng,
                     attack=0.04, release=0.2)
        yield f"herbivoreAttackSound_{k}", roar, 0.8
    tail = mix(0.6, (0, swing(rng, 0.32, 400, 1400)), (0.28, tone(75, 0.3, 1.0, 0.001, 0.08, end_freq=50)),
               (0.28, burst(rng, 0.15, 600, 1.0, decay=0.04), 0.6))
    yield "herbovireTailAttackSound", tail, 0.75
    yield "herbovireDyingSound", voice(140, 1.5, 1.0, end_freq=55, vibrato=(4, 0.04), formant=480, rough=0.3, rng=rng,
                                       attack=0.05, release=0.6), 0.75
    yield "carnivore1DyingSound", voice(880, 0.8, 1.0, end_freq=300, vibrato=(18, 0.06), formant=1800, rough=0.2, rng=rng,
                                        attack=0.01, release=0.3), 0.7
    yield "carnivore2DyingSound", voice(300, 1.0, 1.0, end_freq=110, vibrato=(9, 0.05), formant=900, rough=0.6, rng=rng,
                                        attack=0.02, release=0.4), 0.75
    yield "carnivore3DyingSound", voice(160, 1.6, 1.0, end_freq=48, vibrato=(6, 0.05), formant=520, rough=0.8, rng=rng,
                                        attack=0.04, release=0.7), 0.8
    yield "mutantScreamSound", voice(620, 0.9, 1.0, end_freq=520, vibrato=(23, 0.09), formant=1600, rough=1.0, rng=rng,
                                     attack=0.02, release=0.25), 0.7
    for k in range(3):
        thump = mix(0.5, (0, tone(62 - 6 * k, 0.45, 1.0, 0.003, 0.1, end_freq=38)),
                    (0, shaped(lowpass(noise(0.3, rng), 250), env_ad(n_of(0.3), 0.003, 0.06)), 0.8))
        yield f"dinoFootstepSounds_{k}", thump, 0.8
    yield "dinoFootstepSmallSounds", mix(0.3, (0, tone(120, 0.25, 1.0, 0.002, 0.05, end_freq=80)),
                                         (0, burst(rng, 0.1, 600, 1.0, decay=0.02), 0.6)), 0.7
    # Snores: a breath in through the nose, a rumbling breath out.
    for name, f, d in [("dinoSleeping", 55, 1.8), ("dinoSleepingSmall", 110, 1.2)]:
        n = n_of(d)
        breath_in = [math.sin(math.pi * min(1.0, i / (0.45 * n))) ** 2 if i < 0.45 * n else 0.0 for i in range(n)]
        breath_out = [math.sin(math.pi * (i - 0.5 * n) / (0.5 * n)) ** 2 if i >= 0.5 * n else 0.0 for i in range(n)]
        air = bandpass(noise(d, rng), f * 14, 1.0)
        rumble = tone(f, d, 1.0, 0.01, None, tuple((h, 1 / h) for h in range(1, 8)), vibrato=(f / 4, 0.08))
        rumble = [r * (1 + 0.6 * math.sin(TAU * f * 0.45 * i / RATE)) for i, r in enumerate(rumble)]
        yield name, [0.5 * a * bi + r * bo for a, bi, r, bo in zip(air, breath_in, rumble, breath_out)], 0.5
    call = voice(260, 0.6, 1.0, end_freq=420, vibrato=(5, 0.03), formant=900, attack=0.05, release=0.2)
    yield "dinoDomesticatedSound", mix(1.3, (0, call), (0.55, marimba(note("E5"), 0.6), 0.5),
                                       (0.65, marimba(note("B5"), 0.6), 0.5)), 0.7
    for k in range(3):
        steps = [(0.02 + 0.2 * s, burst(rng, 0.12, 700 + 150 * k + 100 * s, 1.0, attack=0.004, decay=0.025)) for s in range(2)]
        yield f"moveSounds_{k}", mix(0.45, *steps), 0.6
    for k in range(2):
        brush = shaped(bandpass(noise(0.5, rng), lambda p: 2600 + 900 * math.sin(p * (11 + 4 * k)), 0.9),
                       [math.sin(math.pi * i / n_of(0.5)) * (0.6 + 0.4 * math.sin(TAU * 9 * i / RATE)) for i in range(n_of(0.5))])
        yield f"moveHighVegetationSounds_{k}", brush, 0.6


# --- Weather, day and night (loops) --------------------------------------------------------------------
def chirp(rng, f, seconds):
    """A bird call: a quick warble."""
    n = n_of(seconds)
    out, phase = [], 0.0
    wob = rng.uniform(18, 30)
    for i in range(n):
        p = i / n
        ff = f * (1 + 0.25 * math.sin(TAU * wob * i / RATE)) * (1 + 0.3 * p)
        phase += TAU * ff / RATE
        out.append(math.sin(phase) * math.sin(math.pi * p) ** 2)
    return out


def clips_ambient():
    rng = random.Random(505)
    loop, fade = 6.0, 0.6
    total = loop + fade
    wind = shaped(lowpass(noise(total, rng), 350), [0.7 + 0.3 * math.sin(TAU * i / n_of(total) * 2) for i in range(n_of(total))])
    birds = []
    for _ in range(9):
        t = rng.uniform(0.1, total - 0.5)
        f = rng.uniform(2200, 3800)
        for r in range(rng.randint(1, 3)):
            birds.append((t + 0.13 * r, chirp(rng, f, rng.uniform(0.07, 0.12)), 0.18))
    insects = shaped(bandpass(noise(total, rng), 6000, 8), [0.3 + 0.2 * math.sin(TAU * 0.7 * i / RATE) for i in range(n_of(total))])
    yield "ambientJurassicSound", seamless(mix(total, (0, wind, 1.0), (0, insects, 0.5), *birds), fade), 0.4
    # Night: crickets pulse, a frog now and then, a low wind.
    n = n_of(total)
    cricket = [math.sin(TAU * 4400 * i / RATE) * max(0.0, math.sin(TAU * 30 * i / RATE)) *
               (1.0 if (i // int(RATE * 0.42)) % 2 == 0 else 0.25) for i in range(n)]
    frogs = [(rng.uniform(0.2, total - 0.5), voice(rng.uniform(150, 190), 0.18, 0.5, vibrato=(40, 0.1), formant=500), 0.5)
             for _ in range(4)]
    yield "ambientJurassicNightSound", seamless(mix(total, (0, lowpass(noise(total, rng), 250), 0.6), (0, cricket, 0.12), *frogs),
                                                fade), 0.35
    # Rain: a hiss of falling water and drops on leaves.
    for name, heavy in [("rainSound", False), ("rainWithThunderstormSound", True)]:
        hiss = bandpass(noise(total, rng), 2400, 0.6)
        drops = [(rng.uniform(0, total - 0.05), burst(rng, 0.03, rng.uniform(1800, 5000), 4, decay=0.005), 0.5)
                 for _ in range(60 if heavy else 35)]
        parts = [(0, hiss, 1.0 if heavy else 0.7), *drops]
        if heavy:
            rumble = shaped(lowpass(noise(3.5, rng), 90), env_adsr(n_of(3.5), 1.2, 1.8))
            parts.append((1.2, rumble, 4.0))
        yield name, seamless(mix(total, *parts), fade), 0.45
    for k in range(2):
        crack = shaped(highpass(noise(0.25, rng), 1500), env_ad(n_of(0.25), 0.001, 0.05))
        rumble = shaped(lowpass(noise(2.6, rng), lambda p: 260 - 180 * p), env_ad(n_of(2.6), 0.05 + 0.2 * k, 0.8))
        yield f"thunderSounds_{k}", fade_edges(mix(2.8, (0, crack, 0.6 - 0.4 * k), (0.02, rumble, 3.0))), 0.8


# --- Jingles --------------------------------------------------------------------------------------------
def clips_jingles():
    rng = random.Random(606)
    horn = lambda nm, d: voice(note(nm), d, 1.0, vibrato=(5, 0.012), formant=800, attack=0.1, release=0.3)
    beats = [(0.0, drum(60, 0.6, rng)), (0.45, drum(60, 0.6, rng)), (0.7, drum(75, 0.5, rng)), (1.0, drum(55, 0.8, rng))]
    yield "introSound", mix(3.0, *beats, (1.0, horn("D4", 0.8)), (1.6, horn("A4", 1.3))), 0.75
    notes = [("A4", 0.0, 0.7), ("G4", 0.7, 0.7), ("E4", 1.4, 0.7), ("D4", 2.1, 1.4)]
    mel = [(t, voice(note(nm), d, 1.0, vibrato=(4.5, 0.01), formant=650, attack=0.06, release=0.4)) for nm, t, d in notes]
    yield "defeatSound", mix(3.8, *mel, (0, drum(50, 0.9, rng), 0.8), (2.1, drum(45, 1.2, rng), 0.8)), 0.7


# --- Music ---------------------------------------------------------------------------------------------
SCALES = {"minor_pent": [0, 3, 5, 7, 10], "major_pent": [0, 2, 4, 7, 9], "dorian": [0, 2, 3, 5, 7, 9, 10]}


def track(seed, root, scale, bpm, bars, drone_fifth=True):
    """A short piece: a drone on the root, a log-drum pattern and a marimba tune drawn from the
    scale, with a quiet flute answering every other phrase."""
    rng = random.Random(seed)
    beat = 60.0 / bpm
    length = bars * 4 * beat + 1.5
    steps = SCALES[scale]
    base = note(root)
    pitch = lambda degree, octave=0: base * 2 ** ((steps[degree % len(steps)] + 12 * (octave + degree // len(steps))) / 12)
    parts = []
    # The drone, swelling in and out.
    drone = tone(base / 2, length, 1.0, 2.0, None, tuple((h, 1 / h ** 1.5) for h in range(1, 6)), vibrato=(0.3, 0.002), release=2.5)
    parts.append((0, lowpass(drone, 500), 0.35))
    if drone_fifth:
        fifth = tone(base * 0.75, length, 1.0, 3.0, None, ((1, 1), (2, 0.3)), release=2.5)
        parts.append((0, fifth, 0.15))
    # Drums: a fixed pattern per track with small variations.
    pattern = [rng.random() < p for p in (1.0, 0.2, 0.5, 0.3, 0.9, 0.2, 0.6, 0.4)]
    for b in range(bars * 8):
        if pattern[b % 8] and not (b // 8 == bars - 1 and b % 8 > 4):
            low = b % 4 == 0
            parts.append((b * beat / 2, drum(55 if low else 90, 0.4, rng, 1.0 if low else 0.5), 0.5))
    # The tune: phrases of two bars, stepping through the scale, the last note longer.
    t, degree = beat * 2, 2
    for bar in range(0, bars - 1, 2):
        phrase_start = bar * 4 * beat + beat * 2 if bar == 0 else bar * 4 * beat
        t = phrase_start
        end = phrase_start + 8 * beat - beat
        while t < end:
            d = rng.choice([0.5, 0.5, 1.0, 1.0, 1.5]) * beat
            degree = max(0, min(9, degree + rng.choice([-2, -1, -1, 0, 1, 1, 2])))
            parts.append((t, marimba(pitch(degree, 1), 0.9), 0.45))
            t += d
        parts.append((t, marimba(pitch(0, 1), 1.4), 0.45))
        if (bar // 2) % 2 == 1:
            answer = tone(pitch(rng.choice([2, 4]), 1), beat * 3, 1.0, 0.15, None, ((1, 1), (2, 0.15), (3, 0.05)),
                          vibrato=(5, 0.01), release=0.8)
            parts.append((phrase_start + beat * 4, answer, 0.18))
    out = mix(length, *parts)
    # A breath of fade in and a long fade out so the track ends softly.
    n = len(out)
    fi, fo = n_of(0.5), n_of(2.0)
    return [v * min(1.0, i / fi, (n - 1 - i) / fo) for i, v in enumerate(out)]


def clips_music():
    yield "music_0", track(701, "D4", "minor_pent", 84, 5), 0.55
    yield "music_1", track(702, "G3", "major_pent", 96, 6), 0.55
    yield "music_2", track(703, "E4", "dorian", 72, 4), 0.55


# --- Output ---------------------------------------------------------------------------------------------
LOOPS = {"ambientJurassicSound", "ambientJurassicNightSound", "rainSound", "rainWithThunderstormSound"}


def write(name, samples, peak):
    if name not in LOOPS:  # a clip played once starts and ends at silence, without a click
        samples = fade_edges(samples, 0.0015, 0.01)
    samples = normalize(samples, peak)
    data = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767))) for s in samples)
    with wave.open(str(OUT / f"{name}.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data)
    return len(samples) / RATE


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    total = 0.0
    names = []
    for group in (clips_interface, clips_camp, clips_weapons, clips_creatures, clips_ambient, clips_jingles, clips_music):
        for name, samples, peak in group():
            total += write(name, samples, peak)
            names.append(name)
    print(f"{len(names)} clips, {total:.1f} s of sound")


if __name__ == "__main__":
    main()
