"""Stage 3-1's own pictures: the greeting sign over the start, two frames that blink in turn, in
English, Chinese and Japanese."""

import svgkit as k
import uikit as ui

SIGN_W, SIGN_H = 192, 96

# The run cannot be stopped, and the sign cheers it on.
FRAMES = {
    "Stage3_1_hello1": ({"en": "JUST RUN!", "zh": "跑就对了！", "ja": "とにかく走れ！"}, 0),
    "Stage3_1_hello2": ({"en": "NO BRAKES!", "zh": "停不下来！", "ja": "止まれない！"}, 12),
}


def hello_sign(lang, words, arrow_shift):
    """A wooden board on two cords with a cream face, the words and an arrow to the right that
    jumps forward in the second frame."""
    s = k.Svg(SIGN_W, SIGN_H)
    for x in (30, 162):
        s.add(k.line(x, 0, x, 12, k.INK, 2.5))
    ui.panel(s, 0, 8, SIGN_W, SIGN_H - 8, k.GROUND, r=10)
    ui.panel(s, 8, 15, SIGN_W - 16, SIGN_H - 22, k.CREAM, r=7, top=0.15, bottom=0.12)
    for x in (30, 162):
        s.add(k.paint(k.circle(x, 12, 3.5), k.STEEL, k.INK, 1.5))
    ui.label(s, SIGN_W / 2, 44, words, 24, lang, fill=k.GOLD, max_w=160)
    ui.arrow(s, 76 + arrow_shift, 72, 22, "right", fill=k.GRASS)
    ui.arrow(s, 104 + arrow_shift, 72, 22, "right", fill=k.GRASS)
    return s


BUILDERS = [pair for name, (words, shift) in FRAMES.items()
            for pair in ui.localized_builders(name, words, lambda lang, txt, shift=shift: hello_sign(lang, txt, shift))]

if __name__ == "__main__":
    k.main(BUILDERS)
