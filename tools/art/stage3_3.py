"""Stage 3-3's own pictures: the door, the nine numbered keys and the right one, the key holder,
the juice bottle, the wrong mark and the draggable hello sign (with its Chinese and Japanese text)."""

import svgkit as k

WOOD = k.GROUND
WOOD_DARK = k.GROUND_DARK
ORANGE = "#FF9F2E"
GLASS = "#DDF3FF"

# The sign's word in each language; the base picture (English) is what every other language sees.
HELLO = {"": ("HELLO!", "Liberation Sans", 19), "_zh": ("你好！", "WenQuanYi Micro Hei", 22),
         "_ja": ("こんにちは", "WenQuanYi Micro Hei", 15)}


def text(x, y, words, family, size, fill=k.INK):
    return ('<text x="%s" y="%s" text-anchor="middle" font-family="%s" font-weight="bold" font-size="%s" '
            'fill="%s">%s</text>' % (k.fmt(x), k.fmt(y), family, k.fmt(size), fill, words))


def hello_sign(suffix):
    """A friendly little board, solid enough to stand on."""
    words, family, size = HELLO[suffix]
    svg = k.Svg(96, 48)
    svg.shaded(k.rect(1, 1, 94, 46, 8), k.GOLD, band=2.5, lo=k.GOLD_DARK)
    svg.shaded(k.rect(7, 7, 82, 34, 5), k.CREAM, band=2, lo=k.mix(k.CREAM, k.GOLD_DARK, 0.35), width=1.5)
    svg.add(text(48, 24 + size * 0.35, words, family, size))
    return svg


def door():
    """A tall plank door in a steel frame, its gold lock at the hero's height on the side he comes from."""
    svg = k.Svg(96, 384)
    svg.shaded(k.rect(1, 1, 94, 382, 4), k.STEEL, band=3, lo=k.STEEL_DARK)
    for i in range(4):
        svg.shaded(k.rect(9 + 19.5 * i, 9, 19.5, 375, 2), WOOD, band=2, lo=WOOD_DARK, width=1.5)
    for y in (40, 190, 344):
        svg.shaded(k.rect(5, y, 86, 14, 3), k.STEEL, band=2, lo=k.STEEL_DARK, width=1.5)
        for x in (14, 48, 82):
            svg.add(k.paint(k.circle(x, y + 7, 2.2), k.light(k.STEEL, 0.5), k.INK, 1))
    svg.shaded(k.rect(12, 262, 30, 52, 6), k.GOLD, band=2, lo=k.GOLD_DARK)
    svg.add(k.paint(k.circle(27, 281, 5.5), k.INK))
    svg.add(k.paint(k.polygon([(24, 283), (30, 283), (32, 300), (22, 300)]), k.INK))
    return svg


def key_shape(svg, fill, lo):
    """A key lying along the diagonal: round bow at the top left, teeth toward the bottom."""
    bow = 10.5
    blade = [k.rect(14, 1, 5, 7, 1), k.rect(21, 1, 6, 8, 1), k.rect(6, -3.5, 21, 7, 2)]
    for part in blade:
        sid = svg.shape(part)
        svg.add(k.group([k.use(sid, fill), k.stroke(sid, 1.5)], "translate(%s %s) rotate(45)" % (bow, bow)))
    svg.shaded(k.circle(bow, bow, 9.5), fill, band=1.8, lo=lo)


def stage_key(n):
    """A silver key with its number on the bow: it looks as good as the right one."""
    svg = k.Svg(36, 36)
    key_shape(svg, k.STEEL, k.STEEL_DARK)
    svg.add(text(10.5, 15.5, str(n), "Liberation Sans", 14))
    return svg


def right_key():
    """The golden key from the title screen, with a glint instead of a number."""
    svg = k.Svg(36, 36)
    key_shape(svg, k.GOLD, k.GOLD_DARK)
    svg.add(k.paint(k.circle(10.5, 10.5, 3.5), k.light(k.GOLD, 0.6), k.INK, 1.2))
    svg.add(sparkle(29, 7, 5))
    return svg


def sparkle(cx, cy, s):
    q = s * 0.28
    pts = [(cx, cy - s), (cx + q, cy - q), (cx + s, cy), (cx + q, cy + q), (cx, cy + s), (cx - q, cy + q),
           (cx - s, cy), (cx - q, cy - q)]
    return k.paint(k.polygon(pts), k.WHITE, k.INK, 1)


def key_holder():
    """A corner panel; the carried key is shown in its lower-right slot (36 x 36)."""
    svg = k.Svg(72, 72)
    svg.shaded(k.rect(1, 1, 70, 70, 10), k.CREAM, band=2.5, lo=k.mix(k.CREAM, k.INK, 0.22))
    svg.shaded(k.rect(35, 35, 33, 33, 6), k.mix(k.CREAM, k.INK, 0.3), band=1.5, width=1.5)
    svg.add(text(21, 22, "KEY", "Liberation Sans", 14))
    svg.add(k.paint(k.path("M20 30 Q20 44 31 44"), "none", k.INK, 1.8))
    svg.add(k.paint(k.polygon([(30, 40), (30, 48), (35, 44)]), k.INK))
    return svg


def juice():
    """A cheerful bottle of orange juice standing on the grass."""
    svg = k.Svg(24, 48)
    svg.shaded(k.path("M8 12 V8 H16 V12 Q23 17 23 24 V44 Q23 47 20 47 H4 Q1 47 1 44 V24 Q1 17 8 12 Z"), GLASS,
               band=1.5, lo=k.SKY)
    svg.shaded(k.path("M3 24 Q3 21 6 20 H18 Q21 21 21 24 V43 Q21 45 19 45 H5 Q3 45 3 43 Z"), ORANGE, band=1.5,
               outline=False)
    svg.shaded(k.rect(3, 28, 18, 11, 1), k.CREAM, band=1, width=1)
    svg.add(k.dot_eye(9, 32, 1.2) + k.dot_eye(15, 32, 1.2))
    svg.add(k.smile(12, 35, 6, 1.2, 1))
    svg.shaded(k.rect(6, 1, 12, 7, 2), k.RED, band=1.2, width=1.5)
    return svg


def wrong():
    """The red cross: the one thing here that admits what it is."""
    svg = k.Svg(28, 28)
    arm = [(-3.5, -12), (3.5, -12), (3.5, -3.5), (12, -3.5), (12, 3.5), (3.5, 3.5), (3.5, 12), (-3.5, 12),
           (-3.5, 3.5), (-12, 3.5), (-12, -3.5), (-3.5, -3.5)]
    sid = svg.shape(k.polygon(arm))
    svg.add(k.group([k.use(sid, k.RED), k.stroke(sid)], "translate(14 14) rotate(45)"))
    return svg


BUILDERS = ([("Stage3_3_hello" + suffix, lambda s=suffix: hello_sign(s)) for suffix in HELLO] + [
    ("Stage3_3_door", door),
    ("Stage3_3_key_holder", key_holder),
    ("Stage3_3_key_right", right_key),
    ("Stage3_3_juice", juice),
    ("Stage3_3_wrong", wrong),
] + [("Stage3_3_key%d" % n, lambda n=n: stage_key(n)) for n in range(1, 10)])

if __name__ == "__main__":
    k.main(BUILDERS)
