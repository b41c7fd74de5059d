"""Terrain: the map tile set, the falling ground block and the brick family.

Tile_source.png: 8 x 8 tiles of 24 x 24, margin 1, spacing 2 (208 x 208). Each tile's
outer pixel ring is repeated once into the gap around it, so linear filtering never
blends in a neighbour. TMX tileset: tilewidth 24, tileheight 24, margin 1, spacing 2,
columns 8, firstgid 1, so gid = id + 1.

 id gid  kind                                   id gid  kind
  0   1  ground top (grass), middle             32  33  cave rock, bottom-right corner
  1   2  ground top, left end                   33  34  cave rock, inner corner top-left
  2   3  ground top, right end                  34  35  cave rock, inner corner top-right
  3   4  ground top, single column              35  36  cave rock, inner corner bottom-left
  4   5  ground fill (= Tile_ground.png)        36  37  cave rock, inner corner bottom-right
  5   6  ground fill, left edge                 37  38  breakable rock
  6   7  ground fill, right edge                38  39  cave background (decoration)
  7   8  ground fill, single column             39  40  stalactite (decoration)
  8   9  ground bottom (underside)              40  41  bush, left (decoration)
  9  10  ground bottom, left corner             41  42  bush, middle (decoration)
 10  11  ground bottom, right corner            42  43  bush, right (decoration)
 11  12  ledge, left end                        43  44  grass tuft (decoration)
 12  13  ledge, middle                          44  45  daisy (decoration)
 13  14  ledge, right end                       45  46  fence (decoration)
 14  15  ledge, single                          46  47  pebbles (decoration)
 15  16  solid block                            47  48  arrow sign (decoration)
 16  17  pipe, left side                        48  49  hill, left slope (decoration)
 17  18  pipe, inner left                       49  50  hill, top (decoration)
 18  19  pipe, inner right                      50  51  hill, right slope (decoration)
 19  20  pipe, right side                       51  52  hill, fill (decoration)
 20  21  pipe rim, left side                    52  53  lawn (decoration, = Grass.png)
 21  22  pipe rim, inner left                   53  54  sky cloud, left (decoration)
 22  23  pipe rim, inner right                  54  55  sky cloud, middle (decoration)
 23  24  pipe rim, right side                   55  56  sky cloud, right (decoration)
 24  25  cave rock, fill                        56  57  brick wall
 25  26  cave rock, top face                    57  58  stalagmite (decoration)
 26  27  cave rock, bottom face                 58  59  (empty)
 27  28  cave rock, left face                   59  60  (empty)
 28  29  cave rock, right face                  60  61  (empty)
 29  30  cave rock, top-left corner             61  62  (empty)
 30  31  cave rock, top-right corner            62  63  (empty)
 31  32  cave rock, bottom-left corner          63  64  (empty)

Run `python3 terrain.py --table` to print this table as Markdown (assets/maps/TILESET.md).
"""

import os
import re
import sys

import svgkit as k

TILE = 24
COLUMNS = 8
MARGIN = 1
SPACING = 2
ROCK = "#6A5D8C"
ROCK_DARK = "#4A3F68"
CAVE_BACK = "#3B3356"
HILL = "#9ADB7E"
WOOD = "#C7874E"
USED = "#B7834F"

# Sides are letters T, B, L, R (an outlined face on that side); a notch tl, tr, bl, br is a
# concave corner where only the diagonal neighbour is open.


def cell_origin(tile_id):
    col, row = tile_id % COLUMNS, tile_id // COLUMNS
    return MARGIN + col * (TILE + SPACING), MARGIN + row * (TILE + SPACING)


# --- shapes and materials (local tile coordinates 0..24) --------------------------------------


def region(sides, notch=None, r=4):
    """The tile's solid area: faces in `sides` sit 1 inside the tile so their 2-point outline
    shows; open faces reach past the tile so the pattern runs on seamlessly. Corners between
    two faces are rounded; a notch bites a quarter circle out of the tile's corner."""
    x0, x1 = (1 if "L" in sides else -3), (23 if "R" in sides else 27)
    y0, y1 = (1 if "T" in sides else -3), (23 if "B" in sides else 27)
    # Clockwise: each corner with the way the outline comes in and goes out.
    corners = (("tl", (x0, y0), (0, -1), (1, 0)), ("tr", (x1, y0), (1, 0), (0, 1)),
               ("br", (x1, y1), (0, 1), (-1, 0)), ("bl", (x0, y1), (-1, 0), (0, -1)))
    cmds = []
    for name, (px, py), (ix, iy), (ox, oy) in corners:
        if notch == name:
            nx, ny = (0 if name[1] == "l" else TILE), (0 if name[0] == "t" else TILE)
            bx, by = nx - 6 * ix, ny - 6 * iy
            dx, dy = nx + ix + 6 * ox, ny + iy + 6 * oy
            cmds += [("L", (bx, py) if ix else (px, by)), ("L", (bx - ox, by - oy)),
                     ("Q", (bx + 6 * ox, by + 6 * oy), (dx, dy)), ("L", (dx, py) if ox else (px, dy))]
        elif name[0].upper() in sides and name[1].upper() in sides:
            cmds += [("L", (px - r * ix, py - r * iy)), ("Q", (px, py), (px + r * ox, py + r * oy))]
        else:
            cmds.append(("L", (px, py)))
    cmds[0] = ("M",) + cmds[0][1:]
    cmds.append(("Z",))
    return k.path(k.path_d(cmds))


def earth(svg, origin=(0, 0)):
    """Seamless earth: flat brown with a few embedded pebbles (period 24)."""
    ox, oy = origin
    parts = [k.paint(k.rect(ox - 3, oy - 3, 30, 30), k.GROUND)]
    for x, y, rx, ry in ((6, 7, 2.5, 1.6), (17, 15, 3, 2), (8, 19, 1.6, 1.2), (19, 4, 1.4, 1)):
        parts.append(k.paint(k.ellipse(ox + x, oy + y + 0.6, rx, ry), k.GROUND_DARK))
        parts.append(k.paint(k.ellipse(ox + x - 0.4, oy + y - 0.2, rx * 0.8, ry * 0.7), k.mix(k.GROUND, k.CREAM, 0.35)))
    for x, y in ((13, 9), (3, 13), (21, 21)):
        parts.append(k.paint(k.circle(ox + x, oy + y, 0.8), k.GROUND_DARK))
    return "".join(parts)


def grass_cap(depth=7):
    """Grass along the top of a tile: scalloped lower edge, two scallops a tile."""
    cmds = [("M", (-3, -3)), ("L", (27, -3)), ("L", (27, depth - 2))]
    for x in (24, 12, 0):
        cmds.append(("Q", (x + 6, depth + 3), (x, depth - 2)))
    cmds.append(("L", (-3, depth - 2)))
    cmds.append(("Z",))
    d = k.path_d(cmds)
    blades = "".join(k.line(x, 3.5, x + 1, 5.5, k.GRASS_DARK, 1) for x in (4, 10, 16, 21))
    return (
        k.paint(k.path(d), k.GRASS_DARK)
        + k.paint(k.path(d), k.GRASS, extra=' transform="translate(0 -1.5)"')
        + k.paint(k.rect(-3, 1.5, 30, 1.5), k.light(k.GRASS, 0.4))
        + blades
    )


def rock(svg):
    """Seamless cave rock: a few soft facets of a deeper tone with light specks."""
    facet = k.mix(ROCK, ROCK_DARK, 0.45)
    parts = [k.paint(k.rect(-3, -3, 30, 30), ROCK)]
    for pts in (((3, 4), (9, 3), (10, 8), (4, 9)), ((14, 13), (20, 12), (21, 18), (15, 19))):
        parts.append(k.paint(k.polygon(pts), facet))
        parts.append(k.paint(k.polygon([pts[0], pts[1], (pts[1][0] - 0.5, pts[1][1] + 1), (pts[0][0] + 0.5, pts[0][1] + 1)]),
                             k.light(ROCK, 0.25)))
    for x, y in ((15, 5), (6, 16), (20, 22)):
        parts.append(k.paint(k.circle(x, y, 0.7), k.light(ROCK, 0.35)))
    return "".join(parts)


def solid(svg, sides, material, notch=None, grass=False):
    """A terrain tile: material clipped to the region, optional grass, outlined faces."""
    shape = svg.shape(region(sides, notch))
    clip = svg.clip(shape)
    inner = material(svg) + (grass_cap() if grass else "")
    return '<g clip-path="url(#%s)">%s</g>%s' % (clip, inner, k.stroke(shape))


def bevel_block(svg, x, y, size, fill, rivets):
    """A free-standing block with bands, outline and corner rivets (solid and used bricks)."""
    saved = svg.begin()
    svg.shaded(k.rect(x + 1, y + 1, size - 2, size - 2, 3), fill, band=size / 12)
    inset = size * 0.2
    if rivets:
        for cx in (x + inset, x + size - inset):
            for cy in (y + inset, y + size - inset):
                svg.add(k.paint(k.circle(cx, cy, size / 16), k.dark(fill, 0.45)))
                svg.add(k.paint(k.circle(cx - size / 60, cy - size / 60, size / 40), k.light(fill, 0.5)))
    return svg.end(saved)


def brick_rows(svg, x, y, w, h, rows, per_row, fill=k.BRICK):
    """A brick pattern: mortar ground with staggered shaded bricks, clipped to the area."""
    saved = svg.begin()
    svg.add(k.paint(k.rect(x, y, w, h), k.MORTAR))
    bh = h / rows
    bw = w / per_row
    for r in range(rows):
        shift = 0 if r % 2 == 0 else -bw / 2
        for c in range(per_row + 1):
            bx = x + shift + c * bw
            svg.shaded(k.rect(bx + 1, y + r * bh + 1, bw - 2, bh - 2, 1), fill, band=1.2, outline=False)
    return svg.end(saved)


# --- the tiles ------------------------------------------------------------------------------


def t_earth(sides, grass=False, notch=None):
    return lambda svg: solid(svg, sides, earth, notch, grass)


def t_rock(sides, notch=None):
    return lambda svg: solid(svg, sides, rock, notch)


def t_solid(svg):
    return bevel_block(svg, 0, 0, TILE, USED, True)


def t_breakable(svg):
    saved = svg.begin()
    svg.shaded(k.rect(1, 1, 22, 22, 5), k.light(ROCK, 0.15), band=2)
    for d in ("M5 6 L10 11 L8 16", "M10 11 L16 9 L19 4", "M16 9 L15 16 L19 20"):
        svg.add(k.paint(k.path(d), "none", ROCK_DARK, 1.3))
    return svg.end(saved)


def t_pipe(column, rim):
    """One of the four columns of a steel pipe; rims carry a collar band top and bottom."""

    def draw(svg):
        tone = [k.light(k.STEEL, 0.1), k.light(k.STEEL, 0.45), k.STEEL, k.STEEL_DARK][column]
        parts = [k.paint(k.rect(-3, -3, 30, 30), tone)]
        if column == 0:
            parts.append(k.paint(k.rect(6, -3, 4, 30), k.light(k.STEEL, 0.3)))
        if column == 2:
            parts.append(k.paint(k.rect(14, -3, 10, 30), k.mix(k.STEEL, k.STEEL_DARK, 0.3)))
        if column in (0, 3):
            x = 1 if column == 0 else 23
            parts.append(k.line(x, -3, x, 27))
        if rim:
            parts.append(k.paint(k.rect(-3, 3, 30, 3), k.light(tone, 0.3)))
            parts.append(k.paint(k.rect(-3, 18, 30, 3), k.dark(tone, 0.25)))
            parts.append(k.line(-3, 1, 27, 1))
            parts.append(k.line(-3, 23, 27, 23))
            if column in (1, 2):
                parts.append(k.paint(k.circle(12, 12, 1.6), k.STEEL_DARK))
        return "".join(parts)

    return draw


def t_cave_back(svg):
    dots = "".join(k.paint(k.circle(x, y, 1), k.light(CAVE_BACK, 0.12)) for x, y in ((5, 6), (17, 14), (9, 20)))
    return k.paint(k.rect(-3, -3, 30, 30), CAVE_BACK) + dots


def t_spike(down):
    """A stalactite hanging from the top edge (down) or a stalagmite rising from the bottom."""

    def draw(svg):
        pts = [(3, 0), (21, 0), (14, 16), (12, 22), (10, 16)] if down else [(3, 24), (21, 24), (14, 8), (12, 2), (10, 8)]
        saved = svg.begin()
        svg.shaded(k.polygon(pts), ROCK, band=1.5)
        return svg.end(saved)

    return draw


def t_bush(part):
    def draw(svg):
        left = {"L": 4, "M": -3, "R": -3}[part]
        right = {"L": 27, "M": 27, "R": 20}[part]
        cmds = [("M", (left, 26))]
        if part == "L":
            cmds += [("Q", (left - 1, 8), (12, 9))]
        else:
            cmds += [("L", (left, 12)), ("Q", (0, 4), (6, 7))]
        cmds += [("Q", (12, 0), (18, 7)), ("Q", (24, 3), (right, 12 if part != "R" else 10))]
        if part == "R":
            cmds += [("Q", (right + 2, 20), (right, 26))]
        else:
            cmds += [("L", (right, 26))]
        cmds.append(("Z",))
        saved = svg.begin()
        svg.shaded(k.path(k.path_d(cmds)), k.GRASS, band=2, lo=k.GRASS_DARK)
        return svg.end(saved)

    return draw


def t_tuft(svg):
    blades = [(8, 24, 5, 10), (11, 24, 12, 6), (14, 24, 18, 11), (10, 24, 8, 14), (13, 24, 15, 13)]
    return "".join(
        k.paint(k.path("M%d %d Q%d %d %d %d" % (x0 - 1, y0, (x0 + x1) / 2, y1 + 6, x1, y1)), "none", k.GRASS_DARK, 3)
        + k.paint(k.path("M%d %d Q%d %d %d %d" % (x0 - 1, y0, (x0 + x1) / 2, y1 + 6, x1, y1)), "none", k.GRASS, 1.5)
        for x0, y0, x1, y1 in blades
    )


def t_daisy(svg):
    parts = [k.line(12, 24, 12, 12, k.GRASS_DARK, 2), k.paint(k.ellipse(15, 19, 3, 1.5), k.GRASS, k.INK, 1)]
    for i in range(6):
        parts.append(
            k.paint(k.ellipse(12, 6, 2, 3.6), k.WHITE, k.INK, 1, ' transform="rotate(%d 12 10)"' % (i * 60))
        )
    parts.append(k.paint(k.circle(12, 10, 2.6), k.GOLD, k.INK, 1))
    return "".join(parts)


def t_fence(svg):
    saved = svg.begin()
    for y in (9, 16):
        svg.shaded(k.rect(-3, y, 30, 3.5), WOOD, band=1, outline=False)
        svg.add(k.line(-3, y, 27, y, k.INK, 1))
        svg.add(k.line(-3, y + 3.5, 27, y + 3.5, k.INK, 1))
    svg.shaded(k.polygon([(8, 24), (8, 6), (12, 2), (16, 6), (16, 24)]), WOOD, band=1.5)
    return svg.end(saved)


def t_pebbles(svg):
    saved = svg.begin()
    for x, y, rx, ry in ((7, 20, 5, 3.5), (16, 21, 4, 2.8), (12, 16.5, 3, 2.2)):
        svg.shaded(k.ellipse(x, y, rx, ry), k.STEEL, band=1.2)
    return svg.end(saved)


def t_sign(svg):
    saved = svg.begin()
    svg.shaded(k.rect(10, 10, 4, 14), WOOD, band=1)
    svg.shaded(k.polygon([(2, 4), (16, 4), (22, 9), (16, 14), (2, 14)]), k.CREAM, band=1.2, lo=k.mix(k.CREAM, WOOD, 0.5))
    svg.add(k.paint(k.polygon([(6, 8), (12, 8), (12, 6.5), (15, 9), (12, 11.5), (12, 10), (6, 10)]), k.RED))
    return svg.end(saved)


def t_hill(part):
    """Background hill: paler than the grass and without a hard outline, so it recedes."""

    def draw(svg):
        edge = k.mix(HILL, k.GRASS_DARK, 0.45)
        if part == "fill":
            return k.paint(k.rect(-3, -3, 30, 30), HILL)
        d = {"L": "M0 27 L0 24 Q12 18 24 4 L27 2 L27 27 Z", "T": "M-3 27 L-3 6 Q12 -2 27 6 L27 27 Z",
             "R": "M24 27 L24 24 Q12 18 0 4 L-3 2 L-3 27 Z"}[part]
        return k.paint(k.path(d), HILL, edge, 1.5)

    return draw


def lawn_blades(x0, width):
    """A strip of lawn blades standing on y 24 (Grass.png and the lawn tile share it)."""
    parts = [k.paint(k.rect(x0 - 3, 17, width + 6, 10), k.GRASS_DARK)]
    step = 4
    tips = []
    for i in range(int(width / step) + 2):
        x = x0 - 2 + i * step
        h = 7 + (i * 5) % 4
        tips.append([(x, 19), (x + 2, 19 - h), (x + 4, 19)])
    for pts in tips:
        parts.append(k.paint(k.polygon(pts), k.GRASS, k.GRASS_DARK, 1))
    for pts in tips[::3]:
        parts.append(k.paint(k.polygon([pts[0], pts[1], (pts[0][0] + 1.5, 19)]), k.light(k.GRASS, 0.4)))
    return "".join(parts)


def t_lawn(svg):
    return lawn_blades(0, TILE)


def t_cloud(part):
    def draw(svg):
        d = {"L": "M27 20 L6 20 Q1 20 2 15 Q3 10 9 11 Q10 4 18 5 Q24 4 27 8 Z",
             "M": "M-3 20 L27 20 L27 8 Q21 2 14 6 Q8 1 -3 8 Z",
             "R": "M-3 20 L18 20 Q23 20 22 15 Q22 9 16 10 Q14 4 6 5 Q0 4 -3 8 Z"}[part]
        saved = svg.begin()
        svg.shaded(k.path(d), k.WHITE, band=1.5, hi=k.WHITE, lo=k.mix(k.WHITE, k.SKY, 0.5), width=1.5)
        return svg.end(saved)

    return draw


def t_brick_wall(svg):
    return brick_rows(svg, 0, 0, TILE, TILE, 2, 1)


TILES = [
    ("ground top (grass), middle", t_earth("T", grass=True)),
    ("ground top, left end", t_earth("TL", grass=True)),
    ("ground top, right end", t_earth("TR", grass=True)),
    ("ground top, single column", t_earth("TLR", grass=True)),
    ("ground fill (= Tile_ground.png)", t_earth("")),
    ("ground fill, left edge", t_earth("L")),
    ("ground fill, right edge", t_earth("R")),
    ("ground fill, single column", t_earth("LR")),
    ("ground bottom (underside)", t_earth("B")),
    ("ground bottom, left corner", t_earth("BL")),
    ("ground bottom, right corner", t_earth("BR")),
    ("ledge, left end", t_earth("TBL", grass=True)),
    ("ledge, middle", t_earth("TB", grass=True)),
    ("ledge, right end", t_earth("TBR", grass=True)),
    ("ledge, single", t_earth("TBLR", grass=True)),
    ("solid block", t_solid),
    ("pipe, left side", t_pipe(0, False)),
    ("pipe, inner left", t_pipe(1, False)),
    ("pipe, inner right", t_pipe(2, False)),
    ("pipe, right side", t_pipe(3, False)),
    ("pipe rim, left side", t_pipe(0, True)),
    ("pipe rim, inner left", t_pipe(1, True)),
    ("pipe rim, inner right", t_pipe(2, True)),
    ("pipe rim, right side", t_pipe(3, True)),
    ("cave rock, fill", t_rock("")),
    ("cave rock, top face", t_rock("T")),
    ("cave rock, bottom face", t_rock("B")),
    ("cave rock, left face", t_rock("L")),
    ("cave rock, right face", t_rock("R")),
    ("cave rock, top-left corner", t_rock("TL")),
    ("cave rock, top-right corner", t_rock("TR")),
    ("cave rock, bottom-left corner", t_rock("BL")),
    ("cave rock, bottom-right corner", t_rock("BR")),
    ("cave rock, inner corner top-left", t_rock("", "tl")),
    ("cave rock, inner corner top-right", t_rock("", "tr")),
    ("cave rock, inner corner bottom-left", t_rock("", "bl")),
    ("cave rock, inner corner bottom-right", t_rock("", "br")),
    ("breakable rock", t_breakable),
    ("cave background (decoration)", t_cave_back),
    ("stalactite (decoration)", t_spike(True)),
    ("bush, left (decoration)", t_bush("L")),
    ("bush, middle (decoration)", t_bush("M")),
    ("bush, right (decoration)", t_bush("R")),
    ("grass tuft (decoration)", t_tuft),
    ("daisy (decoration)", t_daisy),
    ("fence (decoration)", t_fence),
    ("pebbles (decoration)", t_pebbles),
    ("arrow sign (decoration)", t_sign),
    ("hill, left slope (decoration)", t_hill("L")),
    ("hill, top (decoration)", t_hill("T")),
    ("hill, right slope (decoration)", t_hill("R")),
    ("hill, fill (decoration)", t_hill("fill")),
    ("lawn (decoration, = Grass.png)", t_lawn),
    ("sky cloud, left (decoration)", t_cloud("L")),
    ("sky cloud, middle (decoration)", t_cloud("M")),
    ("sky cloud, right (decoration)", t_cloud("R")),
    ("brick wall", t_brick_wall),
    ("stalagmite (decoration)", t_spike(False)),
]


def tile_source():
    rows = COLUMNS
    size = 2 * MARGIN + COLUMNS * TILE + (COLUMNS - 1) * SPACING
    svg = k.Svg(size, 2 * MARGIN + rows * TILE + (rows - 1) * SPACING)
    # One clip per copy: the tile itself, then its edge rows and corners pulled outward.
    offsets = [(dx, dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1)]
    clips = {}
    for dx, dy in offsets:
        cid = svg.uid("e")
        x = {-1: -1, 0: 0, 1: TILE}[dx]
        y = {-1: -1, 0: 0, 1: TILE}[dy]
        w = TILE if dx == 0 else 1
        h = TILE if dy == 0 else 1
        svg.define('<clipPath id="%s">%s</clipPath>' % (cid, k.rect(x, y, w, h)))
        clips[(dx, dy)] = cid
    for tile_id, (_, draw) in enumerate(TILES):
        gid = svg.uid("t")
        svg.define('<g id="%s">%s</g>' % (gid, draw(svg)))
        ox, oy = cell_origin(tile_id)
        copies = "".join(
            '<g clip-path="url(#%s)">%s</g>' % (clips[(dx, dy)], k.use(gid, dx=dx, dy=dy)) for dx, dy in offsets
        )
        svg.add(k.group([copies], "translate(%d %d)" % (ox, oy)))
    return svg


def tile_ground():
    """Four ground-fill tiles: the scripted ground block matches the map's own fill."""
    svg = k.Svg(48, 48)
    svg.add(earth(svg) + earth(svg, (24, 0)) + earth(svg, (0, 24)) + earth(svg, (24, 24)))
    return svg


def brick():
    svg = k.Svg(48, 48)
    sid = svg.shape(k.rect(1, 1, 46, 46, 3))
    svg.add('<g clip-path="url(#%s)">%s</g>' % (svg.clip(sid), brick_rows(svg, 1, 1, 46, 46, 4, 2)))
    svg.outline(sid)
    return svg


def question_mark(cx, cy, scale):
    """A '?' drawn as a thick white stroke over a thicker ink one; it reads flipped too."""

    def p(dx, dy):
        return "%s %s" % (k.fmt(cx + dx * scale), k.fmt(cy + dy * scale))

    hook = k.path("M%s Q%s %s Q%s %s Q%s %s L%s" % (p(-6, -6), p(-6, -13), p(0, -13), p(7, -13), p(6, -6),
                                                    p(5, -2), p(0, 0), p(0, 3)))
    dot = k.circle(cx, cy + 9 * scale, 1)
    return (
        k.paint(hook, "none", k.INK, 8 * scale)
        + k.paint(dot, k.INK, k.INK, 7 * scale)
        + k.paint(hook, "none", k.WHITE, 4 * scale)
        + k.paint(dot, k.WHITE, k.WHITE, 3 * scale)
    )


def unknown():
    svg = k.Svg(48, 48)
    svg.add(bevel_block(svg, 0, 0, 48, k.GOLD, True).replace(k.dark(k.GOLD), k.GOLD_DARK))
    svg.add(question_mark(24, 21.5, 1.15))
    return svg


def unknown_over():
    svg = k.Svg(48, 48)
    svg.add(bevel_block(svg, 0, 0, 48, USED, True))
    return svg


def brick_chip():
    """A quarter brick with a broken inner corner."""
    svg = k.Svg(24, 24)
    sid = svg.shape(k.polygon([(1, 1), (23, 1), (23, 14), (19, 17), (21, 23), (10, 23), (7, 19), (1, 21)]))
    svg.add('<g clip-path="url(#%s)">%s</g>' % (svg.clip(sid), brick_rows(svg, 1, 1, 23, 23, 2, 1)))
    svg.outline(sid)
    return svg


def lawn_patch():
    """Grass.png: three lawn tiles wide, the same blades as the map's lawn."""
    svg = k.Svg(72, 24)
    svg.add(lawn_blades(0, 72))
    return svg


def stale_tables():
    """Names the documents whose tile table no longer lists TILES in order (map makers
    place tiles by these ids, so a stale table is a broken map)."""
    wanted = [(i, i + 1, name) for i, (name, _) in enumerate(TILES)]
    doc = []
    for line in __doc__.splitlines():
        doc += [(int(a), int(b), n.strip()) for a, b, n in re.findall(r"(\d+)\s+(\d+)\s+(.+?)(?=\s{3,}\d|$)", line.strip())
                if "(empty)" not in n]
    stale = [] if sorted(doc) == wanted else ["terrain.py docstring"]
    tileset = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "maps", "TILESET.md")
    if os.path.exists(tileset):
        with open(tileset, encoding="utf-8") as f:
            rows = re.findall(r"^\| (\d+) \| (\d+) \| (.+?) \|$", f.read(), re.M)
        if [(int(a), int(b), n) for a, b, n in rows] != wanted:
            stale.append("assets/maps/TILESET.md")
    return stale


def markdown_table():
    lines = ["| id | gid | kind |", "|---:|---:|---|"]
    lines += ["| %d | %d | %s |" % (i, i + 1, name) for i, (name, _) in enumerate(TILES)]
    return "\n".join(lines)


BUILDERS = [
    ("Tile_source", tile_source),
    ("Tile_ground", tile_ground),
    ("Brick", brick),
    ("Unknown", unknown),
    ("UnknownBrickOver", unknown_over),
    ("BrickChip", brick_chip),
    ("Grass", lawn_patch),
]

if __name__ == "__main__":
    if sys.argv[1:] == ["--table"]:
        print(markdown_table())
        sys.exit(0)
    stale = stale_tables()
    if stale:
        sys.exit("terrain.py: the tile id table in %s differs from TILES; update it from --table" % ", ".join(stale))
    k.main(BUILDERS)
