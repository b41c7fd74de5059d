"""Stage 1-4's own pictures: the greeting block, friendly and then showing its true face.

Both faces are one board of 240 x 48 in three languages; the teeth that come out under it
are the shared "Saw2_24x12_top" strip, so the board itself keeps a flat, harmless underside.
"""

import svgkit as k
import uikit as ui

WIDTH, HEIGHT = 240, 48
BOARD = "#7FD8C4"
WORDS = {
    "hello": {"en": "HELLO!", "zh": "你好呀!", "ja": "こんにちは!"},
    "gotcha": {"en": "GOTCHA!", "zh": "上当啦!", "ja": "ひっかかった!"},
}
FACES = (22, 218)


def board(fill):
    """The mint board with a cream window for the words and a round badge at each end."""
    svg = k.Svg(WIDTH, HEIGHT)
    svg.shaded(k.rect(1, 1, WIDTH - 2, HEIGHT - 2, 6), fill, band=2.5, lo=k.dark(fill, 0.22))
    svg.shaded(k.rect(40, 7, 160, 34, 6), k.CREAM, band=2, lo=k.mix(k.CREAM, k.INK, 0.15), width=1.5)
    for cx in FACES:
        svg.shaded(k.circle(cx, 24, 14), k.GOLD, band=2, lo=k.GOLD_DARK, width=1.5)
    return svg


def friendly(lang):
    """Two beaming badges and a greeting: the block looks like the nicest thing on the way."""
    svg = board(BOARD)
    for cx in FACES:
        svg.add(k.dot_eye(cx - 4.5, 21, 2) + k.dot_eye(cx + 4.5, 21, 2))
        svg.add(k.smile(cx, 27, 10, 2.5, 1.6) + k.blush(cx - 8, 27, 2.5) + k.blush(cx + 8, 27, 2.5))
    ui.label(svg, 120, 24, WORDS["hello"][lang], 26, lang, fill=k.INK, outline=None, max_w=148)
    return svg


def nasty(lang):
    """The same board caught out: slanted brows, pointed grins and a gloat in red."""
    svg = board(k.light(k.RED))
    for cx in FACES:
        svg.add(k.angry_eyes(cx - 5, cx + 5, 20, 1.6))
        svg.add(k.grin(cx, 26, 16, 4.5, teeth=4))
    ui.label(svg, 120, 24, WORDS["gotcha"][lang], 26, lang, fill=k.RED, outline=k.INK, max_w=148, rim=2)
    return svg


def builders():
    result = []
    for name, draw in (("Stage1_4_hello_1", friendly), ("Stage1_4_hello_2", nasty)):
        for lang in ("en", "zh", "ja"):
            suffix = "" if lang == "en" else "_" + lang
            result.append((name + suffix, lambda draw=draw, lang=lang: draw(lang)))
    return result


BUILDERS = builders()

if __name__ == "__main__":
    k.main(BUILDERS)
