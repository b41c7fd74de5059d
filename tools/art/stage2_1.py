"""Stage 2-1's own pictures: the greeting sign at the start, the gun and the shield."""

import math

import svgkit as k
import uikit as ui

# The sign welcomes the hero on into the right room, which is all traps.
HELLO_WORDS = {"en": "WELCOME!", "zh": "欢迎光临!", "ja": "ようこそ!"}


def hello_sign(lang):
    """A wooden board 192 x 96 on two posts: a welcome and a fat arrow pointing right."""
    svg = k.Svg(192, 96)
    wood = k.mix(k.GROUND, k.GOLD, 0.35)
    for x in (40, 146):
        svg.shaded(k.rect(x, 70, 8, 25, 2), k.GROUND_DARK, band=1.5, lo=k.dark(k.GROUND_DARK, 0.3))
    svg.shaded(k.rect(2, 2, 188, 70, 8), wood, band=3, lo=k.dark(wood, 0.3))
    svg.shaded(k.rect(10, 9, 172, 56, 5), k.CREAM, band=2, lo=k.mix(k.CREAM, k.GROUND_DARK, 0.3), width=1.5)
    for x, y in ((8, 8), (184, 8), (8, 66), (184, 66)):
        svg.add(k.paint(k.circle(x, y, 2), k.STEEL_DARK))
    ui.label(svg, 96, 24, HELLO_WORDS[lang], 22, lang, fill=k.RED, max_w=160)
    ui.arrow(svg, 96, 50, 30, "right", fill=k.GRASS)
    return svg


def gun():
    """A chunky toy blaster 48 x 36, muzzle to the right, gold trim: worth picking up."""
    svg = k.Svg(48, 36)
    svg.shaded(k.path("M8 16 L20 16 L17 33 L6 33 Z"), k.GROUND, band=1.5, lo=k.GROUND_DARK)
    svg.shaded(k.rect(3, 5, 34, 13, 4), k.STEEL, band=2, lo=k.STEEL_DARK)
    svg.shaded(k.rect(35, 8, 11, 7, 2), k.STEEL_DARK, band=1.5, lo=k.INK, width=1.5)
    svg.add(k.paint(k.rect(8, 9, 20, 3, 1.5), k.GOLD, k.GOLD_DARK, 1))
    svg.add(k.paint(k.path("M18 18 Q22 25 27 18"), "none", k.INK, 1.5))
    return svg


def shield():
    """A round-topped shield 48 x 48 with a gold rim and a star: it looks protective."""
    svg = k.Svg(48, 48)
    outline = "M6 6 Q24 0 42 6 L42 22 Q42 38 24 46 Q6 38 6 22 Z"
    svg.shaded(k.path(outline), k.GOLD, band=2, lo=k.GOLD_DARK)
    svg.shaded(k.path("M11 10 Q24 5 37 10 L37 22 Q37 34 24 41 Q11 34 11 22 Z"), k.RED, band=2,
               lo=k.dark(k.RED, 0.3), width=1.5)
    star = []
    for i in range(10):
        radius = 9 if i % 2 == 0 else 4
        angle = math.pi * (i / 5 - 0.5)
        star.append((24 + radius * math.cos(angle), 23 + radius * math.sin(angle)))
    svg.add(k.paint(k.polygon(star), k.WHITE, k.INK, 1.5))
    return svg


def hello_builders():
    return [("Stage2_1_hello" + ("" if lang == "en" else "_" + lang), lambda lang=lang: hello_sign(lang))
            for lang in HELLO_WORDS]


BUILDERS = hello_builders() + [("Stage2_1_gun", gun), ("Stage2_1_shield", shield)]

if __name__ == "__main__":
    k.main(BUILDERS)
