import os
import tempfile
import unittest

import atlas
import pnglib
from check_resources import check


def write_png(path, width, height):
    with open(path, "wb") as f:
        f.write(pnglib.encode(pnglib.Image(width, height)))


class CheckResourcesTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.resources = os.path.join(self.tmp.name, "Resources")
        self.code = os.path.join(self.tmp.name, "Classes")
        os.makedirs(self.resources)
        os.makedirs(self.code)
        self.pictures = [
            # name, width, height, localized, same as
            ["Brick.png", "48", "48", "no", "-"],
            ["Unknown.png", "48", "48", "no", "-"],
            ["Cloud_normal.png", ">=144", "<=96", "no", "-"],
            ["Cloud_bad.png", ">=144", "<=96", "no", "Cloud_normal.png"],
            ["Startup_lbl_start.png", "*", "*", "yes", "-"],
        ]
        self.formats = {"Audio_scale_%d.mp3": ["1-3"]}

    def tearDown(self):
        self.tmp.cleanup()

    def code_names(self, *names):
        with open(os.path.join(self.code, "Scene.cpp"), "w") as f:
            for name in names:
                f.write(f'    load("{name}");\n')

    def run_check(self):
        misses, _ = check(self.resources, self.pictures, self.formats, [self.code])
        return misses

    def test_everything_present_passes(self):
        write_png(os.path.join(self.resources, "Brick.png"), 48, 48)
        for lang in ("", "_zh", "_ja"):
            write_png(os.path.join(self.resources, f"Startup_lbl_start{lang}.png"), 220, 80)
        for n in (1, 2, 3):
            open(os.path.join(self.resources, f"Audio_scale_{n}.mp3"), "w").close()
        self.code_names("Brick.png", "Startup_lbl_start.png", "Audio_scale_%d.mp3")
        self.assertEqual(self.run_check(), [])

    def test_reports_every_miss_at_once(self):
        write_png(os.path.join(self.resources, "Brick.png"), 48, 40)  # wrong forced size
        write_png(os.path.join(self.resources, "Cloud_normal.png"), 160, 80)
        write_png(os.path.join(self.resources, "Cloud_bad.png"), 150, 80)  # fits, but not its partner
        write_png(os.path.join(self.resources, "Startup_lbl_start.png"), 220, 80)
        write_png(os.path.join(self.resources, "Startup_lbl_start_zh.png"), 200, 80)  # no _ja, wrong size
        open(os.path.join(self.resources, "Audio_scale_1.mp3"), "w").close()
        self.code_names("Brick.png", "Gone.png", "Startup_lbl_start.png", "Audio_scale_%d.mp3", "Stage%d.tmx",
                        ".png", "shot FILE.png")  # the last two are texts, not names
        misses = "\n".join(self.run_check())
        expected = [
            "Brick.png is 48x40, must be 48x48",
            "Gone.png is not in",
            "Cloud_bad.png is 150x80 but is swapped with Cloud_normal.png",
            "Startup_lbl_start_ja.png (language variant of Startup_lbl_start.png) is missing",
            "Startup_lbl_start_zh.png is 200x80, its base Startup_lbl_start.png is 220x80",
            "Audio_scale_2.mp3 is not in",
            "Audio_scale_3.mp3 is not in",
            'no values known for the format "Stage%d.tmx"',
        ]
        for text in expected:
            self.assertIn(text, misses)
        self.assertNotIn("Audio_scale_1.mp3", misses)
        self.assertNotIn(": .png is not", misses)
        self.assertEqual(len(misses.splitlines()), len(expected))
        self.assertIn("Scene.cpp:2", misses)  # where the missing name is written

    def test_bounds(self):
        for size, ok in [((144, 96), True), ((143, 80), False), ((160, 97), False)]:
            with self.subTest(size=size):
                write_png(os.path.join(self.resources, "Cloud_normal.png"), *size)
                self.assertEqual(self.run_check() == [], ok)

    def test_atlas_frames_and_map_tile_sets_are_checked(self):
        self.pictures.append(["Hero_idle_right.png", "48", "48", "no", "-"])
        self.pictures.append(["Hero_cry_right.png", "*", "*", "no", "Hero_idle_right.png"])
        _, rects = atlas.pack({"Hero_idle_right.png": pnglib.Image(48, 48), "Hero_cry_right.png": pnglib.Image(48, 40)})
        with open(os.path.join(self.resources, "Hero_image.plist"), "wb") as f:
            f.write(atlas.frame_list(rects, "Hero_image.png", (128, 64)))
        for name, image in [("TMX_1_1.tmx", "Tile_source.png"), ("TMX_1_2.tmx", "Tile_other.png")]:
            with open(os.path.join(self.resources, name), "w") as f:
                f.write(f'<map><tileset firstgid="1"><image source="{image}" width="208" height="208"/></tileset></map>')
        write_png(os.path.join(self.resources, "Tile_source.png"), 192, 192)
        self.code_names("Hero_idle_right.png", "TMX_1_1.tmx", "TMX_1_2.tmx")
        self.assertEqual(self.run_check(), [
            "Hero_cry_right.png is 48x40 but is swapped with Hero_idle_right.png, which is 48x48",
            "TMX_1_1.tmx declares Tile_source.png as 208x208, it is 192x192",
            "TMX_1_2.tmx: tile-set image Tile_other.png is missing"])


if __name__ == "__main__":
    unittest.main()
