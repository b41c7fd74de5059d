"""Checks build/Resources against what the game's code asks for.

- every string literal ending in .png .jpg .mp3 .plist .tmx in the sources names a file of the
  Resources folder (or a frame of an atlas there); printf names are expanded from the formats table;
- a picture the table marks as localized also has its _zh and _ja variants;
- every picture present has the size the table forces, the size of the picture it is swapped with,
  and a localized variant the size of its base;
- every tile-set image a map names is there, at the size the map declares.

Reports every miss at once; exits 1 when there is any.
"""

import argparse
import itertools
import os
import plistlib
import re
import sys
import xml.etree.ElementTree as ET

from imagesize import ImageSizeError, picture_size

# A resource name: no spaces, a stem before the extension ("shot FILE.png" or ".png" are not names).
LITERAL = re.compile(r'"([A-Za-z0-9_%][A-Za-z0-9_%./-]*\.(?:png|jpg|mp3|plist|tmx))"')
SOURCE_SUFFIXES = (".cpp", ".cc", ".h", ".hpp", ".java", ".mm")
LANGUAGES = ("_zh", "_ja")
PICTURE_SUFFIXES = (".png", ".jpg")


def names_in_code(roots):
    """name -> first place it is written."""
    found = {}
    for root in roots:
        for folder, _, files in sorted(os.walk(root)):
            for file in sorted(files):
                if not file.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(folder, file)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        for name in LITERAL.findall(line):
                            found.setdefault(name, f"{path}:{number}")
    return found


def read_table(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]


def expand(name, formats):
    """The names a printf format stands for; None when the format is unknown."""
    if "%" not in name:
        return [name]
    if name not in formats:
        return None
    ranges = []
    for spec in formats[name]:
        first, _, last = spec.partition("-")
        ranges.append(range(int(first), int(last or first) + 1))
    out = []
    for values in itertools.product(*ranges):
        out.append(name % values)
    return out


def variant(name, suffix):
    stem, dot, ext = name.rpartition(".")
    return f"{stem}{suffix}{dot}{ext}"


def atlas_frames(resources):
    """Frame name -> its original size, from the atlases in the folder."""
    frames = {}
    for file in os.listdir(resources):
        if file.endswith(".plist"):
            try:
                with open(os.path.join(resources, file), "rb") as f:
                    data = plistlib.load(f)
            except Exception:  # a broken list is reported by the game's own loader, not here
                continue
            if isinstance(data, dict) and isinstance(data.get("frames"), dict):
                for name, frame in data["frames"].items():
                    numbers = re.findall(r"-?\d+", str(frame.get("sourceSize") or frame.get("frame", "")))
                    frames[name] = tuple(int(n) for n in numbers[-2:]) if len(numbers) >= 2 else None
    return frames


def fits(spec, value):
    if spec == "*":
        return True
    if spec.startswith("<="):
        return value <= int(spec[2:])
    if spec.startswith(">="):
        return value >= int(spec[2:])
    return value == int(spec)


def check(resources, pictures, formats, roots):
    misses = []
    table = {row[0]: row for row in pictures}
    frames = atlas_frames(resources)

    def present(name):
        return os.path.isfile(os.path.join(resources, name)) or name in frames

    code = names_in_code(roots)
    for written, where in sorted(code.items()):
        names = expand(written, formats)
        if names is None:
            misses.append(f'{where}: no values known for the format "{written}" (add it to name-formats.tsv)')
            continue
        for name in names:
            if not present(name):
                misses.append(f"{where}: {name} is not in {resources}")
            if name in table and table[name][3] == "yes":
                for suffix in LANGUAGES:
                    if not present(variant(name, suffix)):
                        misses.append(f"{where}: {variant(name, suffix)} (language variant of {name}) is missing")

    # Atlas frames are pictures too: they are checked like loose ones.
    sizes = {name: size for name, size in frames.items() if size}
    for file in sorted(os.listdir(resources)):
        if file.endswith(PICTURE_SUFFIXES):
            try:
                sizes[file] = picture_size(os.path.join(resources, file))
            except ImageSizeError as e:
                misses.append(str(e))
    for name, width, height, _, partner in pictures:
        if name in sizes:
            w, h = sizes[name]
            if not (fits(width, w) and fits(height, h)):
                misses.append(f"{name} is {w}x{h}, must be {width}x{height}")
            if partner in sizes and sizes[partner] != sizes[name]:
                pw, ph = sizes[partner]
                misses.append(f"{name} is {w}x{h} but is swapped with {partner}, which is {pw}x{ph}")
        for suffix in LANGUAGES:
            localized = variant(name, suffix)
            if localized in sizes and name in sizes and sizes[localized] != sizes[name]:
                misses.append(f"{localized} is {sizes[localized][0]}x{sizes[localized][1]}, "
                              f"its base {name} is {sizes[name][0]}x{sizes[name][1]}")

    for file in sorted(os.listdir(resources)):
        if file.endswith(".tmx"):
            try:
                root = ET.parse(os.path.join(resources, file)).getroot()
            except ET.ParseError as e:
                misses.append(f"{file}: does not parse ({e})")
                continue
            for image in root.iter("image"):
                source = image.get("source", "")
                if not present(source):
                    misses.append(f"{file}: tile-set image {source} is missing")
                elif source in sizes and image.get("width") and image.get("height"):
                    declared = (image.get("width"), image.get("height"))
                    if declared != tuple(str(v) for v in sizes[source]):
                        misses.append(f"{file} declares {source} as {declared[0]}x{declared[1]}, "
                                      f"it is {sizes[source][0]}x{sizes[source][1]}")
    return misses, len(code)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--resources", required=True)
    parser.add_argument("--pictures", required=True, help="table of pictures: name, width, height, localized, same as")
    parser.add_argument("--formats", required=True, help="table of printf names and their values")
    parser.add_argument("sources", nargs="+", help="folders of game code to scan")
    args = parser.parse_args()
    if not os.path.isdir(args.resources):
        print(f"error: {args.resources} does not exist; build the resources target first", file=sys.stderr)
        return 1
    formats = {row[0]: row[1:] for row in read_table(args.formats)}
    misses, count = check(args.resources, read_table(args.pictures), formats, args.sources)
    for miss in misses:
        print(miss)
    if misses:
        print(f"{len(misses)} problems with the resources")
        return 1
    print(f"{count} resource names in the code, every one present; picture sizes as required")
    return 0


if __name__ == "__main__":
    sys.exit(main())
