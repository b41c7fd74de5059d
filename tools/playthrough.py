#!/usr/bin/env python3
"""The whole game in one headless run, as a player meets it: from an empty store, the cutscene
(skipped), the title, the stage selection, then every stage from 1-1 to 4-6 won in order by its
own win script, each entered through the previous win overlay's next button, and the ending.
A second launch on the same store must open the title and find world 4 on the selection.

    playthrough.py GULLIBLE SCENARIOS_DIR WORK_DIR

The composed script, both traces and the store are left in WORK_DIR for a look after a failure.
"""

import argparse
import pathlib
import shutil
import subprocess
import sys

STAGES = [(world, stage) for world in range(1, 5) for stage in range(1, 7)]
# Centre of the win overlay's next button (the TV set's button, on screen). Its tap's release,
# in the frame after the tap, opens the next stage at the end of that frame: the same frame in
# which "--stage" opens it, so every win script's timing holds as it stands.
NEXT_BUTTON = "505 160"
# A stage won leaves the TV set this long to slide in before its button is pressed.
OVERLAY_SETTLE_SECONDS = 1

OPENING = """\
# First launch on an empty store: the cutscene, skipped, then the title and the selection.
expect scene name=StageStartupCGScene within 0.1
wait 1
tap 730 430
expect scene name=StartupScene within 0.1
wait 0.5
tap 500 225
expect scene name=StageSelectScene within 0.1
wait 0.5
dump
expect dump page=0 blocks=100000|000000|000000|000000
mark
# Block 1-1.
tap 284 270
"""

ENDING = """\
expect scene name=StageGameOverScene within 0.5
expect-not log level=error
wait 5
# The ending's own button leads back to the selection.
tap 645 55
expect scene name=StageSelectScene within 0.1
"""

SECOND_LAUNCH = """\
# Launched again on the same store: no cutscene, and the selection opens on world 4 with every
# stage there to play.
expect-not scene name=StageStartupCGScene
expect scene name=StartupScene within 0.1
expect store key=Launch_Count value=2
wait 0.5
tap 500 225
expect scene name=StageSelectScene within 0.1
wait 0.2
dump
expect dump page=3 blocks=111111|111111|111111|111111
expect-not log level=error
"""


def progress_after(world, stage):
    """The stored progress once stage (world, stage) is won."""
    return (world, stage + 1) if stage < 6 else (world + 1, 1)


def win_script_body(path):
    """A stage's win script without its options line and its screenshots."""
    lines = path.read_text(encoding="utf-8").splitlines()
    if lines and lines[0].startswith("#!"):
        lines = lines[1:]
    return [line for line in lines if not line.lstrip().startswith("shot ")]


def let_go(body):
    """Lines that lift whatever pad button or touch the body leaves held, as a player would."""
    held = {}
    for line in body:
        words = line.split("#")[0].split()
        if len(words) >= 2 and words[0] in ("press", "release"):
            held[("pad", words[1])] = words[0] == "press"
        elif len(words) == 4 and words[0] in ("down", "move", "up"):
            held[("touch", words[1])] = (words[0] != "up", words[2], words[3])
    lines = []
    for (kind, name), state in held.items():
        if kind == "pad" and state:
            lines.append(f"release {name}")
        elif kind == "touch" and state[0]:
            lines.append(f"up {name} {state[1]} {state[2]}")
    return lines


def stage_section(scenarios, world, stage):
    source = scenarios / f"stage_{world}_{stage}" / "win.txt"
    big, small = progress_after(world, stage)
    lines = [f"# ---- stage {world}-{stage}, from {source.relative_to(scenarios.parent.parent)}"]
    body = win_script_body(source)
    lines += body + let_go(body)
    lines += [
        f"expect scene name=Stage{world}_{stage}Scene",
        "expect overlay kind=win within 5",
        f"expect store key=Played_To_Big value={big}",
        f"expect store key=Played_To_Small value={small}",
        f"wait {OVERLAY_SETTLE_SECONDS}",
        "mark",
        f"tap {NEXT_BUTTON}",
    ]
    return "\n".join(lines) + "\n"


def compose(scenarios):
    sections = [OPENING]
    sections += [stage_section(scenarios, world, stage) for world, stage in STAGES]
    sections.append(ENDING)
    return "".join(sections)


def run(exe, work, name, script):
    path = work / f"{name}.txt"
    path.write_text(script, encoding="utf-8")
    trace = work / f"{name}.jsonl"
    command = [exe, "--headless", "--lang", "en", "--store", str(work / "store"), "--script", str(path),
               "--trace", str(trace)]
    result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stderr[-4000:])
        sys.stderr.write(f"playthrough: {name} failed with status {result.returncode}; see {path} and {trace}\n")
        return False
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("exe")
    parser.add_argument("scenarios", type=pathlib.Path)
    parser.add_argument("work", type=pathlib.Path)
    args = parser.parse_args()
    shutil.rmtree(args.work, ignore_errors=True)
    args.work.mkdir(parents=True)
    if not run(args.exe, args.work, "playthrough", compose(args.scenarios)):
        return 1
    if not run(args.exe, args.work, "second-launch", SECOND_LAUNCH):
        return 1
    print(f"all {len(STAGES)} stages won in order, the ending reached, world 4 open on the next launch")
    return 0


if __name__ == "__main__":
    sys.exit(main())
