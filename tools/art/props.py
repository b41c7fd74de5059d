"""Props and pick-ups: coin, floating platform, lady, save flag, key, spring, switch
machines, sword, bridge plank and the round bullet."""

import svgkit as k
import terrain

SKIN = "#FFD7B5"
HAIR = "#8A4A2A"
DRESS = k.mix(k.RED, k.WHITE, 0.45)


def ring(cx, cy, r, hole):
    """A disc with a round hole (even-odd), usable as a shaded shape."""
    def circle_d(r):
        return "M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (
            k.fmt(cx - r), k.fmt(cy), k.fmt(r), k.fmt(r), k.fmt(2 * r), k.fmt(r), k.fmt(r), k.fmt(-2 * r))
    return '<path d="%s %s" fill-rule="evenodd" clip-rule="evenodd"/>' % (circle_d(r), circle_d(hole))


def gold():
    svg = k.Svg(36, 36)
    svg.shaded(k.circle(18, 18, 16.5), k.GOLD, band=2.5, lo=k.GOLD_DARK)
    svg.add(k.paint(k.circle(18, 18, 11.5), "none", k.GOLD_DARK, 1.5))
    svg.shaded(k.rect(15, 9, 6, 18, 3), k.light(k.GOLD, 0.3), band=1.2, lo=k.GOLD_DARK, width=1.5)
    svg.add(k.paint(k.path("M8 12 Q10 7 15 5.5"), "none", k.WHITE, 1.8))
    return svg


def float_platform():
    """The standing surface is 5 below the picture's top: only tufts rise above it."""
    svg = k.Svg(96, 24)
    outline = ("M4 5 L92 5 Q95 5 95 8 L95 15 Q95 18 91 18 L72 18 Q62 23.5 48 23 Q34 23.5 24 18 L5 18 "
               "Q1 18 1 15 L1 8 Q1 5 4 5 Z")
    sid = svg.shape(k.path(outline))
    texture = "".join(terrain.earth(svg, (x, 5)) for x in (0, 24, 48, 72))
    cap = "".join('<g transform="translate(%d 5)">%s</g>' % (x, terrain.grass_cap(6)) for x in (0, 24, 48, 72))
    svg.add('<g clip-path="url(#%s)">%s%s</g>' % (svg.clip(sid), texture, cap))
    svg.outline(sid)
    for x in (10, 46, 80):
        svg.add(tuft(x))
    return svg


def tuft(x):
    """A few blades standing on the platform's top edge (y 5)."""
    blades = ((x, 1.2), (x + 2.5, 0.3), (x + 5, 1.5))
    return "".join(
        k.paint(k.path("M%s 5.5 L%s %s L%s 5.5 Z" % (k.fmt(bx - 1), k.fmt(bx), k.fmt(tip), k.fmt(bx + 1.2))),
                k.GRASS, k.GRASS_DARK, 0.8)
        for bx, tip in blades
    )


def limb(x1, y1, x2, y2, colour, thick=3.2):
    """An arm or leg: a round-capped stroke with an ink rim."""
    d = k.path("M%s %s L%s %s" % tuple(k.fmt(v) for v in (x1, y1, x2, y2)))
    return k.paint(d, "none", k.INK, thick + 2.4) + k.paint(d, "none", colour, thick)


def lady():
    """The lady faces a little left, towards a hero who arrives from the left."""
    svg = k.Svg(48, 72)
    svg.shaded(k.path("M12 17 Q11 4 24 4 Q37 4 36 17 L38 38 Q33 42 28 38 L20 38 Q15 42 10 38 Z"), HAIR, band=2)
    svg.shaded(k.path("M14 45 Q24 48 34 45 L45.5 69 Q24 73.5 2.5 69 Z"), DRESS, band=2.5)
    svg.add(k.paint(k.path("M4.5 64 Q24 68.5 43.5 64"), "none", k.dark(DRESS, 0.2), 2))
    svg.shaded(k.path("M16 28 Q24 25 32 28 L34 45 Q24 48 14 45 Z"), DRESS, band=1.5)
    svg.shaded(k.path("M13.5 43.5 Q24 47 34.5 43.5 L35.2 47 Q24 50.5 12.8 47 Z"), k.CREAM, band=1, width=1.6)
    for cx in (14.5, 33.5):
        svg.shaded(k.circle(cx, 29.5, 4), k.light(DRESS, 0.25), band=1.2, width=1.6)
    svg.add(limb(14, 33, 21.5, 40.5, SKIN) + limb(34, 33, 26.5, 40.5, SKIN))
    svg.shaded(k.circle(24, 40.5, 3), SKIN, band=1, width=1.5)
    svg.shaded(k.circle(23, 17, 10), SKIN, band=1.5)
    svg.shaded(k.path("M13 16 Q13 6 24 6.5 Q33 7 33 16 Q28 10 20 12 Q16 13 13 16 Z"), HAIR, band=1.2)
    svg.shaded(k.path("M16 7 L17 1.5 L20.5 5 L23.5 0.8 L26.5 5 L30 1.5 L31 7 Q23.5 4.8 16 7 Z"), k.GOLD,
               band=1, lo=k.GOLD_DARK, width=1.5)
    svg.add(k.paint(k.circle(23.5, 3.6, 1), k.RED))
    svg.add(k.dot_eye(18.5, 17.5, 1.6) + k.dot_eye(25, 17.5, 1.6))
    svg.add(k.blush(16.5, 21, 1.8) + k.blush(27.5, 21, 1.8))
    svg.add(k.smile(21.5, 22.5, 4.5, 1.2, 1.3))
    return svg


def save_flag():
    svg = k.Svg(48, 72)
    svg.shaded(k.path("M2 71 Q4 62 14 62 Q24 62 26 71 Z"), k.STEEL, band=1.5, lo=k.STEEL_DARK)
    svg.shaded(k.rect(12, 6, 4, 58, 1.5), k.light(k.STEEL, 0.3), band=1, lo=k.STEEL_DARK)
    svg.shaded(k.path("M16 8 Q26 4 36 9 Q42 12 47 9 L46 31 Q40 34 34 31 Q26 27 16 31 Z"), k.SLIME, band=2,
               lo=k.GRASS_DARK)
    svg.add(k.paint(k.path("M24 19 L29 24 L38 13"), "none", k.INK, 5))
    svg.add(k.paint(k.path("M24 19 L29 24 L38 13"), "none", k.WHITE, 2.6))
    svg.shaded(k.circle(14, 5, 4), k.GOLD, band=1.2, lo=k.GOLD_DARK)
    return svg


def key():
    svg = k.Svg(48, 48)
    svg.shaded(k.polygon([(18, 22), (22, 18), (42, 38), (38, 42)]), k.GOLD, band=1.5, lo=k.GOLD_DARK)
    svg.shaded(k.polygon([(31, 35), (35, 31), (40, 26), (43, 29), (38, 34), (40, 36), (36, 40)]), k.GOLD,
               band=1.2, lo=k.GOLD_DARK)
    svg.shaded(ring(15, 15, 11, 4.5), k.GOLD, band=2, lo=k.GOLD_DARK)
    for cx, cy, s in ((39, 9, 4), (7, 39, 3), (44, 19, 2.2)):
        svg.add(sparkle(cx, cy, s))
    return svg


def sparkle(cx, cy, s):
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(
        k.fmt(v) for v in (cx, cy - s, cx, cy, cx + s, cy, cx, cy, cx, cy + s, cx, cy, cx - s, cy, cx, cy, cx, cy - s))
    return k.paint(k.path(d), k.WHITE, k.INK, 0.8)


def spring():
    svg = k.Svg(48, 36)
    svg.shaded(k.rect(4, 28, 40, 7, 2), k.STEEL_DARK, band=1)
    for i in range(4):
        y = 12.5 + i * 4.8
        svg.add(k.paint(k.ellipse(24, y, 14, 3), "none", k.INK, 5))
        svg.add(k.paint(k.ellipse(24, y, 14, 3), "none", k.light(k.STEEL, 0.3), 2.4))
    svg.shaded(k.rect(1, 1, 46, 9, 3), k.RED, band=1.5)
    svg.add(k.paint(k.rect(5, 3, 14, 2, 1), k.light(k.RED, 0.5)))
    return svg


def switch_machine(state):
    """A floor switch: steel housing, a dome button and a lamp; lit when on, wrecked when broken."""
    svg = k.Svg(48, 48)
    top = {"off": 9, "on": 16, "broken": 13}[state]
    if state == "broken":
        svg.add('<g transform="rotate(-18 24 21)">')
    svg.shaded(k.path("M12 22 L12 %d Q12 %d 24 %d Q36 %d 36 %d L36 22 Z" % (top + 5, top, top, top, top + 5)), k.RED,
               band=1.8)
    if state == "broken":
        svg.add("</g>")
    svg.shaded(k.rect(8, 19, 32, 5, 1.5), k.STEEL_DARK, band=1)
    housing = "M1 47 L1 27 Q1 23 5 23 L43 23 Q47 23 47 27 L47 47 Z"
    if state == "broken":
        housing = "M1 47 L1 28 Q1 23 5 23 L20 24 L25 28 L30 23.5 L43 23 Q47 23 47 27 L47 47 Z"
    svg.shaded(k.path(housing), k.STEEL, band=2, lo=k.STEEL_DARK)
    for x in (6, 42):
        svg.add(k.paint(k.circle(x, 42, 1.3), k.STEEL_DARK))
    lamp = {"off": k.dark(k.SLIME, 0.55), "on": k.SLIME, "broken": k.INK}[state]
    svg.shaded(k.circle(24, 36, 6), lamp, band=1.5, hi=k.light(lamp, 0.45) if state == "on" else None)
    if state == "on":
        for x1, y1, x2, y2 in ((13, 36, 10, 36), (35, 36, 38, 36), (16, 29, 14, 27), (32, 29, 34, 27)):
            svg.add(k.line(x1, y1, x2, y2, k.GOLD, 2))
        svg.add(k.paint(k.circle(22, 34, 1.8), k.WHITE))
    if state == "broken":
        svg.add(k.paint(k.path("M20 33 L24 36 L22 40 M24 36 L28 33 M24 36 L27 39"), "none", k.STEEL, 1.2))
        svg.add(k.paint(k.path("M38 27 L34 33 L37 34 L33 41"), "none", k.INK, 1.3))
        svg.add(k.paint(k.polygon([(40, 6), (43, 12), (46, 10), (43, 18), (41, 13), (38, 14)]), k.GOLD, k.INK, 1))
        svg.add(k.paint(k.polygon([(6, 8), (9, 13), (11, 11), (9, 17), (7, 14), (4, 15)]), k.GOLD, k.INK, 1))
    return svg


def sword():
    svg = k.Svg(24, 24)
    svg.add('<g transform="rotate(8 12 24)">')
    svg.shaded(k.polygon([(10, 11), (14, 11), (14, 24), (10, 24)]), k.light(k.STEEL, 0.5), band=1, lo=k.STEEL,
               width=1.5)
    svg.shaded(k.rect(4, 9, 16, 3.5, 1.5), k.GOLD, band=0.8, lo=k.GOLD_DARK, width=1.5)
    svg.shaded(k.rect(10.3, 3, 3.4, 6.5, 1), terrain.WOOD, band=0.8, width=1.5)
    svg.shaded(k.circle(12, 2.6, 2), k.GOLD, band=0.6, lo=k.GOLD_DARK, width=1.2)
    svg.add("</g>")
    return svg


def bridge():
    """A 6-point plank: a body centred on the picture keeps its top on the road only at this height."""
    svg = k.Svg(24, 6)
    svg.shaded(k.rect(0.75, 0.75, 22.5, 4.5, 1.5), terrain.WOOD, band=0.8, width=1.5)
    for x in (3.5, 20.5):
        svg.add(k.paint(k.circle(x, 3, 0.8), k.INK))
    return svg


def round_bullet():
    svg = k.Svg(12, 12)
    svg.shaded(k.circle(6, 6, 5.2), k.GOLD, band=1.3, hi=k.CREAM, lo="#F08A2C", width=1.5)
    svg.add(k.paint(k.circle(4.5, 4.5, 1.3), k.WHITE))
    return svg


BUILDERS = [
    ("gold", gold),
    ("FloatPlatform", float_platform),
    ("Lady", lady),
    ("SaveFlag", save_flag),
    ("Key_48x48", key),
    ("Spring", spring),
    ("Switch_machine_off", lambda: switch_machine("off")),
    ("Switch_machine_on", lambda: switch_machine("on")),
    ("Switch_machine_broken", lambda: switch_machine("broken")),
    ("Sword", sword),
    ("Bridge", bridge),
    ("RoundBullet", round_bullet),
]

if __name__ == "__main__":
    k.main(BUILDERS)
