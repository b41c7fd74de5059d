"""Stage 3-4's own pictures: the greeting sign that points the hero right, the sign above the
bridge that loves diamonds and then gives up on him, and the diamond itself.

Each sign has two frames of one size in three languages: the greeting blinks between them,
the bridge sign is swapped once when the hero comes back empty-handed.
"""

import svgkit as k
import uikit as ui

HELLO_W, HELLO_H = 192, 96
LOVE_W, LOVE_H = 240, 96
DIAMOND_BLUE = "#6FE3FF"
WORDS = {
    "hello": {"en": "DIAMOND!", "zh": "钻石在这边!", "ja": "ダイヤはこっち!"},
    "love": {"en": "I LOVE DIAMONDS", "zh": "我爱钻石", "ja": "ダイヤが大好き"},
    "bye": {"en": "NO DIAMOND? BYE!", "zh": "没钻石? 拜拜!", "ja": "ダイヤなし? バイバイ!"},
}
LANGS = ("en", "zh", "ja")


def board(w, h, fill):
    """A wooden board on two posts with a cream window for the words."""
    svg = k.Svg(w, h)
    wood = k.mix(k.GROUND, k.GOLD, 0.35)
    for x in (w * 0.2, w * 0.8 - 8):
        svg.shaded(k.rect(x, h - 26, 8, 25, 2), k.GROUND_DARK, band=1.5, lo=k.dark(k.GROUND_DARK, 0.3))
    svg.shaded(k.rect(2, 2, w - 4, h - 26, 8), wood, band=3, lo=k.dark(wood, 0.3))
    svg.shaded(k.rect(9, 8, w - 18, h - 38, 5), fill, band=2, lo=k.mix(fill, k.GROUND_DARK, 0.3), width=1.5)
    return svg


def hello_sign(lang, frame):
    """The greeting: the word and an arrow that jumps forward on the second frame, with a glint."""
    svg = board(HELLO_W, HELLO_H, k.CREAM)
    ui.label(svg, 96, 23, WORDS["hello"][lang], 22, lang, fill=k.RED, max_w=164)
    ui.arrow(svg, 84 + 16 * frame, 48, 26, "right", fill=k.GRASS)
    ui.sparkle(svg, 30 if frame == 0 else 162, 48, 7, fill=DIAMOND_BLUE)
    return svg


def love_sign(lang, words, fill, heart):
    """The bridge sign: a message between two hearts, whole or broken."""
    svg = board(LOVE_W, LOVE_H, fill)
    ui.label(svg, 120, 37, WORDS[words][lang], 22, lang, fill=k.RED if heart else k.INK,
             outline=k.INK if heart else None, max_w=150)
    for cx in (24, 216):
        ui.heart(svg, cx, 37, 20)
        if not heart:
            svg.add(k.paint(k.path("M%d 26 L%d 34 L%d 39 L%d 48" % (cx, cx - 3, cx + 3, cx)), "none", k.INK, 2))
    return svg


def diamond():
    """A cut gem 48 x 48 with a crown, a pavilion and a glint: plainly worth the walk."""
    svg = k.Svg(48, 48)
    svg.shaded(k.polygon([(12, 8), (36, 8), (45, 19), (24, 44), (3, 19)]), DIAMOND_BLUE, band=2.5,
               lo=k.dark(DIAMOND_BLUE, 0.3))
    for facet in ("M3 19 L45 19", "M12 8 L17 19 L24 8 L31 19 L36 8", "M17 19 L24 44 L31 19"):
        svg.add(k.paint(k.path(facet), "none", k.INK, 1.2))
    svg.add(k.paint(k.polygon([(13, 10), (17, 18), (8, 18)]), k.WHITE, extra=' opacity="0.8"'))
    ui.sparkle(svg, 38, 10, 6)
    return svg


def builders():
    result = []
    for lang in LANGS:
        suffix = "" if lang == "en" else "_" + lang
        result += [
            ("Stage3_4_hello1" + suffix, lambda lang=lang: hello_sign(lang, 0)),
            ("Stage3_4_hello2" + suffix, lambda lang=lang: hello_sign(lang, 1)),
            ("Stage3_4_love1" + suffix, lambda lang=lang: love_sign(lang, "love", k.CREAM, True)),
            ("Stage3_4_love2" + suffix, lambda lang=lang: love_sign(lang, "bye", k.light(k.STEEL), False)),
        ]
    return result + [("Stage3_4_diamond", diamond)]


BUILDERS = builders()

if __name__ == "__main__":
    k.main(BUILDERS)
