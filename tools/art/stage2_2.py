"""Stage 2-2's own pictures: the gotcha burst over the raised block and the true-love sign before
the real lady, each with its Chinese and Japanese text."""

import math

import svgkit as k
import uikit as ui

PINK = ui.BLUSH
PINK_DARK = k.dark(PINK, 0.3)

GOTCHA = {"en": "GOTCHA!", "zh": "上当了！", "ja": "ひっかかった！"}
TRUE_LOVE = {"en": ("TRUE", "LOVE"), "zh": ("真爱",), "ja": ("しんじつの", "あい")}


def burst(cx, cy, rx, ry, spikes):
    """A comic shout balloon: a ring of spikes around an ellipse."""
    pts = []
    for i in range(spikes * 2):
        reach = 1.0 if i % 2 == 0 else 0.78
        angle = math.pi * i / spikes
        pts.append((cx + rx * reach * math.cos(angle), cy + ry * reach * math.sin(angle)))
    return k.polygon(pts)


def gotcha(lang):
    """The shout that follows the fake lady's kiss: loud red letters on a gold burst."""
    s = k.Svg(192, 96)
    s.shaded(burst(96, 48, 94, 46, 14), k.GOLD, band=2.5, lo=k.GOLD_DARK)
    ui.label(s, 96, 48, GOTCHA[lang], 30, lang, fill=k.RED, outline=k.INK, max_w=140)
    return s


def true_love(lang, words):
    """A sweet pink board with two hearts: the last thing before the lady, and solid."""
    s = k.Svg(120, 72)
    s.shaded(k.rect(1, 1, 118, 70, 12), PINK, band=2.5, lo=PINK_DARK)
    s.shaded(k.rect(8, 8, 104, 56, 8), k.CREAM, band=2, lo=k.mix(k.CREAM, PINK_DARK, 0.35), width=1.5)
    ui.heart(s, 17, 17, 12)
    ui.heart(s, 103, 55, 12)
    ui.lines(s, 60, 36, words, 22, lang, fill=k.RED, outline=None, max_w=70)
    return s


def localized(name, table, draw):
    return [(name + ("" if lang == "en" else "_" + lang), lambda lang=lang: draw(lang, table[lang]))
            for lang in table]


BUILDERS = (localized("Stage2_2_gotcha", GOTCHA, lambda lang, _: gotcha(lang))
            + localized("Stage2_2_truelove", TRUE_LOVE, true_love))

if __name__ == "__main__":
    k.main(BUILDERS)
