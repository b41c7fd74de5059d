#!/usr/bin/env python3
"""Cuts the fonts the web page bundles down to the characters the game can show.

The Latin font keeps printable ASCII and Latin-1 (numbers, stage names, any name typed into a
text); the CJK font keeps ASCII and every character of the given text sources (string tables and
game sources), which is all the Chinese and Japanese text the game has.
"""
import argparse
import pathlib

from fontTools import subset

LATIN = set(range(0x20, 0x7F)) | set(range(0xA0, 0x180))


def characters(paths):
    found = set(range(0x20, 0x7F))
    for path in paths:
        text = pathlib.Path(path).read_text(encoding="utf-8", errors="ignore")
        found.update(ord(c) for c in text if ord(c) >= 0x80)
    return found


def cut(source, index, unicodes, output):
    options = subset.Options()
    options.font_number = index
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(unicodes))
    subsetter.subset(font)
    output.parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(font, str(output), options)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--latin", nargs=2, metavar=("SOURCE", "OUTPUT"), required=True)
    parser.add_argument("--cjk", nargs=2, metavar=("SOURCE", "OUTPUT"), required=True)
    parser.add_argument("texts", nargs="+", help="files whose characters the CJK font must keep")
    args = parser.parse_args()
    cut(args.latin[0], 0, LATIN, pathlib.Path(args.latin[1]))
    cut(args.cjk[0], 0, characters(args.texts), pathlib.Path(args.cjk[1]))


if __name__ == "__main__":
    main()
