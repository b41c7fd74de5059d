#!/usr/bin/env python3
"""Scales the game's icon to the sizes a web app manifest lists (rsvg-convert does the scaling)."""
import base64
import pathlib
import subprocess
import sys


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: scale_icon.py ICON.png OUTDIR SIZE...")
    icon, outdir, sizes = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), sys.argv[3:]
    data = base64.b64encode(icon.read_bytes()).decode("ascii")
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="256" height="256"><image width="256" height="256" '
           f'xlink:href="data:image/png;base64,{data}"/></svg>')
    outdir.mkdir(parents=True, exist_ok=True)
    for size in sizes:
        subprocess.run(["rsvg-convert", "-w", size, "-h", size, "-o", str(outdir / f"icon-{size}.png")],
                       input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
