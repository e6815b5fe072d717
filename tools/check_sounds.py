#!/usr/bin/env python3
"""Checks the rendered sounds of all recipes, in both file types.

Prints a line for each file that is missing, unreadable, silent, clipped, a duplicate of another,
clicks at an end or is a loop with a seam, and then exits with status 1.
"""

import argparse
import math
import sys
from array import array
from itertools import combinations
from operator import mul
from pathlib import Path

from render_sound import SoundError, amplitude, frames, peak, raw, read_recipe, run, sox

TYPES = (".ogg", ".caf")
SILENT = amplitude(-40)
CLIPPED = amplitude(-1)
FLAT_TOP = 6  # samples in a row at the peak
CLICK = amplitude(-40)
EDGE = 16  # samples at each end that must stay under CLICK
SAME = 0.98  # correlation


def decode(path):
    count = int(run("sox", "--info", "-c", path))
    samples = sox(path, *raw(count))
    return [samples[index::count] for index in range(count)]


def rms(samples):
    return math.sqrt(sum(map(mul, samples, samples)) / len(samples))


def has_flat_top(samples):
    """Whether the sound was clipped and turned down afterwards."""
    data = samples.tobytes()
    tops = (top for top in (max(samples), min(samples)) if abs(top) > SILENT)
    return any(array("f", [top] * FLAT_TOP).tobytes() in data for top in tops)


def seam(samples):
    """What is heard where the end of a loop meets its start, if anything."""
    size = frames(0.02)
    before, after = samples[-size:], samples[:size]
    joined = before + after
    bends = [abs(a - 2 * b + c) for a, b, c in zip(joined, joined[1:], joined[2:])]
    if max(bends[size - 2:size]) > 2 * max(bends[:size - 2] + bends[size:]) + CLICK / 2:
        return "a click"
    quieter, louder = sorted((rms(before), rms(after)))
    if quieter < rms(samples) * amplitude(-30):
        return "a gap"
    if quieter < louder * amplitude(-9):
        return "a jump in loudness"
    return None


def faults(channels, loops):
    top = max(map(peak, channels))
    if top < SILENT or len(channels[0]) < frames(0.02):
        yield "silent"
        return
    if top > CLIPPED or any(map(has_flat_top, channels)):
        yield f"clipped (peak {20 * math.log10(top):.1f} dBFS)"
    # A loop's first sample lies in mid-wave, so it gets more leeway.
    head, limit = (1, 3 * CLICK) if loops else (EDGE, CLICK)
    if any(peak(channel[:head]) > limit for channel in channels):
        yield "clicks at its start"
    if loops:
        for heard in sorted({seam(channel) for channel in channels} - {None}):
            yield f"loop has a seam: {heard}"
    elif any(peak(channel[-EDGE:]) > CLICK for channel in channels):
        yield "clicks at its end"


def duplicates(sounds):
    """Pairs of files with the same length and waveform, at whatever volume."""
    for (first, a), (second, b) in combinations(sounds.items(), 2):
        if abs(len(a) - len(b)) <= frames(0.01):
            if abs(sum(map(mul, a, b))) > SAME * rms(a) * rms(b) * len(a):
                yield f"{second}: duplicate of {first}"


def check(folder, recipes, suffix):
    sounds = {}
    for recipe in recipes:
        path = folder / (recipe.stem + suffix)
        if not path.is_file():
            yield f"{path.name}: missing"
            continue
        try:
            channels = decode(path)
        except SoundError as error:
            yield f"{path.name}: unreadable ({str(error).splitlines()[0]})"
            continue
        found = list(faults(channels, read_recipe(recipe).loop))
        yield from (f"{path.name}: {fault}" for fault in found)
        if "silent" not in found:
            sounds[path.name] = channels[0]
    yield from duplicates(sounds)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("recipes_folder", type=Path)
    arguments = parser.parse_args()
    recipes = sorted(arguments.recipes_folder.glob("*.sound"))
    if not recipes:
        sys.exit(f"{arguments.recipes_folder}: no recipes")
    folder = arguments.folder.absolute()
    problems = [line for suffix in TYPES for line in check(folder, recipes, suffix)]
    print("\n".join(problems) or f"{len(recipes)} sounds are in order")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
