"""Shared drawing kit for the art generators: palette, documents, shaded shapes, faces.

Every shape gets the house style: a flat fill, one lighter band on its upper-left side,
one darker band on its lower-right side (both clipped to the shape) and a 2-point ink
outline with round joins.
"""

import os
import re
import sys

INK = "#2B2440"
SKY = "#8FD3FF"
GROUND = "#B86B3A"
GROUND_DARK = "#7A4424"
GRASS = "#5CC646"
GRASS_DARK = "#3E9A34"
BRICK = "#E0803A"
MORTAR = "#8A4A22"
GOLD = "#F6C431"
GOLD_DARK = "#C98E12"
STEEL = "#A9B3C1"
STEEL_DARK = "#6B7689"
RED = "#E8483F"
SLIME = "#6DDB5A"
CREAM = "#FFF4D6"
WHITE = "#FFFFFF"
OUTLINE = 2


def mix(colour, other, amount):
    """Blends two #RRGGBB colours; amount 0 keeps the first, 1 gives the second."""
    a = [int(colour[i : i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(x + (y - x) * amount) for x, y in zip(a, b))


def light(colour, amount=0.35):
    return mix(colour, WHITE, amount)


def dark(colour, amount=0.3):
    return mix(colour, INK, amount)


def fmt(value):
    """Short number text: 12.0 -> '12', 1.25 -> '1.25'."""
    text = ("%.2f" % value).rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def points(pts):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts)


class Svg:
    """One picture: a list of defs and body elements, rendered as a standalone SVG file."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self._defs = []
        self._body = []
        self._ids = 0

    def uid(self, prefix="s"):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def define(self, element):
        self._defs.append(element)

    def add(self, element):
        self._body.append(element)

    def begin(self):
        """Starts collecting added elements apart from the body (for groups and symbols)."""
        saved, self._body = self._body, []
        return saved

    def end(self, saved):
        """Stops collecting; returns what was added since the matching begin()."""
        collected, self._body = self._body, saved
        return "".join(collected)

    def text(self):
        head = (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="0 0 %d %d">' % (self.width, self.height, self.width, self.height)
        )
        parts = [head]
        if self._defs:
            parts.append("<defs>" + "".join(self._defs) + "</defs>")
        parts.extend(self._body)
        parts.append("</svg>\n")
        return "\n".join(parts)

    # --- shapes in the house style ---------------------------------------------------

    def shape(self, element):
        """Registers an element (no fill or stroke of its own) for reuse; returns its id."""
        sid = self.uid("p")
        self.define(_with_id(element, sid))
        return sid

    def clip(self, sid, dx=0, dy=0):
        """A clip path made of a registered shape, optionally shifted; returns its id."""
        cid = self.uid("c")
        self.define('<clipPath id="%s">%s</clipPath>' % (cid, use(sid, dx=dx, dy=dy)))
        return cid

    def shaded(self, element, fill, band=2.0, hi=None, lo=None, outline=True, width=OUTLINE):
        """Draws a filled shape with its highlight and shade bands and its ink outline."""
        sid = self.shape(element)
        self.add(shaded_group(self, sid, fill, band, hi, lo))
        if outline:
            self.add(stroke(sid, width))
        return sid

    def outline(self, sid, width=OUTLINE):
        self.add(stroke(sid, width))


def _with_id(element, sid):
    name = re.match(r"<\w+", element).end()
    return element[:name] + ' id="%s"' % sid + element[name:]


def use(sid, fill=None, dx=0, dy=0, extra=""):
    attrs = ' href="#%s"' % sid
    if fill:
        attrs += ' fill="%s"' % fill
    if dx or dy:
        attrs += ' transform="translate(%s %s)"' % (fmt(dx), fmt(dy))
    return "<use%s%s/>" % (attrs, extra)


def stroke(sid, width=OUTLINE, colour=INK):
    return use(sid, extra=' fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
               'stroke-linecap="round"' % (colour, fmt(width)))


def shaded_group(svg, sid, fill, band=2.0, hi=None, lo=None):
    """Fill plus bands: light where the shape shifted down-right leaves it, dark where the
    shape shifted up-left leaves it."""
    hi = hi or light(fill)
    lo = lo or dark(fill)
    inside = svg.clip(sid)
    upper = svg.clip(sid, -band, -band)
    return (
        '<g clip-path="url(#%s)">%s%s<g clip-path="url(#%s)">%s</g></g>'
        % (inside, use(sid, lo), use(sid, hi, -band, -band), upper, use(sid, fill, band, band))
    )


# --- element builders ------------------------------------------------------------------


def rect(x, y, w, h, r=0):
    rr = ' rx="%s"' % fmt(r) if r else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s/>' % (fmt(x), fmt(y), fmt(w), fmt(h), rr)


def circle(cx, cy, r):
    return '<circle cx="%s" cy="%s" r="%s"/>' % (fmt(cx), fmt(cy), fmt(r))


def ellipse(cx, cy, rx, ry):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"/>' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry))


def path(d):
    return '<path d="%s"/>' % d


def polygon(pts):
    return '<polygon points="%s"/>' % points(pts)


def paint(element, fill="none", stroke_colour=None, width=OUTLINE, extra=""):
    """An element with explicit paint, for details that need no bands (eyes, lines)."""
    attrs = ' fill="%s"' % fill
    if stroke_colour:
        attrs += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
            stroke_colour,
            fmt(width),
        )
    end = element.rindex("/>")
    return element[:end] + attrs + extra + element[end:]


def path_d(cmds, f=None):
    """Path data from ('M', p), ('L', p), ('Q', c, p), ('C', c1, c2, p), ('Z',) commands.

    f maps every point, so one outline serves every orientation of a picture."""
    f = f or (lambda p: p)
    out = []
    for cmd in cmds:
        out.append(cmd[0] + " ".join("%s %s" % tuple(fmt(v) for v in f(p)) for p in cmd[1:]))
    return " ".join(out)


def scaled(f, s):
    """A point map that first scales by s, for pictures drawn at several sizes."""
    return lambda p: f((p[0] * s, p[1] * s))


def orient(direction, w, h):
    """Maps a picture drawn pointing up in a w x h box to one pointing the given way.

    Returns (width, height, f) of the turned picture; left and right swap the sides."""
    if direction == "up":
        return w, h, lambda p: p
    if direction == "down":
        return w, h, lambda p: (w - p[0], h - p[1])
    if direction == "right":
        return h, w, lambda p: (h - p[1], p[0])
    if direction == "left":
        return h, w, lambda p: (p[1], w - p[0])
    raise ValueError(direction)


def line(x1, y1, x2, y2, colour=INK, width=OUTLINE):
    return paint(path("M%s %s L%s %s" % (fmt(x1), fmt(y1), fmt(x2), fmt(y2))), "none", colour, width)


def group(items, transform=None):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s>%s</g>" % (t, "".join(items))


# --- faces -------------------------------------------------------------------------------


def eye(cx, cy, r, look=(0.0, 0.0)):
    """A round eye: white with an ink pupil and a glint; look shifts the pupil (-1..1)."""
    px, py = cx + look[0] * r * 0.35, cy + look[1] * r * 0.35
    return (
        paint(circle(cx, cy, r), WHITE, INK, max(1.0, r * 0.35))
        + paint(circle(px, py, r * 0.55), INK)
        + paint(circle(px - r * 0.22, py - r * 0.25, r * 0.2), WHITE)
    )


def dot_eye(cx, cy, r):
    return paint(circle(cx, cy, r), INK) + paint(circle(cx - r * 0.3, cy - r * 0.35, r * 0.35), WHITE)


def angry_eyes(left_x, right_x, y, r):
    """Two dot eyes under brows slanting down to the nose: the evil versions' look."""
    brow = ((-2.4, -3.3), (1.3, -1.6), (1, -0.8), (-2.7, -2.2))
    parts = []
    for x, side in ((left_x, 1), (right_x, -1)):
        parts.append(paint(polygon([(x + side * bx * r, y + by * r) for bx, by in brow]), INK))
        parts.append(dot_eye(x, y, r))
    return "".join(parts)


def smile(cx, cy, w, depth, width=OUTLINE):
    """An open curve from (cx - w/2, cy) sagging by depth (negative depth frowns)."""
    d = "M%s %s Q%s %s %s %s" % (fmt(cx - w / 2), fmt(cy), fmt(cx), fmt(cy + 2 * depth), fmt(cx + w / 2), fmt(cy))
    return paint(path(d), "none", INK, width)


def grin(cx, cy, w, h, teeth=4):
    """A wide mouth with a row of pointed teeth, for the evil versions."""
    d = "M%s %s Q%s %s %s %s Z" % (fmt(cx - w / 2), fmt(cy), fmt(cx), fmt(cy + 2 * h), fmt(cx + w / 2), fmt(cy))
    parts = [paint(path(d), INK)]
    step = w / teeth
    tooth = []
    for i in range(teeth):
        x0 = cx - w / 2 + i * step
        tooth += [(x0, cy), (x0 + step / 2, cy + h * 0.55), (x0 + step, cy)]
    parts.append(paint(polygon(tooth), WHITE, INK, 0.8))
    return "".join(parts)


def drop(cx, cy, size, colour="#6EC8FF", width=1):
    """A falling drop, point up: tears, or blood with another colour."""
    d = "M%s %s Q%s %s %s %s A%s %s 0 1 1 %s %s Q%s %s %s %s Z" % (
        fmt(cx),
        fmt(cy - size),
        fmt(cx + size * 0.15),
        fmt(cy - size * 0.4),
        fmt(cx + size * 0.5),
        fmt(cy),
        fmt(size * 0.5),
        fmt(size * 0.5),
        fmt(cx - size * 0.5),
        fmt(cy),
        fmt(cx - size * 0.15),
        fmt(cy - size * 0.4),
        fmt(cx),
        fmt(cy - size),
    )
    return paint(path(d), colour, INK, width)


def blush(cx, cy, r):
    return paint(ellipse(cx, cy, r, r * 0.55), "#FF8FA3", extra=' opacity="0.7"')


# --- generator entry point -----------------------------------------------------------------


def main(builders):
    """Runs a generator: `python3 X.py OUTDIR` writes every NAME.svg that builders returns.

    builders is a list of (name, function) pairs; each function returns an Svg."""
    if len(sys.argv) != 2:
        sys.stderr.write("usage: %s OUTDIR\n" % os.path.basename(sys.argv[0]))
        sys.exit(2)
    outdir = sys.argv[1]
    os.makedirs(outdir, exist_ok=True)
    for name, build in builders:
        with open(os.path.join(outdir, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(build().text())
