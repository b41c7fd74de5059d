"""Creatures and vehicles: slimes, the long-necked monster, the charging horse, the
aircraft, the running monster, the tank and the pointing finger."""

import svgkit as k
from props import SKIN

FUR = k.CREAM
FUR_DARK = "#E3C79A"
HORSE = "#A8643A"
PURPLE = "#9B6BD6"
OLIVE = "#7E9C4B"
BLOOD = "#C8102E"
SLIME_BODY = "M2 46.5 Q1 30 8 18 Q15 6 24 6 Q33 6 40 18 Q47 30 46 46.5 Z"


def scaled_svg(size, scale):
    """A picture drawn at 48-point design and scaled; outlines stay a sensible weight."""
    svg = k.Svg(size, size)
    if scale != 1:
        svg.add('<g transform="scale(%s)">' % k.fmt(scale))
    return svg, k.OUTLINE * (2.2 / scale if scale != 1 else 1)


def slime(mood, scale=1):
    svg, width = scaled_svg(48 * scale, scale)
    if mood == "thorn":
        for i in range(9):
            angle = -170 + i * 20
            svg.add('<g transform="rotate(%d 24 46)">' % (angle + 90))
            svg.shaded(k.polygon([(20, 14), (24, 1), (28, 14)]), k.light(k.STEEL, 0.4), band=1, lo=k.STEEL,
                       width=1.5)
            svg.add("</g>")
        svg.add('<g transform="translate(4.8 9.2) scale(0.8)">')
    svg.shaded(k.path(SLIME_BODY), k.SLIME, band=3, lo=k.GRASS_DARK, width=width)
    svg.add(k.paint(k.ellipse(14.5, 17, 3, 5), k.WHITE, extra=' transform="rotate(35 14.5 17)" opacity="0.85"'))
    if mood == "calm":
        svg.add(k.dot_eye(18, 27, 3) + k.dot_eye(30, 27, 3) + k.blush(13, 32, 3) + k.blush(35, 32, 3))
        svg.add(k.smile(24, 33, 8, 2, width * 0.8))
    else:
        svg.add(k.angry_eyes(18, 30, 29, 2.8))
        svg.add(k.grin(24, 34.5, 14, 4, 4))
    if mood == "thorn":
        svg.add("</g>")
    if scale != 1:
        svg.add("</g>")
    return svg


def monster_face(svg, mood):
    """The long-necked monster's face; it sits in its tap area, x 80-180, y 30-190."""
    if mood == "angry":
        svg.add(k.angry_eyes(120, 148, 104, 6))
        svg.add(k.grin(138, 150, 40, 10, 6))
    elif mood == "cry":
        svg.add(k.paint(k.path("M110 102 Q120 94 130 102 M138 102 Q148 94 158 102"), "none", k.INK, 3))
        svg.add(k.drop(112, 116, 9) + k.drop(158, 118, 9) + k.drop(116, 140, 6))
        svg.add(k.paint(k.ellipse(138, 152, 12, 9), k.INK) + k.paint(k.ellipse(138, 157, 7, 3.5), k.RED))
    else:
        svg.add(k.eye(120, 102, 8, (0.6, 0)) + k.eye(148, 102, 8, (0.6, 0)))
        svg.add(k.smile(138, 150, 26, 5, 3))
    svg.add(k.blush(108, 130, 7) + k.blush(166, 130, 6))


def caonima(mood):
    svg = k.Svg(180, 380)
    for x, y in ((28, 318), (58, 322), (100, 322), (128, 318)):
        svg.shaded(k.rect(x, y, 18, 56, 8), FUR_DARK, band=2, lo=k.mix(FUR_DARK, k.GROUND_DARK, 0.4))
        svg.shaded(k.rect(x - 2, 366, 22, 12, 5), k.GROUND_DARK, band=2)
    svg.shaded(k.ellipse(14, 262, 9, 14).replace("/>", ' transform="rotate(-35 14 262)"/>'), FUR, band=2,
               lo=FUR_DARK)
    svg.shaded(k.path("M108 268 Q104 200 112 170 L150 170 Q156 220 150 268 Z"), FUR, band=4, lo=FUR_DARK)
    svg.shaded(k.path("M4 300 Q0 270 20 258 Q40 236 80 240 Q120 236 146 256 Q166 272 160 304 Q156 338 120 340 "
                      "L40 340 Q8 336 4 300 Z"), FUR, band=5, lo=FUR_DARK)
    # Let the neck run into the body: cover the body's outline where they meet.
    svg.add(k.paint(k.path("M110.5 232 L148.5 232 Q149 248 151 262 Q130 270 108 260 Z"), FUR))
    for x in (110, 150):
        svg.shaded(k.path("M%d 72 Q%d 20 %d 14 Q%d 28 %d 72 Z" % (x - 6, x - 8, x, x + 10, x + 8)), FUR, band=3,
                   lo=FUR_DARK)
        svg.add(k.paint(k.path("M%d 64 Q%d 32 %d 26 Q%d 38 %d 64 Z" % (x - 1, x - 3, x + 1, x + 5, x + 3)),
                        "#FFB7C5"))
    svg.shaded(k.path("M96 110 Q94 60 134 56 Q172 58 172 108 Q176 140 170 166 Q160 186 134 186 Q106 186 98 164 "
                      "Q92 140 96 110 Z"), FUR, band=5, lo=FUR_DARK)
    svg.shaded(k.path("M106 60 Q120 40 134 52 Q148 40 162 60 Q148 66 134 62 Q120 66 106 60 Z"), FUR_DARK, band=2)
    svg.shaded(k.ellipse(138, 150, 28, 22), k.light(FUR_DARK, 0.4), band=3, lo=FUR_DARK)
    svg.add(k.paint(k.ellipse(130, 138, 3, 2), k.INK) + k.paint(k.ellipse(146, 138, 3, 2), k.INK))
    monster_face(svg, mood)
    return svg


def horse():
    """A rearing horse facing left: tall enough to reach a hero in the corridor above."""
    svg = k.Svg(144, 288)
    dark_coat = k.dark(HORSE, 0.35)
    for x0, x1 in ((86, 84), (112, 116)):
        svg.add(k.paint(k.path("M%d 190 Q%d 236 %d 270" % (x0, x0 + 8, x1)), "none", k.INK, 18))
        svg.add(k.paint(k.path("M%d 190 Q%d 236 %d 270" % (x0, x0 + 8, x1)), "none", dark_coat if x0 < 100 else HORSE, 13))
        svg.shaded(k.rect(x1 - 11, 268, 22, 18, 4), k.INK, band=1.5, hi=k.light(k.INK, 0.3))
    svg.shaded(k.path("M124 170 Q148 190 138 236 Q134 206 118 190 Z"), k.INK, band=2, hi=k.light(k.INK, 0.25))
    svg.shaded(k.path("M58 134 Q44 96 50 66 L78 56 Q86 90 96 126 Z"), HORSE, band=4)
    svg.shaded(k.ellipse(96, 160, 36, 62).replace("/>", ' transform="rotate(-28 96 160)"/>'), HORSE, band=5)
    for pts in (((66, 118), (34, 118), (20, 146)), ((72, 136), (44, 144), (32, 172))):
        d = "M%d %d Q%d %d %d %d" % (pts[0] + pts[1] + pts[2])
        svg.add(k.paint(k.path(d), "none", k.INK, 16) + k.paint(k.path(d), "none", HORSE, 11))
        svg.shaded(k.circle(pts[2][0], pts[2][1], 8), k.INK, band=1.5, hi=k.light(k.INK, 0.3))
    svg.shaded(k.path("M74 52 Q92 60 96 84 Q100 110 90 124 Q94 96 80 74 Z"), k.INK, band=2, hi=k.light(k.INK, 0.25))
    svg.shaded(k.path("M30 20 Q52 8 74 30 Q86 44 76 62 Q62 70 44 84 Q30 94 16 86 Q4 78 10 64 Q18 46 30 20 Z"), HORSE,
               band=4)
    svg.shaded(k.path("M44 24 L50 2 L60 22 Z"), HORSE, band=2)
    svg.shaded(k.ellipse(18, 76, 14, 11), k.light(HORSE, 0.35), band=2)
    svg.add(k.paint(k.ellipse(12, 74, 2.5, 3.5), k.INK))
    svg.add(k.paint(k.polygon([(30, 40), (48, 46), (47, 50), (29, 45)]), k.INK))
    svg.add(k.dot_eye(42, 54, 4))
    for cx, cy, r in ((6, 96, 6), (2, 108, 4)):
        svg.add(k.paint(k.circle(cx, cy, r), k.WHITE, k.INK, 1.5))
    return svg


AIRCRAFT_BODY = "M24 2 Q31 8 31 20 L31 39 Q31 46 24 46 Q17 46 17 39 L17 20 Q17 8 24 2 Z"


def aircraft(dead):
    svg = k.Svg(48, 48)
    wing, body = (k.STEEL_DARK, k.STEEL) if dead else (k.RED, k.WHITE)
    if dead:
        svg.add('<g transform="rotate(14 24 24)">')
    svg.shaded(k.polygon([(1.5, 29), (18, 20), (30, 20), (46.5, 29), (46.5, 34), (30, 30), (18, 30), (1.5, 34)]),
               wing, band=1.5)
    svg.shaded(k.polygon([(12, 46.5), (18, 40), (30, 40), (36, 46.5)]), wing, band=1.2)
    svg.shaded(k.path(AIRCRAFT_BODY), body, band=2, lo=k.mix(body, k.STEEL_DARK, 0.6))
    svg.shaded(k.ellipse(24, 15, 3.6, 5.5), k.INK if dead else k.SKY, band=1.2, hi=k.WHITE)
    for x in (6, 42):
        svg.shaded(k.rect(x - 1.5, 22, 3, 6, 1), k.STEEL_DARK, band=0.6, width=1.3)
    if dead:
        svg.add(k.paint(k.path("M20 26 L25 31 L22 36 L27 40"), "none", k.INK, 1.5))
        svg.add(k.paint(k.path("M8 30 L14 32 L12 29"), "none", k.INK, 1.2))
        svg.add("</g>")
        svg.add(k.paint(k.path("M34 26 Q38 20 42 26 Q40 30 36 30 Z"), "#F08A2C", k.INK, 1))
        for cx, cy, r in ((39, 18, 4), (42, 10.5, 5), (38, 4.5, 3.5)):
            svg.shaded(k.circle(cx, cy, r), "#8A8FA0", band=1.2, hi=k.light("#8A8FA0", 0.4), width=1.5)
    return svg


def running_monster():
    """Runs left along the floor; low enough to jump over."""
    svg = k.Svg(72, 72)
    for x0, x1 in ((30, 20), (46, 52)):
        d = "M%d 54 L%d 66" % (x0, x1)
        svg.add(k.paint(k.path(d), "none", k.INK, 9) + k.paint(k.path(d), "none", k.dark(PURPLE, 0.2), 5.5))
        svg.shaded(k.ellipse(x1 - 2, 67.5, 8, 4), k.dark(PURPLE, 0.35), band=1.2)
    fur = ("M10 40 Q6 18 24 10 Q30 2 38 8 Q46 2 52 10 Q68 16 66 38 Q66 58 46 60 L24 60 Q8 58 10 40 Z")
    svg.shaded(k.path(fur), PURPLE, band=3.5)
    svg.add(k.eye(30, 26, 8, (-0.8, 0)))
    svg.add(k.paint(k.polygon([(18, 17), (36, 13), (36, 16), (19, 20)]), k.INK))
    svg.add(k.grin(24, 40, 26, 7, 5))
    svg.shaded(k.path("M60 34 Q70 30 70 22 Q64 26 58 27 Z"), PURPLE, band=1.5)
    return svg


def tank():
    """A tank facing left, the gun levelled at the hero."""
    svg = k.Svg(144, 96)
    svg.shaded(k.rect(4, 27, 44, 8, 3), k.STEEL_DARK, band=1.5)
    svg.shaded(k.rect(1, 24, 8, 14, 2), k.STEEL_DARK, band=1)
    svg.shaded(k.path("M46 44 Q46 16 78 14 Q110 16 112 44 Z"), OLIVE, band=3)
    svg.shaded(k.rect(70, 8, 16, 8, 3), k.dark(OLIVE, 0.2), band=1)
    svg.shaded(k.polygon([(10, 44), (136, 44), (142, 64), (4, 64)]), OLIVE, band=3)
    svg.add(k.paint(k.circle(100, 32, 6), k.CREAM, k.INK, 1.5))
    svg.add(k.paint(k.polygon([(100, 27.5), (101.4, 30.6), (104.6, 31), (102.2, 33), (102.9, 36.2), (100, 34.6),
                               (97.1, 36.2), (97.8, 33), (95.4, 31), (98.6, 30.6)]), k.RED))
    svg.shaded(k.rect(4, 62, 136, 32, 16), k.dark(k.STEEL_DARK, 0.25), band=2.5)
    for x in (22, 46, 72, 98, 122):
        svg.shaded(k.circle(x, 78, 9), k.STEEL, band=1.5, lo=k.STEEL_DARK)
        svg.add(k.paint(k.circle(x, 78, 3), k.STEEL_DARK))
    return svg


def finger(bleeding):
    """A hand pointing up-left (drawn pointing up, then turned)."""
    svg = k.Svg(48, 48)
    svg.add('<g transform="rotate(-45 24 24)">')
    svg.shaded(k.rect(15, 42, 18, 6, 2), k.WHITE, band=1, lo=k.STEEL)
    svg.shaded(k.rect(19, 2, 9, 26, 4.5), SKIN, band=1.5, lo="#E8A882")
    svg.shaded(k.path("M14 28 Q14 22 20 22 L30 22 Q36 22 36 30 L36 38 Q36 44 30 44 L19 44 Q14 44 14 38 Z"), SKIN,
               band=2, lo="#E8A882")
    svg.shaded(k.ellipse(35, 31, 4, 7).replace("/>", ' transform="rotate(20 35 31)"/>'), SKIN, band=1.2,
               lo="#E8A882")
    for y in (30, 35, 40):
        svg.add(k.line(16, y, 26, y, "#C98A6A", 1.2))
    svg.add(k.paint(k.path("M21 4.5 Q23.5 3 26 4.5 L26 8 L21 8 Z"), k.WHITE, k.INK, 1))
    if bleeding:
        svg.add(k.paint(k.path("M19 6 Q23.5 1 28 6 L28 13 Q25 11 23.5 15 Q22 11 19 13 Z"), BLOOD, k.INK, 1))
    svg.add("</g>")
    if bleeding:
        for cx, cy, s in ((20, 16, 4), (14, 21, 3), (26, 20, 2.6)):
            svg.add(k.drop(cx, cy, s, BLOOD, 0.8))
    return svg


BUILDERS = [
    ("Slime_1", lambda: slime("calm")),
    ("Slime_2", lambda: slime("angry")),
    ("Slime_thorn", lambda: slime("thorn")),
    ("Slime_huge", lambda: slime("calm", 5)),
    ("Caonima_toright", lambda: caonima("normal")),
    ("Caonima_toright_angry", lambda: caonima("angry")),
    ("Caonima_toright_cry", lambda: caonima("cry")),
    ("Horse_1", horse),
    ("Aircraft_normal", lambda: aircraft(False)),
    ("Aircraft_dead", lambda: aircraft(True)),
    ("Stage1_6_monster", running_monster),
    ("Stage2_5_tank", tank),
    ("Finger_normal", lambda: finger(False)),
    ("Finger_blood", lambda: finger(True)),
]

if __name__ == "__main__":
    k.main(BUILDERS)
