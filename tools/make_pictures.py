#!/usr/bin/env python3
"""Draws the app's pictures: the nine game emblems, the charm, the two layout-switch icons and
the launcher icon.

Every shape is a signed distance field, so edges come out antialiased at any size. The files
are written at twice their size on the canvas ("NAME@2x.png") to stay sharp on dense screens.
Run from anywhere: python3 tools/make_pictures.py
"""

import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "pictures")
PACKAGING = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging")


def write_png(path, width, height, pixels):
    """pixels: list of rows, each a list of (r, g, b, a) floats 0..1."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw.extend(int(round(max(0.0, min(1.0, c)) * 255)) for c in (r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        out.write(chunk(b"IEND", b""))


def hex_color(value, alpha=1.0):
    return ((value >> 16 & 255) / 255.0, (value >> 8 & 255) / 255.0, (value & 255) / 255.0, alpha)


# Distance functions: negative inside, in pixels.
def sd_circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def sd_round_box(x, y, cx, cy, hw, hh, radius):
    qx = abs(x - cx) - hw + radius
    qy = abs(y - cy) - hh + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def sd_polygon(x, y, points):
    d = (x - points[0][0]) ** 2 + (y - points[0][1]) ** 2
    sign = 1.0
    count = len(points)
    j = count - 1
    for i in range(count):
        ex, ey = points[j][0] - points[i][0], points[j][1] - points[i][1]
        wx, wy = x - points[i][0], y - points[i][1]
        t = max(0.0, min(1.0, (wx * ex + wy * ey) / (ex * ex + ey * ey)))
        bx, by = wx - ex * t, wy - ey * t
        d = min(d, bx * bx + by * by)
        c1 = y >= points[i][1]
        c2 = y < points[j][1]
        c3 = ex * wy > ey * wx
        if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
            sign = -sign
        j = i
    return sign * math.sqrt(d)


def regular_polygon(cx, cy, r, sides, rotation=-math.pi / 2):
    return [(cx + r * math.cos(rotation + 2 * math.pi * k / sides),
             cy + r * math.sin(rotation + 2 * math.pi * k / sides)) for k in range(sides)]


def star(cx, cy, outer, inner, tips, rotation=-math.pi / 2):
    points = []
    for k in range(tips * 2):
        r = outer if k % 2 == 0 else inner
        angle = rotation + math.pi * k / tips
        points.append((cx + r * math.cos(angle), cy + r * math.sin(angle)))
    return points


def coverage(d):
    return max(0.0, min(1.0, 0.5 - d))


def over(dst, src, alpha):
    """Source colour (r, g, b, a) with extra coverage alpha over the destination."""
    a = src[3] * alpha
    out_a = a + dst[3] * (1 - a)
    if out_a <= 0:
        return (0.0, 0.0, 0.0, 0.0)
    return tuple((src[i] * a + dst[i] * dst[3] * (1 - a)) / out_a for i in range(3)) + (out_a,)


def render(size, layers):
    """layers: list of (distance function of x, y, colour function of x, y)."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x, y = px + 0.5, py + 0.5
            pixel = (0.0, 0.0, 0.0, 0.0)
            for distance, color in layers:
                cover = coverage(distance(x, y))
                if cover > 0:
                    pixel = over(pixel, color(x, y), cover)
            row.append(pixel)
        rows.append(row)
    return rows


def vertical_gradient(top, bottom, size):
    def color(x, y):
        t = y / size
        return tuple(top[i] + (bottom[i] - top[i]) * t for i in range(4))
    return color


def solid(value):
    return lambda x, y: value


# Each game: a tile colour pair and a glyph.
GAMES = [
    (0xE0524A, 0xA8302B, "circle"),
    (0xF29A38, 0xC2641A, "triangle"),
    (0x3FB27F, 0x24815A, "diamond"),
    (0x4A8FE0, 0x2B5FB0, "hexagon"),
    (0x8A63D8, 0x5B3DA8, "ring"),
    (0x2FB5C2, 0x1B8090, "star"),
    (0xE05A9C, 0xAE3470, "crescent"),
    (0xD9A934, 0xA67A17, "square"),
    (0x6C7A8F, 0x46526A, "plus"),
]


def glyph(kind, s):
    c = s / 2
    r = s * 0.24
    if kind == "circle":
        return lambda x, y: sd_circle(x, y, c, c, r)
    if kind == "triangle":
        pts = regular_polygon(c, c + r * 0.18, r * 1.25, 3)
        return lambda x, y: sd_polygon(x, y, pts)
    if kind == "diamond":
        pts = regular_polygon(c, c, r * 1.2, 4)
        return lambda x, y: sd_polygon(x, y, pts)
    if kind == "hexagon":
        pts = regular_polygon(c, c, r * 1.1, 6)
        return lambda x, y: sd_polygon(x, y, pts)
    if kind == "ring":
        return lambda x, y: abs(sd_circle(x, y, c, c, r * 0.95)) - r * 0.28
    if kind == "star":
        pts = star(c, c + r * 0.08, r * 1.25, r * 0.55, 5)
        return lambda x, y: sd_polygon(x, y, pts)
    if kind == "crescent":
        return lambda x, y: max(sd_circle(x, y, c, c, r * 1.1),
                                -sd_circle(x, y, c + r * 0.55, c - r * 0.35, r * 0.9))
    if kind == "square":
        return lambda x, y: sd_round_box(x, y, c, c, r * 0.9, r * 0.9, r * 0.25)
    if kind == "plus":
        arm = r * 0.34
        return lambda x, y: min(sd_round_box(x, y, c, c, r * 1.05, arm, arm * 0.5),
                                sd_round_box(x, y, c, c, arm, r * 1.05, arm * 0.5))
    raise ValueError(kind)


def game_picture(index, top, bottom, kind, size=192):
    c = size / 2
    tile = lambda x, y: sd_round_box(x, y, c, c, c - 4, c - 4, size * 0.22)
    shine = lambda x, y: max(tile(x, y), y - size * 0.45)
    shape = glyph(kind, size)
    shadow = lambda x, y: shape(x, y - size * 0.025) - 1.5
    layers = [
        (tile, vertical_gradient(hex_color(top), hex_color(bottom), size)),
        (shine, solid((1.0, 1.0, 1.0, 0.08))),
        (shadow, solid((0.0, 0.0, 0.0, 0.22))),
        (shape, solid((1.0, 1.0, 1.0, 0.96))),
    ]
    write_png(os.path.join(OUT, "game%d@2x.png" % index), size, size, render(size, layers))


def charm_picture(size=352):
    c = size / 2
    big = star(c - size * 0.06, c + size * 0.04, size * 0.40, size * 0.11, 4)
    small = star(c + size * 0.27, c - size * 0.26, size * 0.15, size * 0.045, 4)
    dot = lambda x, y: sd_circle(x, y, c + size * 0.30, c + size * 0.26, size * 0.045)
    gold = vertical_gradient(hex_color(0xFFE08A), hex_color(0xF5A623), size)
    layers = [
        (lambda x, y: sd_polygon(x, y, big), gold),
        (lambda x, y: sd_polygon(x, y, small), gold),
        (dot, gold),
    ]
    write_png(os.path.join(OUT, "charm@2x.png"), size, size, render(size, layers))


def app_icon(size=256):
    """The launcher icon: the charm's sparkles on a tile of the app's background colour."""
    c = size / 2
    tile = lambda x, y: sd_round_box(x, y, c, c, c - 8, c - 8, size * 0.2)
    big = star(c - size * 0.05, c + size * 0.04, size * 0.32, size * 0.09, 4)
    small = star(c + size * 0.22, c - size * 0.21, size * 0.12, size * 0.036, 4)
    gold = vertical_gradient(hex_color(0xFFE08A), hex_color(0xF5A623), size)
    layers = [
        (tile, vertical_gradient(hex_color(0x232A36), hex_color(0x12151C), size)),
        (lambda x, y: sd_polygon(x, y, big), gold),
        (lambda x, y: sd_polygon(x, y, small), gold),
    ]
    write_png(os.path.join(PACKAGING, "app", "glint.png"), size, size, render(size, layers))


def view_picture(name, boxes, size=128):
    """boxes: (left, top, right, bottom) as fractions of the icon."""
    ink = solid(hex_color(0xE8ECF2))
    layers = []
    for left, top, right, bottom in boxes:
        cx, cy = (left + right) / 2 * size, (top + bottom) / 2 * size
        hw, hh = (right - left) / 2 * size, (bottom - top) / 2 * size
        layers.append((lambda x, y, cx=cx, cy=cy, hw=hw, hh=hh:
                       sd_round_box(x, y, cx, cy, hw, hh, size * 0.06), ink))
    write_png(os.path.join(OUT, name + "@2x.png"), size, size, render(size, layers))


def main():
    os.makedirs(OUT, exist_ok=True)
    for index, (top, bottom, kind) in enumerate(GAMES):
        game_picture(index, top, bottom, kind)
    charm_picture()
    app_icon()
    # The first layout: the counter across the width, the buttons in a row under it.
    view_picture("view1", [(0.12, 0.14, 0.88, 0.52), (0.12, 0.62, 0.38, 0.86),
                           (0.46, 0.62, 0.88, 0.86)])
    # The second layout: the counter in a card, the buttons in a column beside it.
    view_picture("view2", [(0.12, 0.14, 0.52, 0.86), (0.60, 0.14, 0.88, 0.54),
                           (0.60, 0.62, 0.88, 0.86)])


if __name__ == "__main__":
    main()
