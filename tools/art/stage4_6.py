"""Stage 4-6's own pictures: the two closing blocks with their face and texts, the small
"open" button on the rising block, and the signs on the two side screens; every word in English,
Chinese and Japanese.

The game places the decorations in the blocks' own coordinates (origin at the lower left), so
the spots noted below are given from the block's bottom edge.
"""

import svgkit as k
import uikit as ui

BLOCK_W = 800
BLOCK_H = 336
TOOTH_W = 20
TOOTH_H = 18
STONE = "#8C7FA6"
BUTTON_GREEN = "#4DB85A"

SIGN_WORDS = {
    "Stage4_6_hello1": {"en": ("ALMOST", "THERE!"), "zh": ("就差", "一步了!"), "ja": ("あと", "すこし!")},
    "Stage4_6_hello2": {"en": ("THE WAY", "OUT"), "zh": ("出口", "在这边"), "ja": ("でぐち", "こちら")},
}
TEXT1_WORDS = {"en": "GOING DOWN!", "zh": "要压下来啦！", "ja": "おちてくるよ！"}
TEXT2_WORDS = {"en": "GOING UP!", "zh": "要升上去啦！", "ja": "のぼっていくよ！"}
OPEN_WORDS = {"en": "OPEN", "zh": "打开", "ja": "ひらく"}


def block_top():
    """The descending block: riveted stone with a row of shiny teeth along its lower edge.
    The face sits at (200, 75) and the text at (450, 70) from the bottom, above the teeth."""
    svg = k.Svg(BLOCK_W, BLOCK_H)
    body_h = BLOCK_H - TOOTH_H
    for x in range(0, BLOCK_W, TOOTH_W):
        svg.shaded(k.polygon([(x + 1, body_h - 2), (x + TOOTH_W - 1, body_h - 2), (x + TOOTH_W / 2, BLOCK_H - 1)]),
                   k.STEEL, band=1.5, lo=k.STEEL_DARK, width=1.5)
    svg.shaded(k.rect(1, 1, BLOCK_W - 2, body_h - 1, 6), STONE, band=4)
    for y in (24, body_h - 20):
        for x in range(24, BLOCK_W, 64):
            svg.shaded(k.circle(x, y, 5), k.light(STONE, 0.2), band=1.2, width=1.5)
    for y in range(72, body_h - 40, 72):
        svg.add(k.line(12, y, BLOCK_W - 12, y, k.dark(STONE, 0.35), 1.5))
    return svg


def block_bottom():
    """The rising block: a slab of the floor, grass on top, so at first it is just ground. A
    small recess 300 points below its top holds the "open" button; the text rides at 30."""
    svg = k.Svg(BLOCK_W, BLOCK_H)
    ui.ground(svg, 1, 1, BLOCK_W - 2, BLOCK_H - 2)
    for y in range(96, BLOCK_H - 24, 72):
        svg.add(k.line(12, y, BLOCK_W - 12, y, k.GROUND_DARK, 1.5))
    svg.shaded(k.rect(BLOCK_W / 2 - 48, 300 - 26, 96, 52, 8), k.GROUND_DARK, band=2, hi=k.dark(k.GROUND, 0.1))
    svg.add(k.paint(k.rect(1, 1, BLOCK_W - 2, BLOCK_H - 2, 3), "none", k.INK))
    return svg


def face():
    """A grim face for the stone: heavy brows, narrowed eyes and a flat, toothy grimace."""
    svg = k.Svg(120, 100)
    svg.shaded(k.rect(1, 1, 118, 98, 14), k.light(STONE, 0.25), band=3, lo=STONE)
    svg.add(k.angry_eyes(38, 82, 38, 9))
    svg.add(k.grin(60, 72, 60, 16, teeth=5))
    return svg


def block_text(width, height, lang, words, size):
    """A few words on a cream plate."""
    svg = k.Svg(width, height)
    ui.panel(svg, 0, 0, width, height, k.CREAM, r=10, top=0.2, bottom=0.15)
    ui.label(svg, width / 2, height / 2, words, size, lang, fill=k.INK, outline=None, max_w=width - 24)
    return svg


def open_button(pressed, lang, words):
    """A little green push button reading OPEN, shown at 0.6 of its size on the block: its word
    stays large enough to read at that size."""
    svg = k.Svg(120, 60)
    x, y, w, h = ui.push_button(svg, 120, 60, BUTTON_GREEN, pressed, r=10, lip=6)
    ui.label(svg, x + w / 2, y + h / 2, words, 30, lang, max_w=w - 16)
    return svg


def sign(lang, words, arrow):
    """A side-screen sign 240 x 96; the right one points on towards the saw floor."""
    svg = k.Svg(240, 96)
    ui.panel(svg, 0, 0, 240, 96, k.CREAM, r=12)
    text_w = 150 if arrow else 212
    ui.lines(svg, 14 + text_w / 2, 48, words, 30, lang, fill=k.INK, outline=None, max_w=text_w)
    if arrow:
        ui.arrow(svg, 196, 48, 52, "right", fill=k.GOLD)
    return svg


def sign_builders():
    builders = []
    for name, arrow in (("Stage4_6_hello1", False), ("Stage4_6_hello2", True)):
        for lang, words in SIGN_WORDS[name].items():
            suffix = "" if lang == "en" else "_" + lang
            builders.append((name + suffix, lambda lang=lang, words=words, arrow=arrow: sign(lang, words, arrow)))
    return builders


BUILDERS = [
    ("Stage4_6_block_top", block_top),
    ("Stage4_6_block_bottom", block_bottom),
    ("Stage4_6_face", face),
] + (ui.localized_builders("Stage4_6_text1", TEXT1_WORDS, lambda lang, words: block_text(360, 60, lang, words, 36))
     + ui.localized_builders("Stage4_6_text2", TEXT2_WORDS, lambda lang, words: block_text(400, 40, lang, words, 26))
     + ui.localized_builders("Stage4_6_open_normal", OPEN_WORDS, lambda lang, words: open_button(False, lang, words))
     + ui.localized_builders("Stage4_6_open_pressed", OPEN_WORDS, lambda lang, words: open_button(True, lang, words))
     + sign_builders())

if __name__ == "__main__":
    k.main(BUILDERS)
