#!/usr/bin/env python3
"""Random-input soak: plays the game headless on scripts of random touches, taps, pad
presses and back keys, and fails on a crash, a sanitizer report or a runner error.

    soak.py GULLIBLE START FRAMES [--seed N] [--keep DIR]

START is "title", "first-launch", a stage "W-S" or a screen name ("ending", "about",
"cutscene"). Same seed, same scripts, same run. A run may end early through the title's
back button (the game exits); either way the soak carries on with the next script until
FRAMES frames have been played. Scripts are written to a temporary folder, or kept in DIR.
"""

import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

WIDTH, HEIGHT = 800, 480
PAD_BUTTONS = ("left", "right", "fn", "fn-top")
TOUCH_IDS = range(4)
# Each run starts afresh after this many frames, so the soak does not get stuck on one screen.
RUN_FRAMES = 2000
# Sanitizer and crash reports that fail the soak whatever the exit status says.
REPORT = re.compile(r"Sanitizer|runtime error:|Segmentation fault|Aborted|terminate called")
GAME_ENDED = "the game ended before this line"


# Every stage won, so that the stage selection can open any of them.
ALL_WON = ["store FIRST_LAUNCH false", "store Played_To_Big 5", "store Played_To_Small 1"]


def start_lines(start):
    """The '#!' options and store seeds for a start."""
    if start == "title":
        return "#! ", ALL_WON
    if start == "first-launch":
        return "#! ", []
    if re.fullmatch(r"[1-4]-[1-6]", start):
        return "#! --stage " + start, ALL_WON
    return "#! --screen " + start, ALL_WON


def point(rng):
    # Half the taps near the bottom corners, where the pad and most buttons are.
    if rng.random() < 0.5:
        return rng.randrange(WIDTH), rng.randrange(HEIGHT)
    x = rng.choice((rng.randrange(0, 220), rng.randrange(620, WIDTH)))
    return x, rng.randrange(0, 140)


def script_lines(rng, frames):
    """Random commands lasting exactly `frames` frames; everything held is let go at the end."""
    lines = []
    touches = {}
    pressed = set()
    left = frames
    while left > 0:
        roll = rng.random()
        x, y = point(rng)
        if roll < 0.30:
            lines.append(f"tap {x} {y}")
            left -= 1
        elif roll < 0.50:
            touch = rng.choice(TOUCH_IDS)
            if touch in touches:
                lines.append(f"{rng.choice(('move', 'up'))} {touch} {x} {y}")
                if lines[-1].startswith("up"):
                    del touches[touch]
            else:
                lines.append(f"down {touch} {x} {y}")
                touches[touch] = True
        elif roll < 0.85:
            button = rng.choice(PAD_BUTTONS)
            lines.append(("release " if button in pressed else "press ") + button)
            pressed ^= {button}
        elif roll < 0.86:
            lines.append("key back")
        wait = min(left, rng.randint(1, 40))
        lines.append(f"wait {wait / 60:.6f}")
        left -= wait
    lines += [f"up {touch} 400 240" for touch in sorted(touches)]
    lines += [f"release {button}" for button in sorted(pressed)]
    # A last trace line at the last frame, so the frames played can be counted.
    lines.append("dump")
    return lines


def read_trace(trace_path, scenes):
    """The last frame of a trace; adds the scenes it entered to `scenes`."""
    frame = 0
    with open(trace_path, encoding="utf-8") as trace:
        for line in trace:
            event = json.loads(line)
            frame = max(frame, int(event["frame"]))
            if event["ev"] == "scene":
                scenes.add(event["name"])
    return frame


def run_once(exe, folder, name, header, seeds, commands, scenes):
    script = os.path.join(folder, name + ".txt")
    with open(script, "w", encoding="utf-8") as out:
        out.write("\n".join([header, *seeds, *commands]) + "\n")
    store = tempfile.mkdtemp(dir=folder, prefix=name + "-store-")
    trace = os.path.join(folder, name + ".jsonl")
    options = header[2:].split()
    result = subprocess.run([exe, "--headless", "--store", store, *options, "--script", script,
                             "--trace", trace], capture_output=True, text=True)
    report = REPORT.search(result.stderr)
    ended_early = result.returncode == 1 and GAME_ENDED in result.stderr
    if report or (result.returncode != 0 and not ended_early):
        sys.stderr.write(result.stderr[-20000:])
        sys.exit(f"soak: {script} failed (exit status {result.returncode})")
    return read_trace(trace, scenes), ended_early


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("exe")
    parser.add_argument("start")
    parser.add_argument("frames", type=int)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="folder to keep the scripts and traces in")
    args = parser.parse_args()

    header, seeds = start_lines(args.start)
    rng = random.Random(f"{args.start}/{args.seed}")
    folder = args.keep or tempfile.mkdtemp(prefix="soak-")
    os.makedirs(folder, exist_ok=True)
    played = runs = exits = 0
    scenes = set()
    while played < args.frames:
        frames, ended_early = run_once(args.exe, folder, f"soak-{runs}", header, seeds,
                                       script_lines(rng, min(RUN_FRAMES, args.frames - played)), scenes)
        played += max(frames, 1)
        runs += 1
        exits += ended_early
    print(f"soak {args.start}: {played} frames in {runs} runs ({exits} left through the title's back button);"
          f" scenes: {' '.join(sorted(scenes))}")
    if not args.keep:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
