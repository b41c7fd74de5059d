"""Writes the menu words: titles, text buttons, captions and plaques, in English, Chinese and Japanese.

Pictures named in WORDS get an English base file plus _zh and _ja variants of the same size; the
PLAIN ones are shown to every language and so stay English.
Usage: python3 ui_labels.py OUTDIR
"""

import sys

from uikit import (BRICK, CREAM, GOLD, GRASS, INK, RED, SKY, STEEL, WHITE, Svg, arrow, circle,
                   heart, label, num, paint, panel, path, poly, push_button, question_brick, rect, ribbon,
                   speaker, stroke, text_width)

WORDS = {
    "Startup_lbl_title": {"en": "GULLIBLE", "zh": "轻信大冒险", "ja": "だまされ大冒険"},
    "Startup_lbl_start": {"en": "START", "zh": "开始", "ja": "スタート"},
    "Startup_lbl_option": {"en": "OPTIONS", "zh": "设置", "ja": "設定"},
    "Startup_lbl_about": {"en": "ABOUT", "zh": "关于", "ja": "クレジット"},
    "StageCG_skip": {"en": "SKIP", "zh": "跳过", "ja": "スキップ"},
    "Option_lbl_title": {"en": "OPTIONS", "zh": "设置", "ja": "設定"},
    "About_lbl_title": {"en": "ABOUT", "zh": "关于我们", "ja": "クレジット"},
    "Option_lbl_sound": {"en": "SOUND", "zh": "音效", "ja": "効果音"},
    "Option_lbl_music": {"en": "MUSIC", "zh": "音乐", "ja": "音楽"},
    "Option_btn_back": {"en": "BACK", "zh": "返回", "ja": "もどる"},
    "About_btn_credits": {"en": "CREDITS", "zh": "制作名单", "ja": "くわしく"},
    "Stage_gameover_lbl": {"en": "THE END. Really. We promise.", "zh": "剧终。真的，我们保证。",
                           "ja": "おしまい。ほんとうに。約束する。"},
    "Navigator_lose_text": {"en": "FOOLED AGAIN!", "zh": "又被骗了！", "ja": "またダマされた！"},
    "Navigator_win_text": {"en": "YOU MADE IT!", "zh": "你做到了！", "ja": "やったね！"},
    "Startup_lbl_saveher": {"en": "Save her!", "zh": "救救她！", "ja": "彼女を救え！"},
    "Stage_gameover_btn": {"en": "STAGES", "zh": "关卡", "ja": "ステージ"},
    "StageSelect_title1": {"en": "HAPPY MEADOW", "zh": "快乐草原", "ja": "しあわせ草原"},
    "StageSelect_title2": {"en": "TRUSTY TOWN", "zh": "可靠小镇", "ja": "あんしんタウン"},
    "StageSelect_title3": {"en": "SAFE CASTLE", "zh": "安全城堡", "ja": "あんぜん城"},
    "StageSelect_title4": {"en": "KIND SKIES", "zh": "友善天空", "ja": "やさしい空"},
}

STUDIO = "Wink Brick Studio"
MAIL = "hello@gullible.example"
SITE = "www.gullible.example"
CHAT = "玩家交流群：详见官网"


def variants(key):
    """(file suffix, language, text) for the base picture and its two translations."""
    return [("" if lang == "en" else f"_{lang}", lang, txt) for lang, txt in WORDS[key].items()]


def logo(lang, txt):
    s = Svg(440, 64)
    question_brick(s, 4, 10, 44, wink=True)
    question_brick(s, 392, 10, 44)
    track = 0.06
    size = min(54, 320 / (text_width(txt, 1, lang) + track * len(txt)))
    x = 220 - (text_width(txt, size, lang) + track * size * len(txt)) / 2
    for i, ch in enumerate(txt):
        w = text_width(ch, size, lang) + track * size
        bounce, tilt = (-3, -4) if i % 2 else (2, 3)
        s.group(f"rotate({tilt} {num(x + w / 2)} 32)", lambda: (
            label(s, x + w / 2, 36 + bounce, ch, size, lang, fill=INK, outline=INK, rim=12),
            label(s, x + w / 2, 33 + bounce, ch, size, lang, fill=GOLD, outline=INK, rim=6)))
        x += w
    return s


def text_button(colour, lang, txt, pressed, w=220, h=80, icon=None, size=36, stacked=False):
    """A push button with a word, and an icon at its left (or under the word when stacked)."""
    s = Svg(w, h)
    x, y, fw, fh = push_button(s, w, h, colour, pressed, lip=8)
    cx, cy = x + fw / 2, y + fh / 2
    room = fw - 36
    if icon and stacked:
        icon(s, cx, cy + fh * 0.24)
        cy -= fh * 0.14
    elif icon:
        icon(s, x + 26, cy)
        cx, room = cx + 16, fw - 70
    label(s, cx, cy, txt, size, lang, max_w=room)
    return s


def skip_icon(s, x, y):
    for dx in (-7, 7):
        s.add(stroke(paint(poly([(x + dx - 7, y - 10), (x + dx + 7, y), (x + dx - 7, y + 10)]), fill=WHITE), INK, 2))


def back_icon(s, x, y):
    arrow(s, x, y, 30, "left", WHITE)


def grid_icon(s, x, y):
    for i in range(2):
        for j in range(2):
            s.add(stroke(paint(rect(x - 12 + 13 * i, y - 12 + 13 * j, 11, 11, 2), fill=CREAM if i != j else GOLD)))


def banner(colour, lang, txt, w, h, size, tail=18):
    s = Svg(w, h)
    ribbon(s, 0, 0, w, h, colour, tail)
    label(s, w / 2, h * 0.39, txt, size, lang, max_w=w - 2 * tail - 24)
    return s


def plaque(lang, txt, w, h, size, icon=None, fill=CREAM):
    """Cream plate with ink text, for the labels that sit on the title frame."""
    s = Svg(w, h)
    panel(s, 0, 0, w, h, fill, r=min(12, h / 2 - 1), top=0.3, bottom=0.18)
    cx, room = w / 2, w - 24
    if icon:
        icon(s, h * 0.6, h / 2)
        cx, room = w / 2 + h * 0.4, w - h * 1.3
    label(s, cx, h / 2, txt, size, lang, fill=INK, outline=None, max_w=room)
    return s


def note_icon(s, x, y):
    s.add(stroke(path(f"M{num(x - 2)},{num(y + 8)} V{num(y - 10)} L{num(x + 10)},{num(y - 13)} V{num(y + 5)}"),
                 INK, 3))
    for nx, ny in ((x - 6, y + 9), (x + 6, y + 6)):
        s.add(stroke(paint(circle(nx, ny, 4.5), fill=RED)))


def speaker_icon(s, x, y):
    speaker(s, x, y, 26, fill=GOLD)


def mail_icon(s, x, y):
    s.add(stroke(paint(rect(x - 11, y - 8, 22, 16, 2), fill=WHITE)))
    s.add(stroke(path(f"M{num(x - 11)},{num(y - 8)} L{num(x)},{num(y + 1)} L{num(x + 11)},{num(y - 8)}")))


def globe_icon(s, x, y):
    s.add(stroke(paint(circle(x, y, 11), fill=SKY)))
    s.add(stroke(path(f"M{num(x - 11)},{num(y)} H{num(x + 11)} M{num(x)},{num(y - 11)} "
                      f"Q{num(x - 9)},{num(y)} {num(x)},{num(y + 11)} Q{num(x + 9)},{num(y)} {num(x)},{num(y - 11)}"),
                 INK, 1.5))


def brick_icon(s, x, y):
    question_brick(s, x - 12, y - 12, 24, wink=True)


def chat_icon(s, x, y):
    s.add(stroke(paint(path(f"M{num(x - 11)},{num(y - 9)} H{num(x + 11)} V{num(y + 5)} H{num(x - 2)} "
                            f"L{num(x - 8)},{num(y + 11)} V{num(y + 5)} H{num(x - 11)} Z"), fill=GRASS)))
    for dx in (-5, 0, 5):
        s.add(paint(circle(x + dx, y - 2, 1.8), fill=WHITE))


def heart_icon(s, x, y):
    heart(s, x, y, 22)


def world_title(n, lang, txt):
    s = Svg(320, 44)
    ribbon(s, 0, 0, 320, 44, BRICK, 16)
    s.add(stroke(paint(circle(44, 17, 14), fill=GOLD)))
    label(s, 44, 17, str(n), 20, fill=INK, outline=None)
    label(s, 176, 17, txt, 22, lang, max_w=230)
    return s


def save_her(lang, txt):
    s = Svg(150, 30)
    panel(s, 0, 0, 150, 30, RED, r=14)
    heart(s, 17, 15, 16, fill=WHITE)
    heart(s, 133, 15, 16, fill=WHITE)
    label(s, 75, 15, txt, 19, lang, max_w=96)
    return s


def main(outdir):
    for suffix, lang, txt in variants("Startup_lbl_title"):
        logo(lang, txt).save(outdir, "Startup_lbl_title" + suffix)
    for key, colour in (("Startup_lbl_start", GOLD), ("Startup_lbl_option", SKY), ("Startup_lbl_about", GRASS)):
        for suffix, lang, txt in variants(key):
            text_button(colour, lang, txt, False).save(outdir, key + suffix)
            text_button(colour, lang, txt, True).save(outdir, key + "_pressed" + suffix)
    for suffix, lang, txt in variants("StageCG_skip"):
        for pressed, state in ((False, "_normal"), (True, "_pressed")):
            button = text_button(STEEL, lang, txt, pressed, 120, 80, skip_icon, 26, stacked=True)
            button.save(outdir, "StageCG_skip" + state + suffix)
    for suffix, lang, txt in variants("Option_btn_back"):
        text_button(BRICK, lang, txt, False, 200, 64, back_icon, 30).save(outdir, "Option_btn_back" + suffix)
        text_button(BRICK, lang, txt, True, 200, 64, back_icon, 30).save(outdir, "Option_btn_back_pressed" + suffix)
    for suffix, lang, txt in variants("About_btn_credits"):
        for pressed, state in ((False, ""), (True, "_pressed")):
            text_button(GOLD, lang, txt, pressed, 160, 40, size=20).save(outdir, "About_btn_credits" + state + suffix)
    for key in ("Option_lbl_title", "About_lbl_title"):
        for suffix, lang, txt in variants(key):
            banner(RED, lang, txt, 440, 64, 42, 26).save(outdir, key + suffix)
    for key, icon in (("Option_lbl_sound", speaker_icon), ("Option_lbl_music", note_icon)):
        for suffix, lang, txt in variants(key):
            plaque(lang, txt, 150, 50, 24, icon).save(outdir, key + suffix)
    for suffix, lang, txt in variants("Stage_gameover_lbl"):
        plaque(lang, txt, 400, 56, 26, heart_icon).save(outdir, "Stage_gameover_lbl" + suffix)

    for key, colour in (("Navigator_lose_text", RED), ("Navigator_win_text", GRASS)):
        for suffix, lang, txt in variants(key):
            banner(colour, lang, txt, 260, 60, 28).save(outdir, key + suffix)
    for suffix, lang, txt in variants("Startup_lbl_saveher"):
        save_her(lang, txt).save(outdir, "Startup_lbl_saveher" + suffix)
    for n in range(1, 5):
        for suffix, lang, txt in variants(f"StageSelect_title{n}"):
            world_title(n, lang, txt).save(outdir, f"StageSelect_title{n}" + suffix)
    plaque("en", STUDIO, 300, 36, 22, brick_icon).save(outdir, "About_lbl_studio")
    plaque("en", MAIL, 300, 36, 20, mail_icon).save(outdir, "About_lbl_mail")
    plaque("en", SITE, 300, 36, 20, globe_icon).save(outdir, "About_lbl_site")
    plaque("zh", CHAT, 250, 32, 20, chat_icon).save(outdir, "About_lbl_qq")
    for suffix, lang, txt in variants("Stage_gameover_btn"):
        for pressed, state in ((False, "normal"), (True, "pressed")):
            button = text_button(GOLD, lang, txt, pressed, 200, 72, grid_icon, 30)
            button.save(outdir, f"Stage_gameover_btn_{state}" + suffix)


if __name__ == "__main__":
    main(sys.argv[1])
