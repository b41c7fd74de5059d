"""Drawing helpers shared by the screen and menu generators (shaded shapes, text, buttons, icons).

The palette and colour blends come from svgkit, which the object generators use too. Imported by the
ui_*.py generators; run on its own it writes nothing.
Coordinates are SVG's (y grows downwards); every shape gets the 2-point ink outline with round joins.
"""

import math
import os
from xml.sax.saxutils import escape

import svgkit as k
from props import SKIN
from svgkit import (BRICK, CREAM, GOLD, GOLD_DARK, GRASS, GRASS_DARK, GROUND, GROUND_DARK, INK, MORTAR, OUTLINE,
                    RED, SKY, STEEL, STEEL_DARK, WHITE, dark, light, mix)
from svgkit import fmt as num

SMALLEST_TEXT = 14
BLUSH = "#FF8FA3"


def attrs(**kw):
    """SVG attributes from keywords: fill_opacity becomes fill-opacity, None values are dropped."""
    return "".join(f' {k.rstrip("_").replace("_", "-")}="{num(v) if isinstance(v, float) else v}"'
                   for k, v in kw.items() if v is not None)


def paint(shape, **kw):
    """The element string `shape` (ending in '/>') with extra attributes."""
    return shape[:-2] + attrs(**kw) + "/>"


def rect(x, y, w, h, r=0):
    return f'<rect{attrs(x=float(x), y=float(y), width=float(w), height=float(h), rx=float(r) if r else None)}/>'


def circle(cx, cy, r):
    return f'<circle{attrs(cx=float(cx), cy=float(cy), r=float(r))}/>'


def ellipse(cx, cy, rx, ry):
    return f'<ellipse{attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry))}/>'


def path(d):
    return f'<path d="{d}"/>'


def poly(points):
    return path("M" + " L".join(f"{num(x)},{num(y)}" for x, y in points) + " Z")


class Svg:
    """One picture: collects definitions and drawing in order and writes the file."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.body = []
        self.defs = []
        self.count = 0

    def uid(self, stem):
        self.count += 1
        return f"{stem}{self.count}"

    def add(self, *xml):
        self.body.extend(xml)

    def define(self, xml):
        self.defs.append(xml)

    def group(self, transform, draw):
        """Runs draw() with everything it adds wrapped in one transformed group."""
        self.add(f'<g transform="{transform}">')
        draw()
        self.add("</g>")

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">{defs}\n' + "\n".join(self.body) + "\n</svg>\n")

    def save(self, outdir, name):
        with open(os.path.join(outdir, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(self.text())


def shaded(s, shape, box, fill, top=0.3, bottom=0.22, hi=None, lo=None, outline=True):
    """A flat shape with one lighter band at the top and one darker band at the bottom, then its outline."""
    x, y, w, h = box
    clip = s.uid("clip")
    s.define(f'<clipPath id="{clip}">{shape}</clipPath>')
    s.add(paint(shape, fill=fill))
    s.add(f'<g clip-path="url(#{clip})">')
    if top:
        s.add(paint(rect(x, y, w, h * top), fill=hi or light(fill)))
    if bottom:
        s.add(paint(rect(x, y + h * (1 - bottom), w, h * bottom), fill=lo or dark(fill, 0.18)))
    s.add("</g>")
    if outline:
        s.add(stroke(shape))


def stroke(shape, colour=INK, width=OUTLINE):
    """The shape's outline (an already painted shape keeps its fill)."""
    return paint(shape, fill=None if ' fill="' in shape else "none", stroke=colour, stroke_width=width,
                 stroke_linejoin="round",
                 stroke_linecap="round")


# ---------------------------------------------------------------- text

def font_for(lang):
    return "WenQuanYi Micro Hei" if lang in ("zh", "ja") else "Liberation Sans"


# Advance widths of Liberation Sans Bold (= Arial Bold) in thousandths of the font size.
BOLD_WIDTHS = dict(zip(
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,!?@:-'()",
    [722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667,
     944, 667, 667, 611, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611, 611, 611, 389,
     556, 333, 611, 556, 778, 556, 556, 500] + [556] * 10 + [278, 278, 278, 333, 611, 975, 333, 333, 238, 333, 333]))


def text_width(txt, size, lang="en"):
    """Advance of bold text: Latin from the font's widths, Chinese and Japanese glyphs one em each."""
    return size * sum(1.0 if ord(ch) >= 0x2E80 else BOLD_WIDTHS.get(ch, 600) / 1000 for ch in txt)


def label(s, x, y, txt, size, lang="en", fill=WHITE, outline=INK, max_w=None, anchor="middle", weight="bold",
          rim=None):
    """Text centred vertically on y; shrinks to max_w; white-on-ink by default. Returns the size used."""
    if max_w:
        size = min(size, max_w / text_width(txt, 1, lang))
    if size < SMALLEST_TEXT:
        raise ValueError(f"text {txt!r} would be {size:.1f} pt, below {SMALLEST_TEXT}")
    baseline = y + size * (0.36 if lang == "en" else 0.38)
    rim = rim if rim is not None else (max(2.5, size * 0.16) if outline else 0)
    s.add(f'<text{attrs(x=float(x), y=float(baseline), font_family=font_for(lang), font_weight=weight)}'
          f'{attrs(font_size=float(size), text_anchor=anchor, fill=fill)}'
          + (attrs(stroke=outline, stroke_width=float(rim), stroke_linejoin="round", paint_order="stroke")
             if outline else "") + f">{escape(txt)}</text>")
    return size


def lines(s, x, y, rows, size, lang="en", gap=1.3, **kw):
    """Several centred rows of text around y; returns the size used by the longest."""
    used = min(label_size(r, size, lang, kw.get("max_w")) for r in rows)
    top = y - (len(rows) - 1) * used * gap / 2
    for i, row in enumerate(rows):
        label(s, x, top + i * used * gap, row, used, lang, **kw)
    return used


def label_size(txt, size, lang, max_w):
    return min(size, max_w / text_width(txt, 1, lang)) if max_w else size


# ---------------------------------------------------------------- panels and buttons

def panel(s, x, y, w, h, fill, r=10, top=0.3, bottom=0.22):
    """A rounded panel inset by half the outline so the stroke stays inside the picture."""
    shaded(s, rect(x + 1, y + 1, w - 2, h - 2, r), (x, y, w, h), fill, top, bottom)


def hanging_board(s, w, h):
    """A wooden board hung on two nailed cords, with a cream face: the greeting signs over a stage.
    The cords take the top 12 points; the face spans (8, 15) to (w - 8, h - 7)."""
    for x in (30, w - 30):
        s.add(k.line(x, 0, x, 12, INK, 2.5))
    panel(s, 0, 8, w, h - 8, GROUND, r=10)
    panel(s, 8, 15, w - 16, h - 22, CREAM, r=7, top=0.15, bottom=0.12)
    for x in (30, w - 30):
        s.add(k.paint(k.circle(x, 12, 3.5), STEEL, INK, 1.5))


def localized_builders(name, words, draw):
    """(picture, builder) pairs for each language of words: English is the base picture, the others
    get their "_lang" suffix; each builder calls draw(lang, words[lang])."""
    return [(name + ("" if lang == "en" else "_" + lang), lambda lang=lang: draw(lang, words[lang]))
            for lang in words]


def push_button(s, w, h, fill, pressed, r=12, lip=6):
    """A raised button filling the whole picture: a dark lip under the face; pressed sinks the face.

    Returns the face box (x, y, w, h) so content can follow the face down.
    """
    sink = lip - 2 if pressed else 0
    s.add(stroke(paint(rect(1, 1 + lip, w - 2, h - 2 - lip, r), fill=dark(fill, 0.38))))
    face = (1, 1 + sink, w - 2, h - 2 - lip)
    panel(s, face[0] - 1, face[1] - 1, face[2] + 2, face[3] + 2, dark(fill, 0.12) if pressed else fill, r,
          0.2 if pressed else 0.34, 0.2)
    return face


def round_button(s, size, fill, pressed):
    """A round push button filling a size × size picture; returns the face centre and radius."""
    lip = max(3, size // 14)
    r = size / 2 - 1 - lip / 2
    cx = size / 2
    cy_face = r + 1 + ((lip - 1) if pressed else 0)
    s.add(stroke(paint(circle(cx, r + 1 + lip, r), fill=dark(fill, 0.38))))
    shaded(s, circle(cx, cy_face, r), (cx - r, cy_face - r, 2 * r, 2 * r),
           dark(fill, 0.12) if pressed else fill, 0.34, 0.2)
    return cx, cy_face, r


def ribbon(s, x, y, w, h, fill, tail=16):
    """A banner with notched tails at both ends, filling the given box."""
    fold = tail * 0.8
    for side in (-1, 1):
        ex = x if side < 0 else x + w
        inner = ex - side * (tail + fold)
        pts = [(ex, y + h * 0.28), (inner, y + h * 0.28), (inner, y + h), (ex, y + h),
               (ex - side * tail * 0.55, y + h * 0.64)]
        s.add(stroke(paint(poly(pts), fill=dark(fill, 0.3))))
    body = (x + tail, y + 1, w - 2 * tail, h * 0.78)
    shaded(s, rect(*body), body, fill, 0.3, 0.2)


# ---------------------------------------------------------------- icons

def arrow(s, cx, cy, size, direction, fill=WHITE, width=OUTLINE + 1):
    """A chunky arrow (head plus stem) pointing 'left', 'right', 'up' or 'down', size = its length."""
    h = size / 2
    pts = [(h, 0), (0, -h * 0.95), (0, -h * 0.42), (-h, -h * 0.42), (-h, h * 0.42), (0, h * 0.42), (0, h * 0.95)]
    rot = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    s.add(f'<g transform="translate({num(cx)},{num(cy)}) rotate({rot})">')
    s.add(stroke(paint(poly(pts), fill=fill), INK, width))
    s.add("</g>")


def chevron(s, cx, cy, size, direction, fill=WHITE):
    """A thick outlined chevron pointing left or right (the page arrows)."""
    w, h, t = size * 0.55, size, size * 0.3
    pts = [(w / 2, 0), (-w / 2 + t * 0.2, -h / 2), (-w / 2 - t * 0.6, -h / 2 + t * 0.6), (w / 2 - t * 1.1, 0),
           (-w / 2 - t * 0.6, h / 2 - t * 0.6), (-w / 2 + t * 0.2, h / 2)]
    flip = "" if direction == "right" else " scale(-1,1)"
    s.add(f'<g transform="translate({num(cx)},{num(cy)}){flip}">')
    s.add(stroke(paint(poly(pts), fill=fill), INK, OUTLINE + 1))
    s.add("</g>")


def speaker(s, cx, cy, size, waves=True, fill=WHITE):
    """A loudspeaker facing right; size is its height."""
    u = size / 2
    body = [(-u * 0.9, -u * 0.35), (-u * 0.35, -u * 0.35), (u * 0.2, -u * 0.85), (u * 0.2, u * 0.85),
            (-u * 0.35, u * 0.35), (-u * 0.9, u * 0.35)]
    s.add(f'<g transform="translate({num(cx)},{num(cy)})">')
    s.add(stroke(paint(poly(body), fill=fill), INK, OUTLINE + 0.5))
    if waves:
        for r in (u * 0.6, u * 1.0):
            x0, y0 = u * 0.2 + r * 0.7, r * 0.7
            d = f"M{num(x0)},{num(-y0)} A{num(r)},{num(r)} 0 0 1 {num(x0)},{num(y0)}"
            s.add(stroke(path(d), INK, 6), stroke(path(d), fill, 2.5))
    s.add("</g>")


def heart(s, cx, cy, size, fill=RED, outline=True):
    """A heart about size wide, centred on (cx, cy), with a shine."""
    k = size / 32
    d = (f"M{num(cx)},{num(cy + 13 * k)} C{num(cx - 4 * k)},{num(cy + 9 * k)} {num(cx - 15 * k)},{num(cy + 2 * k)} "
         f"{num(cx - 15 * k)},{num(cy - 5 * k)} C{num(cx - 15 * k)},{num(cy - 12 * k)} {num(cx - 9 * k)},"
         f"{num(cy - 15 * k)} {num(cx - 5 * k)},{num(cy - 14 * k)} C{num(cx - 2 * k)},{num(cy - 13 * k)} "
         f"{num(cx)},{num(cy - 10 * k)} {num(cx)},{num(cy - 8 * k)} C{num(cx)},{num(cy - 10 * k)} "
         f"{num(cx + 2 * k)},{num(cy - 13 * k)} {num(cx + 5 * k)},{num(cy - 14 * k)} C{num(cx + 9 * k)},"
         f"{num(cy - 15 * k)} {num(cx + 15 * k)},{num(cy - 12 * k)} {num(cx + 15 * k)},{num(cy - 5 * k)} "
         f"C{num(cx + 15 * k)},{num(cy + 2 * k)} {num(cx + 4 * k)},{num(cy + 9 * k)} {num(cx)},{num(cy + 13 * k)} Z")
    shaded(s, path(d), (cx - 16 * k, cy - 15 * k, 32 * k, 28 * k), fill, 0.0, 0.3, outline=outline)
    s.add(paint(ellipse(cx - 8 * k, cy - 7 * k, 3.2 * k, 2.2 * k), fill=WHITE, fill_opacity=0.85,
                transform=f"rotate(-35 {num(cx - 8 * k)} {num(cy - 7 * k)})"))


def sparkle(s, cx, cy, r, fill=WHITE):
    """A four-pointed glint."""
    q = r * 0.28
    pts = [(cx, cy - r), (cx + q, cy - q), (cx + r, cy), (cx + q, cy + q), (cx, cy + r), (cx - q, cy + q),
           (cx - r, cy), (cx - q, cy - q)]
    s.add(stroke(paint(poly(pts), fill=fill), INK, 1.5))


def padlock(s, cx, cy, size, fill=GOLD):
    """A padlock, size = its height."""
    u = size / 2
    s.add(stroke(path(f"M{num(cx - u * 0.45)},{num(cy)} V{num(cy - u * 0.45)} "
                      f"A{num(u * 0.45)},{num(u * 0.45)} 0 0 1 {num(cx + u * 0.45)},{num(cy - u * 0.45)} "
                      f"V{num(cy)}"), INK, u * 0.32))
    s.add(stroke(path(f"M{num(cx - u * 0.45)},{num(cy)} V{num(cy - u * 0.45)} "
                      f"A{num(u * 0.45)},{num(u * 0.45)} 0 0 1 {num(cx + u * 0.45)},{num(cy - u * 0.45)} "
                      f"V{num(cy)}"), STEEL, u * 0.16))
    box = (cx - u * 0.75, cy - u * 0.1, u * 1.5, u * 1.1)
    shaded(s, rect(*box, u * 0.18), box, fill)
    s.add(paint(circle(cx, cy + u * 0.35, u * 0.16), fill=INK))
    s.add(paint(rect(cx - u * 0.06, cy + u * 0.4, u * 0.12, u * 0.3), fill=INK))


def gear(s, cx, cy, r, teeth=10, fill=STEEL):
    """A shiny cog with a hub; r is the tip radius."""
    inner, pts = r * 0.8, []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        for da, rr in ((-0.2, inner), (-0.11, r), (0.11, r), (0.2, inner)):
            a = a0 + da * 2 * math.pi / teeth
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    shaded(s, poly(pts), (cx - r, cy - r, 2 * r, 2 * r), fill, 0.32, 0.26)
    shaded(s, circle(cx, cy, r * 0.42), (cx - r * 0.42, cy - r * 0.42, r * 0.84, r * 0.84), light(fill, 0.25),
           0.3, 0.3)
    s.add(stroke(paint(circle(cx, cy, r * 0.16), fill=dark(fill, 0.4))))


def question_brick(s, x, y, size, wink=False):
    """A gold '?' brick with rivets; wink gives it a cheeky eye instead of the dot."""
    shaded(s, rect(x + 1, y + 1, size - 2, size - 2, size * 0.1), (x, y, size, size), GOLD, 0.26, 0.22,
           lo=GOLD_DARK)
    for rx, ry in ((0.14, 0.14), (0.86, 0.14), (0.14, 0.86), (0.86, 0.86)):
        s.add(paint(circle(x + size * rx, y + size * ry, size * 0.045), fill=GOLD_DARK))
    q = size / 48
    s.add(f'<g transform="translate({num(x)},{num(y)}) scale({num(q)})">')
    d = "M16,19 C16,11 21,8 25,8 C31,8 34,12 34,17 C34,22 30,24 27,26 C25,27 25,29 25,31"
    s.add(stroke(path(d), INK, 9.5), stroke(path(d), WHITE, 5))
    if wink:
        s.add(stroke(path("M19,36.5 Q25,42 31,36.5"), INK, 3),
              stroke(path("M19.5,38 L17,40.5 M30.5,38 L33,40.5 M25,40 V43"), INK, 1.8))
    else:
        s.add(stroke(paint(circle(25, 38.5, 3), fill=WHITE), INK, 2))
    s.add("</g>")


def sky_backdrop(s, x, y, w, h, colour=SKY):
    """Flat sky with two bands of lighter haze (no wide gradient)."""
    s.add(paint(rect(x, y, w, h), fill=colour))
    s.add(paint(rect(x, y + h * 0.55, w, h * 0.2), fill=light(colour, 0.18)))
    s.add(paint(rect(x, y + h * 0.75, w, h * 0.25), fill=light(colour, 0.32)))


def cloud(s, cx, cy, w, face=True, fill=WHITE, tell=False):
    """A puffy cloud about w wide; face=True gives it the friendly smile every cloud here wears.

    tell adds the one giveaway of a bad cloud: a single eyebrow a little too sharp."""
    u = w / 10
    bumps = [(-3, 0.6, 2.4), (-0.8, -0.8, 3), (2, -0.2, 2.6), (3.6, 0.9, 1.8), (0.8, 1.1, 2.4), (-2.2, 1.4, 2)]
    shape = "".join(circle(cx + bx * u, cy + by * u, r * u) for bx, by, r in bumps)
    for bx, by, r in bumps:
        s.add(stroke(circle(cx + bx * u, cy + by * u, r * u), INK, OUTLINE * 2))
    s.add(f'<g fill="{fill}">{shape}</g>')
    clip = s.uid("cloud")
    s.define(f'<clipPath id="{clip}">{shape}</clipPath>')
    belly = paint(rect(cx - 6 * u, cy + 2 * u, 12 * u, 3 * u), fill=mix(fill, SKY, 0.3))
    s.add(f'<g clip-path="url(#{clip})">{belly}</g>')
    if face:
        for ex in (-1, 1):
            s.add(paint(ellipse(cx + ex * 1.2 * u, cy - 0.2 * u, 0.35 * u, 0.55 * u), fill=INK))
        s.add(stroke(path(f"M{num(cx - u)},{num(cy + 0.7 * u)} Q{num(cx)},{num(cy + 1.6 * u)} "
                          f"{num(cx + u)},{num(cy + 0.7 * u)}"), INK, max(1.5, u * 0.3)))
        for ex in (-1, 1):
            s.add(paint(ellipse(cx + ex * 2.1 * u, cy + 0.7 * u, 0.5 * u, 0.3 * u), fill=BLUSH, fill_opacity=0.7))
        if tell:
            s.add(stroke(path(f"M{num(cx + 0.7 * u)},{num(cy - 0.75 * u)} L{num(cx + 1.7 * u)},{num(cy - 1.15 * u)}"),
                         INK, max(1.5, u * 0.25)))


def hills(s, w, base, fill=GRASS, seed=(0.0, 0.55, 1.0)):
    """Rolling background hills standing on y = base."""
    for k, fx in enumerate(seed):
        r = w * (0.28 + 0.06 * k)
        cx = w * fx
        shape = ellipse(cx, base, r, r * 0.45)
        shaded(s, shape, (cx - r, base - r * 0.45, 2 * r, r * 0.9), light(fill, 0.25), 0.18, 0.0)


def ground(s, x, y, w, h):
    """A ground strip whose top (grass) is at y, like the tiles of the stages."""
    s.add(paint(rect(x, y, w, h), fill=GROUND))
    s.add(paint(rect(x, y + h * 0.55, w, h * 0.45), fill=GROUND_DARK, fill_opacity=0.5))
    for i in range(int(w // 48) + 1):
        s.add(paint(ellipse(x + 24 + i * 48, y + 22 + (i % 2) * 12, 6, 3.5), fill=GROUND_DARK))
    s.add(paint(rect(x, y, w, 12), fill=GRASS))
    s.add(paint(rect(x, y + 8, w, 4), fill=GRASS_DARK))
    s.add(stroke(path(f"M{num(x)},{num(y)} H{num(x + w)}")))


def flower(s, cx, cy, r, petal=WHITE, face=True):
    """A smiling daisy: petals round a gold centre; r is the petal-tip radius."""
    for i in range(8):
        a = math.pi * i / 4
        px, py = cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62
        s.add(stroke(paint(ellipse(px, py, r * 0.38, r * 0.26), fill=petal,
                           transform=f"rotate({num(math.degrees(a))} {num(px)} {num(py)})")))
    shaded(s, circle(cx, cy, r * 0.42), (cx - r * 0.42, cy - r * 0.42, r * 0.84, r * 0.84), GOLD, 0.25, 0.25)
    if face:
        for ex in (-1, 1):
            s.add(paint(ellipse(cx + ex * r * 0.14, cy - r * 0.06, r * 0.05, r * 0.08), fill=INK))
        s.add(stroke(path(f"M{num(cx - r * 0.15)},{num(cy + r * 0.12)} Q{num(cx)},{num(cy + r * 0.25)} "
                          f"{num(cx + r * 0.15)},{num(cy + r * 0.12)}"), INK, max(1.5, r * 0.06)))


def stem(s, x, top, bottom, width=5):
    s.add(stroke(path(f"M{num(x)},{num(top)} V{num(bottom)}"), INK, width + 2 * OUTLINE),
          stroke(path(f"M{num(x)},{num(top)} V{num(bottom)}"), GRASS_DARK, width))
    for side in (-1, 1):
        lx, ly = x + side * width * 1.8, (top + bottom) / 2 + side * width
        s.add(stroke(paint(ellipse(lx, ly, width * 1.6, width * 0.8), fill=GRASS,
                           transform=f"rotate({-side * 25} {num(lx)} {num(ly)})")))


def brick_wall(s, x, y, w, h, size=24, fill=BRICK):
    """Rows of bricks (half-offset) filling the box, mortar lines between them."""
    clip = s.uid("wall")
    s.define(f'<clipPath id="{clip}">{rect(x, y, w, h)}</clipPath>')
    s.add(f'<g clip-path="url(#{clip})">', paint(rect(x, y, w, h), fill=MORTAR))
    bh = size / 2
    for row in range(int(h // bh) + 1):
        off = (row % 2) * size / 2
        for col in range(-1, int(w // size) + 2):
            bx, by = x + col * size - off, y + row * bh
            s.add(paint(rect(bx + 1.5, by + 1.5, size - 3, bh - 3, 1.5), fill=fill),
                  paint(rect(bx + 1.5, by + 1.5, size - 3, 2.5), fill=light(fill, 0.3)))
    s.add("</g>")


def key_shape(s, x, y, length, fill=GOLD):
    """A big old-fashioned key lying right, its ring centred at (x, y); length from ring centre to tip."""
    u = length / 80
    shaft = rect(x + 16 * u, y - 6 * u, 64 * u, 12 * u, 3 * u)
    shaded(s, shaft, (x + 16 * u, y - 6 * u, 64 * u, 12 * u), fill, 0.35, 0.3, lo=GOLD_DARK)
    for tx, th in ((56, 18), (68, 24)):
        tooth = rect(x + tx * u, y + 2 * u, 9 * u, th * u, 2 * u)
        shaded(s, tooth, (x + tx * u, y + 2 * u, 9 * u, th * u), fill, 0.0, 0.3, lo=GOLD_DARK)
    ring = (f"M{num(x - 22 * u)},{num(y)} A{num(22 * u)},{num(22 * u)} 0 1 1 {num(x + 22 * u)},{num(y)} "
            f"A{num(22 * u)},{num(22 * u)} 0 1 1 {num(x - 22 * u)},{num(y)} Z M{num(x - 9 * u)},{num(y)} "
            f"A{num(9 * u)},{num(9 * u)} 0 1 0 {num(x + 9 * u)},{num(y)} A{num(9 * u)},{num(9 * u)} 0 1 0 "
            f"{num(x - 9 * u)},{num(y)} Z")
    shaded(s, paint(path(ring), fill_rule="evenodd", clip_rule="evenodd"), (x - 22 * u, y - 22 * u, 44 * u, 44 * u),
           fill, 0.3, 0.28, lo=GOLD_DARK)
