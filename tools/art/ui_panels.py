"""Writes the pictures of the panels for keyboard and gamepad play: the pause panel, the quit
question, the settings' new rows and the controls screen, in English, Chinese and Japanese.

Usage: python3 ui_panels.py OUTDIR
"""

import sys

from ui_labels import banner, plaque, text_button
from uikit import BRICK, CREAM, GOLD, GRASS, INK, RED, SKY, STEEL, WHITE, Svg, arrow, circle, panel, paint, rect, stroke

WORDS = {
    "Pause_lbl_title": {"en": "PAUSED", "zh": "暂停", "ja": "ポーズ"},
    "Pause_btn_resume": {"en": "RESUME", "zh": "继续", "ja": "つづける"},
    "Pause_btn_restart": {"en": "RESTART", "zh": "重新开始", "ja": "やりなおす"},
    "Pause_btn_settings": {"en": "OPTIONS", "zh": "设置", "ja": "設定"},
    "Pause_btn_stages": {"en": "STAGES", "zh": "选择关卡", "ja": "ステージ"},
    "Quit_lbl_question": {"en": "QUIT?", "zh": "退出游戏？", "ja": "やめる？"},
    "Quit_btn_yes": {"en": "YES", "zh": "是", "ja": "はい"},
    "Quit_btn_no": {"en": "NO", "zh": "否", "ja": "いいえ"},
    "Option_lbl_fullscreen": {"en": "FULLSCREEN", "zh": "全屏", "ja": "全画面"},
    "Option_lbl_language": {"en": "LANGUAGE", "zh": "语言", "ja": "言語"},
    "Option_lang_system": {"en": "SYSTEM", "zh": "跟随系统", "ja": "システム"},
    "Option_btn_controls": {"en": "CONTROLS", "zh": "按键设置", "ja": "操作設定"},
    "Controls_lbl_title": {"en": "CONTROLS", "zh": "按键设置", "ja": "操作設定"},
    "Controls_lbl_left": {"en": "LEFT", "zh": "向左", "ja": "左へ"},
    "Controls_lbl_right": {"en": "RIGHT", "zh": "向右", "ja": "右へ"},
    "Controls_lbl_jump": {"en": "JUMP", "zh": "跳跃", "ja": "ジャンプ"},
    "Controls_lbl_raised-jump": {"en": "HIGH BUTTON", "zh": "上方按钮", "ja": "上のボタン"},
    "Controls_lbl_pause": {"en": "PAUSE / BACK", "zh": "暂停 / 返回", "ja": "ポーズ / もどる"},
    "Controls_lbl_press": {"en": "PRESS A KEY OR BUTTON", "zh": "请按下新的按键", "ja": "新しいキーを押してね"},
    "Controls_btn_reset": {"en": "RESET TO DEFAULTS", "zh": "恢复默认", "ja": "初期設定にもどす"},
}

# Language names are written in their own script, the same for every language.
LANGUAGE_NAMES = {"Option_lang_en": ("en", "English"), "Option_lang_zh": ("zh", "中文"),
                  "Option_lang_ja": ("ja", "日本語")}


def variants(key):
    return [("" if lang == "en" else f"_{lang}", lang, txt) for lang, txt in WORDS[key].items()]


def button_pair(outdir, key, colour, w, h, size, icon=None):
    for suffix, lang, txt in variants(key):
        text_button(colour, lang, txt, False, w, h, icon, size).save(outdir, key + suffix)
        text_button(colour, lang, txt, True, w, h, icon, size).save(outdir, key + "_pressed" + suffix)


def board(w, h):
    """The cream board the pause panel and the quit question stand on."""
    s = Svg(w, h)
    panel(s, 1, 1, w - 2, h - 2, CREAM, r=16, top=0.12, bottom=0.1)
    return s


def slider_track(w, h, steps):
    s = Svg(w, h)
    cy = h / 2
    s.add(stroke(paint(rect(1, cy - 5, w - 2, 10, 5), fill=STEEL)))
    for i in range(steps + 1):
        x = 10 + (w - 20) * i / steps
        s.add(paint(rect(x - 1, cy - 2, 2, 4), fill=INK))
    return s


def slider_knob(size, pressed):
    s = Svg(size, size)
    r = size / 2 - 1
    s.add(stroke(paint(circle(size / 2, size / 2, r), fill=GOLD if not pressed else "#C98E12")))
    s.add(paint(circle(size / 2 - r * 0.3, size / 2 - r * 0.3, r * 0.3), fill="#F9D979"))
    return s


def cell(w, h, pressed):
    """A key or button cell of the controls screen; the game writes the key's name on it."""
    s = Svg(w, h)
    panel(s, 1, 1, w - 2, h - 2, "#FFF8E4" if not pressed else GOLD, r=10, top=0.25, bottom=0.18)
    return s


def pad_icon(s, x, y):
    s.add(stroke(paint(rect(x - 13, y - 8, 26, 16, 7), fill=STEEL)))
    s.add(paint(circle(x + 6, y, 3), fill=RED))
    s.add(paint(rect(x - 10, y - 1.5, 8, 3), fill=INK))
    s.add(paint(rect(x - 7.5, y - 4, 3, 8), fill=INK))


def keyboard_icon(s, x, y):
    s.add(stroke(paint(rect(x - 14, y - 9, 28, 18, 4), fill=WHITE)))
    for row, dy in enumerate((-4, 1)):
        for i in range(4 - row):
            s.add(paint(rect(x - 10 + 6 * i + 3 * row, y + dy, 4, 3), fill=INK))
    s.add(paint(rect(x - 6, y + 5, 12, 2), fill=INK))


def icon_picture(icon):
    s = Svg(32, 24)
    icon(s, 16, 12)
    return s


def reset_icon(s, x, y):
    arrow(s, x, y, 24, "left", WHITE)


def main(outdir):
    for key in ("Pause_lbl_title", "Controls_lbl_title"):
        for suffix, lang, txt in variants(key):
            banner(RED, lang, txt, 300, 56, 34, 22).save(outdir, key + suffix)
    for suffix, lang, txt in variants("Quit_lbl_question"):
        banner(RED, lang, txt, 260, 56, 34, 22).save(outdir, "Quit_lbl_question" + suffix)
    for key, colour in (("Pause_btn_resume", GRASS), ("Pause_btn_restart", GOLD), ("Pause_btn_settings", SKY),
                        ("Pause_btn_stages", BRICK)):
        button_pair(outdir, key, colour, 220, 56, 26)
    button_pair(outdir, "Quit_btn_yes", BRICK, 130, 56, 26)
    button_pair(outdir, "Quit_btn_no", GRASS, 130, 56, 26)
    button_pair(outdir, "Option_btn_controls", SKY, 180, 52, 22, pad_icon)
    button_pair(outdir, "Controls_btn_reset", GOLD, 260, 52, 22, reset_icon)
    for key in ("Option_lbl_fullscreen", "Option_lbl_language"):
        for suffix, lang, txt in variants(key):
            plaque(lang, txt, 150, 40, 20).save(outdir, key + suffix)
    for suffix, lang, txt in variants("Option_lang_system"):
        plaque(lang, txt, 150, 40, 20, fill="#FFF8E4").save(outdir, "Option_lang_system" + suffix)
    for key, (lang, txt) in LANGUAGE_NAMES.items():
        plaque(lang, txt, 150, 40, 20, fill="#FFF8E4").save(outdir, key)
    for action in ("left", "right", "jump", "raised-jump", "pause"):
        key = "Controls_lbl_" + action
        for suffix, lang, txt in variants(key):
            plaque(lang, txt, 200, 40, 20).save(outdir, key.replace("-", "_") + suffix)
    for suffix, lang, txt in variants("Controls_lbl_press"):
        plaque(lang, txt, 360, 40, 20, fill=GOLD).save(outdir, "Controls_lbl_press" + suffix)
    board(400, 340).save(outdir, "Pause_board")
    board(340, 200).save(outdir, "Quit_board")
    slider_track(150, 24, 10).save(outdir, "Slider_track")
    slider_knob(26, False).save(outdir, "Slider_knob")
    slider_knob(26, True).save(outdir, "Slider_knob_pressed")
    icon_picture(keyboard_icon).save(outdir, "Controls_icon_keyboard")
    icon_picture(pad_icon).save(outdir, "Controls_icon_pad")
    cell(170, 40, False).save(outdir, "Controls_cell")
    cell(170, 40, True).save(outdir, "Controls_cell_pressed")


if __name__ == "__main__":
    main(sys.argv[1])
