"""Writes the full-screen and card pictures: menu backdrops, the title frame, the photo border, the page
card of the stage selection, the ending backdrop and the four story pictures (with their captions in
English, Chinese and Japanese).

Usage: python3 ui_backdrops.py OUTDIR
"""

import sys

from cast import hero_body, lady_body
from uikit import (BRICK, CREAM, GOLD, GOLD_DARK, GRASS, GRASS_DARK, INK, MORTAR, RED, SKY, STEEL, WHITE, Svg,
                   brick_wall, circle, cloud, dark, flower, ground, heart, hills, light, lines, mix,
                   paint, panel, path, poly, question_brick, rect, shaded, sky_backdrop, stem, stroke)

W, H = 800, 480

STORY = [
    {"en": ["Meet our hero. He loves her,", "and he believes everything."],
     "zh": ["这是我们的主角。他爱着她，", "而且什么都相信。"],
     "ja": ["これが主人公。彼女が大好きで、", "なんでも信じてしまう。"]},
    {"en": ["Then a friendly cloud", "carried her away!"],
     "zh": ["然后，一朵友善的云", "把她带走了！"],
     "ja": ["すると、やさしそうな雲が", "彼女を連れ去った！"]},
    {"en": ["Smiling clouds, gift bricks, pretty flowers...", "Do not believe any of it."],
     "zh": ["微笑的云、送礼的砖块、漂亮的花……", "一样都别信。"],
     "ja": ["笑う雲、プレゼントのブロック、きれいな花……", "どれも信じちゃだめ。"]},
    {"en": ["Go on, hero.", "Save her!"],
     "zh": ["出发吧，勇士！", "去救她！"],
     "ja": ["行け、勇者！", "彼女を救え！"]},
]


def pattern_backdrop(kind):
    """Soft grey-blue menu backdrop (stored as JPEG, so fully opaque) with a faint repeating motif."""
    s = Svg(W, H)
    base = mix(STEEL, WHITE, 0.55)
    s.add(paint(rect(0, 0, W, H), fill=base))
    faint = light(base, 0.45)
    for row in range(0, H // 60 + 1):
        for col in range(0, W // 60 + 2):
            x, y = col * 60 + (30 if row % 2 else 0), row * 60 + 30
            if kind == "bricks":
                s.add(paint(rect(x - 20, y - 10, 40, 20, 4), fill=faint))
            else:
                s.add(paint(rect(x - 16, y - 16, 32, 32, 6), fill=faint, transform=f"rotate(12 {x} {y})"))
                s.add(f'<text x="{x}" y="{y + 9}" font-family="Liberation Sans" font-weight="bold" font-size="26" '
                      f'text-anchor="middle" fill="{base}" transform="rotate(12 {x} {y})">?</text>')
    return s


def title_frame():
    """800 × 480 frame over the backdrop: brick top, pillars, ground; the middle stays clear for the menus."""
    s = Svg(W, H)
    brick_wall(s, 0, 0, W, 40, 32)
    for x in (0, W - 28):
        brick_wall(s, x, 40, 28, H - 60, 32)
        s.add(stroke(rect(x + 1, 40, 26, H - 60)))
    s.add(stroke(path(f"M0,40 H{W}")))
    for x in (92, 356, 612):
        question_brick(s, x, 2, 36)
    ground(s, 0, H - 22, W, 22)
    cloud(s, 92, 74, 96)
    cloud(s, 712, 84, 80)
    stem(s, 716, 360, H - 22, 6)
    flower(s, 716, 344, 30)
    sign_post(s, 672, H - 22)
    for x in (48, 62, 740):
        s.add(stroke(paint(path(f"M{x},{H - 22} q4,-14 8,0 q4,-10 8,0 Z"), fill=GRASS)))
    return s


def sign_post(s, x, foot):
    """A friendly wooden sign pointing right with a heart on it."""
    s.add(stroke(paint(rect(x - 4, foot - 64, 8, 64), fill=MORTAR)))
    board = [(x - 30, foot - 92), (x + 22, foot - 92), (x + 36, foot - 77), (x + 22, foot - 62), (x - 30, foot - 62)]
    shaded(s, poly(board), (x - 30, foot - 92, 66, 30), BRICK, 0.3, 0.2)
    heart(s, x + 2, foot - 77, 20)


def photo_border():
    """200 × 200 gold photo frame with a cream mat; the title's caption and poster sit inside it."""
    s = Svg(200, 200)
    shaded(s, rect(1, 1, 198, 198, 14), (0, 0, 200, 200), GOLD, 0.12, 0.12, lo=GOLD_DARK)
    shaded(s, rect(17, 17, 166, 166, 6), (17, 17, 166, 166), CREAM, 0.0, 0.1)
    for x, y in ((9, 9), (191, 9), (9, 191), (191, 191)):
        s.add(stroke(paint(circle(x, y, 4), fill=light(GOLD, 0.5)), INK, 1.5))
    heart(s, 100, 9, 14)
    return s


def select_card():
    """560 × 300 page card: sky and meadow inside a brick border; blocks, title and logo go on top."""
    s = Svg(560, 300)
    clip = s.uid("card")
    inner = rect(10, 10, 540, 280, 14)
    s.define(f'<clipPath id="{clip}">{inner}</clipPath>')
    shaded(s, rect(1, 1, 558, 298, 22), (0, 0, 560, 300), BRICK, 0.12, 0.1)
    s.add(f'<g clip-path="url(#{clip})">')
    sky_backdrop(s, 10, 10, 540, 280, light(SKY, 0.35))
    hills(s, 560, 272, GRASS, (0.05, 0.5, 0.95))
    s.add(paint(rect(10, 266, 540, 30), fill=GRASS), paint(rect(10, 278, 540, 20), fill=GRASS_DARK))
    s.add(stroke(path("M10,266 H550")))
    cloud(s, 62, 54, 60)
    s.add("</g>")
    s.add(stroke(inner, INK, 2))
    stem(s, 62, 210, 268, 4)
    flower(s, 62, 198, 18)
    hero_body(s, 476, 176, 100, step=0, facing=-1, mood="smile", arms="up")
    return s


def caption(s, rows, lang):
    panel(s, 20, 388, 760, 84, CREAM, r=12)
    # Rows keep 40 points clear of the panel's ends.
    lines(s, W / 2, 430, rows, 28, lang, fill=INK, outline=None, max_w=680, gap=1.28)


def story_sky(s):
    sky_backdrop(s, 0, 0, W, 390)
    hills(s, W, 330, GRASS, (0.12, 0.6, 1.0))
    ground(s, 0, 310, W, H - 310)


def story1(s):
    story_sky(s)
    cloud(s, 560, 70, 110)
    shaded(s, circle(150, 80, 44), (106, 36, 88, 88), GOLD, 0.3, 0.2)
    for x in (90, 640, 720):
        stem(s, x, 290, 312, 4)
        flower(s, x, 280, 16)
    hero_body(s, 330, 312, 200, mood="happy", arms="reach")
    lady_body(s, 450, 312, 172, facing=-1, mood="happy", arms="reach")
    for x, y, k in ((390, 120, 34), (350, 90, 22), (430, 84, 26)):
        heart(s, x, y, k)


def story2(s):
    story_sky(s)
    s.add(paint(rect(0, 0, W, 390), fill=INK, fill_opacity=0.12))
    cloud(s, 520, 120, 240, tell=True)
    lady_body(s, 618, 150, 120, facing=-1, mood="shock", arms="up")
    cloud(s, 628, 160, 130, face=False)
    for y in (80, 120, 160):
        s.add(stroke(path(f"M{330 + y // 4},{y} h-40"), WHITE, 5))
    hero_body(s, 210, 312, 190, mood="shock", arms="up")
    label_mark(s, 286, 80)


def label_mark(s, x, y):
    """A big exclamation mark drawn as shapes."""
    s.add(stroke(paint(path(f"M{x - 7},{y - 40} H{x + 7} L{x + 4},{y} H{x - 4} Z"), fill=RED)))
    s.add(stroke(paint(circle(x, y + 12, 6), fill=RED)))


def story3(s):
    story_sky(s)
    for x, y, w in ((150, 70, 100), (420, 50, 80), (600, 118, 110)):
        cloud(s, x, y, w, tell=x == 600)
    for x in (250, 298, 346):
        question_brick(s, x, 150, 48)
    for x in (90, 540, 600, 700):
        stem(s, x, 285, 312, 5)
        flower(s, x, 272, 20, petal=WHITE if x % 3 else light(RED, 0.5))
    sign_post(s, 470, 312)
    for i in range(3):
        x = 640 + i * 12
        s.add(stroke(paint(poly([(x, 312), (x + 6, 304), (x + 12, 312)]), fill=light(STEEL, 0.4)), INK, 1.5))
    hero_body(s, 170, 312, 120, mood="smile")


def story4(s):
    story_sky(s)
    castle = [(620, 312), (620, 180), (606, 180), (606, 150), (636, 150), (636, 166), (660, 166), (660, 150),
              (690, 150), (690, 166), (714, 166), (714, 150), (744, 150), (744, 180), (730, 180), (730, 312)]
    shaded(s, poly(castle), (606, 150, 138, 162), STEEL, 0.2, 0.16)
    s.add(stroke(paint(path("M656,312 V262 A19,19 0 0 1 694,262 V312 Z"), fill=MORTAR)))
    s.add(stroke(path("M675,150 V110"), INK, 3))
    s.add(stroke(paint(poly([(675, 110), (705, 120), (675, 130)]), fill=RED)))
    heart(s, 675, 210, 26)
    for k in range(3):
        s.add(stroke(path(f"M{130 - k * 14},{200 + k * 30} h-50"), WHITE, 5))
    hero_body(s, 260, 312, 200, step=1, mood="smile", arms="reach")
    cloud(s, 430, 70, 90)


def story_picture(n, lang):
    s = Svg(W, H)
    s.add(paint(rect(0, 0, W, H), fill=dark(CREAM, 0.1)))
    (story1, story2, story3, story4)[n](s)
    caption(s, STORY[n][lang], lang)
    return s


def ending():
    """The ending backdrop: a sunset meadow whose ground top is where the couple's feet are (y 332)."""
    s = Svg(W, H)
    bands = (mix(SKY, RED, 0.35), mix(SKY, GOLD, 0.5), light(GOLD, 0.35), light(GOLD, 0.6))
    for i, colour in enumerate(bands):
        s.add(paint(rect(0, i * 80, W, 80 if i < 3 else H), fill=colour))
    shaded(s, circle(300, 300, 110), (190, 190, 220, 220), light(GOLD, 0.2), 0.2, 0.0)
    for x, y, w in ((160, 110, 110), (640, 70, 130), (480, 150, 70)):
        cloud(s, x, y, w, fill=light(mix(RED, GOLD, 0.5), 0.7))
    hills(s, W, 345, GRASS, (0.0, 0.45, 0.9))
    ground(s, 0, 332, W, 148)
    for x in (40, 150, 470, 560, 700, 760):
        stem(s, x, 318, 334, 4)
        flower(s, x, 310, 13, petal=WHITE if x % 20 else light(RED, 0.5), face=False)
    return s


def main(outdir):
    pattern_backdrop("marks").save(outdir, "Startup_bkg_gray")
    pattern_backdrop("bricks").save(outdir, "StageSelector_bkg_gray")
    title_frame().save(outdir, "Startup_frame")
    photo_border().save(outdir, "Startup_photo_border")
    select_card().save(outdir, "StageSelect_frame")
    ending().save(outdir, "Stage_gameover")
    for n in range(4):
        for lang in ("en", "zh", "ja"):
            story_picture(n, lang).save(outdir, f"StageCG_bkg{n + 1}" + ("" if lang == "en" else f"_{lang}"))


if __name__ == "__main__":
    main(sys.argv[1])
