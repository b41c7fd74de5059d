"""Draws every picture of a Resources folder onto one PNG, name and size under each, for review.

usage: contact_sheet.py RESOURCES OUTPUT.png [LANG]

Pictures keep their proportions; big ones are shrunk to fit a cell, tiny ones doubled. A checker
board behind each shows where a picture is transparent. With LANG (zh or ja), the sheet holds the
pictures that have a variant in that language, each shown by its variant, to review the words.
"""

import base64
import os
import subprocess
import sys
from xml.sax.saxutils import escape

from imagesize import picture_size

COLUMNS = 8
CELL_W, CELL_H = 210, 170
LABEL_H = 34
MIME = {".png": "image/png", ".jpg": "image/jpeg"}


def cell(index, name, path, size):
    col, row = index % COLUMNS, index // COLUMNS
    x0, y0 = col * CELL_W, row * (CELL_H + LABEL_H)
    w, h = size
    scale = min((CELL_W - 10) / w, (CELL_H - 10) / h, 2.0 if max(w, h) < 40 else 1.0)
    sw, sh = w * scale, h * scale
    x, y = x0 + (CELL_W - sw) / 2, y0 + (CELL_H - sh) / 2
    with open(path, "rb") as f:
        data = base64.b64encode(f.read()).decode()
    mime = MIME[os.path.splitext(name)[1]]
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{sw:.1f}" height="{sh:.1f}" fill="url(#checker)"/>'
            f'<image x="{x:.1f}" y="{y:.1f}" width="{sw:.1f}" height="{sh:.1f}" preserveAspectRatio="none" '
            f'href="data:{mime};base64,{data}"/>'
            f'<text x="{x0 + CELL_W / 2}" y="{y0 + CELL_H + 13}" text-anchor="middle">{escape(name)}</text>'
            f'<text x="{x0 + CELL_W / 2}" y="{y0 + CELL_H + 27}" text-anchor="middle" fill="#6B7689">'
            f'{w} x {h}</text>')


def picture_names(resources, lang=None):
    names = [n for n in os.listdir(resources) if os.path.splitext(n)[1] in MIME]
    if lang:
        names = [n for n in names if os.path.splitext(n)[0].endswith("_" + lang)]
    return sorted(names, key=str.lower)


def sheet(resources, lang=None):
    names = picture_names(resources, lang)
    parts = [cell(i, n, os.path.join(resources, n), picture_size(os.path.join(resources, n)))
             for i, n in enumerate(names)]
    rows = max(1, (len(names) + COLUMNS - 1) // COLUMNS)
    width, height = COLUMNS * CELL_W, rows * (CELL_H + LABEL_H)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            '<defs><pattern id="checker" width="16" height="16" patternUnits="userSpaceOnUse">'
            '<rect width="16" height="16" fill="#FFFFFF"/><rect width="8" height="8" fill="#E4E4EC"/>'
            '<rect x="8" y="8" width="8" height="8" fill="#E4E4EC"/></pattern></defs>'
            f'<rect width="{width}" height="{height}" fill="#F4F4F8"/>'
            '<g font-family="Liberation Sans" font-size="11" fill="#2B2440">' + "".join(parts) + "</g></svg>",
            len(names))


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    resources, output = sys.argv[1], sys.argv[2]
    svg, count = sheet(resources, sys.argv[3] if len(sys.argv) == 4 else None)
    source = output[:-4] + ".svg"
    with open(source, "w", encoding="utf-8") as f:
        f.write(svg)
    result = subprocess.run(["rsvg-convert", "--format", "png", "--output", output, source],
                            capture_output=True, text=True)
    if result.returncode != 0:
        print(f"error: rsvg-convert failed: {result.stderr.strip()}", file=sys.stderr)
        return 1
    print(f"{output}: {count} pictures")
    return 0


if __name__ == "__main__":
    sys.exit(main())
