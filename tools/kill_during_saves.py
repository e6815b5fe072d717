#!/usr/bin/env python3
"""Kills the game in the middle of its saves, again and again, and checks that no record is ever lost or torn.

    tools/kill_during_saves.py build/quillbee [kills]

Only a kill that leaves a save unfinished counts towards the number, but the records are checked after every one.
The documents lie under TMPDIR, which should be on a real disk: elsewhere a save is over too soon to be hit.
"""
import collections
import ctypes
import json
import os
import random
import re
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

IN_OPEN = 0x20
MOST_PATIENTS = 3  # in one run

# A cured patient comes down in the lift on a new day: the count, a star and the day's locked door are saved.
PATIENT = [
    {"do": "advance", "ms": 800},
    {"do": "goto", "scene": "menu"},
    {"do": "advance", "ms": 200},
    {"do": "suspend", "seconds": 24 * 3600},
    {"do": "goto", "scene": "scene_lift"},
    {"do": "advance", "ms": 4200},
]


def start(game, documents):
    process = subprocess.Popen([game, "--headless", "--documents", documents, "--script", "-"], text=True,
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    process.stdin.write("".join(json.dumps(command) + "\n" for command in PATIENT * MOST_PATIENTS))
    process.stdin.close()
    return process


def saves_begun(watch):
    """The temporary files of saves, each at the moment when it is opened."""
    while True:
        events = os.read(watch, 4096)
        while events:
            end = 16 + struct.unpack_from("I", events, 12)[0]
            name, events = events[16:end].rstrip(b"\0").decode(), events[end:]
            if name.endswith(".part"):
                yield name


def kill_during_save(game, documents):
    """Answers the patients that the game had finished with, and the save that it was aimed at."""
    libc = ctypes.CDLL(None)
    watch = libc.inotify_init()
    libc.inotify_add_watch(watch, bytes(documents), IN_OPEN)
    with start(game, documents) as process:
        saves = saves_begun(watch)
        for _ in range(random.randint(1, 2 * MOST_PATIENTS)):
            name = next(saves)
        process.kill()
        replies = process.stdout.read().count("\n")
    os.close(watch)
    return replies // len(PATIENT), name


def read_records(documents):
    """The stars and the patients. Raises when any record is torn."""
    records = {name: json.loads((documents / f"{name}.dat").read_text()) for name in ("coins", "session", "lrooms")}
    assert len(records["lrooms"]["rooms"]) == 1
    assert re.fullmatch(r"(\w+<=>\d+~){2}", (documents / "options.data").read_text())
    return records["coins"]["coins"], records["session"]["patient_count"]


def main(game, wanted=1000):
    hits = collections.Counter()
    kills = 0
    with tempfile.TemporaryDirectory() as folder:
        documents = Path(folder)
        with start(game, documents) as first_run:
            first_run.stdout.read()
        before = read_records(documents)
        while hits.total() < int(wanted):
            finished, save = kill_during_save(game, documents)
            kills += 1
            if (documents / save).exists():
                hits[save.removesuffix(".part")] += 1
            after = read_records(documents)
            for old, new in zip(before, after):
                assert new - old in (finished, finished + 1), f"{before} became {after} with {finished} patients"
            before = after
    print(f"{kills} kills, {hits.total()} of them inside a save {dict(hits)}: no record lost or torn")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(*sys.argv[1:])
