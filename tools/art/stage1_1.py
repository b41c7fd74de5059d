"""Stage 1-1's own picture: the greeting block the question brick hands out."""

import svgkit as k
import uikit as ui

HELLO_WORDS = {"en": "HELLO!", "zh": "你好！", "ja": "こんにちは！"}


def hello_block(lang, words):
    """A friendly sign-board 240 x 48, drawn edge to edge: it is a JPEG, so no corner may show
    the white it is flattened on. Nothing hints at the teeth it hides underneath."""
    svg = k.Svg(240, 48)
    svg.add(k.paint(k.rect(0, 0, 240, 48), k.GOLD_DARK))
    svg.shaded(k.rect(1, 1, 238, 46, 3), k.GOLD, band=2.5, lo=k.GOLD_DARK)
    svg.shaded(k.rect(34, 7, 172, 34, 6), k.CREAM, band=2, lo=k.mix(k.CREAM, k.GOLD_DARK, 0.35), width=1.5)
    for cx in (22, 218):
        svg.shaded(k.circle(cx, 24, 9.5), k.light(k.GOLD, 0.55), band=1.5, lo=k.GOLD, width=1.5)
        svg.add(k.dot_eye(cx - 3.3, 22, 1.6) + k.dot_eye(cx + 3.3, 22, 1.6))
        svg.add(k.smile(cx, 26, 8, 2, 1.5))
    ui.label(svg, 120, 24, words, 28, lang, fill=k.INK, outline=None, max_w=160)
    return svg


BUILDERS = ui.localized_builders("Stage1_1_hello", HELLO_WORDS, hello_block)

if __name__ == "__main__":
    k.main(BUILDERS)
