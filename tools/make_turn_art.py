#!/usr/bin/env python3
"""Writes the turn's pictures (flat SVGs) under content/art/ and their manifest entries: the night
icon shown beside the next-turn button while it is night.

Same units, palette and style as tools/make_world_art.py, whose helpers it uses; interface
pictures on square 48-unit canvases. Run from anywhere after changing a drawing:
    python3 tools/make_turn_art.py
It rewrites the files it owns and the manifest entries it names; other manifest entries stay.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_world_art as w  # noqa: E402  (the shared palette, helpers and manifest writer)

from make_world_art import el, outlined, sprite  # noqa: E402

NIGHT_SKY, MOON, MOON_SHADE, STAR = "#27305C", "#F2E6B0", "#D8C78A", "#FFF6D0"


def night_icon():
    # A crescent moon and two stars on a round night sky.
    sky = el("circle", NIGHT_SKY, cx=24, cy=24, r=21)
    moon = el("path", MOON, d="M27 9 A15 15 0 1 0 39 31 A12 12 0 1 1 27 9 Z")
    shade = el("path", MOON_SHADE, d="M20 34 A11 11 0 0 0 33 35 A14 14 0 0 1 20 34 Z")
    star1 = el("path", STAR, d="M33 12 L34.5 15.5 L38 17 L34.5 18.5 L33 22 L31.5 18.5 L28 17 L31.5 15.5 Z")
    star2 = el("circle", STAR, cx=38, cy=26, r=1.8)
    sprite("nightIcon", "ui/nightIcon.svg", 48, 48, outlined([sky, moon, shade, star1, star2], width=3))


def main():
    night_icon()
    w.write_manifest()


if __name__ == "__main__":
    main()
