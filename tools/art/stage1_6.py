"""Stage 1-6's own picture: the greeting board behind the counter.

The board stands with its lower-left corner 120 points left of the screen, so its left third is
never seen: everything that matters sits in the part from x 120 on. The counter is a label the
game draws in black Arial 30, centred on the cream window at (370, 48).
"""

import svgkit as k
import uikit as ui

W, H = 480, 240
BOARD_BOTTOM = 176
COUNTER = (370, 48)

WORDS = {
    "en": ("COUNT", ("Knock it down to 0", "and she comes to you!")),
    "zh": ("计数", ("把它敲到 0", "她就会来见你！")),
    "ja": ("カウント", ("0 までたたけば", "かのじょが来るよ！")),
}


def posts(s):
    """Two wooden legs from the board down to the floor the sign stands on."""
    for x in (170, 420):
        ui.shaded(s, ui.rect(x - 9, BOARD_BOTTOM - 8, 18, H - BOARD_BOTTOM + 7, 3),
                  (x - 9, BOARD_BOTTOM - 8, 18, H - BOARD_BOTTOM + 7), k.GROUND, 0.25, 0.2)


def board(s):
    """The gold board with its rivets; the part left of the screen gets a smiling face nobody sees."""
    ui.shaded(s, ui.rect(1, 1, W - 2, BOARD_BOTTOM - 2, 12), (0, 0, W, BOARD_BOTTOM), k.GOLD, 0.2, 0.18,
              lo=k.GOLD_DARK)
    ui.panel(s, 12, 12, W - 24, BOARD_BOTTOM - 24, k.CREAM, r=8, top=0.12, bottom=0.1)
    for x, y in ((7, 7), (W - 7, 7), (7, BOARD_BOTTOM - 7), (W - 7, BOARD_BOTTOM - 7)):
        s.add(ui.stroke(ui.paint(ui.circle(x, y, 3.5), fill=k.light(k.GOLD, 0.5)), k.INK, 1.5))
    s.add(k.dot_eye(50, 80, 4) + k.dot_eye(80, 80, 4) + k.smile(65, 98, 26, 8, 2))


def counter_window(s):
    cx, cy = COUNTER
    ui.panel(s, cx - 46, cy - 24, 92, 48, k.WHITE, r=8, top=0.15, bottom=0.12)


def hello(lang):
    caption, rows = WORDS[lang]
    s = ui.Svg(W, H)
    posts(s)
    board(s)
    counter_window(s)
    ui.label(s, 300, COUNTER[1], caption, 26, lang, fill=k.INK, outline=None, max_w=110, anchor="end")
    ui.lines(s, 300, 118, rows, 26, lang, fill=k.BRICK, max_w=330)
    return s


BUILDERS = [("Stage1_6_hello" + ("" if lang == "en" else "_" + lang), lambda lang=lang: hello(lang))
            for lang in WORDS]

if __name__ == "__main__":
    k.main(BUILDERS)
