"""Stage 4-2's own pictures: the sign over the musical bricks, which shows the tune to play.

The tune is written as its note numbers, the numbers on nothing else than the bricks' order
(1 leftmost), so the sign needs no words and is the same in every language. Each picture fills
in the notes played so far: none, 4, 7, 11 and, on the win, all fourteen. All five are one size.
"""

import svgkit as k
import uikit as ui

WIDTH, HEIGHT = 288, 120
TUNE = (1, 1, 5, 5, 6, 6, 5, 4, 4, 3, 3, 2, 2, 1)
PER_ROW = 7
STEP = 36
ROW_Y = (38, 84)
RADIUS = 14
# Each note head sits a little higher the higher its note, so the rows read as a melody.
RISE = 2.5
PLAYED = (0, 4, 7, 11, len(TUNE))
UNPLAYED = k.light(k.CREAM, 0.5)


def note_head(svg, cx, cy, note, played):
    fill = k.GOLD if played else UNPLAYED
    box = (cx - RADIUS, cy - RADIUS, 2 * RADIUS, 2 * RADIUS)
    ui.shaded(svg, ui.circle(cx, cy, RADIUS), box, fill, top=0.3, bottom=0.25,
              lo=k.GOLD_DARK if played else k.mix(k.CREAM, k.INK, 0.12))
    ui.label(svg, cx, cy, str(note), 18, fill=k.INK if played else k.mix(k.CREAM, k.INK, 0.45), outline=None)


def sign(played):
    """A gold-framed cream board carrying the tune in two rows of seven note heads."""
    svg = ui.Svg(WIDTH, HEIGHT)
    ui.panel(svg, 0, 0, WIDTH, HEIGHT, k.GOLD, r=12, top=0.2, bottom=0.2)
    ui.panel(svg, 8, 8, WIDTH - 16, HEIGHT - 16, k.CREAM, r=8, top=0.2, bottom=0.15)
    left = (WIDTH - (PER_ROW - 1) * STEP) / 2
    for i, note in enumerate(TUNE):
        row, col = divmod(i, PER_ROW)
        note_head(svg, left + col * STEP, ROW_Y[row] - (note - 4) * RISE, note, i < played)
    if played == len(TUNE):
        for cx, cy in ((18, 18), (WIDTH - 18, 18)):
            ui.sparkle(svg, cx, cy, 9)
    return svg


BUILDERS = [("Stage4_2_hello_%d" % (n + 1), lambda played=played: sign(played)) for n, played in enumerate(PLAYED)]

if __name__ == "__main__":
    k.main(BUILDERS)
