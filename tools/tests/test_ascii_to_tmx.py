import os
import unittest
import xml.etree.ElementTree as ET

import ascii_to_tmx as tool

MAPS = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "maps")

LAYOUT = """# a pit between two floors, a cloud above, an invisible wall
background #8FD3FF
layer Background
.cCe.
.....
layer Platform
==..(
##..[
objects HardCode
96 0 24 48
"""


class AsciiToTmxTest(unittest.TestCase):
    def test_layout_becomes_tiled_layers_and_objects(self):
        root = ET.fromstring(tool.to_tmx(*tool.parse_layout(LAYOUT)))
        self.assertEqual((root.get("width"), root.get("height")), ("5", "2"))
        self.assertEqual(root.find("tileset/image").get("source"), "Tile_source.png")
        self.assertEqual(root.get("backgroundcolor"), "#8fd3ff")
        platform = root.findall("layer")[1]
        self.assertEqual(platform.get("name"), "Platform")
        # gid = tile id + 1, rows top first, 0 for no tile
        self.assertEqual(platform.find("data").text.split(), ["1,1,0,0,2,", "5,5,0,0,6"])
        wall = root.find("objectgroup/object")
        # Tiled counts y from the top: a box standing on the bottom of a 48-point map starts at 0.
        self.assertEqual((wall.get("x"), wall.get("y"), wall.get("width"), wall.get("height")),
                         ("96", "0", "24", "48"))

    def test_dump_gives_the_layout_back(self):
        tmx = tool.to_tmx(*tool.parse_layout(LAYOUT + "legend Q = 24\nlayer Rock\nQ....\n....Q\n"))
        again = tool.to_tmx(*tool.parse_layout(tool.to_layout(tmx)))
        self.assertEqual(again, tmx)

    def test_every_committed_map_survives_the_round_trip(self):
        for name in sorted(os.listdir(MAPS)):
            if name.endswith(".tmx"):
                with open(os.path.join(MAPS, name), encoding="utf-8") as f:
                    tmx = f.read()
                with self.subTest(name):
                    self.assertEqual(tool.to_tmx(*tool.parse_layout(tool.to_layout(tmx))), tmx)

    def test_bad_layouts_name_the_fault(self):
        cases = [
            ("layer P\n=?=\n", "no tile for '?'"),
            ("layer P\n===\n==\n", "same"),
            ("layer A\n==\nlayer B\n==\n==\n", "same"),
            ("===\n", "before any"),
            ("layer P\n=\nobjects H\n1 2 3\n", "x y width height"),
            ("layer P\n=\nobjects H\n1 2 0 4\n", "positive"),
            ("legend QQ = 3\n", "legend"),
            ("background blue\nlayer P\n=\n", "#RRGGBB"),
            ("", "at least one layer"),
        ]
        for layout, message in cases:
            with self.subTest(layout=layout), self.assertRaises(tool.LayoutError) as caught:
                tool.parse_layout(layout)
            self.assertIn(message, str(caught.exception))


if __name__ == "__main__":
    unittest.main()
