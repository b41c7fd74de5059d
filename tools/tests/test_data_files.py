"""The hand-written data files keep to what the game and the stages need of them."""

import os
import plistlib
import unittest

ASSETS = os.path.join(os.path.dirname(__file__), "..", "..", "assets")


def load(relative):
    with open(os.path.join(ASSETS, relative), "rb") as f:
        return plistlib.load(f)


def point(text):
    x, y = text.strip("{}").split(",")
    return float(x), float(y)


class HeroShapeTest(unittest.TestCase):
    def setUp(self):
        self.shape = load("shapes/Hero.plist")

    def test_header_and_the_one_body(self):
        self.assertEqual(self.shape["metadata"]["format"], 1)
        self.assertEqual(self.shape["metadata"]["ptm_ratio"], 24)  # file points are design points
        self.assertEqual(list(self.shape["bodies"]), ["Hero_idle"])

    def test_fixtures_collide_with_everything_and_do_not_bounce(self):
        for fixture in self.shape["bodies"]["Hero_idle"]["fixtures"]:
            self.assertEqual(fixture["filter_categoryBits"], 1)
            self.assertEqual(fixture["filter_maskBits"], 0xFFFF)
            self.assertEqual(fixture["isSensor"], 0)
            self.assertEqual(fixture["restitution"], 0)
            self.assertEqual(fixture["fixture_type"], "POLYGON")

    def test_outline_is_convex_counter_clockwise_and_fits_the_passages(self):
        points = []
        for fixture in self.shape["bodies"]["Hero_idle"]["fixtures"]:
            for polygon in fixture["polygons"]:
                vertices = [point(p) for p in polygon]
                self.assertLessEqual(len(vertices), 8)
                for i, (ax, ay) in enumerate(vertices):
                    bx, by = vertices[(i + 1) % len(vertices)]
                    cx, cy = vertices[(i + 2) % len(vertices)]
                    self.assertGreater((bx - ax) * (cy - by) - (by - ay) * (cx - bx), 0, polygon)
                points += vertices
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.assertEqual(min(ys), -24)  # feet on the bottom edge of the 48-point frame
        self.assertLess(max(xs) - min(xs), 48)  # single-block holes swallow him
        self.assertLess(max(ys) - min(ys), 72)  # he walks under the brick column of 1-4
        self.assertLessEqual(max(ys), 24)


class StringTablesTest(unittest.TestCase):
    def test_three_tables_with_the_same_keys_and_real_texts(self):
        tables = {lang: load(f"strings/i18n_{lang}.plist") for lang in ("en", "zh", "ja")}
        keys = set(tables["en"])
        self.assertIn("app_name", keys)
        for lang, table in tables.items():
            self.assertEqual(set(table), keys, lang)
            for key, text in table.items():
                self.assertTrue(text.strip(), f"{lang} {key}")
        for key in keys:
            self.assertNotEqual(tables["zh"][key], tables["en"][key], key)
            self.assertNotEqual(tables["ja"][key], tables["en"][key], key)


if __name__ == "__main__":
    unittest.main()
