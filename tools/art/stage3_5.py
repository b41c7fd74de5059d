"""Stage 3-5's own picture: the greeting sign above the first switch machine."""

import svgkit as k
import uikit as ui

SIGN_W, SIGN_H = 192, 96

# The sign swears by the very buttons the machines keep swapping.
HELLO_WORDS = {
    "en": ("HELLO!", "TRUST YOUR THUMBS"),
    "zh": ("你好！", "相信你的手指"),
    "ja": ("こんにちは！", "ゆびを しんじて"),
}


def hello_sign(lang, words):
    """A wooden board on two cords with a cream face, the greeting and a pair of arrows that
    point at each other."""
    s = k.Svg(SIGN_W, SIGN_H)
    for x in (30, 162):
        s.add(k.line(x, 0, x, 12, k.INK, 2.5))
    ui.panel(s, 0, 8, SIGN_W, SIGN_H - 8, k.GROUND, r=10)
    ui.panel(s, 8, 15, SIGN_W - 16, SIGN_H - 22, k.CREAM, r=7, top=0.15, bottom=0.12)
    for x in (30, 162):
        s.add(k.paint(k.circle(x, 12, 3.5), k.STEEL, k.INK, 1.5))
    greeting, promise = words
    ui.label(s, 96, 44, greeting, 26, lang, fill=k.GOLD, max_w=150)
    ui.label(s, 96, 72, promise, 15, lang, fill=k.WHITE, max_w=166)
    ui.arrow(s, 26, 44, 14, "right", fill=k.GRASS)
    ui.arrow(s, 166, 44, 14, "left", fill=k.GRASS)
    return s


def hello_builders():
    builders = []
    for lang, words in HELLO_WORDS.items():
        suffix = "" if lang == "en" else "_" + lang
        builders.append(("Stage3_5_hello" + suffix, lambda lang=lang, words=words: hello_sign(lang, words)))
    return builders


BUILDERS = hello_builders()

if __name__ == "__main__":
    k.main(BUILDERS)
