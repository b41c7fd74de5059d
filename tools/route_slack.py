#!/usr/bin/env python3
"""How much room a win script leaves: each input is moved alone, frame by frame, while every
other input keeps its frame, and the script is played again in the headless runner.

    route_slack.py GULLIBLE SCRIPT... [--reach N] [--jobs N] [--markdown]
    route_slack.py GULLIBLE SCRIPT --sweep [--jobs N]

An input is one command of the script, except that a jump (a press of fn or fn-top and its
release) and a touch gesture (a down, its moves and its up) move as one. The first form reports,
for every input, the shifts in frames (up to REACH either way) for which the script still wins
and the window they make, then each script's tightest jump and tightest other input. The second
form moves each jump over every frame from the start to the win and fails unless every run ends
in a win or a death: a hero who is left hanging shows up as neither.

A run wins when the trace holds a win with no death before it (any win, for a route that dies
on purpose). Expectations, dumps and shots of
the script are left out; the runs stop at the first win or death.
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import shlex
import subprocess
import sys
import tempfile

FPS = 60
INPUTS = {"press", "release", "tap", "down", "move", "up", "key", "place"}
JUMP_BUTTONS = {"fn", "fn-top"}
# A shifted run may win somewhat later than the script did.
EXTRA_FRAMES = 3 * FPS
# How often a run looks whether the life has already ended, so that a death stops it early.
CHECK_FRAMES = 15
GOAL_JUMP = 6
GOAL_OTHER = 4


class Script:
    """A win script read as a timeline: the frame of every input, from one instrumented run."""

    def __init__(self, path, runner):
        self.path = pathlib.Path(path)
        self.runner = runner
        lines = self.path.read_text().splitlines()
        self.options = []
        if lines and lines[0].startswith("#!"):
            self.options = shlex.split(lines[0][2:])
        self.stores = [line for line in lines if line.split()[:1] == ["store"]]
        self.commands = []  # (line number, words, the line as written)
        for number, line in enumerate(lines, 1):
            text = line.strip()
            words = text.split()
            if words and words[0] in INPUTS | {"wait", "expect", "expect-not", "dump", "shot", "mark"}:
                self.commands.append((number, words, text))
        self.frames, self.end = self._time_inputs()
        self.groups = self._group_inputs()

    def _time_inputs(self):
        """Plays the script once with a dump before each input; returns each input's frame
        (relative to the script's start) and the frame the script ended on."""
        lines = self.stores + ["dump"]
        ours = [True]  # whether each dump of the run is one of ours
        for _, words, text in self.commands:
            if words[0] in INPUTS:
                lines.append("dump")
                ours.append(True)
            if words[0] == "dump":
                ours.append(False)
            if words[0] != "shot":
                lines.append(text)
        lines.append("dump")
        ours.append(True)
        events, _ = self.runner.play(self.options, lines)
        # Some routes die on purpose (a body to stand on); a run of theirs only stops at a win.
        self.deaths = sum(1 for event in events if event.get("ev") == "dead")
        dumps = [event["frame"] for event in events if event.get("ev") == "dump"]
        if len(dumps) != len(ours):
            raise RuntimeError(f"{self.path}: the script does not run to its end as it stands")
        dumps = [frame for frame, mine in zip(dumps, ours) if mine]
        inputs = [number for number, words, _ in self.commands if words[0] in INPUTS]
        start = dumps[0]
        self.start = start
        frames = {number: frame - start for number, frame in zip(inputs, dumps[1:-1])}
        return frames, dumps[-1] - start

    def _group_inputs(self):
        """Inputs that move together: (label, kind, [line numbers])."""
        groups = []
        open_jumps = {}
        open_touches = {}
        for number, words, _ in self.commands:
            if words[0] not in INPUTS:
                continue
            verb, argument = words[0], (words[1] if len(words) > 1 else "")
            if verb == "press" and argument in JUMP_BUTTONS:
                open_jumps[argument] = [number]
                groups.append((f"jump@{number}", "jump", open_jumps[argument]))
            elif verb == "release" and argument in open_jumps:
                open_jumps.pop(argument).append(number)
            elif verb == "down":
                open_touches[argument] = [number]
                groups.append((f"touch@{number}", "other", open_touches[argument]))
            elif verb in ("move", "up") and argument in open_touches:
                open_touches[argument].append(number)
                if verb == "up":
                    del open_touches[argument]
            elif verb != "place":
                groups.append((f"{' '.join(words)}@{number}", "other", [number]))
        return groups

    def timeline(self, shifted=(), by=0):
        """Script lines with the inputs of `shifted` moved by `by` frames (left out when `by`
        is None), or None when that would move one before the start."""
        timed = []
        for order, (number, words, text) in enumerate(self.commands):
            if number not in self.frames or (by is None and number in shifted):
                continue
            frame = self.frames[number] + (by if number in shifted else 0)
            if frame < 0:
                return None
            timed.append((frame, order, words, text))
        timed.sort()
        lines = list(self.stores)
        now = 0
        stop_on_death = self.deaths == 0
        held = {}  # button -> how many of the inputs hold it
        for frame, _, words, text in timed:
            if words[0] in ("press", "release"):
                # A moved jump that overlaps another holds the button as long as either does.
                count = held.get(words[1], 0)
                held[words[1]] = count + 1 if words[0] == "press" else count - 1
                if (words[0] == "press") != (count == 0) or (words[0] == "release" and count != 1):
                    continue
            lines += wait_lines(frame - now, stop_on_death)
            now = max(now, frame)
            lines.append(text)
            if words[0] == "tap":
                now += 1
        lines += wait_lines(max(self.end, now) + EXTRA_FRAMES - now, stop_on_death)
        return lines


def wait_lines(frames, stop_on_death):
    """Waits of `frames` frames in all, each followed by a check that stops a run once it has
    won (or died, when the route never dies)."""
    checks = ["expect-not dead", "expect-not win"] if stop_on_death else ["expect-not win"]
    lines = []
    while frames > 0:
        step = min(frames, CHECK_FRAMES)
        lines += [f"wait {step / FPS:.6f}"] + checks
        frames -= step
    return lines


class Runner:
    def __init__(self, exe):
        self.exe = exe

    def play(self, options, lines):
        """Runs the script lines; returns the trace's events and the exit status."""
        with tempfile.TemporaryDirectory() as work:
            script = os.path.join(work, "script.txt")
            trace = os.path.join(work, "trace.jsonl")
            pathlib.Path(script).write_text("\n".join(lines) + "\n")
            status = subprocess.run(
                [self.exe, "--headless", "--store", work, *options, "--script", script, "--trace", trace],
                stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL,
            ).returncode
            events = []
            if os.path.exists(trace):
                for line in pathlib.Path(trace).read_text().splitlines():
                    try:
                        events.append(json.loads(line))
                    except json.JSONDecodeError:
                        pass
            return events, status

    def outcome(self, script, lines):
        """'win', 'dead', 'hanging' (neither) or 'error' (the runner could not play it). A route
        that dies on purpose wins with any win."""
        return self.ending(script, lines)[0]

    def ending(self, script, lines):
        """The outcome and the frame it was decided on, counted from the script's start."""
        events, status = self.play(script.options, lines)
        if status > 1:
            return "error", None
        if script.deaths:
            events = [event for event in events if event.get("ev") == "win"]
        for event in events:
            if event.get("ev") in ("dead", "win"):
                return event["ev"], event["frame"] - script.start
        return "hanging", None


def window(runner, script, group, reach):
    """The shifts around 0 for which the script still wins: (lowest, highest), or None when
    it does not win unshifted."""
    _, _, numbers = group

    def wins(by):
        lines = script.timeline(numbers, by)
        return lines is not None and runner.outcome(script, lines) == "win"

    if not wins(0):
        return None
    highest = 0
    while highest < reach and wins(highest + 1):
        highest += 1
    lowest = 0
    while lowest > -reach and wins(lowest - 1):
        lowest -= 1
    return lowest, highest


def slack(runner, scripts, reach, jobs, markdown):
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        work = {
            (script.path, group[0]): pool.submit(window, runner, script, group, reach)
            for script in scripts
            for group in script.groups
        }
        rows = []
        for script in scripts:
            tightest = {"jump": None, "other": None}
            print(f"{script.path}:")
            for label, kind, _ in script.groups:
                found = work[(script.path, label)].result()
                if found is None:
                    print(f"  {label:32} does not win as it stands")
                    continue
                size = found[1] - found[0] + 1
                capped = "+" if reach in (found[1], -found[0]) else ""
                print(f"  {label:32} {found[0]:+4d} .. {found[1]:+4d}  window {size}{capped}")
                if tightest[kind] is None or size < tightest[kind][0]:
                    tightest[kind] = (size, label)
            rows.append((script.path, tightest))
    print()
    header = ("script", "tightest jump", "tightest other input", "goal")
    print(("| %s | %s | %s | %s |" if markdown else "%-44s %-30s %-30s %s") % header)
    if markdown:
        print("|---|---|---|---|")
    met = 0
    for path, tightest in rows:
        cells = []
        ok = True
        for kind, goal in (("jump", GOAL_JUMP), ("other", GOAL_OTHER)):
            if tightest[kind] is None:
                cells.append("-")
                continue
            size, label = tightest[kind]
            cells.append(f"{size} ({label})")
            ok = ok and size >= goal
        met += ok
        row = (str(path), cells[0], cells[1], "met" if ok else "short")
        print(("| %s | %s | %s | %s |" if markdown else "%-44s %-30s %-30s %s") % row)
    print(f"\n{met} of {len(rows)} scripts meet the goal ({GOAL_JUMP} frames a jump, {GOAL_OTHER} any other input)")
    return 0


def sweep(runner, script, jobs):
    """Every jump over every frame up to the script's end; 0 when each run wins or dies.

    A jump pressed after the life has ended without it changes nothing, so those frames take
    the outcome of the run that leaves the jump out."""
    jumps = [group for group in script.groups if group[1] == "jump"]
    bad = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for label, _, numbers in jumps:
            first = script.frames[numbers[0]]
            without, ended = runner.ending(script, script.timeline(numbers, None))
            last = script.end if ended is None else min(script.end, ended + 1)
            runs = {}
            for frame in range(0, last + 1):
                lines = script.timeline(numbers, frame - first)
                if lines is not None:
                    runs[frame] = pool.submit(runner.outcome, script, lines)
            counts = {without: script.end - last} if last < script.end else {}
            for frame, run in runs.items():
                result = run.result()
                counts[result] = counts.get(result, 0) + 1
            for result in counts:
                if result not in ("win", "dead"):
                    bad += counts[result]
            for frame, run in runs.items():
                if run.result() not in ("win", "dead"):
                    print(f"  {label} pressed on frame {frame}: {run.result()}")
            summary = ", ".join(f"{count} {name}" for name, count in sorted(counts.items()))
            print(f"{label} over frames 0..{script.end}: {summary} (left out: {without} on frame {ended})")
    if bad:
        print(f"{bad} runs ended in neither a win nor a death")
    return 1 if bad else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("gullible")
    parser.add_argument("scripts", nargs="+")
    parser.add_argument("--reach", type=int, default=15, help="largest shift tried either way, in frames")
    parser.add_argument("--jobs", type=int, default=6, help="runner processes at a time")
    parser.add_argument("--sweep", action="store_true", help="move each jump over every frame")
    parser.add_argument("--markdown", action="store_true", help="print the summary as a markdown table")
    args = parser.parse_args()
    runner = Runner(args.gullible)
    scripts = []
    for path in args.scripts:
        try:
            scripts.append(Script(path, runner))
        except (OSError, RuntimeError) as error:
            print(error, file=sys.stderr)
    if len(scripts) < len(args.scripts):
        return 2
    if args.sweep:
        return max(sweep(runner, script, args.jobs) for script in scripts)
    return slack(runner, scripts, args.reach, args.jobs, args.markdown)


if __name__ == "__main__":
    sys.exit(main())
