import json
import math
import os
import unittest

import synth
from buildutil import BuildError

RECIPES = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sounds")


def recipe(notes, loop=False, length=4, **voice):
    return {"output": "Audio_test.mp3", "tempo": 60, "length": length, "loop": loop,
            "voices": [dict({"wave": "sine", "gate": 1, "release": 0.5, "notes": notes}, **voice)]}


class SynthTest(unittest.TestCase):
    def test_rhythm_is_laid_over_each_note(self):
        events, total = synth.parse_notes("C4+E4:1 G4:1/2", "x:1/4 -:1/4")
        self.assertEqual(total, 1.5)
        played = [(float(at), float(beats), len(p)) for at, beats, p in events]
        self.assertEqual(played, [(0, .25, 2), (.25, .25, 0), (.5, .25, 2), (.75, .25, 0), (1, .25, 1), (1.25, .25, 0)])

    def test_tails_wrap_round_a_loop_and_stop_at_the_end_of_an_effect(self):
        # A note held to the very end: its release rings on past it.
        looped = synth.render(recipe("-:3 A4:1", loop=True))
        once = synth.render(recipe("-:3 A4:1"))
        self.assertEqual(len(looped), 4 * synth.RATE)
        self.assertGreater(max(abs(s) for s in looped[:1000]), 0.1)
        self.assertEqual(max(abs(s) for s in once[:1000]), 0.0)

    def test_loop_seam_is_continuous(self):
        samples = synth.finish(synth.render(recipe("A4:1 E5:1 C5:1 A4:1", loop=True, wave="square")),
                               {"output": "x", "loop": True})
        steps = sorted(abs(samples[i + 1] - samples[i]) for i in range(len(samples) - 1))
        self.assertLessEqual(abs(samples[0] - samples[-1]), steps[int(len(steps) * 0.999)])

    def test_recipe_mistakes_are_reported(self):
        cases = [
            ("a voice longer than the sound", recipe("C4:5"), "longer than the sound"),
            ("an unknown note", recipe("H4:1"), "is not a note name"),
            ("a note without a length", recipe("C4"), "needs a length"),
            ("an unknown wave", recipe("C4:1", wave="organ"), "unknown wave"),
            ("a silent sound", recipe("-:4"), "is silent"),
        ]
        for label, r, message in cases:
            with self.subTest(label):
                with self.assertRaisesRegex(BuildError, message):
                    synth.finish(synth.render(r), r)

    def test_scale_notes_form_one_major_scale(self):
        freqs = []
        for n in range(1, 8):
            with open(os.path.join(RECIPES, f"Audio_scale_{n}.json")) as f:
                first = json.load(f)["voices"][0]["notes"].split()[0].split(":")[0]
            freqs.append(synth.frequency(first))
        steps = [round(12 * math.log2(b / a)) for a, b in zip(freqs, freqs[1:])]
        self.assertEqual(steps, [2, 2, 1, 2, 2, 2])


if __name__ == "__main__":
    unittest.main()
