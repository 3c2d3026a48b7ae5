#!/usr/bin/env python3
"""Draws the installed app's icons for the web build: the charm's sparkle on the app's dark
background, full-bleed so a phone's mask (circle, squircle) can cut any shape from it.
Run from anywhere: python3 tools/make_web_icons.py
"""

import os

from make_pictures import hex_color, render, sd_circle, sd_polygon, solid, star, vertical_gradient, write_png

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "page", "icons")


def icon(size):
    c = size / 2
    # The sparkle stays inside the middle 80%, the part every mask keeps.
    big = star(c - size * 0.04, c + size * 0.03, size * 0.27, size * 0.075, 4)
    small = star(c + size * 0.18, c - size * 0.18, size * 0.10, size * 0.03, 4)
    gold = vertical_gradient(hex_color(0xFFE08A), hex_color(0xF5A623), size)
    layers = [
        (lambda x, y: -1.0, solid(hex_color(0x12151C))),
        (lambda x, y: sd_polygon(x, y, big), gold),
        (lambda x, y: sd_polygon(x, y, small), gold),
        (lambda x, y: sd_circle(x, y, c + size * 0.20, c + size * 0.18, size * 0.03), gold),
    ]
    write_png(os.path.join(OUT, "glint-%d.png" % size), size, size, render(size, layers))


def main():
    os.makedirs(OUT, exist_ok=True)
    for size in (192, 512):
        icon(size)


if __name__ == "__main__":
    main()
