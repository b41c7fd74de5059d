"""Synthesises the game's effects and music from JSON recipes and encodes them to MP3 with lame.

A recipe:
  {"output": "Audio_jump.mp3", "tempo": 120, "length": 2, "loop": false,
   "voices": [{"wave": "square", "duty": 0.25, "volume": 0.5,
               "attack": 0.005, "decay": 0.08, "sustain": 0.4, "release": 0.05,
               "gate": 0.9, "vibrato": [6, 0.2], "start": 0, "repeat": 1,
               "notes": "C5:1 E5>G5:1/2 C4+E4+G4:2 -:1 | ...", "rhythm": "x:1/2 -:1/2"}]}

Times are in beats of `tempo` per minute (tempo 60 makes beats seconds); `length` is the whole sound.
A note token is PITCH:BEATS, PITCH>PITCH:BEATS slides, PITCH+PITCH:BEATS plays a chord, -:BEATS rests;
bar lines are ignored. An optional rhythm of x (play) and - (rest) steps is laid over every note.
Waves: square (duty), triangle, sine, saw, noise (the pitch sets how fast
the noise changes, so higher is brighter).

A looping recipe is rendered on a ring: tails that run past the end sound again at the start, so the
loop point is exactly what continuous playback would give and the seam has no click.
"""

import argparse
import json
import math
import multiprocessing
import os
import random
import re
import shutil
import subprocess
import wave
from fractions import Fraction

from buildutil import BuildError, Manifest, fail, is_stale, write_if_changed

RATE = 44100
PEAK = {"effect": 0.85, "music": 0.55}
NOTE = re.compile(r"^([A-G])([#b]?)(-?\d)$")
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
WAVES = ("square", "triangle", "sine", "saw", "noise")
# What a mistyped recipe raises; each is reported with the recipe's name.
RECIPE_ERRORS = (BuildError, KeyError, ValueError, TypeError, AttributeError, ZeroDivisionError)


def frequency(name):
    match = NOTE.match(name)
    if not match:
        raise BuildError(f'"{name}" is not a note name like C5, F#4 or Bb3')
    letter, accidental, octave = match.groups()
    semitone = SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]
    midi = 12 * (int(octave) + 1) + semitone
    return 440.0 * 2 ** ((midi - 69) / 12)


def tokens(text):
    """-> [(pitch text, beats)] from "C5:1 -:1/2 | ..."."""
    out = []
    for token in text.replace("|", " ").split():
        pitches, _, beats = token.rpartition(":")
        if not pitches:
            raise BuildError(f'note "{token}" needs a length, as in C5:1')
        length = Fraction(beats)
        if length <= 0:
            raise BuildError(f'note "{token}" has no length')
        out.append((pitches, length))
    return out


def parse_notes(text, rhythm=None):
    """-> (list of (start beat, beats, [(f0, f1), ...]), total beats); an empty pitch list is a rest.

    With a rhythm ("x:1/2 -:1/2"), each note is played on the rhythm's x steps for as long as it lasts,
    which is how chord stabs and bass figures are written without repeating every chord."""
    pattern = tokens(rhythm) if rhythm else None
    if pattern and any(step not in ("x", "-") for step, _ in pattern):
        raise BuildError(f'a rhythm has only x and - steps: "{rhythm}"')
    events = []
    at = Fraction(0)
    for pitches, length in tokens(text):
        voices = []
        if pitches != "-":
            for part in pitches.split("+"):
                start, _, end = part.partition(">")
                voices.append((frequency(start), frequency(end or start)))
        if not pattern:
            events.append((at, length, voices))
        else:
            step_at, index = at, 0
            while step_at < at + length:
                step, beats = pattern[index % len(pattern)]
                beats = min(beats, at + length - step_at)
                events.append((step_at, beats, voices if step == "x" else []))
                step_at += beats
                index += 1
        at += length
    return events, at


def _blep(t, dt):
    """Softens the jumps of square and saw waves so high notes do not alias into a hiss."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


class Voice:
    def __init__(self, spec, rng):
        self.wave = spec.get("wave", "square")
        if self.wave not in WAVES:
            raise BuildError(f'unknown wave "{self.wave}" (one of {", ".join(WAVES)})')
        self.duty = float(spec.get("duty", 0.5))
        self.volume = float(spec.get("volume", 0.5))
        self.attack = max(float(spec.get("attack", 0.005)), 1.0 / RATE)
        self.decay = max(float(spec.get("decay", 0.05)), 1.0 / RATE)
        self.sustain = float(spec.get("sustain", 0.7))
        self.release = max(float(spec.get("release", 0.05)), 1.0 / RATE)
        self.gate = float(spec.get("gate", 0.9))
        self.vibrato = spec.get("vibrato", [0, 0])
        self.rng = rng

    def level(self, t):
        """Attack, decay and sustain level t seconds into a held note."""
        if t < self.attack:
            return t / self.attack
        if t < self.attack + self.decay:
            return 1.0 - (1.0 - self.sustain) * (t - self.attack) / self.decay
        return self.sustain

    def envelope(self, t, held, released_from):
        """Level at t seconds into a note held for `held` seconds, then released."""
        if t < held:
            return self.level(t)
        return released_from * max(0.0, 1.0 - (t - held) / self.release)

    def render(self, out, start, held, f0, f1, wrap):
        """Adds one note to `out` from sample `start`; past the end it wraps (loops) or stops."""
        size = len(out)
        held_n = max(1, int(held * RATE))
        total = held_n + int(self.release * RATE)
        slide = (f1 / f0) ** (1.0 / held_n)
        vib_rate, vib_depth = self.vibrato
        phase = 0.0
        value = self.rng.uniform(-1, 1)
        freq = f0
        held_s = held_n / RATE
        released_from = self.level(held_s)
        duty = self.duty
        for i in range(total):
            t = i / RATE
            f = freq * (2 ** (vib_depth / 12 * math.sin(2 * math.pi * vib_rate * t)) if vib_depth else 1.0)
            dt = f / RATE
            if self.wave == "square":
                s = (1.0 if phase < duty else -1.0) + _blep(phase, dt) - _blep((phase - duty) % 1.0, dt)
            elif self.wave == "triangle":
                s = 4.0 * abs(phase - 0.5) - 1.0
            elif self.wave == "sine":
                s = math.sin(2 * math.pi * phase)
            elif self.wave == "saw":
                s = 2.0 * phase - 1.0 - _blep(phase, dt)
            else:
                s = value
            phase += dt * (8.0 if self.wave == "noise" else 1.0)
            if phase >= 1.0:
                phase -= int(phase)
                if self.wave == "noise":
                    value = self.rng.uniform(-1, 1)
            if i < held_n:
                freq *= slide
            index = start + i
            if index >= size:
                if not wrap:
                    break
                index %= size
            out[index] += s * self.volume * self.envelope(t, held_s, released_from)


def render(recipe):
    """The recipe's samples as floats, before normalisation."""
    tempo = float(recipe.get("tempo", 60))
    beat = 60.0 / tempo
    length = Fraction(str(recipe["length"]))
    size = round(float(length) * beat * RATE)
    loop = bool(recipe.get("loop", False))
    out = [0.0] * size
    rng = random.Random(recipe["output"])
    for number, spec in enumerate(recipe["voices"]):
        voice = Voice(spec, rng)
        events, pattern = parse_notes(spec["notes"], spec.get("rhythm"))
        repeat = int(spec.get("repeat", 1))
        offset = Fraction(str(spec.get("start", 0)))
        if offset + pattern * repeat > length:
            raise BuildError(f"voice {number + 1} runs {float(offset + pattern * repeat)} beats, "
                             f"longer than the sound ({float(length)})")
        for r in range(repeat):
            for at, beats, pitches in events:
                begin = round(float(offset + pattern * r + at) * beat * RATE)
                for f0, f1 in pitches:
                    voice.render(out, begin, float(beats) * beat * voice.gate, f0, f1, loop)
    return out


def dc_block(samples, loop):
    """Removes the offset that uneven square waves leave; on a loop the filter is run round twice
    so its state at the seam is the one it has in continuous play."""
    out = [0.0] * len(samples)
    x_prev = y_prev = 0.0
    for _ in range(2 if loop else 1):
        for i, x in enumerate(samples):
            y_prev = x - x_prev + 0.995 * y_prev
            x_prev = x
            out[i] = y_prev
    return out


def finish(samples, recipe):
    loop = bool(recipe.get("loop", False))
    samples = dc_block(samples, loop)
    peak = max((abs(s) for s in samples), default=0.0)
    if peak == 0.0:
        raise BuildError(f"{recipe['output']} is silent")
    gain = PEAK["music" if loop else "effect"] / peak
    samples = [s * gain for s in samples]
    if not loop:
        fade = min(len(samples), int(0.004 * RATE))
        for i in range(fade):
            samples[-1 - i] *= i / fade
    return samples


def write_wav(path, samples):
    frames = bytearray()
    for s in samples:
        frames += int(max(-1.0, min(1.0, s)) * 32767).to_bytes(2, "little", signed=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def build(job):
    """Renders, encodes; returns (name, seconds, loop) or an error text."""
    recipe_path, work, out = job
    try:
        with open(recipe_path, encoding="utf-8") as f:
            recipe = json.load(f)
        samples = finish(render(recipe), recipe)
        name = recipe["output"]
        wav = os.path.join(work, "sounds", name[:-4] + ".wav")
        write_wav(wav, samples)
        mp3 = os.path.join(out, name)
        result = subprocess.run(["lame", "--quiet", "--cbr", "-b", "128", "-q", "2", wav, mp3 + ".tmp"],
                                capture_output=True, text=True)
        if result.returncode != 0:
            raise BuildError(f"lame failed: {result.stderr.strip()}")
        os.replace(mp3 + ".tmp", mp3)
        return None
    except RECIPE_ERRORS as e:
        return f"{recipe_path}: {type(e).__name__}: {e}"


def describe(recipe_path):
    """(output name, seconds, loop) without rendering."""
    with open(recipe_path, encoding="utf-8") as f:
        recipe = json.load(f)
    seconds = float(Fraction(str(recipe["length"]))) * 60.0 / float(recipe.get("tempo", 60))
    return recipe["output"], seconds, bool(recipe.get("loop", False))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--work", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("recipes", nargs="*")
    args = parser.parse_args()
    if not shutil.which("lame"):
        fail("lame not found (Debian package lame)")
    os.makedirs(os.path.join(args.work, "sounds"), exist_ok=True)
    os.makedirs(args.out, exist_ok=True)

    manifest = Manifest(os.path.join(args.work, "sounds.manifest"))
    listing = []
    jobs = []
    errors = []
    outputs = {}
    for path in sorted(args.recipes):
        try:
            name, seconds, loop = describe(path)
        except RECIPE_ERRORS as e:
            errors.append(f"{path}: {type(e).__name__}: {e}")
            continue
        if name in outputs:
            errors.append(f"{path}: {name} is also made by {outputs[name]}")
            continue
        outputs[name] = path
        output = os.path.join(args.out, name)
        manifest.add(output)
        listing.append(f"{name}\t{seconds:.4f}\t{'loop' if loop else 'once'}\n")
        if is_stale(output, [path, __file__]):
            jobs.append((path, args.work, args.out))
    with multiprocessing.Pool(min(8, os.cpu_count() or 2)) as pool:
        errors += [e for e in pool.map(build, jobs) if e]
    if errors:
        fail("\n  ".join(errors))
    # Read by the decoding test: what each file must last.
    write_if_changed(os.path.join(args.work, "sounds.tsv"), "".join(listing))
    manifest.finish()
    print(f"sounds: {len(jobs)} synthesised, {len(listing) - len(jobs)} up to date")


if __name__ == "__main__":
    main()
