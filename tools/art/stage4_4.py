"""Stage 4-4's own pictures: the greeting board over the start and the two road signs.

The road signs hang in roads only 96 and 84 points high, so they are small plates on a post.
The "safe" plate is green and friendly, the "danger" plate red and angry; both roads are traps.
"""

import svgkit as k
import uikit as ui

HELLO_W, HELLO_H = 192, 96
SIGN_W, SIGN_H = 96, 48

WORDS = {
    "en": {"hello": ("Ride the bricks,", "mind the gaps!"), "safe": "SAFE", "danger": "DANGER"},
    "zh": {"hello": ("踩着砖块走，", "小心脚下！"), "safe": "安全", "danger": "危险"},
    "ja": {"hello": ("ブロックにのって", "すきまに注意！"), "safe": "あんぜん", "danger": "きけん"},
}


def hello(lang):
    s = ui.Svg(HELLO_W, HELLO_H)
    ui.panel(s, 0, 0, HELLO_W, HELLO_H, k.GOLD, r=10, top=0.2, bottom=0.2)
    ui.panel(s, 7, 7, HELLO_W - 14, HELLO_H - 14, k.CREAM, r=7, top=0.15, bottom=0.12)
    ui.lines(s, HELLO_W / 2, 36, WORDS[lang]["hello"], 20, lang, fill=k.INK, outline=None, max_w=HELLO_W - 24)
    return s


def road_sign(lang, key, fill, face):
    """A plate on a short post; face draws the plate's mood beside the word."""
    s = ui.Svg(SIGN_W, SIGN_H)
    ui.shaded(s, ui.rect(SIGN_W / 2 - 4, 30, 8, SIGN_H - 30, 2), (SIGN_W / 2 - 4, 30, 8, SIGN_H - 30),
              k.GROUND, 0.25, 0.2)
    ui.panel(s, 1, 1, SIGN_W - 2, 32, fill, r=6, top=0.25, bottom=0.2)
    face(s)
    ui.label(s, SIGN_W / 2 + 8, 17, WORDS[lang][key], 16, lang, fill=k.WHITE, outline=k.INK, max_w=SIGN_W - 30)
    return s


def smiling(s):
    s.add(k.dot_eye(10, 13, 2) + k.dot_eye(18, 13, 2) + k.smile(14, 20, 12, 4, 1.5))


def frowning(s):
    s.add(k.angry_eyes(10, 18, 14, 2) + k.smile(14, 24, 12, -3, 1.5))


def variants(name, build):
    return [(name + ("" if lang == "en" else "_" + lang), lambda lang=lang: build(lang)) for lang in WORDS]


BUILDERS = (variants("Stage4_4_hello", hello)
            + variants("Stage4_4_safe", lambda lang: road_sign(lang, "safe", k.GRASS, smiling))
            + variants("Stage4_4_danger", lambda lang: road_sign(lang, "danger", k.RED, frowning)))

if __name__ == "__main__":
    k.main(BUILDERS)
