"""Copies the data files (property lists, maps) into build/Resources after checking that each parses.

A file that does not parse stops the build with its name: a broken map or string table must never
reach the game silently.
"""

import argparse
import os
import plistlib
import xml.etree.ElementTree as ET

from buildutil import Manifest, fail, write_if_changed

PARSERS = {
    ".plist": plistlib.loads,
    ".tmx": ET.fromstring,
    ".tsx": ET.fromstring,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--work", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()

    manifest = Manifest(os.path.join(args.work, "data.manifest"))
    errors = []
    seen = {}
    for path in args.files:
        name = os.path.basename(path)
        extension = os.path.splitext(name)[1]
        if name in seen:
            errors.append(f"{name} comes from both {seen[name]} and {path}")
            continue
        seen[name] = path
        with open(path, "rb") as f:
            data = f.read()
        try:
            PARSERS[extension](data)
        except KeyError:
            errors.append(f"{path}: no data file kind {extension}")
            continue
        except Exception as e:  # each parser has its own error type
            errors.append(f"{path}: does not parse ({e})")
            continue
        output = os.path.join(args.out, name)
        write_if_changed(output, data)
        manifest.add(output)
    if errors:
        fail("\n  ".join(errors))
    manifest.finish()


if __name__ == "__main__":
    main()
