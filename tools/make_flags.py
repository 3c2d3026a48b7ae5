#!/usr/bin/env python3
"""Draws the options panel's language flags, one per shipped language table.

Shares the antialiased shape drawing of make_pictures.py. Each flag is written at twice its
size on the canvas ("flag_LANGUAGE@2x.png", 96x64 on the canvas).
Run from anywhere: python3 tools/make_flags.py
"""

import math
import os

from make_pictures import OUT, hex_color, render, sd_circle, sd_round_box, write_png

WIDTH = 192
HEIGHT = 128
RADIUS = 14


def flag_shape(x, y):
    return sd_round_box(x, y, WIDTH / 2, HEIGHT / 2, WIDTH / 2 - 1, HEIGHT / 2 - 1, RADIUS)


def clipped(distance):
    """A shape cut to the flag's rounded outline."""
    return lambda x, y: max(flag_shape(x, y), distance(x, y))


def band(axis, start, end):
    """A stripe between two fractions of the width ("x") or the height ("y")."""
    if axis == "x":
        a, b = start * WIDTH, end * WIDTH
        return lambda x, y: max(a - x, x - b)
    a, b = start * HEIGHT, end * HEIGHT
    return lambda x, y: max(a - y, y - b)


def stripes(axis, colors, shares=None):
    shares = shares or [1] * len(colors)
    total = float(sum(shares))
    layers, start = [], 0.0
    for color, share in zip(colors, shares):
        end = start + share / total
        layers.append((clipped(band(axis, start, end)), lambda x, y, c=hex_color(color): c))
        start = end
    return layers


def diagonal(half_width, rising):
    """A band along one of the flag's diagonals."""
    length = math.hypot(WIDTH, HEIGHT)
    nx, ny = HEIGHT / length, (WIDTH if rising else -WIDTH) / length
    return lambda x, y: abs((x - WIDTH / 2) * nx + (y - HEIGHT / 2) * ny) - half_width


def cross(half_width):
    return lambda x, y: min(abs(x - WIDTH / 2), abs(y - HEIGHT / 2)) - half_width


def english():
    blue, white, red = hex_color(0x012169), hex_color(0xFFFFFF), hex_color(0xC8102E)
    return [
        (flag_shape, lambda x, y: blue),
        (clipped(lambda x, y: min(diagonal(13, True)(x, y), diagonal(13, False)(x, y))),
         lambda x, y: white),
        (clipped(lambda x, y: min(diagonal(4.5, True)(x, y), diagonal(4.5, False)(x, y))),
         lambda x, y: red),
        (clipped(cross(21)), lambda x, y: white),
        (clipped(cross(12.5)), lambda x, y: red),
    ]


def portuguese():
    layers = stripes("x", [0x046A38, 0xDA291C], [2, 3])
    cx, cy = WIDTH * 0.4, HEIGHT / 2
    layers.append((lambda x, y: abs(sd_circle(x, y, cx, cy, 24)) - 3.5, lambda x, y: hex_color(0xFFE900)))
    layers.append((lambda x, y: sd_round_box(x, y, cx, cy + 2, 13, 15, 6), lambda x, y: hex_color(0xFFFFFF)))
    layers.append((lambda x, y: sd_round_box(x, y, cx, cy + 2, 9, 11, 4), lambda x, y: hex_color(0xDA291C)))
    return layers


FLAGS = {
    "English": english,
    "French": lambda: stripes("x", [0x0055A4, 0xFFFFFF, 0xEF4135]),
    "German": lambda: stripes("y", [0x000000, 0xDD0000, 0xFFCE00]),
    "Italian": lambda: stripes("x", [0x009246, 0xFFFFFF, 0xCE2B37]),
    "Portuguese": portuguese,
    "Spanish": lambda: stripes("y", [0xAA151B, 0xF1BF00, 0xAA151B], [1, 2, 1]),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    # The square renderer of make_pictures draws the flag in the middle rows of a square.
    top = (WIDTH - HEIGHT) // 2
    for language, layers in FLAGS.items():
        shifted = [(lambda x, y, d=d: d(x, y - top), lambda x, y, c=c: c(x, y - top))
                   for d, c in layers()]
        rows = render(WIDTH, shifted)[top:top + HEIGHT]
        write_png(os.path.join(OUT, "flag_%s@2x.png" % language), WIDTH, HEIGHT, rows)


if __name__ == "__main__":
    main()
