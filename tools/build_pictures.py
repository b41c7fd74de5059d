"""Builds every picture of build/Resources from SVG sources.

  assets/svg/**/Name.svg       -> Name.png (or Name.jpg when listed in the JPEG list)
  tools/art/X.py OUTDIR        -> generated SVGs, rendered the same way
  assets/svg/hero/Frame.svg    -> a frame "Frame.png" of the hero atlas (Hero_image.png + .plist)

Each picture keeps the SVG's own width and height. Only pictures whose source changed are rendered.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import atlas
import pnglib
from buildutil import BuildError, Manifest, fail, is_stale, run, run_parallel, write_if_changed

ATLAS_NAME = "Hero_image"
# A change to the renderer itself renders everything again.
TOOLS = [__file__, pnglib.__file__]
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
LENGTH = re.compile(r"^\s*(\d+(?:\.\d+)?)\s*(px)?\s*$")


def svg_size(path):
    """The picture size declared by the root element, in whole pixels."""
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        raise BuildError(f"{path}: not well-formed SVG ({e})")
    size = []
    for attr in ("width", "height"):
        match = LENGTH.match(root.get(attr, ""))
        if not match or float(match.group(1)) != int(float(match.group(1))):
            raise BuildError(f'{path}: the root needs a whole-pixel {attr} (got "{root.get(attr)}")')
        size.append(int(float(match.group(1))))
    return tuple(size)


def references(svg):
    """Paths of the files an SVG pulls in directly (images, external uses), found or not."""
    try:
        root = ET.parse(svg).getroot()
    except ET.ParseError:
        return []  # reported when the picture itself is rendered
    found = []
    for element in root.iter():
        for attr in ("href", XLINK_HREF):
            target = element.get(attr, "").split("#")[0]
            if target and ":" not in target:
                found.append(os.path.normpath(os.path.join(os.path.dirname(svg), target)))
    return found


def referenced_files(svg, seen=None):
    """Files an SVG pulls in, followed through, so that a picture made from another one (a
    mirrored frame) is rendered again when that one changes."""
    seen = set() if seen is None else seen
    for path in references(svg):
        if path not in seen and os.path.isfile(path):
            seen.add(path)
            if path.endswith(".svg"):
                referenced_files(path, seen)
    return seen


def inputs_of(svg):
    return [svg, *sorted(referenced_files(svg)), *TOOLS]


def render(svg, png):
    size = svg_size(svg)
    # rsvg-convert would leave the part out and say nothing.
    missing = [path for path in references(svg) if not os.path.isfile(path)]
    if missing:
        raise BuildError(f"{svg}: refers to {', '.join(missing)}, which does not exist")
    os.makedirs(os.path.dirname(png), exist_ok=True)
    run(["rsvg-convert", "--format", "png", "--output", png + ".tmp", svg])
    got = pnglib.read_size(png + ".tmp")
    if got != size:
        raise BuildError(f"{svg}: rendered {got[0]}x{got[1]}, expected {size[0]}x{size[1]}")
    os.replace(png + ".tmp", png)


def render_jpeg(svg, jpg, work):
    png = os.path.join(work, "jpeg", os.path.basename(jpg)[:-4] + ".png")
    render(svg, png)
    ppm = pnglib.to_ppm(pnglib.decode(png))
    result = subprocess.run(["cjpeg", "-quality", "92", "-optimize", "-outfile", jpg + ".tmp"], input=ppm,
                            capture_output=True)
    if result.returncode != 0:
        raise BuildError(f"cjpeg failed for {svg}: {result.stderr.decode(errors='replace').strip()}")
    os.replace(jpg + ".tmp", jpg)


def run_generators(generators, work):
    """Each generator writes into a fresh folder; only changed files are copied on, so their
    pictures are not rendered again."""
    found = {}
    for script in sorted(generators):
        stem = os.path.splitext(os.path.basename(script))[0]
        target = os.path.join(work, "generated", stem)
        with tempfile.TemporaryDirectory() as tmp:
            # -B: no __pycache__ beside the generators, which would look like a change of the sources.
            result = subprocess.run([sys.executable, "-B", script, tmp], capture_output=True, text=True)
            if result.returncode != 0:
                fail(f"generator {script} failed:\n{result.stderr.strip()}")
            made = {n for n in os.listdir(tmp) if n.endswith(".svg")}
            os.makedirs(target, exist_ok=True)
            for name in made:
                with open(os.path.join(tmp, name), "rb") as f:
                    write_if_changed(os.path.join(target, name), f.read())
        for name in os.listdir(target):
            if name not in made:
                os.remove(os.path.join(target, name))
        for name in sorted(made):
            found.setdefault(name[:-4], []).append(os.path.join(target, name))
    return found


def collect(svg_root, generated):
    """stem -> path for loose pictures, stem -> path for hero frames; a name used twice is an error."""
    sources = {stem: list(paths) for stem, paths in generated.items()}
    frames = {}
    for folder, _, files in sorted(os.walk(svg_root)):
        for name in sorted(files):
            if not name.endswith(".svg"):
                continue
            path = os.path.join(folder, name)
            hero = os.path.relpath(folder, svg_root).split(os.sep)[0] == "hero"
            (frames if hero else sources).setdefault(name[:-4], []).append(path)
    clashes = [f"{stem}: " + ", ".join(paths) for stem, paths in {**sources, **frames}.items() if len(paths) > 1]
    clashes += [f"{stem}: {sources[stem][0]}, {frames[stem][0]}" for stem in frames if stem in sources]
    if clashes:
        fail("picture names must be unique across folders:\n  " + "\n  ".join(sorted(clashes)))
    return {s: p[0] for s, p in sources.items()}, {s: p[0] for s, p in frames.items()}


def build_atlas(frames, out, work, manifest):
    if not frames:
        return
    texture = os.path.join(out, ATLAS_NAME + ".png")
    listing = os.path.join(out, ATLAS_NAME + ".plist")
    manifest.add(texture)
    manifest.add(listing)
    rendered = {stem: os.path.join(work, "hero", stem + ".png") for stem in frames}
    stale = [stem for stem in frames if is_stale(rendered[stem], inputs_of(frames[stem]))]
    run_parallel([lambda s=stem: render(frames[s], rendered[s]) for stem in stale])
    frame_dir = os.path.join(work, "hero")
    for name in os.listdir(frame_dir):
        if name[:-4] not in frames:
            os.remove(os.path.join(frame_dir, name))
    if not stale and not is_stale(texture, list(rendered.values()) + [atlas.__file__]) and os.path.exists(listing):
        return
    images = {stem + ".png": pnglib.decode(path) for stem, path in rendered.items()}
    sheet, rects = atlas.pack(images)
    write_if_changed(texture, pnglib.encode(sheet))
    write_if_changed(listing, atlas.frame_list(rects, ATLAS_NAME + ".png", (sheet.width, sheet.height)))
    print(f"packed {len(images)} hero frames into {sheet.width}x{sheet.height}")


def read_jpeg_list(path):
    """Stems of the pictures written as JPEG."""
    with open(path, encoding="utf-8") as f:
        names = [line.split("#")[0].strip() for line in f]
    wrong = [name for name in names if name and not name.endswith(".jpg")]
    if wrong:
        fail(f"{path}: only .jpg names belong here, not {', '.join(wrong)}")
    return {name[:-4] for name in names if name}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--svg", required=True, help="folder of hand-written SVGs")
    parser.add_argument("--generators", nargs="*", default=[], help="generator scripts")
    parser.add_argument("--jpeg", required=True, help="list of pictures written as JPEG")
    parser.add_argument("--work", required=True, help="folder for intermediate files")
    parser.add_argument("--out", required=True, help="the Resources folder")
    args = parser.parse_args()

    for tool, package in (("rsvg-convert", "librsvg2-bin"), ("cjpeg", "libjpeg-turbo-progs")):
        if not shutil.which(tool):
            fail(f"{tool} not found (Debian package {package})")
    os.makedirs(args.out, exist_ok=True)
    manifest = Manifest(os.path.join(args.work, "pictures.manifest"))
    generated = run_generators(args.generators, args.work)
    sources, frames = collect(args.svg, generated)
    jpeg = read_jpeg_list(args.jpeg)

    jobs = []
    for stem, svg in sorted(sources.items()):
        if stem in jpeg:
            output = os.path.join(args.out, stem + ".jpg")
            job = lambda s=svg, o=output: render_jpeg(s, o, args.work)
        else:
            output = os.path.join(args.out, stem + ".png")
            job = lambda s=svg, o=output: render(s, o)
        manifest.add(output)
        if is_stale(output, inputs_of(svg)):
            jobs.append(job)
    run_parallel(jobs)
    build_atlas(frames, args.out, args.work, manifest)
    manifest.finish()
    print(f"pictures: {len(jobs)} rendered, {len(sources) - len(jobs)} up to date")


if __name__ == "__main__":
    main()
