"""The hero and the lady as the menus, overlays and story pictures show them (larger than in the stages).

Heads are drawn around a centre with radius r; bodies stand with their feet on a given line.
"""

from uikit import (BLUSH, CREAM, GOLD, GOLD_DARK, INK, MORTAR, OUTLINE, RED, SKIN, SKY, WHITE, circle, dark,
                   ellipse, light, mix, num, paint, path, poly, rect, shaded, stroke)

# The outfit of the stage sprites: white shirt, red tie, navy trousers; the lady in pink with a crown.
SHIRT = WHITE
SHIRT_SHADE = "#E1E5EE"
TIE = RED
TROUSERS = "#3B3F66"
HERO_HAIR = "#5A3A2A"
HAIR = "#8A4A2A"
DRESS = mix(RED, WHITE, 0.45)
DRESS_SHOE = RED


def eyes(s, cx, cy, r, mood):
    """Both eyes of a face; mood picks the shape."""
    for side in (-1, 1):
        ex, ey = cx + side * r * 0.34, cy - r * 0.02
        if mood in ("happy", "cry") or (mood == "wink" and side > 0):
            bend = -1 if mood != "cry" else 1
            s.add(stroke(path(f"M{num(ex - r * 0.14)},{num(ey)} Q{num(ex)},{num(ey + bend * r * 0.16)} "
                              f"{num(ex + r * 0.14)},{num(ey)}"), INK, max(2, r * 0.09)))
        elif mood == "shock":
            s.add(stroke(paint(circle(ex, ey, r * 0.13), fill=WHITE), INK, max(2, r * 0.06)))
            s.add(paint(circle(ex, ey, r * 0.05), fill=INK))
        else:
            s.add(paint(ellipse(ex, ey, r * 0.085, r * 0.14), fill=INK))
            s.add(paint(circle(ex + r * 0.03, ey - r * 0.05, r * 0.035), fill=WHITE))


def mouth(s, cx, cy, r, mood):
    my = cy + r * 0.36
    w = max(2, r * 0.07)
    if mood in ("smile", "wink"):
        s.add(stroke(path(f"M{num(cx - r * 0.2)},{num(my - r * 0.04)} Q{num(cx)},{num(my + r * 0.14)} "
                          f"{num(cx + r * 0.2)},{num(my - r * 0.04)}"), INK, w))
    elif mood == "happy":
        d = (f"M{num(cx - r * 0.26)},{num(my - r * 0.07)} Q{num(cx)},{num(my + r * 0.32)} "
             f"{num(cx + r * 0.26)},{num(my - r * 0.07)} Z")
        s.add(stroke(paint(path(d), fill=dark(RED, 0.35)), INK, w))
        s.add(paint(ellipse(cx, my + r * 0.1, r * 0.1, r * 0.05), fill=light(RED, 0.3)))
    elif mood == "cry":
        d = (f"M{num(cx - r * 0.22)},{num(my + r * 0.1)} Q{num(cx)},{num(my - r * 0.2)} "
             f"{num(cx + r * 0.22)},{num(my + r * 0.1)} Z")
        s.add(stroke(paint(path(d), fill=dark(RED, 0.4)), INK, w))
    elif mood == "shock":
        s.add(stroke(paint(ellipse(cx, my + r * 0.02, r * 0.1, r * 0.13), fill=dark(RED, 0.4)), INK, w))


def cheeks(s, cx, cy, r):
    for side in (-1, 1):
        s.add(paint(ellipse(cx + side * r * 0.55, cy + r * 0.24, r * 0.13, r * 0.08), fill=BLUSH,
                    fill_opacity=0.8))


def tears(s, cx, cy, r, phase):
    """Streams of tears; phase 0..2 moves the falling drops so three frames loop."""
    for side in (-1, 1):
        ex = cx + side * r * 0.34
        s.add(stroke(path(f"M{num(ex)},{num(cy + r * 0.08)} Q{num(ex + side * r * 0.06)},{num(cy + r * 0.5)} "
                          f"{num(ex + side * r * 0.02)},{num(cy + r * 0.9)}"), light(SKY, 0.2), r * 0.12))
        for k in range(2):
            t = (phase / 3 + k / 2) % 1
            dx = ex + side * (r * 0.25 + t * r * 0.5)
            dy = cy + r * (0.2 + t * 0.95)
            drop(s, dx, dy, r * 0.1)


def drop(s, x, y, r):
    d = (f"M{num(x)},{num(y - r * 1.8)} C{num(x + r * 0.4)},{num(y - r)} {num(x + r)},{num(y - r * 0.2)} "
         f"{num(x + r)},{num(y + r * 0.2)} A{num(r)},{num(r)} 0 0 1 {num(x - r)},{num(y + r * 0.2)} "
         f"C{num(x - r)},{num(y - r * 0.2)} {num(x - r * 0.4)},{num(y - r)} {num(x)},{num(y - r * 1.8)} Z")
    s.add(stroke(paint(path(d), fill=light(SKY, 0.35)), INK, max(1.2, r * 0.3)))


def hero_head(s, cx, cy, r, mood="smile", tear_phase=None):
    """The hero's round face under his swept brown hair."""
    for side in (-1, 1):
        shaded(s, ellipse(cx + side * r * 0.92, cy + r * 0.05, r * 0.16, r * 0.22),
               (cx + side * r * 0.92 - r * 0.16, cy - r * 0.17, r * 0.32, r * 0.44), SKIN, 0, 0.3)
    shaded(s, circle(cx, cy, r), (cx - r, cy - r, 2 * r, 2 * r), SKIN, 0.0, 0.14, lo=dark(SKIN, 0.05))
    hair = (f"M{num(cx - r * 0.98)},{num(cy + r * 0.05)} Q{num(cx - r * 1.1)},{num(cy - r * 1.05)} "
            f"{num(cx)},{num(cy - r * 1.04)} Q{num(cx + r * 0.98)},{num(cy - r * 1.02)} {num(cx + r * 1.02)},"
            f"{num(cy - r * 0.25)} Q{num(cx + r * 0.7)},{num(cy - r * 0.62)} "
            f"{num(cx + r * 0.22)},{num(cy - r * 0.52)} "
            f"Q{num(cx - r * 0.2)},{num(cy - r * 0.7)} {num(cx - r * 0.55)},{num(cy - r * 0.4)} "
            f"Q{num(cx - r * 0.82)},{num(cy - r * 0.2)} {num(cx - r * 0.8)},{num(cy + r * 0.1)} Z")
    shaded(s, path(hair), (cx - r, cy - r * 1.05, 2 * r, r * 1.1), HERO_HAIR, 0.22, 0.0,
           hi=mix(HERO_HAIR, WHITE, 0.22))
    s.add(stroke(path(f"M{num(cx - r * 0.5)},{num(cy - r * 0.78)} Q{num(cx - r * 0.1)},{num(cy - r * 0.95)} "
                      f"{num(cx + r * 0.3)},{num(cy - r * 0.88)}"), mix(HERO_HAIR, WHITE, 0.3), max(1.5, r * 0.07)))
    eyes(s, cx, cy + r * 0.1, r, mood)
    s.add(paint(ellipse(cx, cy + r * 0.22, r * 0.1, r * 0.08), fill=dark(SKIN, 0.15)))
    mouth(s, cx, cy, r, mood)
    if mood != "cry":
        cheeks(s, cx, cy, r)
    if tear_phase is not None:
        tears(s, cx, cy + r * 0.1, r, tear_phase)


def lady_head(s, cx, cy, r, mood="smile"):
    """The lady: long brown hair, a small gold crown, rosy cheeks."""
    back = (f"M{num(cx - r * 1.1)},{num(cy + r * 1.1)} C{num(cx - r * 1.35)},{num(cy - r * 0.4)} "
            f"{num(cx - r * 0.9)},{num(cy - r * 1.2)} {num(cx)},{num(cy - r * 1.15)} C{num(cx + r * 0.9)},"
            f"{num(cy - r * 1.2)} {num(cx + r * 1.35)},{num(cy - r * 0.4)} {num(cx + r * 1.1)},{num(cy + r * 1.1)} "
            f"Q{num(cx)},{num(cy + r * 1.3)} {num(cx - r * 1.1)},{num(cy + r * 1.1)} Z")
    shaded(s, path(back), (cx - r * 1.3, cy - r * 1.2, r * 2.6, r * 2.4), HAIR, 0.15, 0.25)
    shaded(s, circle(cx, cy, r * 0.9), (cx - r * 0.9, cy - r * 0.9, r * 1.8, r * 1.8), SKIN, 0.0, 0.14,
           lo=dark(SKIN, 0.05))
    fringe = (f"M{num(cx - r * 0.95)},{num(cy + r * 0.1)} C{num(cx - r * 0.95)},{num(cy - r * 0.9)} "
              f"{num(cx + r * 0.95)},{num(cy - r * 0.9)} {num(cx + r * 0.95)},{num(cy + r * 0.1)} "
              f"Q{num(cx + r * 0.6)},{num(cy - r * 0.45)} {num(cx + r * 0.1)},{num(cy - r * 0.4)} "
              f"Q{num(cx - r * 0.2)},{num(cy - r * 0.2)} {num(cx - r * 0.55)},{num(cy - r * 0.35)} "
              f"Q{num(cx - r * 0.85)},{num(cy - r * 0.2)} {num(cx - r * 0.95)},{num(cy + r * 0.1)} Z")
    shaded(s, path(fringe), (cx - r, cy - r, 2 * r, r), HAIR, 0.25, 0.0)
    crown = [(cx - r * 0.45, cy - r * 0.82), (cx - r * 0.5, cy - r * 1.3), (cx - r * 0.22, cy - r * 1.06),
             (cx, cy - r * 1.42), (cx + r * 0.22, cy - r * 1.06), (cx + r * 0.5, cy - r * 1.3),
             (cx + r * 0.45, cy - r * 0.82)]
    shaded(s, poly(crown), (cx - r * 0.5, cy - r * 1.42, r, r * 0.6), GOLD, 0.3, 0.25, lo=GOLD_DARK)
    s.add(stroke(paint(circle(cx, cy - r * 1.0, r * 0.08), fill=RED), INK, 1.5))
    eyes(s, cx, cy + r * 0.14, r * 0.9, mood)
    mouth(s, cx, cy + r * 0.02, r * 0.9, mood)
    cheeks(s, cx, cy + r * 0.05, r * 0.9)


def limb(s, start, end, colour, width):
    """An arm or leg: a thick round stroke with the ink outline around it."""
    d = f"M{num(start[0])},{num(start[1])} L{num(end[0])},{num(end[1])}"
    s.add(stroke(path(d), INK, width + 2 * OUTLINE), stroke(path(d), colour, width))


def both_arms(s, cx, shoulder_y, r, spread, arms, colour, width, swing=0):
    """Two arms from the shoulders: 'up' cheers, 'reach' stretches the front arm, else they hang (swinging).

    Returns the two hand positions."""
    hands = []
    for side in (-1, 1):
        sx = cx + side * r * spread
        if arms == "up":
            end = (sx + side * r * 0.55, shoulder_y - r * 1.05)
        elif arms == "reach" and side > 0:
            end = (sx + r, shoulder_y + r * 0.15)
        else:
            end = (sx + side * (r * 0.3 - swing), shoulder_y + r * 0.92)
        limb(s, (sx, shoulder_y), end, colour, width)
        hands.append(end)
    return hands


def both_legs(s, cx, hip_y, feet, r, swing, colour, width, shoe_colour, shoe):
    """Two legs from the hips to shoes resting on y = feet; swing moves the feet apart for a step."""
    for side in (-1, 1):
        foot = (cx + side * (r * 0.3 + swing), feet - r * shoe)
        limb(s, (cx + side * r * 0.3, hip_y), foot, colour, width)
        shaded(s, ellipse(foot[0] + r * 0.12, feet - r * shoe / 2, r * shoe, r * shoe / 2),
               (foot[0] - r, feet - r * shoe, 2 * r, r * shoe), shoe_colour, 0.3, 0)


def tie(s, x, top, length):
    """The hero's red tie hanging from the collar at (x, top)."""
    w = length * 0.16
    s.add(stroke(paint(poly([(x - w, top), (x + w, top), (x + w * 1.3, top + length * 0.75), (x, top + length),
                             (x - w * 1.3, top + length * 0.75)]), fill=TIE), INK, 1.5))


def hero_body(s, cx, feet, h, step=0, facing=1, mood="smile", arms="down"):
    """The whole hero, h tall, feet on y = feet; step -1/0/1 swings the legs, facing 1 = right."""
    r = h * 0.22
    head_y = feet - h + r * 1.2
    body_top, body_bot = head_y + r * 0.8, feet - h * 0.26
    s.add(f'<g transform="translate({num(cx)},0) scale({facing},1) translate({num(-cx)},0)">')
    both_legs(s, cx, body_bot - r * 0.1, feet, r, step * h * 0.1, TROUSERS, r * 0.36, MORTAR, 0.35)
    torso = rect(cx - r * 0.72, body_top, r * 1.44, body_bot - body_top + 2, r * 0.4)
    shaded(s, torso, (cx - r * 0.72, body_top, r * 1.44, body_bot - body_top), SHIRT, 0.0, 0.2, lo=SHIRT_SHADE)
    s.add(paint(rect(cx - r * 0.72, body_bot - r * 0.45, r * 1.44, r * 0.45), fill=TROUSERS),
          stroke(rect(cx - r * 0.72, body_bot - r * 0.45, r * 1.44, r * 0.45)))
    tie(s, cx + r * 0.12, body_top, r * 0.9)
    for end in both_arms(s, cx, body_top + r * 0.3, r, 0.68, arms, SHIRT, r * 0.26, step * r * 0.3):
        s.add(stroke(paint(circle(end[0], end[1], r * 0.17), fill=SKIN)))
    hero_head(s, cx + r * 0.05, head_y, r, mood)
    s.add("</g>")


def lady_body(s, cx, feet, h, step=0, facing=-1, mood="smile", arms="down"):
    """The lady in her pink dress, h tall, feet on y = feet; facing -1 = left."""
    r = h * 0.24
    head_y = feet - h + r * 1.2
    waist, hem = head_y + r * 1.6, feet - h * 0.14
    s.add(f'<g transform="translate({num(cx)},0) scale({facing},1) translate({num(-cx)},0)">')
    both_legs(s, cx, hem - 2, feet, r, step * h * 0.06, SKIN, r * 0.17, DRESS_SHOE, 0.29)
    dress = (f"M{num(cx - r * 0.5)},{num(head_y + r * 0.8)} L{num(cx + r * 0.5)},{num(head_y + r * 0.8)} "
             f"L{num(cx + r * 0.4)},{num(waist)} L{num(cx + r * 1.05)},{num(hem)} "
             f"Q{num(cx)},{num(hem + r * 0.25)} {num(cx - r * 1.05)},{num(hem)} L{num(cx - r * 0.4)},{num(waist)} Z")
    shaded(s, path(dress), (cx - r * 1.05, head_y + r * 0.8, r * 2.1, hem - head_y - r * 0.6), DRESS, 0.25, 0.22)
    s.add(stroke(paint(rect(cx - r * 0.45, waist - r * 0.16, r * 0.9, r * 0.22, r * 0.1), fill=CREAM)))
    both_arms(s, cx, head_y + r * 1.0, r, 0.5, arms, SKIN, r * 0.17)
    lady_head(s, cx, head_y, r, mood)
    s.add("</g>")


def portrait_card(s, w, h, fill=SKY, r=10):
    """The rounded background card of a head portrait, with a cream lower band."""
    shaded(s, rect(1, 1, w - 2, h - 2, r), (0, 0, w, h), fill, 0.0, 0.0, outline=False)
    clip = s.uid("card")
    s.define(f'<clipPath id="{clip}">{rect(1, 1, w - 2, h - 2, r)}</clipPath>')
    s.add(f'<g clip-path="url(#{clip})">')
    s.add(paint(ellipse(w / 2, h * 1.05, w * 0.75, h * 0.32), fill=light(fill, 0.35)))
    return clip


def close_card(s, w, h, r=10):
    s.add("</g>")
    s.add(stroke(rect(1, 1, w - 2, h - 2, r)))

