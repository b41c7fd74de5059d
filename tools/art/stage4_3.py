"""Stage 4-3's own pictures: the greeting sign at the cave's mouth, the blank patch that hides
the fake block once it gives way, and the crater the bomb rock leaves behind."""

import math

import svgkit as k
import uikit as ui

# The map's background colour (assets/maps/TMX_4_3.tmx): the patch must read as open cave.
CAVE = "#3A3350"
BLANK_W, BLANK_H = 144, 120
CRATER = 96


HELLO_WORDS = {"en": ("HAVE A NICE", "FLIGHT"), "zh": ("祝你", "一路顺风"), "ja": ("よい", "空の旅を")}


def hello(lang, words):
    """A plank sign wishing a good flight, with a wobbly arrow onwards."""
    s = k.Svg(192, 96)
    ui.panel(s, 0, 0, 192, 96, k.CREAM, r=10, top=0.2, bottom=0.15)
    ui.label(s, 96, 34, words[0], 22, lang, fill=k.INK, outline=None, max_w=172)
    ui.label(s, 80, 66, words[1], 22, lang, fill=k.RED, outline=None, max_w=120)
    s.shaded(k.polygon([(140, 58), (160, 58), (160, 50), (178, 66), (160, 82), (160, 74), (140, 74)]),
             k.GOLD, band=1.5, lo=k.GOLD_DARK, width=1.5)
    return s


def blank():
    """Nothing but cave: the fake block's tiles vanish under it."""
    s = k.Svg(BLANK_W, BLANK_H)
    s.add(k.paint(k.rect(0, 0, BLANK_W, BLANK_H), CAVE))
    return s


def bomb():
    """A blasted hole: a dark pit with a jagged, scorched rim and a few loose stones."""
    s = k.Svg(CRATER, CRATER)
    c = CRATER / 2
    rim = []
    for i in range(16):
        r = 44 if i % 2 == 0 else 36
        angle = i * 3.14159265 * 2 / 16
        rim.append((c + r * math.cos(angle), c + r * math.sin(angle)))
    s.shaded(k.polygon(rim), k.dark(k.GROUND_DARK, 0.3), band=3, lo=k.INK)
    s.add(k.paint(k.circle(c, c, 28), k.mix(CAVE, k.INK, 0.5)))
    s.add(k.paint(k.circle(c, c, 18), k.INK))
    for x, y, r in ((20, 22, 4), (76, 30, 3), (70, 78, 5), (24, 72, 3)):
        s.shaded(k.circle(x, y, r), k.GROUND, band=1, width=1)
    return s


BUILDERS = ui.localized_builders("Stage4_3_hello", HELLO_WORDS, hello) + [("Stage4_3_blank", blank),
                                                                         ("Stage4_3_bomb", bomb)]

if __name__ == "__main__":
    k.main(BUILDERS)
