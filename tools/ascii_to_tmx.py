"""Lays out a stage map as text and writes it as a TMX file that Tiled opens and edits.

  ascii_to_tmx.py LAYOUT.txt MAP.tmx    text layout -> TMX (CSV layers, the shared tile set)
  ascii_to_tmx.py --dump MAP.tmx        TMX -> text layout on stdout (to edit a map as text again)

The TMX is what the game and Tiled read; a layout is only a way of drawing or redrawing one.
Layout format (a line starting with "# ", or just "#", is a comment; grid rows have no spaces):

  background #RRGGBB     the colour behind every layer (the sky)
  legend C = ID          one character for a tile id of "Tile_source.png" (adds to LEGEND below)
  layer NAME             a tile layer; the grid rows follow, top row first, all the same width
  objects NAME           an object group; each following line is "x y width height" in points,
                         origin at the map's bottom left (Tiled itself counts y from the top)

Layers are written in the order given; put decorations before "Platform" so that they draw behind it.
"""

import argparse
import base64
import re
import sys
import xml.etree.ElementTree as ET
import zlib

TILE = 24
TILESET = (
    ' <tileset firstgid="1" name="Tile_source" tilewidth="24" tileheight="24" spacing="2" margin="1"'
    ' tilecount="64" columns="8">\n'
    '  <image source="Tile_source.png" width="208" height="208"/>\n'
    " </tileset>\n"
)
EMPTY = "."

# Tile ids of "Tile_source.png" (assets/maps/TILESET.md).
LEGEND = {
    "=": 0,  # ground top (grass), middle
    "(": 1,  # ground top, left end
    ")": 2,  # ground top, right end
    "^": 3,  # ground top, single column
    "#": 4,  # ground fill (= Tile_ground.png)
    "[": 5,  # ground fill, left edge
    "]": 6,  # ground fill, right edge
    "|": 7,  # ground fill, single column
    "_": 8,  # ground bottom
    "{": 11,  # ledge, left end
    "-": 12,  # ledge, middle
    "}": 13,  # ledge, right end
    "o": 14,  # ledge, single
    "X": 15,  # solid block
    "W": 56,  # brick wall
    "b": 40,  # bush, left
    "B": 41,  # bush, middle
    "d": 42,  # bush, right
    "t": 43,  # grass tuft
    "*": 44,  # daisy
    "f": 45,  # fence
    ",": 46,  # pebbles
    ">": 47,  # arrow sign
    "/": 48,  # hill, left slope
    "n": 49,  # hill, top
    "\\": 50,  # hill, right slope
    "h": 51,  # hill, fill
    "~": 52,  # lawn
    "c": 53,  # sky cloud, left
    "C": 54,  # sky cloud, middle
    "e": 55,  # sky cloud, right
}


class LayoutError(Exception):
    pass


def parse_layout(text):
    """(legend, layers, groups, background): layers [(name, rows)], groups [(name, [(x, y, w, h)])]."""
    legend = dict(LEGEND)
    layers, groups = [], []
    background = None
    current = None
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.rstrip()
        if not line or line == "#" or line.startswith("# "):
            continue
        words = line.split()
        if words[0] == "background":
            if not re.fullmatch(r"background #[0-9A-Fa-f]{6}", line):
                raise LayoutError(f"line {number}: write the background as 'background #RRGGBB'")
            background = words[1]
        elif words[0] == "legend":
            match = re.fullmatch(r"legend (\S) = (\d+)", line)
            if not match:
                raise LayoutError(f"line {number}: write a legend line as 'legend C = ID'")
            legend[match.group(1)] = int(match.group(2))
        elif words[0] == "layer" and len(words) == 2:
            current = (words[1], [])
            layers.append(current)
        elif words[0] == "objects" and len(words) == 2:
            current = (words[1], [])
            groups.append(current)
        elif current is None:
            raise LayoutError(f"line {number}: a grid row or object before any 'layer' or 'objects' line")
        elif current in groups:
            try:
                box = tuple(float(v) for v in words)
            except ValueError:
                box = ()
            if len(box) != 4 or box[2] <= 0 or box[3] <= 0:
                raise LayoutError(f"line {number}: an object is 'x y width height' with a positive size")
            current[1].append(box)
        else:
            unknown = sorted(set(line) - set(legend) - {EMPTY})
            if unknown:
                raise LayoutError(f"line {number}: no tile for {''.join(unknown)!r} in the legend")
            current[1].append(line)
    if not layers:
        raise LayoutError("a map needs at least one layer")
    width, height = len(layers[0][1][0]) if layers[0][1] else 0, len(layers[0][1])
    for name, rows in layers:
        if len(rows) != height or any(len(row) != width for row in rows) or not width:
            raise LayoutError(f"layer {name}: every layer needs the same {width} x {height} grid")
    return legend, layers, groups, background


def gid_rows(rows, legend):
    return [[0 if c == EMPTY else legend[c] + 1 for c in row] for row in rows]


def to_tmx(legend, layers, groups, background=None):
    width, height = len(layers[0][1][0]), len(layers[0][1])
    colour = f' backgroundcolor="{background.lower()}"' if background else ""
    out = [
        '<?xml version="1.0" encoding="UTF-8"?>\n',
        f'<map version="1.8" orientation="orthogonal" renderorder="right-down" '
        f'width="{width}" height="{height}" tilewidth="{TILE}" tileheight="{TILE}" infinite="0"{colour} '
        f'nextlayerid="{len(layers) + len(groups) + 1}" nextobjectid="{sum(len(g[1]) for g in groups) + 1}">\n',
        TILESET,
    ]
    layer_id = object_id = 1
    for name, rows in layers:
        csv = ",\n".join(",".join(str(g) for g in row) for row in gid_rows(rows, legend))
        out.append(f' <layer id="{layer_id}" name="{name}" width="{width}" height="{height}">\n')
        out.append(f'  <data encoding="csv">\n{csv}\n</data>\n </layer>\n')
        layer_id += 1
    for name, boxes in groups:
        out.append(f' <objectgroup id="{layer_id}" name="{name}">\n')
        for x, y, w, h in boxes:
            top = height * TILE - y - h
            out.append(f'  <object id="{object_id}" x="{x:g}" y="{top:g}" width="{w:g}" height="{h:g}"/>\n')
            object_id += 1
        out.append(" </objectgroup>\n")
        layer_id += 1
    out.append("</map>\n")
    return "".join(out)


def layer_gids(layer, width):
    data = layer.find("data")
    encoding = data.get("encoding")
    if encoding == "csv":
        gids = [int(v) for v in data.text.replace("\n", "").split(",") if v.strip()]
    elif encoding == "base64":
        raw = base64.b64decode(data.text.strip())
        if data.get("compression") in ("zlib", "gzip"):
            raw = zlib.decompress(raw, 47)  # 47: zlib or gzip header, whichever it is
        gids = [int.from_bytes(raw[i:i + 4], "little") for i in range(0, len(raw), 4)]
    else:
        raise LayoutError(f"layer {layer.get('name')}: cannot read encoding {encoding!r}")
    return [gids[i:i + width] for i in range(0, len(gids), width)]


def to_layout(tmx_text):
    root = ET.fromstring(tmx_text)
    width, height = int(root.get("width")), int(root.get("height"))
    chars = {tile: c for c, tile in LEGEND.items()}
    spare = iter(c for c in "ABDEFGHIJKLMNOPQRSTUVYZagijkmpqrsuvwxyz0123456789" if c not in LEGEND)
    extra = {}
    body = []
    for element in root:
        if element.tag == "layer":
            body.append(f"layer {element.get('name')}")
            for row in layer_gids(element, width):
                line = ""
                for gid in row:
                    tile = (gid & 0x1FFFFFFF) - 1  # the top bits are Tiled's flip flags
                    if tile < 0:
                        line += EMPTY
                        continue
                    if tile not in chars:
                        chars[tile] = extra[tile] = next(spare)
                    line += chars[tile]
                body.append(line)
        elif element.tag == "objectgroup":
            body.append(f"objects {element.get('name')}")
            for o in element.findall("object"):
                w, h = float(o.get("width", 0)), float(o.get("height", 0))
                bottom = height * TILE - float(o.get("y", 0)) - h
                body.append(f"{float(o.get('x', 0)):g} {bottom:g} {w:g} {h:g}")
    head = [f"background {root.get('backgroundcolor')}"] if root.get("backgroundcolor") else []
    head += [f"legend {c} = {tile}" for tile, c in sorted(extra.items())]
    return "\n".join(head + body) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dump", metavar="MAP.tmx", help="print the layout of a TMX file")
    parser.add_argument("layout", nargs="?")
    parser.add_argument("tmx", nargs="?")
    args = parser.parse_args()
    try:
        if args.dump:
            with open(args.dump, encoding="utf-8") as f:
                sys.stdout.write(to_layout(f.read()))
            return
        if not args.layout or not args.tmx:
            parser.error("give LAYOUT.txt and MAP.tmx, or --dump MAP.tmx")
        with open(args.layout, encoding="utf-8") as f:
            tmx = to_tmx(*parse_layout(f.read()))
        with open(args.tmx, "w", encoding="utf-8") as f:
            f.write(tmx)
    except (LayoutError, OSError, ET.ParseError, ValueError) as e:
        sys.exit(f"ascii_to_tmx: {e}")


if __name__ == "__main__":
    main()
