"""Stage 1-5's own picture: the greeting sign that hangs over the first ground."""

import svgkit as k
import uikit as ui

SIGN_W, SIGN_H = 192, 96

# The greeting promises the one thing this stage never gives.
HELLO_WORDS = {
    "en": ("WELCOME!", "SOLID GROUND"),
    "zh": ("欢迎光临！", "地面很结实"),
    "ja": ("ようこそ！", "じめんは あんぜん"),
}


def hello_sign(lang, words):
    """A wooden board on two cords with a cream face, the greeting and an arrow down to the
    ground it vouches for."""
    s = k.Svg(SIGN_W, SIGN_H)
    ui.hanging_board(s, SIGN_W, SIGN_H)
    greeting, promise = words
    ui.label(s, 84, 44, greeting, 26, lang, fill=k.GOLD, max_w=136)
    ui.label(s, 84, 72, promise, 17, lang, fill=k.WHITE, max_w=136)
    ui.arrow(s, 166, 52, 20, "down", fill=k.GRASS)
    return s


BUILDERS = ui.localized_builders("Stage1_5_hello", HELLO_WORDS, hello_sign)

if __name__ == "__main__":
    k.main(BUILDERS)
