#!/usr/bin/env python3
"""Synthesises every sound and music track of the game into assets/sounds/ and assets/music/.

Standard library only for the synthesis; the Ogg Vorbis files are made with `oggenc`
(Debian package vorbis-tools). Rerun after changing a recipe:
    python3 tools/audio/make_sounds.py [ASSETS_DIR]

All output is mono at 22.05 kHz. Random details come from fixed seeds, so a rerun writes the
same sounds. The music tracks are loops: every note that rings past the end of a track is
folded back onto its start, so the end runs into the beginning without a seam, and the script
checks the seam after decoding.
"""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

SR = 22050
TAU = 2 * math.pi


# [SECTION] Building blocks

def silence(seconds):
    return [0.0] * int(seconds * SR)


def note_hz(name):
    """'A4' -> 440; 'C#3', 'Eb5' as usual."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semis += 1
        rest = rest[1:]
    elif rest[0] == "b":
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def envelope(n, attack, release_shape=4.0, hold=0.0):
    """Attack in seconds, then an exponential fall to silence at the end."""
    a = max(1, int(attack * SR))
    h = int(hold * SR)
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        elif i < a + h:
            out.append(1.0)
        else:
            t = (i - a - h) / max(1, n - a - h)
            out.append(math.exp(-release_shape * t) * (1 - t))
    return out


def tone(freq_at, seconds, shape="sine", phase=0.0):
    """freq_at: a number or a function of time (s) -> Hz."""
    n = int(seconds * SR)
    out = []
    f = freq_at if callable(freq_at) else (lambda t, c=freq_at: c)
    for i in range(n):
        phase += f(i / SR) / SR
        p = phase % 1.0
        if shape == "sine":
            out.append(math.sin(TAU * p))
        elif shape == "square":
            out.append(1.0 if p < 0.5 else -1.0)
        elif shape == "saw":
            out.append(2 * p - 1)
        elif shape == "tri":
            out.append(4 * abs(p - 0.5) - 1)
    return out


def noise(seconds, rng):
    return [rng.uniform(-1, 1) for _ in range(int(seconds * SR))]


def lowpass(x, cutoff_at):
    """One-pole low-pass; cutoff_at: Hz or a function of time."""
    c = cutoff_at if callable(cutoff_at) else (lambda t, v=cutoff_at: v)
    y, out = 0.0, []
    for i, v in enumerate(x):
        k = 1 - math.exp(-TAU * c(i / SR) / SR)
        y += k * (v - y)
        out.append(y)
    return out


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def gain(a, g):
    return [x * g for x in a]


def mix(*parts, offsets=None):
    offsets = offsets or [0.0] * len(parts)
    n = max(int(o * SR) + len(p) for p, o in zip(parts, offsets))
    out = [0.0] * n
    for p, o in zip(parts, offsets):
        s = int(o * SR)
        for i, v in enumerate(p):
            out[s + i] += v
    return out


def echo(x, delay, feedback, taps=4):
    d = int(delay * SR)
    out = x + [0.0] * (d * taps)
    for k in range(1, taps + 1):
        g = feedback ** k
        for i, v in enumerate(x):
            out[i + d * k] += v * g
    return out


def normalize(x, peak=0.89):
    m = max(1e-9, max(abs(v) for v in x))
    return [v * peak / m for v in x]


def fade_edges(x, seconds=0.004):
    """No click at the start or end of a one-shot sound."""
    n = min(len(x) // 2, int(seconds * SR))
    for i in range(n):
        x[i] *= i / n
        x[-1 - i] *= i / n
    return x


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in samples))


def read_wav(path):
    with wave.open(path, "rb") as w:
        data = w.readframes(w.getnframes())
    return [v / 32768 for v in struct.unpack("<%dh" % (len(data) // 2), data)]


# [SECTION] Instruments (one note each)

def bell(freq, seconds, bright=1.0):
    n = int(seconds * SR)
    env = envelope(n, 0.003, 5.0)
    parts = [(1.0, 1.0), (2.76, 0.45 * bright), (5.4, 0.22 * bright), (8.93, 0.1 * bright)]
    out = [0.0] * n
    for ratio, amp in parts:
        w = TAU * freq * ratio / SR
        decay = 1 + ratio * 0.8
        for i in range(n):
            out[i] += amp * math.sin(w * i) * math.exp(-decay * i / n * 3)
    return mul(out, env)


def pluck(freq, seconds, rng, damping=0.996):
    """Karplus-Strong string."""
    period = max(2, int(SR / freq))
    buf = [rng.uniform(-1, 1) for _ in range(period)]
    out = []
    for i in range(int(seconds * SR)):
        v = buf[i % period]
        nxt = buf[(i + 1) % period]
        buf[i % period] = damping * 0.5 * (v + nxt)
        out.append(v)
    return mul(out, envelope(len(out), 0.002, 1.5))


def pad(freq, seconds):
    n = int(seconds * SR)
    voices = [tone(freq * d, seconds, "saw") for d in (1.0, 1.006, 0.994)]
    raw = [sum(v[i] for v in voices) / 3 for i in range(n)]
    soft = lowpass(lowpass(raw, freq * 3), freq * 4)
    env = [min(1.0, i / (0.35 * SR)) * min(1.0, (n - i) / (0.45 * SR)) for i in range(n)]
    return mul(soft, env)


def bass(freq, seconds):
    body = mix(tone(freq, seconds, "sine"), gain(lowpass(tone(freq, seconds, "square"), freq * 2.5), 0.35))
    return mul(body, envelope(len(body), 0.006, 2.5, hold=seconds * 0.4))


def kick(seconds=0.35):
    body = tone(lambda t: 45 + 110 * math.exp(-t * 30), seconds)
    return mul(body, envelope(len(body), 0.002, 6))


def hat(rng, seconds=0.05):
    return mul(highpass(noise(seconds, rng), 5000), envelope(int(seconds * SR), 0.001, 8))


def snare(rng, seconds=0.18):
    n = noise(seconds, rng)
    body = mix(gain(lowpass(n, 3500), 0.8), gain(tone(190, seconds, "tri"), 0.4))
    return mul(body, envelope(len(body), 0.001, 7))


# [SECTION] Sound effects

def fx_click(rng):
    return mix(mul(tone(2200, 0.02), envelope(441, 0.0005, 9)), gain(mul(noise(0.006, rng), envelope(132, 0.0003, 6)), 0.4))


def fx_pointer_over(rng):
    return gain(mul(tone(3200, 0.012), envelope(264, 0.0005, 8)), 0.5)


def fx_ball_placed(rng):
    clack = mix(mul(tone(1850, 0.07), envelope(1543, 0.0005, 10)), gain(mul(tone(3100, 0.05), envelope(1102, 0.0005, 12)), 0.5))
    return mix(clack, gain(mul(lowpass(noise(0.015, rng), 4000), envelope(330, 0.0005, 8)), 0.6))


def fx_explosion(rng, low):
    burst = mul(lowpass(noise(0.28, rng), lambda t: 5000 * math.exp(-t * 9) + 300), envelope(int(0.28 * SR), 0.001, 5))
    pop = mul(tone(lambda t: low * (1 + 2.5 * math.exp(-t * 25)), 0.22), envelope(int(0.22 * SR), 0.001, 5))
    return mix(burst, gain(pop, 0.8))


def fx_blowed_by_dragon(rng):
    whoosh = mul(lowpass(noise(0.42, rng), lambda t: 600 + 4000 * math.sin(math.pi * min(1, t / 0.42))), envelope(int(0.42 * SR), 0.05, 3))
    thump = mul(tone(lambda t: 70 + 90 * math.exp(-t * 20), 0.3), envelope(int(0.3 * SR), 0.002, 5))
    return mix(whoosh, thump, offsets=[0, 0.08])


def fx_color_changed(rng):
    notes = [note_hz(n) for n in ("E6", "G#6", "B6", "E7")]
    blips = [mul(tone(lambda t, f=f: f * (1 + 0.01 * math.sin(TAU * 9 * t)), 0.14), envelope(int(0.14 * SR), 0.003, 4)) for f in notes]
    return echo(mix(*blips, offsets=[0, 0.05, 0.1, 0.15]), 0.07, 0.3, 2)


def fx_bonus_appeared(rng):
    chime = [bell(note_hz(n), 0.6, 0.8) for n in ("C6", "E6", "G6", "C7")]
    return mix(*chime, offsets=[0, 0.07, 0.14, 0.21])


def fx_bonus_picked_up(rng):
    up = mul(lowpass(tone(lambda t: 380 * 2 ** (t / 0.25 * 1.6), 0.28, "square"), 2500), envelope(int(0.28 * SR), 0.005, 2.5))
    return mix(gain(up, 0.6), bell(note_hz("G6"), 0.35), offsets=[0, 0.2])


def fx_slow_motion(rng):
    seconds = 1.3
    wobble = tone(lambda t: 520 * 2 ** (-1.3 * t / seconds), seconds, "tri")
    trem = [0.6 + 0.4 * math.sin(TAU * (7 - 5 * i / (seconds * SR)) * i / SR) for i in range(len(wobble))]
    return mul(mul(lowpass(wobble, 1800), trem), envelope(len(wobble), 0.02, 2.5))


def fx_bubble_pop(rng, top):
    pop = mul(tone(lambda t: top * math.exp(-t * 30) + 350, 0.06), envelope(int(0.06 * SR), 0.0008, 4))
    return mix(pop, gain(mul(noise(0.004, rng), envelope(88, 0.0003, 5)), 0.3))


def fx_chest_opened(rng):
    creak = mul(lowpass(tone(lambda t: 95 + 25 * math.sin(TAU * 6 * t) + 40 * t, 0.45, "saw"), 900), envelope(int(0.45 * SR), 0.05, 2))
    latch = mul(lowpass(noise(0.03, rng), 3000), envelope(661, 0.001, 6))
    chord = mix(*[bell(note_hz(n), 1.0, 0.7) for n in ("G5", "B5", "D6", "G6")], offsets=[0, 0.03, 0.06, 0.09])
    return mix(gain(creak, 0.5), latch, chord, offsets=[0, 0.42, 0.45])


def fx_coin_appear(rng):
    return mix(bell(2600, 0.3, 0.5), gain(bell(3900, 0.25, 0.3), 0.5), offsets=[0, 0.01])


def fx_coin_to_inventory(rng, first, second):
    return mix(bell(note_hz(first), 0.12, 0.6), bell(note_hz(second), 0.22, 0.6), offsets=[0, 0.06])


def fx_dragon_exploded(rng):
    seconds = 1.3
    rumble = mul(lowpass(noise(seconds, rng), lambda t: 2500 * math.exp(-t * 4) + 120), envelope(int(seconds * SR), 0.002, 4))
    boom = mul(tone(lambda t: 40 + 80 * math.exp(-t * 8), 0.9), envelope(int(0.9 * SR), 0.002, 4))
    debris = [gain(fx_bubble_pop(rng, rng.uniform(600, 1400)), 0.25) for _ in range(6)]
    return mix(rumble, boom, *debris, offsets=[0, 0] + [rng.uniform(0.1, 0.7) for _ in debris])


def fx_drip(rng):
    plink = mul(tone(lambda t: 700 + 1500 * min(1, t / 0.03), 0.1), envelope(int(0.1 * SR), 0.001, 6))
    return echo(plink, 0.09, 0.25, 2)


def fx_potion_hit(rng):
    return mix(*[gain(bell(f, 0.22, 0.3), a) for f, a in ((2250, 1), (3710, 0.6), (5130, 0.35))])


def fx_explosion_potion(rng):
    fizz = mul(highpass(noise(0.6, rng), 2500), envelope(int(0.6 * SR), 0.005, 3))
    pops = [fx_bubble_pop(rng, rng.uniform(700, 1800)) for _ in range(10)]
    return mix(gain(fizz, 0.35), gain(fx_explosion(rng, 160), 0.8), *[gain(p, 0.4) for p in pops],
               offsets=[0, 0] + [rng.uniform(0.02, 0.5) for _ in pops])


def fx_slime_drip(rng):
    seconds = 0.38
    goo = lowpass(noise(seconds, rng), lambda t: 500 + 400 * math.sin(TAU * 11 * t))
    drop = tone(lambda t: 300 * math.exp(-t * 4) + 110, seconds)
    return mul(mix(gain(goo, 1.5), gain(drop, 0.6)), envelope(int(seconds * SR), 0.01, 3))


def fx_laser(rng):
    seconds = 0.36
    zap = tone(lambda t: 300 + 2300 * math.exp(-t * 9) * (1 + 0.05 * math.sin(TAU * 40 * t)), seconds, "saw")
    return mul(lowpass(zap, 5000), envelope(int(seconds * SR), 0.002, 3))


def brass(freq, seconds):
    raw = tone(lambda t: freq * (1 + 0.004 * math.sin(TAU * 5.5 * t)), seconds, "saw")
    n = len(raw)
    opened = lowpass(raw, lambda t: 600 + 2600 * min(1, t / 0.08))
    env = [min(1.0, i / (0.02 * SR)) * (0.85 + 0.15 * math.exp(-i / (0.1 * SR))) * min(1.0, (n - i) / (0.08 * SR)) for i in range(n)]
    return mul(opened, env)


def fx_level_complete(rng):
    line = [("C5", 0.0, 0.16), ("E5", 0.16, 0.16), ("G5", 0.32, 0.16), ("C6", 0.48, 0.9)]
    chord = [("C4", 0.48, 1.1), ("G4", 0.48, 1.1), ("E5", 0.48, 1.1)]
    parts = [brass(note_hz(n), d) for n, _, d in line] + [gain(brass(note_hz(n), d), 0.5) for n, _, d in chord]
    sparkle = [gain(bell(note_hz(n), 0.8, 0.6), 0.35) for n in ("C7", "E7", "G7")]
    return echo(mix(*parts, *sparkle, offsets=[o for _, o, _ in line] + [o for _, o, _ in chord] + [0.5, 0.58, 0.66]), 0.11, 0.22, 3)


def fx_star_appear(rng):
    shimmer = [gain(bell(f, 0.35, 0.5), 0.5) for f in (1568, 2093, 2637)]
    return mix(bell(1318, 0.5, 0.9), *shimmer, offsets=[0, 0.03, 0.06, 0.09])


def fx_money_buy(rng):
    drawer = mul(lowpass(noise(0.05, rng), 2500), envelope(1102, 0.001, 5))
    ching = mix(bell(note_hz("E6"), 0.45, 0.8), bell(note_hz("B6"), 0.5, 0.8), offsets=[0, 0.09])
    return mix(drawer, ching, offsets=[0, 0.04])


def fx_money_not_enough(rng):
    buzz = [mul(lowpass(tone(note_hz(n), 0.17, "square"), 1200), envelope(int(0.17 * SR), 0.005, 1.5, hold=0.1)) for n in ("E3", "C3")]
    return mix(*buzz, offsets=[0, 0.2])


def fx_soul_added(rng):
    airy = mul(lowpass(noise(0.35, rng), 1500), envelope(int(0.35 * SR), 0.08, 3))
    glide = mul(tone(lambda t: 520 + 500 * min(1, t / 0.25), 0.35), envelope(int(0.35 * SR), 0.03, 3))
    return echo(mix(gain(airy, 0.3), glide), 0.08, 0.3, 3)


# [SECTION] Music

SCALES = {"major": [0, 2, 4, 5, 7, 9, 11], "minor": [0, 2, 3, 5, 7, 8, 10], "dorian": [0, 2, 3, 5, 7, 9, 10],
          "lydian": [0, 2, 4, 6, 7, 9, 11]}


class Track:
    """Notes placed on a loop of fixed length; what rings past the end folds back to the start."""

    def __init__(self, bpm, bars, beats_per_bar=4):
        self.beat = 60.0 / bpm
        self.bar = self.beat * beats_per_bar
        self.n = int(round(self.bar * bars * SR))
        self.out = [0.0] * self.n
        self.cache = {}

    def seconds(self):
        return self.n / SR

    def add(self, at_seconds, key, make, level):
        if key not in self.cache:
            self.cache[key] = make()
        sound = self.cache[key]
        start = int(round(at_seconds * SR)) % self.n
        out, n = self.out, self.n
        first = min(len(sound), n - start)
        for i in range(first):
            out[start + i] += sound[i] * level
        for i in range(first, len(sound)):
            out[(start + i) % n] += sound[i] * level


def degree_hz(root, scale, degree, octave=0):
    steps = SCALES[scale]
    o, d = divmod(degree, len(steps))
    return root * 2 ** ((steps[d] + 12 * (o + octave)) / 12)


def compose(seed, bpm, bars, root, scale, progression, lead, rhythm, drums, pad_level=0.22, danger=False):
    rng = random.Random(seed)
    t = Track(bpm, bars)
    steps_per_bar = 8
    step = t.bar / steps_per_bar
    # A phrase of four bars, varied: A A' B A.
    phrase = []
    pos = 4
    for _ in range(4 * steps_per_bar):
        pos = max(0, min(11, pos + rng.choice([-2, -1, -1, 0, 1, 1, 2])))
        phrase.append(pos)
    for b in range(bars):
        chord = progression[b % len(progression)]
        bar_t = b * t.bar
        # Pad: the chord's three notes, a bar long.
        for k, deg in enumerate((chord, chord + 2, chord + 4)):
            f = degree_hz(root, scale, deg, -1)
            t.add(bar_t, ("pad", round(f, 2)), lambda f=f: pad(f, t.bar * 1.05), pad_level)
        # Bass on the beats the rhythm names.
        fb = degree_hz(root, scale, chord, -2)
        for s in rhythm:
            t.add(bar_t + s * step, ("bass", round(fb, 2)), lambda f=fb: bass(f, step * 1.8), 0.5)
        # Lead: the phrase, with the third bar of every four moved up, and rests.
        section = (b // 4) % 4
        for s in range(steps_per_bar):
            if danger:
                break
            idx = (b % 4) * steps_per_bar + s
            if rng.random() < (0.45 if s % 2 else 0.2):
                continue
            deg = phrase[idx] + (2 if section == 2 else 0) + (1 if section == 1 and s == 7 else 0)
            f = degree_hz(root, scale, deg, 1)
            dur = step * (3 if s % 4 == 0 else 2)
            kind, level = lead
            if kind == "bell":
                t.add(bar_t + s * step, ("bell", round(f, 2), round(dur, 3)), lambda f=f, d=dur: bell(f, d * 2.2, 0.7), level)
            else:
                t.add(bar_t + s * step, ("pluck", round(f, 2)), lambda f=f: pluck(f, 1.2, random.Random(int(f))), level)
        # Drums.
        for s in range(steps_per_bar):
            if "kick" in drums and s in drums["kick"]:
                t.add(bar_t + s * step, ("kick",), kick, drums.get("kick_level", 0.55))
            if "snare" in drums and s in drums["snare"]:
                t.add(bar_t + s * step, ("snare",), lambda: snare(random.Random(7)), 0.3)
            if "hat" in drums and s in drums["hat"]:
                t.add(bar_t + s * step, ("hat",), lambda: hat(random.Random(3)), 0.18)
        if danger:
            # A tense high tremolo over the bass pulse.
            f = degree_hz(root, scale, chord + 4, 2)
            t.add(bar_t, ("trem", round(f, 2)), lambda f=f: tremolo(f, t.bar), 0.12)
    return normalize(t.out, 0.8), t.seconds()


def tremolo(freq, seconds):
    body = lowpass(tone(freq, seconds, "saw"), freq * 2)
    n = len(body)
    trem = [0.55 + 0.45 * math.sin(TAU * 12 * i / SR) for i in range(n)]
    env = [min(1.0, i / (0.05 * SR)) * min(1.0, (n - i) / (0.05 * SR)) for i in range(n)]
    return mul(mul(body, trem), env)


MUSIC = {
    # name: (seed, bpm, bars, root, scale, progression, lead, bass steps, drums)
    "chapter_1.ogg": (11, 92, 24, note_hz("D4"), "major", [0, 4, 5, 3], ("bell", 0.32), [0, 4],
                      {"hat": [2, 6], "kick": [0], "kick_level": 0.35}),
    "chapter_2.ogg": (22, 100, 26, note_hz("A3"), "minor", [0, 0, 5, 4], ("pluck", 0.5), [0, 3, 6],
                      {"kick": [0, 4], "snare": [4], "hat": [2, 6]}),
    "chapter_3.ogg": (33, 80, 21, note_hz("E4"), "dorian", [0, 3, 6, 4], ("bell", 0.36), [0],
                      {"hat": [4]}),
    "chapter_4.ogg": (44, 96, 26, note_hz("F4"), "lydian", [0, 1, 4, 3], ("pluck", 0.45), [0, 5],
                      {"kick": [0], "hat": [1, 3, 5, 7], "kick_level": 0.4}),
}
DANGER = (55, 120, 8, note_hz("C4"), "minor", [0, 0, 5, 6], ("bell", 0.0), [0, 1, 2, 3, 4, 5, 6, 7],
          {"kick": [0, 1, 4, 5], "kick_level": 0.6})


SOUNDS = {
    "ui_click.ogg": fx_click,
    "ui_pointer_over.ogg": fx_pointer_over,
    "ball_placed.ogg": fx_ball_placed,
    "explosion_1.ogg": lambda rng: fx_explosion(rng, 170),
    "explosion_2.ogg": lambda rng: fx_explosion(rng, 210),
    "ball_blowed_by_dragon.ogg": fx_blowed_by_dragon,
    "ball_color_changed.ogg": fx_color_changed,
    "bonus_appeared.ogg": fx_bonus_appeared,
    "bonus_picked_up.ogg": fx_bonus_picked_up,
    "bonus_slow_motion.ogg": fx_slow_motion,
    "bubble_pop_1.ogg": lambda rng: fx_bubble_pop(rng, 1500),
    "bubble_pop_2.ogg": lambda rng: fx_bubble_pop(rng, 1900),
    "chest_opened.ogg": fx_chest_opened,
    "coin_appear.ogg": fx_coin_appear,
    "coin_to_inventory_1.ogg": lambda rng: fx_coin_to_inventory(rng, "B5", "E6"),
    "coin_to_inventory_2.ogg": lambda rng: fx_coin_to_inventory(rng, "C#6", "F#6"),
    "dragon_exploded.ogg": fx_dragon_exploded,
    "drip_water.ogg": fx_drip,
    "potion_hit.ogg": fx_potion_hit,
    "explosion_potion.ogg": fx_explosion_potion,
    "slime_drip.ogg": fx_slime_drip,
    "laser_bonus_shooted.ogg": fx_laser,
    "level_complited.ogg": fx_level_complete,
    "star_appear.ogg": fx_star_appear,
    "money_buy_something.ogg": fx_money_buy,
    "money_not_enough.ogg": fx_money_not_enough,
    "soul_added.ogg": fx_soul_added,
}


# [SECTION] Output

def encode(wav, ogg, quality):
    subprocess.run(["oggenc", "--quiet", "-q", str(quality), "-o", ogg, wav], check=True)


def check_loop(ogg, work):
    """The decoded loop's seam jumps no more than its ordinary sample-to-sample steps."""
    wav = os.path.join(work, "decoded.wav")
    subprocess.run(["oggdec", "--quiet", "-o", wav, ogg], check=True)
    x = read_wav(wav)
    steps = sorted(abs(x[i + 1] - x[i]) for i in range(0, len(x) - 1, 7))
    typical = steps[int(len(steps) * 0.99)]
    seam = abs(x[0] - x[-1])
    if seam > typical:
        sys.exit("%s: the loop's seam jumps %.4f, more than 99%% of its steps (%.4f)" % (ogg, seam, typical))
    return len(x) / SR


def main():
    if not shutil.which("oggenc") or not shutil.which("oggdec"):
        sys.exit("needs oggenc and oggdec: apt-get install vorbis-tools")
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    sounds_dir, music_dir = os.path.join(assets, "sounds"), os.path.join(assets, "music")
    with tempfile.TemporaryDirectory() as work:
        for seed, (name, make) in enumerate(sorted(SOUNDS.items()), start=100):
            wav = os.path.join(work, name + ".wav")
            write_wav(wav, fade_edges(normalize(make(random.Random(seed)))))
            encode(wav, os.path.join(sounds_dir, name), 3)
            print("wrote", name)
        danger, _ = compose(*DANGER, pad_level=0.18, danger=True)
        wav = os.path.join(work, "danger.wav")
        write_wav(wav, danger)
        out = os.path.join(sounds_dir, "music_dangerous.ogg")
        encode(wav, out, 1)
        print("wrote music_dangerous.ogg, %.1f s loop" % check_loop(out, work))
        for name, recipe in sorted(MUSIC.items()):
            samples, _ = compose(*recipe)
            wav = os.path.join(work, name + ".wav")
            write_wav(wav, samples)
            out = os.path.join(music_dir, name)
            encode(wav, out, 0)
            print("wrote %s, %.1f s loop" % (name, check_loop(out, work)))


if __name__ == "__main__":
    main()
