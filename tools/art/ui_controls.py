"""Writes the touch controls: the stage pad, the option strip, overlay buttons, switches, selection blocks.

Usage: python3 ui_controls.py OUTDIR
"""

import sys

from uikit import (CREAM, GOLD, GOLD_DARK, GRASS, INK, RED, SKY, STEEL, STEEL_DARK, WHITE, Svg,
                   arrow, chevron, circle, dark, label, light, num, padlock, paint, panel, path, poly, push_button,
                   rect, round_button, shaded, speaker, stroke)

FIRE_WORDS = {"en": "FIRE", "zh": "发射", "ja": "発射"}
SWITCH_WORDS = {"en": ("ON", "OFF"), "zh": ("开", "关"), "ja": ("オン", "オフ")}


def pad_arrow(direction, pressed):
    s = Svg(80, 80)
    cx, cy, r = round_button(s, 80, dark(STEEL, 0.05), pressed)
    arrow(s, cx, cy, r * 1.05, direction, GOLD if pressed else WHITE)
    return s


def pad_wide(colour, pressed, content):
    """A 144 × 80 function button; content(s, cx, cy) draws on the face."""
    s = Svg(144, 80)
    x, y, w, h = push_button(s, 144, 80, colour, pressed, r=14, lip=7)
    content(s, x + w / 2, y + h / 2, pressed)
    return s


def jump_face(s, cx, cy, pressed):
    arrow(s, cx, cy - 1, 44, "up", GOLD if pressed else WHITE)
    for side in (-1, 1):
        hop = f"M{num(cx + side * 30)},{num(cy + 12)} q{num(side * 8)},-12 {num(side * 6)},-26"
        s.add(stroke(path(hop), WHITE, 3))


def switch_face(s, cx, cy, pressed):
    fill = GOLD if pressed else WHITE
    arrow(s, cx - 20, cy, 40, "up", fill)
    arrow(s, cx + 20, cy, 40, "down", fill)


def fire_face(lang):
    def draw(s, cx, cy, pressed):
        s.add(stroke(paint(circle(cx - 38, cy, 9), fill=GOLD if pressed else CREAM)))
        for k in range(3):
            s.add(stroke(path(f"M{num(cx - 52 - k * 2)},{num(cy - 6 + 6 * k)} h-6"), WHITE, 3))
        label(s, cx + 14, cy, FIRE_WORDS[lang], 30 if lang == "en" else 32, lang, max_w=84)
    return draw


def small_round(draw_icon, pressed, fill=GOLD):
    """A 50 × 50 option-strip button."""
    s = Svg(50, 50)
    cx, cy, r = round_button(s, 50, fill, pressed)
    draw_icon(s, cx, cy, r)
    return s


def back_icon(s, cx, cy, r):
    arrow(s, cx - 1, cy, r * 1.25, "left", WHITE)


def speaker_icon(on):
    def draw(s, cx, cy, r):
        speaker(s, cx - r * 0.18, cy, r * 1.05, waves=on)
        if not on:
            s.add(stroke(path(f"M{num(cx + r * 0.2)},{num(cy - r * 0.3)} l{num(r * 0.5)},{num(r * 0.6)} "
                              f"M{num(cx + r * 0.7)},{num(cy - r * 0.3)} l{num(-r * 0.5)},{num(r * 0.6)}"), INK, 6),
                  stroke(path(f"M{num(cx + r * 0.2)},{num(cy - r * 0.3)} l{num(r * 0.5)},{num(r * 0.6)} "
                              f"M{num(cx + r * 0.7)},{num(cy - r * 0.3)} l{num(-r * 0.5)},{num(r * 0.6)}"), RED, 3))
    return draw


def level_border():
    # Smaller than the 100 x 22 that the top-right corner holds, so that the panel keeps clear
    # of the screen's edges around its centre (750, 469).
    s = Svg(92, 18)
    panel(s, 0, 0, 92, 18, CREAM, r=8, top=0.35, bottom=0.2)
    return s


def replay_face(s, cx, cy, pressed):
    r = 15
    d = (f"M{num(cx + r)},{num(cy)} A{r},{r} 0 1 1 {num(cx + r * 0.5)},{num(cy - r * 0.87)}")
    s.add(stroke(path(d), INK, 10), stroke(path(d), WHITE, 5))
    tip = (cx + r * 0.5, cy - r * 0.87)
    head = [(tip[0] + 9, tip[1] - 1), (tip[0] - 3, tip[1] - 9), (tip[0] - 1, tip[1] + 8)]
    s.add(stroke(paint(poly(head), fill=WHITE), INK, 2.5))


def next_face(s, cx, cy, pressed):
    for dx in (-12, 12):
        tri = [(cx + dx - 12, cy - 15), (cx + dx + 12, cy), (cx + dx - 12, cy + 15)]
        s.add(stroke(paint(poly(tri), fill=WHITE), INK, 2.5))


def wide_button(colour, face, pressed):
    s = Svg(160, 56)
    x, y, w, h = push_button(s, 160, 56, colour, pressed, lip=6)
    face(s, x + w / 2, y + h / 2, pressed)
    return s


def switch(on, lang):
    s = Svg(120, 50)
    fill = GRASS if on else STEEL
    panel(s, 0, 4, 120, 42, fill, r=20, top=0.25, bottom=0.3)
    knob_x = 94 if on else 26
    shaded(s, circle(knob_x, 25, 22), (knob_x - 22, 3, 44, 44), CREAM, 0.3, 0.25)
    s.add(paint(circle(knob_x - 6, 18, 4), fill=WHITE, fill_opacity=0.9))
    label(s, 46 if on else 76, 25, SWITCH_WORDS[lang][0 if on else 1], 20, lang, max_w=48)
    return s


def page_arrow(direction, pressed):
    s = Svg(72, 96)
    x, y, w, h = push_button(s, 72, 96, GOLD, pressed, lip=7)
    chevron(s, x + w / 2 + (2 if direction == "right" else -2), y + h / 2, 50, direction,
            CREAM if pressed else WHITE)
    return s


def stage_block(state):
    """76 × 84 selection block; the number label is drawn by the game at its centre (38, 42)."""
    s = Svg(76, 84)
    locked = state == "locked"
    fill = STEEL if locked else (dark(GOLD, 0.1) if state == "pressed" else GOLD)
    shaded(s, rect(1, 1, 74, 82, 10), (0, 0, 76, 84), fill, 0.18, 0.16, lo=STEEL_DARK if locked else GOLD_DARK)
    for rx, ry in ((8, 8), (68, 8), (8, 76), (68, 76)):
        s.add(paint(circle(rx, ry, 3), fill=STEEL_DARK if locked else GOLD_DARK))
    face = dark(CREAM, 0.08) if state == "pressed" else (light(STEEL, 0.35) if locked else CREAM)
    shaded(s, rect(12, 14, 52, 56, 8), (12, 14, 52, 56), face, 0.0, 0.14, lo=dark(face, 0.06))
    if locked:
        padlock(s, 38, 44, 40, fill=GOLD)
    return s


def main(outdir):
    for direction in ("left", "right"):
        pad_arrow(direction, False).save(outdir, f"Thumb_dpad_{direction}")
        pad_arrow(direction, True).save(outdir, f"Thumb_dpad_{direction}_pressed")
        page_arrow(direction, False).save(outdir, f"StageSelect_move{direction}")
        page_arrow(direction, True).save(outdir, f"StageSelect_move{direction}_pressed")
    for pressed, suffix in ((False, ""), (True, "_pressed")):
        pad_wide(GRASS, pressed, jump_face).save(outdir, f"Thumb_dpad_jump{suffix}")
        pad_wide(SKY, pressed, switch_face).save(outdir, f"Thumb_dpad_switch{suffix}")
        for lang in FIRE_WORDS:
            pad_wide(RED, pressed, fire_face(lang)).save(
                outdir, f"Thumb_dpad_fire{suffix}" + ("" if lang == "en" else f"_{lang}"))
        small_round(back_icon, pressed).save(outdir, f"Thumb_back{suffix}")
        wide_button(GOLD, replay_face, pressed).save(outdir, f"Btn_replay{suffix}")
        wide_button(GRASS, next_face, pressed).save(outdir, f"Btn_next{suffix}")
    small_round(speaker_icon(True), False).save(outdir, "Thumb_speaker")
    small_round(speaker_icon(False), False).save(outdir, "Thumb_speaker_disable")
    small_round(speaker_icon(True), True).save(outdir, "Thumb_speaker_pressed")
    level_border().save(outdir, "Thumb_level_border")
    for lang in SWITCH_WORDS:
        suffix = "" if lang == "en" else "_" + lang
        switch(True, lang).save(outdir, "Switch_on" + suffix)
        switch(False, lang).save(outdir, "Switch_off" + suffix)
    for state, suffix in (("normal", ""), ("pressed", "_pressed"), ("locked", "_locked")):
        stage_block(state).save(outdir, f"StageSelect_tinyblock{suffix}")


if __name__ == "__main__":
    main(sys.argv[1])
