"""Stage 2-4's own pictures: the hello sign the player drags into place as a step, and the
caption over the pit (with the hint), each with its Chinese and Japanese text.

The sign is 96 points tall on purpose: where it stands at first, its top is above any jump from
the ledge, so it only becomes a step once it has been moved.
"""

import svgkit as k
import uikit as ui

SIGN_W = 144
SIGN_H = 96
CAPTION_W = 480
CAPTION_H = 48
WOOD = k.GROUND

HELLO = {"en": "HELLO!", "zh": "你好！", "ja": "こんにちは"}
CAPTION = {
    "en": "A friendly hello can lift you up. Just grab it!",
    "zh": "友好的问候能让你更上一层楼，抓住它！",
    "ja": "あいさつは きみを 高くする。つかんでみて！",
}


def suffix(lang):
    return "" if lang == "en" else "_" + lang


def hello_sign(lang):
    """A cheerful board on two short posts, with a flat top a hero can stand on."""
    svg = ui.Svg(SIGN_W, SIGN_H)
    for x in (30, SIGN_W - 42):
        ui.panel(svg, x, 62, 12, 34, WOOD, r=3)
    ui.panel(svg, 0, 0, SIGN_W, 70, k.GOLD, r=10, bottom=0.2)
    ui.panel(svg, 8, 8, SIGN_W - 16, 54, k.CREAM, r=7, top=0.25, bottom=0.18)
    ui.label(svg, SIGN_W / 2, 28, HELLO[lang], 26, lang, fill=k.INK, outline=None, max_w=SIGN_W - 34)
    svg.add(k.smile(SIGN_W / 2, 50, 18, 4, 2))
    for x in (14, SIGN_W - 14):
        svg.add(ui.paint(ui.circle(x, 35, 2.5), fill=k.light(k.STEEL, 0.4), stroke=k.INK, stroke_width=1.2))
    return svg


def caption(lang):
    """A cream ribbon across the pit carrying the hint."""
    svg = ui.Svg(CAPTION_W, CAPTION_H)
    ui.panel(svg, 0, 2, CAPTION_W, CAPTION_H - 4, k.CREAM, r=12, top=0.25, bottom=0.2)
    ui.label(svg, CAPTION_W / 2, CAPTION_H / 2, CAPTION[lang], 20, lang, fill=k.INK, outline=None,
             max_w=CAPTION_W - 32)
    return svg


BUILDERS = [("Stage2_4_hello" + suffix(lang), lambda lang=lang: hello_sign(lang)) for lang in HELLO] + [
    ("Stage2_4_lbl" + suffix(lang), lambda lang=lang: caption(lang)) for lang in CAPTION]

if __name__ == "__main__":
    k.main(BUILDERS)
