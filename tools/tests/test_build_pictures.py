import os
import plistlib
import subprocess
import sys
import tempfile
import unittest

import pnglib
from imagesize import picture_size

TOOL = os.path.join(os.path.dirname(__file__), "..", "build_pictures.py")
INK, BRICK = (0x2B, 0x24, 0x40, 255), (0xE0, 0x80, 0x3A, 255)


def svg(width, height, fill="#E0803A", unit=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}{unit}" height="{height}{unit}">'
            f'<rect width="{width}" height="{height}" fill="{fill}"/></svg>')


class BuildPicturesTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        root = self.tmp.name
        self.svg, self.work, self.out = (os.path.join(root, d) for d in ("svg", "work", "out"))
        self.jpeg = os.path.join(root, "jpeg.txt")
        with open(self.jpeg, "w") as f:
            f.write("# pictures loaded as JPEG\nBackdrop.jpg\n")
        self.generator = os.path.join(root, "saws.py")
        with open(self.generator, "w") as f:
            f.write("import os, sys\n"
                    "for name, w, h in [('Saw_72x12', 72, 12), ('Saw2_24x12_left', 12, 24)]:\n"
                    "    open(os.path.join(sys.argv[1], name + '.svg'), 'w').write(\n"
                    f"        '<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\"/>' % (w, h))\n")

    def tearDown(self):
        self.tmp.cleanup()

    def source(self, relative, text):
        path = os.path.join(self.svg, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
        return path

    def build(self):
        return subprocess.run([sys.executable, "-B", TOOL, "--svg", self.svg, "--generators", self.generator,
                               "--jpeg", self.jpeg, "--work", self.work, "--out", self.out],
                              capture_output=True, text=True)

    def test_renders_pictures_jpegs_generated_families_and_the_atlas(self):
        self.source("props/Brick.svg", svg(48, 48))
        self.source("screens/Backdrop.svg", svg(80, 48, "#8FD3FF"))
        for frame in ("Hero_idle_right", "Hero_idle_left", "Hero_jump_right"):
            self.source(f"hero/{frame}.svg", svg(48, 48, "#2B2440"))
        result = self.build()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(sorted(os.listdir(self.out)),
                         ["Backdrop.jpg", "Brick.png", "Hero_image.plist", "Hero_image.png",
                          "Saw2_24x12_left.png", "Saw_72x12.png"])
        self.assertEqual(picture_size(os.path.join(self.out, "Backdrop.jpg")), (80, 48))
        self.assertEqual(picture_size(os.path.join(self.out, "Saw2_24x12_left.png")), (12, 24))
        self.assertEqual(pnglib.decode(os.path.join(self.out, "Brick.png")).pixel(24, 24), BRICK)

        with open(os.path.join(self.out, "Hero_image.plist"), "rb") as f:
            listing = plistlib.load(f)
        self.assertEqual(listing["metadata"]["textureFileName"], "Hero_image.png")
        self.assertEqual(listing["metadata"]["format"], 2)
        sheet = pnglib.decode(os.path.join(self.out, "Hero_image.png"))
        self.assertEqual(listing["metadata"]["size"], f"{{{sheet.width},{sheet.height}}}")
        self.assertEqual(set(listing["frames"]), {"Hero_idle_right.png", "Hero_idle_left.png", "Hero_jump_right.png"})
        for name, frame in listing["frames"].items():
            x, y, w, h = (int(v) for v in frame["frame"].replace("{", "").replace("}", "").split(","))
            self.assertEqual((w, h), (48, 48))
            self.assertEqual(frame["sourceSize"], "{48,48}")
            self.assertEqual(sheet.pixel(x, y), INK, name)  # the frame's pixels are where the list says
            self.assertEqual(sheet.pixel(x + 47, y + 47), INK, name)
            self.assertEqual(sheet.pixel(x - 1, y)[3], 0, name)  # with a clear border between frames

    def test_second_run_renders_nothing_and_a_removed_source_loses_its_picture(self):
        self.source("props/Brick.svg", svg(48, 48))
        gone = self.source("props/Unknown.svg", svg(48, 48))
        self.assertEqual(self.build().returncode, 0)
        os.remove(gone)
        result = self.build()
        self.assertIn("0 rendered", result.stdout)
        self.assertFalse(os.path.exists(os.path.join(self.out, "Unknown.png")))
        self.assertTrue(os.path.exists(os.path.join(self.out, "Brick.png")))

    def test_a_picture_drawn_from_another_is_rendered_again_when_that_one_changes(self):
        right = self.source("hero/Hero_idle_right.svg", svg(48, 48, "#2B2440"))
        self.source("hero/Hero_idle_left.svg",
                    '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">'
                    '<image href="Hero_idle_right.svg" width="48" height="48" transform="matrix(-1 0 0 1 48 0)"/></svg>')
        self.source("props/Brick.svg", svg(48, 48))
        self.assertEqual(self.build().returncode, 0)
        self.source("hero/Hero_idle_right.svg", svg(48, 48, "#E8483F"))
        later = os.path.getmtime(right) + 5
        os.utime(right, (later, later))
        result = self.build()
        self.assertIn("0 rendered", result.stdout)  # the loose picture is untouched
        sheet = pnglib.decode(os.path.join(self.out, "Hero_image.png"))
        reds = sum(1 for i in range(0, len(sheet.pixels), 4) if sheet.pixels[i:i + 4] == bytes([0xE8, 0x48, 0x3F, 255]))
        self.assertEqual(reds, 2 * 48 * 48)  # both frames show the new colour

    def test_bad_sources_stop_the_build_with_their_names(self):
        cases = [
            ("a clash across folders", {"props/Brick.svg": svg(48, 48), "other/Brick.svg": svg(48, 48)},
             "picture names must be unique"),
            ("a hand-written picture clashing with a generated one", {"props/Saw_72x12.svg": svg(72, 12)},
             "Saw_72x12"),
            ("a size in points", {"props/Brick.svg": svg(48, 48, unit="pt")}, 'whole-pixel width (got "48pt")'),
            ("broken XML", {"props/Brick.svg": "<svg"}, "not well-formed SVG"),
            ("a mirrored frame whose original is gone",
             {"hero/Hero_idle_left.svg": '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">'
                                         '<image href="Hero_idle_right.svg" width="48" height="48"/></svg>'},
             "Hero_idle_right.svg, which does not exist"),
        ]
        for label, files, message in cases:
            with self.subTest(label):
                self.tearDown()
                self.setUp()
                for relative, text in files.items():
                    self.source(relative, text)
                result = self.build()
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
