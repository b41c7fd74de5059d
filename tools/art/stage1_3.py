"""Stage 1-3's own pictures: the alarm clock in its three moods and the two counter panels.

The counters themselves are labels the game draws in black Arial 50 on the panels' cream
windows; the windows sit where those labels are centred.
"""

import svgkit as k
import uikit as ui
from creatures import SLIME_BODY

CLOCK_RED = "#E8483F"
CLOCK = 80

PANEL_WORDS = {
    "Stage1_3_block1": {"en": ("SLIMES", "LEFT"), "zh": ("剩余", "史莱姆"), "ja": ("のこり", "スライム")},
    "Stage1_3_block2": {"en": ("SECONDS", "LEFT"), "zh": ("剩余", "秒数"), "ja": ("のこり", "びょう")},
}


def clock_bells(svg, droop):
    """Two gold bells and the hammer between them; a dead clock's bells hang askew."""
    for cx, tilt in ((17, -30), (63, 30)):
        angle = tilt + (droop if cx < 40 else -droop)
        svg.add('<g transform="rotate(%s %s 20)">' % (k.fmt(angle), k.fmt(cx)))
        svg.shaded(k.path("M%s 22 A12 12 0 0 1 %s 22 Z" % (k.fmt(cx - 12), k.fmt(cx + 12))), k.GOLD, band=2,
                   lo=k.GOLD_DARK)
        svg.add("</g>")
    svg.shaded(k.rect(37, 4, 6, 8, 2), k.STEEL, band=1, lo=k.STEEL_DARK, width=1.5)


def clock_body(svg, face):
    """Feet, the red case and the cream dial with its four hour marks."""
    for x in (20, 60):
        svg.shaded(k.rect(x - 5, 70, 10, 9, 3), k.STEEL, band=1.5, lo=k.STEEL_DARK, width=1.5)
    svg.shaded(k.circle(40, 45, 32), CLOCK_RED, band=3, lo=k.dark(CLOCK_RED, 0.25))
    svg.shaded(k.circle(40, 45, 25), face, band=2, lo=k.mix(face, k.INK, 0.18), width=1.5)
    for x1, y1, x2, y2 in ((40, 22, 40, 26), (40, 64, 40, 68), (17, 45, 21, 45), (59, 45, 63, 45)):
        svg.add(k.line(x1, y1, x2, y2, k.INK, 1.5))


def clock_hands(svg, minute, hour):
    """Hands on a pivot above the face, pointing at the given clock positions (12 = up)."""
    for target, length in ((minute, 11), (hour, 8)):
        angle = (target % 12) / 12 * 360
        svg.add('<g transform="rotate(%s 40 31)">' % k.fmt(angle))
        svg.add(k.line(40, 31, 40, 31 - length, k.INK, 2))
        svg.add("</g>")
    svg.add(k.paint(k.circle(40, 31, 2), k.INK))


def clock_normal():
    """A cheerful alarm clock: the thing the hint says to shoot looks like the best friend here."""
    svg = k.Svg(CLOCK, CLOCK)
    clock_bells(svg, 0)
    clock_body(svg, k.CREAM)
    clock_hands(svg, 12, 2)
    svg.add(k.dot_eye(32, 44, 3) + k.dot_eye(48, 44, 3) + k.blush(26, 51, 3) + k.blush(54, 51, 3))
    svg.add(k.smile(40, 52, 12, 3, 1.8))
    return svg


def clock_cry():
    """The clock bawling: squeezed eyes, a wide-open mouth and two streams of tears."""
    svg = k.Svg(CLOCK, CLOCK)
    clock_bells(svg, 0)
    clock_body(svg, k.CREAM)
    clock_hands(svg, 6, 5)
    for cx in (32, 48):
        svg.add(k.smile(cx, 43, 8, -2, 1.8))
    svg.add(k.paint(k.ellipse(40, 56, 6, 5), k.INK) + k.paint(k.ellipse(40, 58, 3.5, 2), "#FF8FA3"))
    for cx, cy in ((29, 52), (51, 52), (27, 62), (53, 62)):
        svg.add(k.drop(cx, cy, 6))
    return svg


def clock_dead():
    """Knocked out for good: grey dial, crossed-out eyes, a crack and both hands hanging down."""
    svg = k.Svg(CLOCK, CLOCK)
    clock_bells(svg, 25)
    clock_body(svg, k.mix(k.CREAM, k.STEEL, 0.55))
    clock_hands(svg, 6, 6.5)
    for cx in (32, 48):
        svg.add(k.line(cx - 3.5, 40.5, cx + 3.5, 47.5, k.INK, 2) + k.line(cx - 3.5, 47.5, cx + 3.5, 40.5, k.INK, 2))
    svg.add(k.smile(40, 57, 12, -2, 1.8))
    svg.add(k.paint(k.path("M44 53 Q44 61 47.5 61 Q51 61 50.5 54 Z"), "#FF8FA3", k.INK, 1.2))
    svg.add(k.paint(k.path("M60 24 L54 32 L58 36 L52 44"), "none", k.INK, 1.5))
    return svg


def counter_window(s, cx, cy, w, h):
    """The cream window the game's black counter label is centred on."""
    ui.panel(s, cx - w / 2, cy - h / 2, w, h, k.CREAM, r=8, top=0.2, bottom=0.15)


def slime_panel(lang, words):
    """Left panel, hanging from the top-left corner: caption, a slime, and the count window
    around (77, 240), where the slimes-left label sits."""
    s = k.Svg(152, 300)
    ui.panel(s, 0, 0, 152, 300, k.SKY)
    ui.lines(s, 77, 52, words, 28, lang, max_w=128)
    s.add('<g transform="translate(52 112)">')
    s.shaded(k.path(SLIME_BODY), k.SLIME, band=3, lo=k.GRASS_DARK)
    s.add(k.dot_eye(18, 27, 3) + k.dot_eye(30, 27, 3) + k.smile(24, 33, 8, 2, 1.6))
    s.add("</g>")
    counter_window(s, 77, 240, 112, 72)
    return s


def time_panel(lang, words):
    """Right panel under the clock: the count window around (67, 30), where the seconds label
    sits, and the caption below it."""
    s = k.Svg(140, 140)
    ui.panel(s, 0, 0, 140, 140, k.SKY)
    counter_window(s, 67, 32, 96, 54)
    ui.lines(s, 70, 98, words, 24, lang, max_w=120)
    return s


def panel_builders():
    builders = []
    for name, draw in (("Stage1_3_block1", slime_panel), ("Stage1_3_block2", time_panel)):
        for lang, words in PANEL_WORDS[name].items():
            suffix = "" if lang == "en" else "_" + lang
            builders.append((name + suffix, lambda draw=draw, lang=lang, words=words: draw(lang, words)))
    return builders


BUILDERS = [
    ("Stage1_3_clock_normal", clock_normal),
    ("Stage1_3_clock_cry", clock_cry),
    ("Stage1_3_clock_dead", clock_dead),
] + panel_builders()

if __name__ == "__main__":
    k.main(BUILDERS)
