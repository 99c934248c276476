#!/usr/bin/env python3
"""Writes clip.flv: one second of a 64 x 48 picture at 10 frames a second,
in the FLV container with the lossless screen-video codec, each frame a
different colour. Made here so the tests own their media."""
import struct
import zlib

WIDTH, HEIGHT, FPS, FRAMES = 64, 48, 10, 10


def amf_string(text):
    data = text.encode()
    return struct.pack(">H", len(data)) + data


def metadata():
    fields = {"duration": FRAMES / FPS, "width": WIDTH, "height": HEIGHT, "framerate": FPS, "videocodecid": 3}
    body = b"\x02" + amf_string("onMetaData") + b"\x08" + struct.pack(">I", len(fields))
    for key, value in fields.items():
        body += amf_string(key) + b"\x00" + struct.pack(">d", value)
    return body + b"\x00\x00\x09"


def frame(index):
    # One block the size of the picture, its rows from the bottom up, BGR.
    blue, green, red = index * 25, 255 - index * 25, 128
    pixels = bytes([blue, green, red]) * (WIDTH * HEIGHT)
    block = zlib.compress(pixels)
    header = struct.pack(">HH", ((WIDTH // 16 - 1) << 12) | WIDTH, ((HEIGHT // 16 - 1) << 12) | HEIGHT)
    return b"\x13" + header + struct.pack(">H", len(block)) + block


def tag(kind, timestamp, data):
    head = bytes([kind]) + struct.pack(">I", len(data))[1:] + struct.pack(">I", timestamp)[1:] + \
        bytes([timestamp >> 24 & 0xFF]) + b"\x00\x00\x00"
    return head + data + struct.pack(">I", 11 + len(data))


out = b"FLV\x01\x01\x00\x00\x00\x09" + struct.pack(">I", 0)
out += tag(18, 0, metadata())
for i in range(FRAMES):
    out += tag(9, i * 1000 // FPS, frame(i))
with open("clip.flv", "wb") as f:
    f.write(out)
