#!/usr/bin/env python3
"""Writes the TMX and property-list fixtures of the engine tests with writers of their own
(python's base64, zlib, gzip and plistlib), so the readers are checked against files they
did not write themselves. Run from anywhere; the files land beside this script."""
import base64
import gzip
import os
import plistlib
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FLIP_H, FLIP_V, FLIP_D = 0x80000000, 0x40000000, 0x20000000

# 5 columns, 4 rows, from the top row; gids of a two-tile set, some with flip flags.
PLATFORM = [
    0, 0, 0, 0, 2,
    0, 1 | FLIP_H, 0, 0, 0,
    0, 0, 0, 2 | FLIP_V | FLIP_D, 0,
    1, 1, 1, 1, 1,
]
DECO = [2 if i % 7 == 0 else 0 for i in range(20)]


def png(width, height, rgba_at):
    rows = b"".join(b"\0" + b"".join(bytes(rgba_at(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def layer_data(gids, encoding):
    raw = b"".join(struct.pack("<I", g) for g in gids)
    if encoding == "csv":
        rows = [",".join(str(g) for g in gids[r * 5:(r + 1) * 5]) for r in range(4)]
        return '<data encoding="csv">\n' + ",\n".join(rows) + "\n</data>"
    if encoding == "base64":
        return '<data encoding="base64">\n   ' + base64.b64encode(raw).decode() + "\n  </data>"
    if encoding == "zlib":
        return '<data encoding="base64" compression="zlib">' + base64.b64encode(zlib.compress(raw)).decode() + "</data>"
    if encoding == "gzip":
        return '<data encoding="base64" compression="gzip">' + base64.b64encode(gzip.compress(raw)).decode() + "</data>"
    raise ValueError(encoding)


TILESET = ('<tileset firstgid="1" name="tiles" tilewidth="24" tileheight="24" tilecount="2" columns="2">\n'
           '  <image source="tiles.png" width="48" height="24"/>\n </tileset>')


def tmx(encoding, tileset=TILESET):
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" tiledversion="1.10.2" orientation="orthogonal" renderorder="right-down" width="5" height="4" tilewidth="24" tileheight="24" infinite="0" nextlayerid="4" nextobjectid="3">
 {tileset}
 <layer id="1" name="Deco" width="5" height="4">
  {layer_data(DECO, encoding)}
 </layer>
 <layer id="2" name="Platform" width="5" height="4">
  {layer_data(PLATFORM, encoding)}
 </layer>
 <objectgroup id="3" name="HardCode">
  <object id="1" name="ledge" x="24" y="48" width="72" height="24">
   <properties>
    <property name="speed" type="float" value="2.5"/>
    <property name="label" value="12"/>
   </properties>
  </object>
  <object id="2" name="coin" gid="2" x="96" y="72" width="24" height="24"/>
 </objectgroup>
</map>
"""


def main():
    out = os.path.join(HERE, "tmx")
    os.makedirs(out, exist_ok=True)
    for encoding in ("csv", "base64", "zlib", "gzip"):
        with open(os.path.join(out, f"map_{encoding}.tmx"), "w") as f:
            f.write(tmx(encoding))
    with open(os.path.join(out, "map_external.tmx"), "w") as f:
        f.write(tmx("csv", '<tileset firstgid="1" source="tiles.tsx"/>'))
    with open(os.path.join(out, "tiles.tsx"), "w") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n' +
                TILESET.replace('firstgid="1" ', 'version="1.10" tiledversion="1.10.2" ') + "\n")
    with open(os.path.join(out, "tiles.png"), "wb") as f:
        f.write(png(48, 24, lambda x, y: (200, 120, 40, 255) if x < 24 else (40, 160, 60, 255)))

    sample = {
        "name": "Hero & <friends>",
        "unicode": "勇者 ゆうしゃ",
        "count": 42,
        "negative": -7,
        "big": 2**40,
        "ratio": 24.0,
        "friction": 0.35,
        "on": True,
        "off": False,
        "empty": "",
        "frame": "{{2,4},{48,72}}",
        "list": [1, 2.5, "three", [True], {"deep": {"deeper": [False]}}],
        "nothing": {},
    }
    with open(os.path.join(HERE, "plist", "sample.plist"), "wb") as f:
        plistlib.dump(sample, f, fmt=plistlib.FMT_XML, sort_keys=True)


if __name__ == "__main__":
    main()
