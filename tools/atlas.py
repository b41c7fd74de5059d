"""Packs sprite frames into one texture and writes the frame list the engine's frame cache reads."""

import plistlib

import pnglib


def _power_of_two(n):
    size = 1
    while size < n:
        size *= 2
    return size


def pack(frames, padding=2):
    """frames: name -> pnglib.Image. Returns (sheet, name -> (x, y, w, h)).

    Shelf packing, tallest first; every frame keeps `padding` clear pixels on each side so linear
    filtering never pulls in a neighbour. The sheet is a power of two each way.
    """
    if not frames:
        raise ValueError("no frames to pack")
    order = sorted(frames, key=lambda n: (-frames[n].height, n))
    area = sum((f.width + padding) * (f.height + padding) for f in frames.values())
    widest = max(f.width for f in frames.values()) + 2 * padding
    width = _power_of_two(max(widest, int(area ** 0.5)))
    rects = {}
    x = y = padding
    shelf = 0
    for name in order:
        frame = frames[name]
        if x + frame.width + padding > width:
            x = padding
            y += shelf + padding
            shelf = 0
        rects[name] = (x, y, frame.width, frame.height)
        x += frame.width + padding
        shelf = max(shelf, frame.height)
    height = _power_of_two(y + shelf + padding)
    sheet = pnglib.Image(width, height)
    for name, (fx, fy, _, _) in rects.items():
        sheet.blit(frames[name], fx, fy)
    return sheet, rects


def frame_list(rects, texture_name, sheet_size):
    """The property list text: untrimmed, unrotated frames."""
    frames = {}
    for name, (x, y, w, h) in sorted(rects.items()):
        frames[name] = {
            "frame": f"{{{{{x},{y}}},{{{w},{h}}}}}",
            "offset": "{0,0}",
            "rotated": False,
            "sourceColorRect": f"{{{{0,0}},{{{w},{h}}}}}",
            "sourceSize": f"{{{w},{h}}}",
        }
    metadata = {
        "format": 2,
        "textureFileName": texture_name,
        "size": f"{{{sheet_size[0]},{sheet_size[1]}}}",
    }
    return plistlib.dumps({"frames": frames, "metadata": metadata}, sort_keys=True)
