"""Width and height of the PNG and JPEG files in build/Resources, read from their headers."""

import struct

import pnglib


class ImageSizeError(Exception):
    pass


def jpeg_size(path):
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(b"\xff\xd8"):
        raise ImageSizeError(f"{path}: not a JPEG file")
    pos = 2
    while pos + 4 <= len(data):
        if data[pos] != 0xFF:
            raise ImageSizeError(f"{path}: damaged JPEG")
        marker = data[pos + 1]
        length = struct.unpack(">H", data[pos + 2:pos + 4])[0]
        # Start-of-frame markers (not DHT C4, JPG C8 or DAC CC) carry the size.
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            height, width = struct.unpack(">HH", data[pos + 5:pos + 9])
            return width, height
        pos += 2 + length
    raise ImageSizeError(f"{path}: JPEG without a frame header")


def picture_size(path):
    if path.lower().endswith(".jpg"):
        return jpeg_size(path)
    try:
        return pnglib.read_size(path)
    except pnglib.PngError as e:
        raise ImageSizeError(str(e))
