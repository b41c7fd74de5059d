"""Writes the framed faces and emblems: the overlay TV and its heads, the title portrait and key poster,
the world emblems, the gear and studio logo, and the ending couple with their hearts.

Usage: python3 ui_portraits.py OUTDIR
"""

import sys

from cast import (DRESS, SHIRT, SHIRT_SHADE, close_card, drop, hero_body, hero_head, lady_body, lady_head,
                  portrait_card, tie)
from uikit import (BRICK, CREAM, GOLD, GRASS, GRASS_DARK, INK, MORTAR, RED, SKY, STEEL, STEEL_DARK, WHITE, Svg,
                   brick_wall, circle, cloud, dark, ellipse, flower, gear, heart, hills, key_shape, label, light,
                   mix, paint, path, poly, question_brick, rect, shaded, sparkle, stem, stroke)


def tv():
    """The overlay's TV; the game puts the head at (150, 150), caption (350, 238), IQ (357, 160) and the button
    (355, 80) on it (bottom-left origin), so the screen spans nearly the whole set."""
    s = Svg(500, 320)
    for x0, x1 in ((210, 150), (290, 360)):
        s.add(stroke(path(f"M{x0},40 L{x1},6"), INK, 6), stroke(path(f"M{x0},40 L{x1},6"), STEEL, 3))
        s.add(stroke(paint(circle(x1, 6, 5), fill=RED)))
    s.add(stroke(paint(ellipse(250, 40, 34, 10), fill=STEEL_DARK)))
    shaded(s, rect(2, 36, 496, 282, 28), (2, 36, 496, 282), BRICK, 0.12, 0.1)
    screen = rect(14, 46, 472, 258, 18)
    s.add(paint(screen, fill=mix(CREAM, SKY, 0.25)))
    clip = s.uid("glass")
    s.define(f'<clipPath id="{clip}">{screen}</clipPath>')
    s.add(f'<g clip-path="url(#{clip})">')
    s.add(paint(poly([(14, 46), (120, 46), (14, 150)]), fill=WHITE, fill_opacity=0.45))
    s.add(paint(rect(14, 282, 472, 22), fill=dark(CREAM, 0.05)))
    s.add("</g>")
    s.add(stroke(screen, INK, 3))
    s.add(paint(circle(28, 311, 3.5), fill=GRASS), stroke(circle(28, 311, 3.5), INK, 1.5))
    for x in (452, 470):
        s.add(paint(circle(x, 311, 4), fill=STEEL), stroke(circle(x, 311, 4), INK, 1.5))
    return s


def lose_head(phase):
    """The crying hero under his own little rain cloud; phase moves the tears and the rain."""
    s = Svg(150, 170)
    portrait_card(s, 150, 170, light(STEEL, 0.25))
    cloud(s, 118, 22, 40, face=False, fill=light(STEEL, 0.5))
    for k in range(3):
        t = ((phase + k) % 3) / 3
        drop(s, 106 + 11 * k, 38 + 22 * t, 3)
    shoulders(s, 75)
    hero_head(s, 72, 92, 48, "cry", tear_phase=phase)
    close_card(s, 150, 170)
    return s


def win_head(frame):
    s = Svg(150, 170)
    portrait_card(s, 150, 170, light(GOLD, 0.35))
    for i, (x, y) in enumerate(((22, 30), (128, 44), (18, 120), (132, 128))):
        if (i + frame) % 2 == 0:
            sparkle(s, x, y, 10)
        else:
            heart(s, x, y, 16)
    shoulders(s, 75)
    hero_head(s, 75, 92, 48, "happy" if frame == 0 else "wink")
    close_card(s, 150, 170)
    return s


def shoulders(s, cx):
    shaded(s, ellipse(cx, 182, 62, 44), (cx - 62, 138, 124, 88), SHIRT, 0.0, 0.35, lo=SHIRT_SHADE)
    tie(s, cx, 140, 34)


def herface(mood):
    """The lady's portrait on the title screen; 'shock' is the pressed frame."""
    s = Svg(140, 100)
    portrait_card(s, 140, 100, light(RED, 0.55))
    shaded(s, ellipse(70, 112, 46, 26), (24, 86, 92, 52), DRESS, 0.3, 0.0)
    lady_head(s, 70, 50, 34, mood)
    if mood == "wink":
        heart(s, 118, 24, 18)
        heart(s, 22, 74, 14)
    elif mood == "shock":
        for x, y in ((20, 22), (120, 20)):
            sparkle(s, x, y, 9, fill=GOLD)
    close_card(s, 140, 100)
    return s


def key_poster(frame, pressed=False):
    """The right key that replaces the portrait after stage 3-3; frame 1 carries the glint."""
    s = Svg(140, 100)
    portrait_card(s, 140, 100, dark(light(GOLD, 0.5), 0.12) if pressed else light(GOLD, 0.5))
    dy = 3 if pressed else 0
    key_shape(s, 40, 46 + dy, 82)
    if frame == 1:
        sparkle(s, 34, 28 + dy, 13)
        sparkle(s, 108, 36 + dy, 8)
    close_card(s, 140, 100)
    return s


def world_logo(world):
    """120 × 100 emblem of a world, drawn over a sky badge."""
    s = Svg(120, 100)
    portrait_card(s, 120, 100, SKY if world != 4 else light(SKY, 0.2), r=12)
    if world == 1:
        hills(s, 120, 96, GRASS, (0.1, 0.9))
        s.add(paint(rect(0, 82, 120, 20), fill=GRASS), stroke(path("M0,82 H120")))
        stem(s, 60, 52, 86)
        flower(s, 60, 42, 22)
        flower(s, 22, 70, 11, petal=light(RED, 0.4), face=False)
        flower(s, 98, 68, 11, petal=light(GOLD, 0.4), face=False)
    elif world == 2:
        for x, top in ((8, 40), (76, 30)):
            brick_wall(s, x, top, 36, 100 - top, 18)
            s.add(stroke(rect(x, top, 36, 100 - top)))
        brick_wall(s, 38, 14, 44, 90, 22)
        s.add(stroke(rect(38, 14, 44, 90)))
        s.add(stroke(paint(rect(50, 30, 20, 22, 10), fill=light(GOLD, 0.3))))
        for ex in (56, 64):
            s.add(paint(circle(ex, 40, 2.2), fill=INK))
        s.add(stroke(path("M55,46 Q60,50 65,46"), INK, 1.8))
    elif world == 3:
        castle = [(20, 98), (20, 40), (14, 40), (14, 26), (26, 26), (26, 32), (36, 32), (36, 26), (48, 26),
                  (48, 40), (72, 40), (72, 26), (84, 26), (84, 32), (94, 32), (94, 26), (106, 26), (106, 40),
                  (100, 40), (100, 98)]
        shaded(s, poly(castle), (14, 26, 92, 72), STEEL, 0.2, 0.18)
        shaded(s, path("M46,98 V70 A14,14 0 0 1 74,70 V98 Z"), (46, 56, 28, 42), MORTAR, 0.2, 0)
        key_shape(s, 40, 14, 40)
        for x in (32, 88):
            s.add(stroke(paint(rect(x - 4, 50, 8, 12, 4), fill=INK)))
    else:
        cloud(s, 44, 56, 56)
        plane(s, 88, 28)
        s.add(stroke(path("M8,28 Q40,14 70,28"), WHITE, 3))
    close_card(s, 120, 100, r=12)
    return s


def plane(s, x, y):
    """A small smiling aircraft flying left."""
    shaded(s, ellipse(x, y, 22, 9), (x - 22, y - 9, 44, 18), GOLD, 0.3, 0.25)
    s.add(stroke(paint(poly([(x - 2, y), (x + 12, y - 18), (x + 18, y - 18), (x + 10, y)]), fill=RED)))
    s.add(stroke(paint(poly([(x + 12, y - 2), (x + 24, y - 12), (x + 24, y + 2)]), fill=RED)))
    s.add(stroke(paint(circle(x - 10, y - 2, 4.5), fill=light(SKY, 0.4))))


def option_gear():
    s = Svg(150, 150)
    gear(s, 118, 34, 28, 8, GOLD)
    gear(s, 68, 84, 62, 12, STEEL)
    return s


def about_logo():
    s = Svg(150, 150)
    shaded(s, circle(75, 75, 73), (2, 2, 146, 146), SKY, 0.0, 0.0)
    clip = s.uid("logo")
    s.define(f'<clipPath id="{clip}">{circle(75, 75, 73)}</clipPath>')
    s.add(f'<g clip-path="url(#{clip})">', paint(rect(0, 118, 150, 40), fill=GRASS), paint(rect(0, 126, 150, 30),
                                                                                          fill=GRASS_DARK), "</g>")
    s.add(stroke(circle(75, 75, 73)))
    question_brick(s, 36, 18, 78, wink=True)
    label(s, 75, 118, "WINK BRICK", 18)
    return s


def man():
    s = Svg(110, 180)
    hero_body(s, 50, 178, 172, step=1, facing=1)
    return s


def woman():
    s = Svg(110, 150)
    lady_body(s, 55, 148, 146, step=1, facing=-1)
    return s


def ending_heart(size):
    s = Svg(size, size)
    heart(s, size / 2, size / 2 + 1, size - 4)
    return s


def main(outdir):
    tv().save(outdir, "Navigator_tv")
    for phase in range(3):
        lose_head(phase).save(outdir, f"Navigator_lose_image_{phase + 1}")
    for frame in range(2):
        win_head(frame).save(outdir, f"Navigator_win_image_{frame + 1}")
        key_poster(frame).save(outdir, f"Stage3_3_key_right_large{frame + 1}")
    key_poster(0, pressed=True).save(outdir, "Stage3_3_key_right_large_pressed")
    for n, mood in enumerate(("smile", "wink", "shock"), 1):
        herface(mood).save(outdir, f"Startup_herface{n}")
    for world in range(1, 5):
        world_logo(world).save(outdir, f"StageSelect_logo{world}")
    option_gear().save(outdir, "Option_gear")
    about_logo().save(outdir, "About_logo")
    man().save(outdir, "Stage_gameover_man")
    woman().save(outdir, "Stage_gameover_woman")
    for n, size in enumerate((32, 36, 40), 1):
        ending_heart(size).save(outdir, f"Stage_gameover_heart{n}")


if __name__ == "__main__":
    main(sys.argv[1])
