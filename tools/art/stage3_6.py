"""Stage 3-6's own pictures: the question sign with its four answers, the four lettered answer
bricks, the man who holds the right answer in his speech bubble, and the red circle.

The crosses land on the answers and the circle on the bubble, so both pictures keep their
answers exactly where the stage puts its marks (see the constants below).
"""

import svgkit as k
import terrain
import uikit as ui

SIGN_W, SIGN_H = 432, 168
# Answer centres on the sign, from its top-left: A B on the upper row, C D on the lower.
ANSWER_X = (116, 311)
ANSWER_Y = (SIGN_H - 45, SIGN_H - 17)
MAN_W, MAN_H = 264, 288
# The answer spot on the man picture, from its top-left: x 152-255, y 104-148.
SPOT = (152, 104, 103, 44)

SHIRT = "#4E8FE0"
TROUSERS = "#3B4F7A"
SKIN = "#F7C9A0"
HAIR = "#5A3A22"

QUESTION = {
    "en": ("Q: Who loves her the most?", ("The king", "A dragon", "Her cat", "Her mum")),
    "zh": ("问：谁最爱她？", ("国王", "恶龙", "她的猫", "她妈妈")),
    "ja": ("Q：かのじょを いちばん あいしているのは？", ("おうさま", "ドラゴン", "ねこ", "ママ")),
}
ME = {"en": "ME!", "zh": "我！", "ja": "ぼく！"}


def question_sign(lang):
    """A wide board on two posts: the question on top, the four answers in two rows below it."""
    question, answers = QUESTION[lang]
    s = k.Svg(SIGN_W, SIGN_H)
    s.shaded(k.rect(1, 1, SIGN_W - 2, SIGN_H - 2, 12), k.GOLD, band=3, lo=k.GOLD_DARK)
    s.shaded(k.rect(8, 8, SIGN_W - 16, SIGN_H - 12, 8), k.CREAM, band=2.5, lo=k.mix(k.CREAM, k.GOLD_DARK, 0.3),
             width=1.5)
    ui.label(s, SIGN_W / 2, 50, question, 26, lang, fill=k.INK, outline=None, max_w=SIGN_W - 40)
    s.add(k.line(30, 90, SIGN_W - 30, 90, k.mix(k.CREAM, k.GOLD_DARK, 0.5), 1.5))
    # Each answer's letter sits in a badge on the spot the stage crosses out; its words follow.
    for i, answer in enumerate(answers):
        x, y = ANSWER_X[i % 2], ANSWER_Y[i // 2]
        s.shaded(k.circle(x, y, 12), k.GOLD, band=1.5, lo=k.GOLD_DARK, width=1.5)
        ui.label(s, x, y, "ABCD"[i], 15, "en", fill=k.INK, outline=None)
        ui.label(s, x + 18, y, answer, 16, lang, fill=k.MORTAR, outline=None, max_w=150, anchor="start")
    return s


def answer_brick(letter):
    """A question brick with its answer's letter where the '?' would be."""
    s = k.Svg(48, 48)
    s.add(terrain.bevel_block(s, 0, 0, 48, k.GOLD, True).replace(k.dark(k.GOLD), k.GOLD_DARK))
    ui.label(s, 24, 24, letter, 28, "en", fill=k.WHITE, outline=k.INK)
    return s


def man(lang):
    """A cheerful man standing on the left, pointing at his own speech bubble on the right."""
    s = k.Svg(MAN_W, MAN_H)
    x, y, w, h = SPOT
    # The bubble's tail runs from his mouth to the bubble; the bubble holds the spot with a margin.
    s.shaded(k.polygon([(100, 150), (x + 6, y + h - 10), (x + 20, y + h + 2)]), k.WHITE, band=1)
    s.shaded(k.rect(x - 4, y - 6, w + 8, h + 12, 18), k.WHITE, band=2, lo=k.mix(k.WHITE, k.INK, 0.15))
    ui.label(s, x + w / 2, y + h / 2, ME[lang], 30, lang, fill=k.RED, outline=k.INK, max_w=w - 16)
    cx = 70
    # Legs, body, arm pointing up at the bubble, head.
    for lx in (cx - 16, cx + 4):
        s.shaded(k.rect(lx, 212, 14, 68, 4), TROUSERS, band=2)
        s.shaded(k.rect(lx - 4, 272, 22, 14, 6), k.INK, band=1.5, lo=k.INK)
    s.shaded(k.path("M%d 150 Q%d 140 %d 140 Q%d 140 %d 150 L%d 220 Q%d 226 %d 220 Z"
                    % (cx - 30, cx - 30, cx, cx + 30, cx + 30, cx + 30, cx, cx - 30)), SHIRT, band=3)
    s.shaded(k.path("M%d 158 Q%d 130 %d 112 L%d 120 Q%d 138 %d 166 Z"
                    % (cx + 24, cx + 44, cx + 64, cx + 70, cx + 50, cx + 30)), SHIRT, band=2)
    s.shaded(k.circle(cx + 68, 112, 7), SKIN, band=1.5)
    s.shaded(k.rect(cx - 40, 150, 14, 52, 6), SHIRT, band=2)
    s.shaded(k.circle(cx - 33, 206, 7), SKIN, band=1.5)
    s.shaded(k.circle(cx, 108, 30), SKIN, band=3)
    s.shaded(k.path("M%d 100 Q%d 70 %d 76 Q%d 70 %d 100 Q%d 88 %d 90 Q%d 88 %d 100 Z"
                    % (cx - 30, cx - 26, cx, cx + 26, cx + 30, cx + 16, cx, cx - 16, cx - 30)), HAIR, band=2)
    s.add(k.dot_eye(cx - 10, 108, 3) + k.dot_eye(cx + 10, 108, 3))
    s.add(k.blush(cx - 18, 120, 5) + k.blush(cx + 18, 120, 5))
    s.add(k.smile(cx, 122, 16, 6))
    return s


def circle():
    """The red ring drawn round the right answer."""
    s = k.Svg(120, 60)
    ring = k.ellipse(60, 30, 56, 26)
    s.add(k.paint(ring, "none", k.INK, 9) + k.paint(ring, "none", k.RED, 5))
    return s


BUILDERS = (
    [("Stage3_6_hello" + ("" if lang == "en" else "_" + lang), lambda lang=lang: question_sign(lang))
     for lang in QUESTION]
    + [("Stage3_6_man" + ("" if lang == "en" else "_" + lang), lambda lang=lang: man(lang)) for lang in ME]
    + [("Stage3_6_" + letter.lower(), lambda letter=letter: answer_brick(letter)) for letter in "ABCD"]
    + [("Stage3_6_circle", circle)]
)

if __name__ == "__main__":
    k.main(BUILDERS)
