"""Stage 2-3's own pictures: the greeting board above the start and the two props on the ground.

The board hangs between the two question bricks' walls and promises the safety those walls only
seem to give; the props are the friendliest things on the screen and kill on touch.
"""

import svgkit as k
import uikit as ui

CAP = "#B57BE0"
BOX = "#FF8FA3"

HELLO_WORDS = {
    "en": ("HELLO, FRIEND!", "Walls keep you safe"),
    "zh": ("你好，朋友！", "墙会保护你"),
    "ja": ("こんにちは！", "かべが まもってくれるよ"),
}


def hello_board(lang, words):
    """A gold-framed board, 240 x 96, on two short cords, with a greeting and a bad piece of advice."""
    s = k.Svg(240, 96)
    for x in (46, 194):
        s.add(k.line(x, 1, x, 14, k.MORTAR, 2.5))
        s.add(k.paint(k.circle(x, 3, 2.5), k.STEEL, k.INK, 1.5))
    s.shaded(k.rect(1, 12, 238, 83, 10), k.GOLD, band=2.5, lo=k.GOLD_DARK)
    s.shaded(k.rect(9, 19, 222, 69, 7), k.CREAM, band=2, lo=k.mix(k.CREAM, k.GOLD_DARK, 0.3), width=1.5)
    ui.label(s, 120, 39, words[0], 24, lang, fill=k.INK, outline=None, max_w=206)
    ui.label(s, 120, 69, words[1], 18, lang, fill=k.MORTAR, outline=None, max_w=206)
    return s


def mushroom():
    """A plump smiling mushroom, 40 x 40: a lilac cap (never a warning red) with cream spots."""
    s = k.Svg(40, 40)
    s.shaded(k.path("M13 22 L27 22 Q29 32 28 38 Q20 40 12 38 Q11 32 13 22 Z"), k.CREAM, band=1.5,
             lo=k.mix(k.CREAM, k.INK, 0.2))
    s.add(k.dot_eye(17, 30, 1.6) + k.dot_eye(23, 30, 1.6) + k.smile(20, 33, 5, 1.5, 1.2))
    s.shaded(k.path("M2 23 Q2 3 20 3 Q38 3 38 23 Q30 26 20 26 Q10 26 2 23 Z"), CAP, band=2.5)
    for cx, cy, r in ((12, 13, 3.5), (24, 9, 3), (31, 17, 2.5), (19, 19, 2)):
        s.add(k.paint(k.circle(cx, cy, r), k.CREAM, k.INK, 1))
    return s


def present():
    """A little gift box, 40 x 40, with a ribbon and a bow: it asks to be picked up."""
    s = k.Svg(40, 40)
    s.shaded(k.rect(4, 16, 32, 23, 3), BOX, band=2)
    s.shaded(k.rect(2, 11, 36, 8, 2), k.light(BOX, 0.2), band=1.5)
    s.shaded(k.rect(17, 11, 6, 28), k.GOLD, band=1, lo=k.GOLD_DARK, width=1.5)
    for d in ("M20 11 Q10 1 8 7 Q8 12 20 11 Z", "M20 11 Q30 1 32 7 Q32 12 20 11 Z"):
        s.shaded(k.path(d), k.GOLD, band=1, lo=k.GOLD_DARK, width=1.5)
    return s


def hello_builders():
    return [("Stage2_3_hello" + ("" if lang == "en" else "_" + lang),
             lambda lang=lang, words=words: hello_board(lang, words)) for lang, words in HELLO_WORDS.items()]


BUILDERS = hello_builders() + [
    ("Stage2_3_prop1", mushroom),
    ("Stage2_3_prop2", present),
]

if __name__ == "__main__":
    k.main(BUILDERS)
