"""Hazards: saw strips in every length and direction, missiles, clouds and the flower.

Saw strips are drawn teeth-up and turned: "_bottom" stands on a floor (teeth up), "_top"
hangs from a ceiling (teeth down), "_left" is fixed to a wall on its left (teeth point
right), "_right" to a wall on its right (teeth point left). Upright strips are 12 wide.
Missiles are drawn nose-up in 48 x 72 and turned or doubled.
"""

import svgkit as k

DEPTH = 12
TOOTH = 12
SAW_TURNS = {"bottom": "up", "top": "down", "left": "right", "right": "left"}


def saw(length, side):
    w, h, f = k.orient(SAW_TURNS[side], length, DEPTH)
    svg = k.Svg(w, h)

    def poly(pts):
        return k.polygon([f(p) for p in pts])

    # Thinner outlines here: at 12 points a full outline would leave the teeth all ink.
    for i in range(length // TOOTH):
        x = i * TOOTH
        svg.shaded(poly([(x - 0.3, 10), (x + 6, 0.9), (x + 12.3, 10)]), k.light(k.STEEL, 0.55), band=1.4,
                   lo=k.STEEL, width=1.3)
    svg.shaded(poly([(0.7, 8.6), (length - 0.7, 8.6), (length - 0.7, 11.3), (0.7, 11.3)]), k.STEEL_DARK,
               band=0.7, width=1.3)
    for i in range(length // TOOTH):
        cx, cy = f((i * TOOTH + 6, 10))
        svg.add(k.paint(k.circle(cx, cy, 0.7), k.light(k.STEEL, 0.6)))
    return svg


MISSILE_W, MISSILE_H = 48, 72


def missile(direction, scale=1):
    w, h, f = k.orient(direction, MISSILE_W * scale, MISSILE_H * scale)
    f = k.scaled(f, scale)
    svg = k.Svg(w, h)

    def shape(cmds):
        return k.path(k.path_d(cmds, f))

    band = 1.6 * scale
    svg.shaded(shape([("M", (18, 61)), ("Q", (20, 70), (24, 71)), ("Q", (28, 70), (30, 61)), ("Z",)]),
               k.GOLD, band=band, lo="#F08A2C")
    svg.add(k.paint(shape([("M", (21, 61)), ("Q", (24, 67), (27, 61)), ("Z",)]), k.CREAM))
    for sgn in (-1, 1):
        def x(v):
            return 24 + sgn * v
        svg.shaded(shape([("M", (x(12), 40)), ("Q", (x(23), 48), (x(23), 62)), ("L", (x(12), 56)), ("Z",)]),
                   k.RED, band=band)
    svg.shaded(shape([("M", (8, 59)), ("L", (8, 28)), ("Q", (8, 12), (24, 1)), ("Q", (40, 12), (40, 28)),
                      ("L", (40, 59)), ("Z",)]), k.CREAM, band=band * 1.3, hi=k.WHITE, lo=k.mix(k.CREAM, k.STEEL, 0.7))
    svg.shaded(shape([("M", (9.8, 22)), ("Q", (11, 11), (24, 1)), ("Q", (37, 11), (38.2, 22)), ("Z",)]),
               k.RED, band=band)
    svg.shaded(shape([("M", (8, 46)), ("L", (40, 46)), ("L", (40, 51)), ("L", (8, 51)), ("Z",)]), k.RED,
               band=band * 0.6)
    cx, cy = f((24, 33))
    svg.shaded(k.circle(cx, cy, 6.5 * scale), k.SKY, band=band, hi=k.WHITE, lo=k.mix(k.SKY, k.STEEL_DARK, 0.5))
    svg.shaded(shape([("M", (15, 58)), ("L", (33, 58)), ("L", (31, 63)), ("L", (17, 63)), ("Z",)]),
               k.STEEL_DARK, band=band * 0.6)
    return svg


CLOUD = ("M22 76 Q4 76 6 60 Q8 44 25 47 Q26 24 50 27 Q62 6 87 14 Q105 2 121 21 Q143 17 147 39 "
         "Q159 45 155 61 Q152 76 136 76 Z")


def cloud(bad):
    svg = k.Svg(160, 80)
    svg.shaded(k.path(CLOUD), k.WHITE, band=4, hi=k.WHITE, lo=k.mix(k.WHITE, k.SKY, 0.55))
    svg.add(k.paint(k.path("M40 40 Q46 32 56 34"), "none", k.light(k.SKY, 0.6), 3))
    svg.add(k.blush(60, 58, 6) + k.blush(104, 58, 6))
    if bad:
        svg.add(k.angry_eyes(70, 90, 50, 3.5))
        svg.add(k.grin(80, 57, 30, 7, 6))
    else:
        svg.add(k.dot_eye(70, 48, 3.8) + k.dot_eye(90, 48, 3.8))
        svg.add(k.smile(80, 56, 14, 3.5))
    return svg


def flower():
    svg = k.Svg(48, 48)
    svg.shaded(k.path("M23 47 L23 30 L26 30 L26 47 Z"), k.GRASS, band=1, lo=k.GRASS_DARK)
    svg.shaded(k.path("M25 44 Q34 34 44 36 Q38 46 25 44 Z"), k.GRASS, band=1.5, lo=k.GRASS_DARK)
    svg.shaded(k.path("M24 42 Q14 33 4 36 Q10 46 24 42 Z"), k.GRASS, band=1.5, lo=k.GRASS_DARK)
    for i in range(8):
        svg.add('<g transform="rotate(%d 24 18)">' % (i * 45))
        svg.shaded(k.ellipse(24, 6.5, 5.5, 6.5), k.RED, band=1.5)
        svg.add("</g>")
    svg.shaded(k.circle(24, 18, 10), k.GOLD, band=1.8, lo=k.GOLD_DARK)
    svg.add(k.dot_eye(20, 16, 1.8) + k.dot_eye(28, 16, 1.8) + k.blush(17, 21, 2) + k.blush(31, 21, 2))
    svg.add(k.smile(24, 21, 8, 2, 1.5))
    # The one tell: two tiny fangs at the corners of the smile.
    svg.add(k.paint(k.polygon([(21, 22.4), (22.4, 22.9), (21.5, 24.6)]), k.WHITE, k.INK, 0.6))
    svg.add(k.paint(k.polygon([(27, 22.4), (25.6, 22.9), (26.5, 24.6)]), k.WHITE, k.INK, 0.6))
    return svg


BUILDERS = (
    [("Saw_72x12", lambda: saw(72, "bottom"))]
    + [("Saw_48x12_" + side, lambda side=side: saw(48, side)) for side in SAW_TURNS]
    + [("Saw2_24x12_" + side, lambda side=side: saw(24, side)) for side in SAW_TURNS]
    + [("Missile_48x72_to" + name, lambda d=d: missile(d)) for name, d in
       (("right", "right"), ("left", "left"), ("top", "up"), ("bottom", "down"))]
    + [("Missile_96x144_to" + name, lambda d=d: missile(d, 2)) for name, d in (("top", "up"), ("bottom", "down"))]
    + [("Cloud_normal", lambda: cloud(False)), ("Cloud_bad", lambda: cloud(True)), ("Flower", flower)]
)

if __name__ == "__main__":
    k.main(BUILDERS)
