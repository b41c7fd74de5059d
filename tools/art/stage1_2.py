"""Stage 1-2's own picture: the hello sign that hangs over the switch and falls on the hero."""

import svgkit as k
import uikit as ui

WOOD = "#C9874A"
WOOD_DARK = "#8A5428"
SIGN_W, SIGN_H = 144, 72

WORDS = {"en": ("HELLO!", "WELCOME"), "zh": ("你好!", "欢迎光临"), "ja": ("こんにちは!", "ようこそ")}


def hello_sign(lang, words):
    """A wooden sign-board of three planks with two bolts at its top and a warm greeting. It is
    a solid box the hero can stand on, so it is drawn edge to edge with a flat top."""
    svg = k.Svg(SIGN_W, SIGN_H)
    svg.shaded(k.rect(1, 1, SIGN_W - 2, SIGN_H - 2, 5), WOOD, band=3, lo=WOOD_DARK)
    for y in (24, 48):
        svg.add(k.line(6, y, SIGN_W - 6, y, k.mix(WOOD_DARK, WOOD, 0.4), 1.5))
    for x in (12, SIGN_W - 12):
        svg.shaded(k.circle(x, 10, 3.5), k.STEEL, band=1, lo=k.STEEL_DARK, width=1.5)
    ui.label(svg, SIGN_W / 2, 28, words[0], 26, lang, fill=k.CREAM, max_w=SIGN_W - 40)
    ui.label(svg, SIGN_W / 2, 54, words[1], 15, lang, fill=k.GOLD, max_w=SIGN_W - 24)
    return svg


BUILDERS = [("Stage1_2_hello" + ("" if lang == "en" else "_" + lang),
             lambda lang=lang, words=words: hello_sign(lang, words)) for lang, words in WORDS.items()]

if __name__ == "__main__":
    k.main(BUILDERS)
