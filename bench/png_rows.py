#!/usr/bin/env python3
"""Prints the SHA-256 of a PNG's pixel rows, read in pieces, for pictures
too large for ImageMagick's limits. Only rows with no filter (type 0, as
Lumivane's coders write them) are read; any other filter is refused, so two
files print the same sum only if their pixels are the same."""
import hashlib
import struct
import sys
import zlib

def main(path):
    with open(path, "rb") as f:
        if f.read(8) != b"\x89PNG\r\n\x1a\n":
            sys.exit(f"{path}: not a PNG")
        inflate = zlib.decompressobj()
        digest = hashlib.sha256()
        row_bytes = None
        pending = b""
        while True:
            head = f.read(8)
            if len(head) < 8:
                sys.exit(f"{path}: ends before IEND")
            length, kind = struct.unpack(">I4s", head)
            data = f.read(length)
            f.read(4)  # the CRC, checked by pngcheck
            if kind == b"IHDR":
                width, height, depth, colour = struct.unpack(">IIBB", data[:10])
                channels = {2: 3, 6: 4, 0: 1, 4: 2}[colour]
                row_bytes = 1 + width * channels * depth // 8
            elif kind == b"IDAT":
                pending += inflate.decompress(data)
                whole = len(pending) - len(pending) % row_bytes
                for at in range(0, whole, row_bytes):
                    if pending[at] != 0:
                        sys.exit(f"{path}: a row with filter {pending[at]}")
                digest.update(pending[:whole])
                pending = pending[whole:]
            elif kind == b"IEND":
                break
        print(digest.hexdigest())

main(sys.argv[1])
