"""Stage 4-1's own pictures: the two greeting signs, the heart that rises out of the first
brick, the running shoe and the hero's dead body that he later uses as a stepping stone."""

import svgkit as k
import uikit as ui

SIGN_W, SIGN_H = 192, 96
SKIN = "#FFD9B0"
TROUSERS = "#3B3F66"
HAIR = "#5A3A2A"

# The first sign sells the heart; the second tells him to run from what comes behind.
SIGN_WORDS = {
    "Stage4_1_hello1": {"en": ("HAVE A HEART!", "IT'S FREE"), "zh": ("送你一颗心！", "免费的哦"),
                        "ja": ("ハートを どうぞ！", "むりょうだよ")},
    "Stage4_1_hello2": {"en": ("KEEP RUNNING!", "NEVER LOOK BACK"), "zh": ("快跑！", "千万别回头"),
                        "ja": ("はしれ！", "ふりむくな")},
}


def sign(lang, words):
    """A wooden board on two cords with a cream face."""
    s = k.Svg(SIGN_W, SIGN_H)
    for x in (30, 162):
        s.add(k.line(x, 0, x, 12, k.INK, 2.5))
    ui.panel(s, 0, 8, SIGN_W, SIGN_H - 8, k.GROUND, r=10)
    ui.panel(s, 8, 15, SIGN_W - 16, SIGN_H - 22, k.CREAM, r=7, top=0.15, bottom=0.12)
    for x in (30, 162):
        s.add(k.paint(k.circle(x, 12, 3.5), k.STEEL, k.INK, 1.5))
    head, tail = words
    ui.label(s, SIGN_W / 2, 44, head, 24, lang, fill=k.GOLD, max_w=164)
    ui.label(s, SIGN_W / 2, 72, tail, 16, lang, fill=k.WHITE, max_w=164)
    return s


def heart():
    """A plump red heart filling its 48-point square, so it reads as a pick-up."""
    s = k.Svg(48, 48)
    ui.heart(s, 24, 25, 44)
    ui.sparkle(s, 39, 9, 4)
    return s


def shoe():
    """A red running shoe with white laces and sole, heel on the left, and speed lines."""
    s = k.Svg(48, 36)
    for y in (10, 16, 22):
        s.add(k.line(1, y, 9, y, k.STEEL_DARK, 2))
    upper = k.path("M12 30 L12 8 Q12 4 17 4 L24 4 Q28 14 36 17 L43 20 Q47 22 47 27 L47 30 Z")
    s.shaded(upper, k.RED, band=2)
    s.shaded(k.rect(10, 28, 38, 7, 3), k.WHITE, band=1.2)
    for i in range(3):
        x = 26 + i * 5
        s.add(k.line(x, 10 + i * 3, x + 4, 13 + i * 3, k.WHITE, 2))
    s.add(k.paint(k.circle(17, 12, 2.5), k.WHITE, k.INK, 1.2))
    return s


def dead_body():
    """The hero flat on his back, head on the left, crosses for eyes; his belly is the
    stepping surface, so the top edge stays level over most of the width."""
    s = k.Svg(72, 24)
    s.shaded(k.rect(46, 12, 24, 9, 3), TROUSERS, band=1.2)
    s.shaded(k.rect(66, 7, 6, 15, 2), k.GROUND_DARK, band=1)
    s.shaded(k.rect(20, 4, 30, 17, 5), k.WHITE, band=1.5, lo="#E1E5EE")
    s.add(k.paint(k.path("M24 8 L40 10 L44 12 L40 14 L24 12 Z"), k.RED, k.INK, 1.2))
    s.shaded(k.rect(24, 18, 22, 5, 2.5), k.WHITE, band=1)
    s.shaded(k.circle(12, 13, 10.5), SKIN, band=1.5)
    s.add(k.paint(k.path("M3 9 Q2 2 10 2.5 Q5 8 4 16 Z"), HAIR, k.INK, 1.2))
    for cx, cy in ((13, 9), (13, 17)):
        s.add(k.line(cx - 2.5, cy - 2.5, cx + 2.5, cy + 2.5, k.INK, 1.8))
        s.add(k.line(cx - 2.5, cy + 2.5, cx + 2.5, cy - 2.5, k.INK, 1.8))
    s.add(k.line(19, 11, 19, 15, k.INK, 1.8))
    return s


def sign_builders():
    builders = []
    for name, words_by_lang in SIGN_WORDS.items():
        for lang, words in words_by_lang.items():
            suffix = "" if lang == "en" else "_" + lang
            builders.append((name + suffix, lambda lang=lang, words=words: sign(lang, words)))
    return builders


BUILDERS = [
    ("Stage4_1_heart", heart),
    ("Stage4_1_shoe", shoe),
    ("Stage4_1_dead_body", dead_body),
] + sign_builders()

if __name__ == "__main__":
    k.main(BUILDERS)
