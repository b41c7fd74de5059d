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
    ui.hanging_board(s, SIGN_W, SIGN_H)
    greeting, promise = words
    ui.label(s, 96, 44, greeting, 26, lang, fill=k.GOLD, max_w=110)
    ui.label(s, 96, 72, promise, 15, lang, fill=k.WHITE, max_w=166)
    ui.arrow(s, 26, 44, 14, "right", fill=k.GRASS)
    ui.arrow(s, 166, 44, 14, "left", fill=k.GRASS)
    return s


BUILDERS = ui.localized_builders("Stage3_5_hello", HELLO_WORDS, hello_sign)

if __name__ == "__main__":
    k.main(BUILDERS)
