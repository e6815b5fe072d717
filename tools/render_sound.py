#!/usr/bin/env python3
"""Renders one sound recipe to OUTPUT_FOLDER/<stem>.ogg and <stem>.caf, the same bytes every time.

A recipe holds one statement a line. An indented line continues the statement above it, and a line
that starts with # is a comment. Times are in seconds, gains in dB.

    # A bubble, then two notes.
    length 0.6
    tone for=0.08 pitch=300,900
    play marimba at=0.1 gain=-3 notes="c g2"

Settings of the whole sound:

    length T      fade out to end no later than T
    loop T        repeat seamlessly every T: what rings past the end is heard over the start
    level DB      louder or softer than the game's common loudness
    room N        reverberation, from 0 (dry) to 100 (a cave); default 15

Layers, which are brought to equal loudness and then mixed:

    play INSTRUMENT notes="ABC" [tempo=240] [octave=0]
        A score in ABC notation on a sampled instrument of INSTRUMENTS or DRUMS (a drum's note is
        c). C is middle C, the unit is an eighth, tempo counts quarters, and bars must be in 4/4.
    tone pitch=CURVE [partials=1]
        Sine waves: partials=1,2:0.5,3.9:0.1 lists multiples of the pitch with their strengths.
    voice pitch=CURVE mouth=CURVE [size=1] [breath=0.05]
        A cartoon voice. The mouth moves through the letters of MOUTHS; size 1 is a child and 1.4
        a grown-up; the breath curve runs from 0 (sung) to 1 (whispered).
    noise pitch=CURVE [q=1]
        Noise in a band around the pitch, the narrower the higher q is.
    say text="WORDS" [speed=150] [pitch=70]
        Speech, in words a minute, at a pitch from 0 to 99.

A CURVE lists values spread evenly over the layer (300,900,600), or pinned to a fraction of it
(300,900@0.2,600). A pitch is in Hz or a note such as C5 or F#4.

Options of tone, voice and noise:

    for=T               duration; left out in a loop, the layer goes on all the way round
    shape=S             volume: pluck, hold, swell or a CURVE; a tone plucks, the others hold
    vibrato=HZ,SEMITONES    tremolo=HZ,DEPTH

Options of every layer:

    at=T,...            when it sounds, once for each time; default 0
    gain=DB,...         shift=SEMITONES,...     one for each time, the list repeating if short
    scatter=N           sound N times, spread unevenly from the first `at` to the last
    fx="EFFECTS"        a chain of SoX effects
    pan=P               from -1 (left) to 1 (right); a recipe that pans is rendered in stereo
"""

import argparse
import math
import random
import re
import shlex
import subprocess
import sys
import tempfile
from array import array
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field
from itertools import accumulate, cycle, repeat
from operator import mul
from pathlib import Path

RATE = 44100
SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")

LOUDNESS = -18  # dBFS, over the loudest WINDOW of a sound
WINDOW = 0.15
CEILING = -1.5  # dBFS, also after Vorbis coding
LAYER_LOUDNESS = -36  # dBFS; leaves room, since SoX clips between its effects
CROSS_FADE = 0.3
LONG_LOOP = 30  # seconds

# General MIDI programs and drum keys.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "musicbox": 10, "vibraphone": 11, "marimba": 12,
    "xylophone": 13, "guitar": 24, "bass": 32, "pizzicato": 45, "harp": 46, "strings": 49,
    "trumpet": 56, "bassoon": 70, "clarinet": 71, "flute": 73, "kalimba": 108,
    "steeldrum": 114, "woodblock": 115, "applause": 126,
}
DRUMS = {"rim": 37, "shaker": 70, "triangle": 81}

# A child's first three formants in Hz, and how loud the mouth is in that position.
MOUTHS = {
    "a": (1030, 1500, 3200, 1), "e": (680, 2450, 3400, 0.9), "i": (400, 3000, 3700, 0.7),
    "o": (640, 1060, 3200, 1), "u": (430, 980, 3100, 0.75), "r": (560, 1600, 2000, 0.7),
    "l": (420, 1500, 3500, 0.5), "w": (350, 750, 3000, 0.4), "n": (290, 1900, 3200, 0.35),
    "m": (280, 1150, 2800, 0.3), "b": (250, 850, 2600, 0.03), "d": (280, 2200, 3400, 0.03),
}
SHAPES = {
    "pluck": "0,1@0.02,0.55@0.15,0.25@0.33,0.08@0.6,0",
    "hold": "0,1@0.08,0.85@0.75,0",
    "swell": "0,0.35,0.85,1,0.85,0.35,0",
}


class SoundError(Exception):
    """A faulty recipe, or a tool that failed."""


# Recipes

@dataclass
class Recipe:
    length: float = 0
    loop: float = 0
    level: float = 0
    room: float = 15
    layers: list = field(default_factory=list)  # (kind, options)


def read_recipe(path):
    recipe = Recipe()
    text = re.sub(r"(?m)^\s*#.*$", "", path.read_text(encoding="utf-8"))
    for statement in filter(str.strip, re.split(r"\n(?=\S)", text)):
        kind, *words = shlex.split(statement)
        if kind in ("length", "loop", "level", "room") and len(words) == 1:
            setattr(recipe, kind, float(words[0]))
        elif kind in SOURCES:
            pairs = (word.split("=", 1) if "=" in word else ("instrument", word) for word in words)
            recipe.layers.append((kind, dict(pairs)))
        else:
            raise SoundError(f"not understood: {statement.strip()}")
    if not recipe.layers:
        raise SoundError("no layers")
    return recipe


def numbers(text):
    return [float(word) for word in text.split(",")]


def octaves(pitch):
    """The base-2 logarithm of a pitch, in which glides are even to the ear."""
    note = re.fullmatch(r"([A-G])(#?)(\d)", pitch)
    if not note:
        return math.log2(float(pitch))
    semitone = "C D EF G A B".index(note[1]) + len(note[2])
    return math.log2(440) + int(note[3]) - 4 + (semitone - 9) / 12


def curve(text, count, value=float):
    """`count` values along a CURVE."""
    points = [word.partition("@") for word in text.split(",")]
    if len(points) == 1:
        points *= 2
    pins = {0: 0, len(points) - 1: 1}
    pins.update((index, float(point[2])) for index, point in enumerate(points) if point[2])
    pinned = sorted(pins)
    places = [pins[a] + (pins[b] - pins[a]) * (index - a) / (b - a)
              for a, b in zip(pinned, pinned[1:]) for index in range(a, b)] + [1]
    if places[0] != 0 or places != sorted(places):
        raise SoundError(f"curve out of order: {text}")
    ends = [round(place * count) for place in places]
    values = [value(point[0]) for point in points]
    return [a + (b - a) * step / (end - start)
            for a, b, start, end in zip(values, values[1:], ends, ends[1:])
            for step in range(end - start)]


# Samples

def run(*command, feed=b""):
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if result.returncode != 0:
        message = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise SoundError(f"{command[0]} failed: {message}")
    return result.stdout


def raw(channels=1):
    """The SoX arguments for samples in a pipe."""
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def sox(*arguments, samples=()):
    return array("f", run("sox", "-R", "-D", *arguments, feed=array("f", samples).tobytes()))


def frames(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return max(max(samples, default=0), -min(samples, default=0))


def scaled(samples, factor):
    return array("f", [sample * factor for sample in samples])


def loudness(samples):
    """The RMS of the loudest WINDOW, weighted like an ear in front of a small loudspeaker."""
    heard = sox(*raw(), *raw(), "highpass", 120, "treble", 4, 1700, samples=samples)
    size = frames(WINDOW / 5)
    blocks = (heard[start:start + size] for start in range(0, len(heard), size))
    energy = [sum(map(mul, block, block)) for block in blocks]
    loudest = max((sum(energy[start:start + 5]) for start in range(len(energy))), default=0)
    if loudest < 1e-6:
        raise SoundError("silent")
    return math.sqrt(loudest / frames(WINDOW))


def add(track, samples, start=0, factor=1):
    end = start + len(samples)
    track.extend([0] * (end - len(track)))
    track[start:end] = array("f", [a + b * factor for a, b in zip(track[start:end], samples)])


def fade(samples, rise, fall):
    """Fades both ends in place, at constant power where two such fades overlap."""
    for index in range(min(rise, len(samples))):
        samples[index] *= math.sin(math.pi / 2 * index / rise)
    for index in range(min(fall, len(samples))):
        samples[-1 - index] *= math.sin(math.pi / 2 * index / fall)


def shifted(samples, semitones):
    if not semitones:
        return samples
    return sox(*raw(), *raw(), "speed", f"{semitones * 100}c", samples=samples)


# Sources. Each takes the options that it knows out of the layer's.

def wobble(text, count):
    rate, depth = numbers(text)
    return (depth * math.sin(math.tau * rate * index / RATE) for index in range(count))


def pitches(options, count):
    glide = curve(options.pop("pitch"), count, octaves)
    vibrato = wobble(options.pop("vibrato", "0,0"), count)
    return [2 ** (octave + semitones / 12) for octave, semitones in zip(glide, vibrato)]


def shaped(samples, options, default):
    shape = options.pop("shape", default)
    volumes = curve(SHAPES.get(shape, shape), len(samples))
    tremolo = wobble(options.pop("tremolo", "0,0"), len(samples))
    return [sample * volume * (1 + dip) for sample, volume, dip in zip(samples, volumes, tremolo)]


def phases(hertz):
    return list(accumulate(math.tau * pitch / RATE for pitch in hertz))


def band_noise(centres, q, dice):
    """Noise of steady power through a moving state-variable filter."""
    samples, band, low = [], 0, 0
    for centre in centres:
        g = math.tan(math.pi * centre / RATE)
        out = (band + g * (dice.random() - 0.5 - low)) / (1 + g * (g + 1 / q))
        band, low = 2 * out - band, low + 2 * g * out
        samples.append(out / math.sqrt(g * q))
    return samples


def tone(options, dice):
    angles = phases(pitches(options, frames(float(options.pop("for")))))
    samples = array("f")
    for partial in options.pop("partials", "1").split(","):
        multiple, strength = map(float, (partial + ":1").split(":")[:2])
        add(samples, [math.sin(angle * multiple) for angle in angles], factor=strength)
    return shaped(samples, options, "pluck")


def noise(options, dice):
    centres = pitches(options, frames(float(options.pop("for"))))
    hiss = scaled(band_noise(centres, float(options.pop("q", 1)), dice), 0.1)
    softened = sox(*raw(), *raw(), "lowpass", min(2.5 * max(centres), 10000), samples=hiss)
    return shaped(softened, options, "hold")


def harmonics(pitch, formants):
    """The strengths of a voice's harmonics, together of unit power."""
    strengths = []
    for number in range(1, int(6000 / pitch) + 1):
        hertz = number * pitch
        # The source falls off; the formants above the third, left out, would lift the top.
        strength = number ** -0.8 * (1 + (hertz / 1700) ** 2) * (1 - (hertz / 6000) ** 4)
        for formant in formants:
            strength /= math.hypot(1 - (hertz / formant) ** 2,
                                   hertz * (130 + formant / 14) / formant ** 2)
        strengths.append(strength)
    power = math.hypot(*strengths)
    return [strength / power for strength in strengths]


def voice(options, dice):
    count, step = frames(float(options.pop("for"))), 16
    # A living voice never holds its pitch exactly.
    drift = curve(",".join(str(dice.gauss(1, 0.006)) for _ in range(2 + count // 900)), count)
    hertz = list(map(mul, pitches(options, count), drift))
    angles = phases(hertz)
    mouth, size = options.pop("mouth"), float(options.pop("size", 1))
    *formants, openness = (curve(mouth, count, lambda letter: MOUTHS[letter][column])
                           for column in range(4))
    formants = [[centre / size for centre in formant] for formant in formants]
    sung = []
    for start in range(0, count, step):
        strengths = harmonics(hertz[start], [formant[start] for formant in formants])
        sung += [sum(strength * math.sin(angle * number)
                     for number, strength in enumerate(strengths, 1))
                 for angle in angles[start:start + step]]
    whispered = map(sum, zip(*(band_noise(formant, 7, dice) for formant in formants)))
    breaths = curve(options.pop("breath", "0.05"), count)
    samples = [(song * (1 - breath) + whisper * breath * 0.4) * volume
               for song, whisper, breath, volume in zip(sung, whispered, breaths, openness)]
    return shaped(samples, options, "hold")


def play(options, dice):
    name = options.pop("instrument")
    if name in DRUMS:
        setup = ["channel 10", "program 0", f"drummap c {DRUMS[name]}"]
    else:
        setup = [f"program {INSTRUMENTS[name]}", f"transpose {12 * int(options.pop('octave', 0))}"]
    lines = ["X:1", "M:4/4", "L:1/8", f"Q:1/4={options.pop('tempo', 240)}", "K:C",
             *(f"%%MIDI {line}" for line in [*setup, "beat 96 88 78 2", "chordattack 8"]),
             *filter(str.strip, options.pop("notes").splitlines()), ""]
    if not SOUNDFONT.is_file():
        raise SoundError(f"{SOUNDFONT} is not installed")
    with tempfile.TemporaryDirectory() as folder:
        score, midi, wave, script = (Path(folder, file) for file in ("abc", "mid", "wav", "load"))
        score.write_text("\n".join(lines))
        complaints = re.findall(r"(?:Error|Warning).*", run("abc2midi", score, "-o", midi).decode())
        if complaints:
            raise SoundError(f"{name}: {complaints[0]}")
        # Loading without a reset unpacks only the samples of the instrument that plays.
        script.write_text(f"load {SOUNDFONT} 0\n")
        run("fluidsynth", "-niq", "-R0", "-C0", "-g1", "-r", RATE, "-Twav", "-Ofloat", "-F", wave,
            "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=",
            "-o", "player.reset-synth=0", "-f", script, midi)
        return sox("-t", "wav", wave, *raw())


def say(options, dice):
    wave = run("espeak-ng", "-v", "en-us+f4", "-s", options.pop("speed", 150),
               "-p", options.pop("pitch", 70), "--stdout", feed=options.pop("text").encode())
    return array("f", run("sox", "-R", "-t", "wav", "-", *raw(), "gain", -6, feed=wave))


SOURCES = {"play": play, "tone": tone, "voice": voice, "noise": noise, "say": say}


# Mixing and mastering

def render_layer(kind, options, loop, dice):
    """The samples of one sounding of a layer, at LAYER_LOUDNESS."""
    endless = loop and kind in ("tone", "voice", "noise") and "for" not in options
    if endless:
        options = {"for": loop + CROSS_FADE, "shape": "1", **options}
    effects = options.pop("fx", "").split()
    samples = SOURCES[kind](options, dice)
    if options:
        raise SoundError(f"{kind} has no option {', '.join(options)}")
    samples = scaled(samples, 0.1 / (peak(samples) or math.inf))
    if effects:
        samples = sox(*raw(), *raw(), *effects, samples=samples)
    edge = frames(CROSS_FADE if endless else 0.001)
    fade(samples, edge, edge)
    return scaled(samples, amplitude(LAYER_LOUDNESS) / loudness(samples))


def soundings(layer, loop):
    """Each time that a layer sounds: its samples, their start and their gain in either channel."""
    kind, written = layer
    dice, options = random.Random(repr(written)), dict(written)
    times, gains, shifts = (numbers(options.pop(key, "0")) for key in ("at", "gain", "shift"))
    if "scatter" in options:
        count = int(options.pop("scatter"))
        slot = (times[-1] - times[0]) / count
        times = [times[0] + slot * (index + dice.random()) for index in range(count)]
    angle = (float(options.pop("pan", 0)) + 1) * math.pi / 4
    samples = render_layer(kind, options, loop, dice)
    versions = [shifted(samples, shift) for shift in shifts]
    return [(version, frames(time), [amplitude(gain) * share for share in (math.cos(angle), math.sin(angle))])
            for time, version, gain in zip(times, cycle(versions), cycle(gains))]


def mix(recipe):
    """The recipe's channels, dry."""
    stereo = any("pan" in options for _, options in recipe.layers)
    channels = [array("f") for _ in range(2 if stereo else 1)]
    # On one core the music alone would take longer than all other sounds on the rest.
    with ProcessPoolExecutor(None if recipe.loop > LONG_LOOP else 1) as pool:
        for layer in pool.map(soundings, recipe.layers, repeat(recipe.loop)):
            for samples, start, gains in layer:
                for channel, gain in zip(channels, gains):
                    add(channel, samples, start, gain)
    return channels


def interleave(channels):
    samples = array("f", [0]) * (len(channels) * len(channels[0]))
    for index, channel in enumerate(channels):
        samples[index::len(channels)] = channel
    return samples


def reverberate(channels, room):
    count = len(channels)
    wet = ["reverb", room, 60, 30 + 0.7 * room, 100 * (count - 1), 8, -6] if room else []
    samples = sox(*raw(count), *raw(count), "pad", 0, 2, "highpass", 45, *wet,
                  samples=interleave(channels))
    return [samples[index::count] for index in range(count)]


def close_loop(channels, size):
    """Folds the channels into rings, opened at a calm point shortly before the first beat."""
    rings = [array("f", [0]) * size for _ in channels]
    for ring, channel in zip(rings, channels):
        for start in range(0, len(channel), size):
            add(ring, channel[start:start + size])
    side = frames(0.02)

    def height(cut):
        return max(peak(ring[cut - 2:cut + 2]) for ring in rings)

    def step(cut):
        before, after = (math.hypot(*rings[0][start:start + side]) for start in (cut - side, cut))
        return abs(before - after) / (before + after or 1)

    cut = min(sorted(range(size - frames(0.12), size - side), key=height)[:40], key=step)
    return [ring[cut:] + ring[:cut] for ring in rings]


def trim(channels, length):
    """Cuts off the silence at both ends and whatever exceeds `length`, leaving no click."""
    floor = max(map(peak, channels)) * amplitude(-48)
    audible = [index for index, frame in enumerate(zip(*channels)) if peak(frame) > floor]
    start, end, fall = audible[0], audible[-1], frames(0.015)
    if length and end > start + frames(length):
        end, fall = start + frames(length), frames(min(length / 4, 0.4))
    channels = [channel[start:end] for channel in channels]
    for channel in channels:
        fade(channel, frames(0.002), fall)
    # Vorbis smears an attack backwards; this keeps that off the first sample.
    return [array("f", [0]) * frames(0.004) + channel for channel in channels]


def write(channels, level, ogg, caf):
    samples, source = interleave(channels), raw(len(channels))
    gain = min(amplitude(LOUDNESS + level) / max(map(loudness, channels)),
               amplitude(CEILING) / peak(samples))
    while True:
        sox(*source, "-C", 5, "--comment", "", ogg, "vol", gain, samples=samples)
        excess = peak(sox(ogg, *source)) / amplitude(CEILING)
        if excess <= 1:
            break
        gain *= 0.98 / excess
    sox(*source, "-e", "signed", "-b", 16, caf, "vol", gain, samples=samples)


def render(path, folder):
    recipe = read_recipe(path)
    channels = reverberate(mix(recipe), recipe.room)
    if recipe.loop:
        channels = close_loop(channels, frames(recipe.loop))
    else:
        channels = trim(channels, recipe.length)
    folder.mkdir(parents=True, exist_ok=True)
    write(channels, recipe.level, folder / f"{path.stem}.ogg", folder / f"{path.stem}.caf")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("recipe", type=Path)
    parser.add_argument("output_folder", type=Path)
    arguments = parser.parse_args()
    try:
        render(arguments.recipe, arguments.output_folder.absolute())
    except KeyError as error:
        sys.exit(f"{arguments.recipe}: missing or unknown: {error}")
    except (SoundError, OSError, ValueError) as error:
        sys.exit(f"{arguments.recipe}: {error}")


if __name__ == "__main__":
    main()
