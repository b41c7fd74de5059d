#!/usr/bin/env python3
"""Writes the maps of the stage framework's runner scripts (tests/scenarios/framework), and the
few files whose sizes those scripts place and tap by: the hero (a 48 x 48 frame on a 28 x 44
body), the lady, the save flag, the question brick, and the TV with its replay button. The runner's --map puts this folder last in the
resource search paths, so the game's own files win once they exist and these, of the same
sizes, stand in until then. Run from anywhere; the files land beside this script."""
import os
import plistlib
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
GROUND = 5  # gid of "ground fill" in Tile_source.png


def png(width, height, rgba):
    row = b"\0" + bytes(rgba) * width
    raw = row * height

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def tmx(columns, rows, tile, floor_rows, objects):
    """A map with a floor floor_rows deep; objects are (name, x, y, width, height, properties)
    with (x, y) the lower-left corner in points, bottom-left origin, as the game reads them."""
    height = rows * tile
    cells = [[GROUND if r >= rows - floor_rows else 0 for _ in range(columns)] for r in range(rows)]
    data = ",\n".join(",".join(str(g) for g in row) for row in cells)
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<map version="1.10" orientation="orthogonal" renderorder="right-down" width="{columns}" '
        f'height="{rows}" tilewidth="{tile}" tileheight="{tile}" infinite="0">',
        f' <tileset firstgid="1" name="Tile_source" tilewidth="{tile}" tileheight="{tile}" spacing="2" '
        'margin="1" tilecount="64" columns="8">',
        '  <image source="Tile_source.png" width="208" height="208"/>',
        ' </tileset>',
        f' <layer id="1" name="Platform" width="{columns}" height="{rows}">',
        '  <data encoding="csv">',
        data,
        '  </data>',
        ' </layer>',
    ]
    if objects:
        lines.append(' <objectgroup id="2" name="Stage">')
        for number, (name, x, y, w, h, props) in enumerate(objects, start=1):
            top = height - y - h  # Tiled counts y down from the top edge
            head = f'  <object id="{number}" name="{name}" x="{x}" y="{top}" width="{w}" height="{h}"'
            if not props:
                lines.append(head + '/>')
                continue
            lines.append(head + '>')
            lines.append('   <properties>')
            for key, (kind, value) in props.items():
                lines.append(f'    <property name="{key}" type="{kind}" value="{value}"/>')
            lines.append('   </properties>')
            lines.append('  </object>')
        lines.append(' </objectgroup>')
    lines.append('</map>')
    return "\n".join(lines) + "\n"


def write(name, content):
    mode = "wb" if isinstance(content, bytes) else "w"
    with open(os.path.join(HERE, name), mode) as out:
        out.write(content)


# 1920 x 480: the floor's top is y 96. The side brick stands on the floor with a trigger
# behind it; the other brick hangs over the floor with a trigger above it, which a hero who
# jumped through the brick would reach.
write("framework_wide.tmx", tmx(80, 20, 24, 4, [
    ("hero", 96, 96, 28, 44, {}),
    ("saveflag", 480, 96, 48, 72, {}),
    ("brick", 720, 96, 48, 48, {}),
    ("trigger", 800, 96, 48, 96, {}),
    ("brick", 960, 170, 48, 48, {"fromAbove": ("bool", "false")}),
    ("trigger", 960, 230, 48, 40, {}),
    ("lady", 1800, 96, 48, 72, {}),
]))
# Exactly the screen, 800 x 480, in 20-point tiles.
write("framework_screen.tmx", tmx(40, 24, 20, 4, [("hero", 100, 80, 28, 44, {})]))
# The hero: ten frames of one 48 x 48 picture, and the body outline the game's own file has.
HERO_FRAMES = ["Hero_walk_left_1.png", "Hero_walk_left_2.png", "Hero_walk_right_1.png",
               "Hero_walk_right_2.png", "Hero_jump_left.png", "Hero_jump_right.png", "Hero_idle_left.png",
               "Hero_idle_right.png", "Hero_cry_left.png", "Hero_cry_right.png"]
write("Hero_image.png", png(48, 48, (40, 90, 200, 255)))
write("Hero_image.plist", plistlib.dumps({
    "frames": {name: {"frame": "{{0,0},{48,48}}"} for name in HERO_FRAMES},
    "metadata": {"format": 2, "textureFileName": "Hero_image.png", "size": "{48,48}"},
}))
OUTLINE = ["{-10,-24}", "{10,-24}", "{14,-20}", "{14,20}", "{-14,20}", "{-14,-20}"]
write("Hero.plist", plistlib.dumps({
    "metadata": {"format": 1, "ptm_ratio": 24.0},
    "bodies": {"Hero_idle": {"anchorpoint": "{0.5,0.5}", "fixtures": [{
        "filter_categoryBits": 1, "filter_maskBits": 65535, "filter_groupIndex": 0,
        "friction": 0.2, "density": 1.0, "restitution": 0.0, "isSensor": 0,
        "fixture_type": "POLYGON", "polygons": [OUTLINE],
    }]}},
}))
# The props the layouts place, at the sizes their bodies are made from.
write("Lady.png", png(48, 72, (230, 90, 150, 255)))
write("SaveFlag.png", png(48, 72, (90, 200, 90, 255)))
write("Unknown.png", png(48, 48, (230, 180, 40, 255)))
# The TV and its button, at the sizes the overlay's layout is drawn for.
write("Navigator_tv.png", png(500, 320, (60, 60, 70, 255)))
write("Btn_replay.png", png(160, 56, (240, 200, 60, 255)))
