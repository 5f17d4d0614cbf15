#!/usr/bin/env python3
"""Writes the cars' map pictures (flat SVGs) under content/art/groups/ and their manifest entries:
car_0 .. car_8 by carID, seen from the side and facing right, standing on their wheels (pivot at
the bottom), about as long as a cell is wide.

Same palette, outline and manifest writer as tools/make_world_art.py. Run from anywhere after
changing a drawing (the output is the same on every run):
    python3 tools/make_car_art.py
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_world_art as w  # noqa: E402

from make_world_art import INK, METAL_LIGHT, el, fmt, outlined, pts  # noqa: E402

W, H = 96.0, 56.0
GROUND = H - 2


def wheel(x, r):
    return [el("circle", "#2A2A2A", cx=fmt(x), cy=fmt(GROUND - r), r=fmt(r))]


def hub(x, r):
    return f'<circle cx="{fmt(x)}" cy="{fmt(GROUND - r)}" r="{fmt(r * 0.45)}" fill="{METAL_LIGHT}"/>'


def car(body, cabin, windows, color, wheels, r=7.0, extra=(), details=""):
    """body and cabin: outlines from the rear (left) to the front (right); windows: polygons."""
    shapes = [el("polygon", color, points=pts(body)), el("polygon", color, points=pts(cabin))]
    shapes += [s for x in wheels for s in wheel(x, r)]
    shapes += list(extra)
    glass = "".join(f'<polygon points="{pts(p)}" fill="#BFE4F4" stroke="{INK}" stroke-width="1.2"/>' for p in windows)
    lamps = f'<rect x="{fmt(body[2][0] - 4)}" y="{fmt(body[2][1] + 2)}" width="3" height="3" fill="#F8E08A"/>'
    return outlined(shapes, 3.0) + glass + "".join(hub(x, r) for x in wheels) + lamps + details


MODELS = [
    # 0 sedan
    car([(6, 46), (6, 34), (88, 34), (90, 46)], [(24, 34), (32, 22), (62, 22), (72, 34)],
        [[(30, 33), (35, 25), (46, 25), (46, 33)], [(49, 33), (49, 25), (60, 25), (67, 33)]], "#C0392B", [22, 72]),
    # 1 minibus
    car([(4, 46), (4, 16), (84, 16), (92, 30), (92, 46)], [(4, 16), (4, 15), (84, 15), (84, 16)],
        [[(10, 30), (10, 20), (28, 20), (28, 30)], [(32, 30), (32, 20), (50, 20), (50, 30)],
         [(54, 30), (54, 20), (72, 20), (72, 30)], [(76, 30), (76, 20), (83, 20), (89, 30)]], "#E8E0C8", [20, 76]),
    # 2 estate car
    car([(6, 46), (6, 32), (88, 34), (90, 46)], [(10, 32), (16, 20), (60, 20), (72, 34)],
        [[(16, 31), (20, 23), (36, 23), (36, 31)], [(40, 31), (40, 23), (58, 23), (66, 31)]], "#3E7A9A", [22, 72]),
    # 3 sports car
    car([(4, 46), (6, 36), (86, 38), (92, 46)], [(28, 36), (40, 26), (60, 26), (74, 38)],
        [[(36, 35), (42, 29), (58, 29), (66, 36)]], "#E8B020", [22, 74], 6.5),
    # 4 four-by-four
    car([(4, 46), (4, 28), (90, 28), (92, 46)], [(16, 28), (20, 14), (64, 14), (74, 28)],
        [[(22, 27), (24, 17), (42, 17), (42, 27)], [(46, 27), (46, 17), (62, 17), (68, 27)]], "#4E6A3A", [22, 74], 8.5),
    # 5 pickup
    car([(4, 46), (4, 30), (92, 30), (92, 46)], [(46, 30), (50, 16), (72, 16), (82, 30)],
        [[(52, 29), (54, 19), (70, 19), (76, 29)]], "#5A6AA0", [20, 76], 8.0,
        details=f'<path d="M6,30 L6,24 M44,30 L44,24 M6,24 L44,24" stroke="{INK}" stroke-width="2"/>'),
    # 6 armoured van
    car([(4, 46), (4, 18), (80, 18), (92, 30), (92, 46)], [(4, 18), (4, 17), (80, 17), (80, 18)],
        [[(80, 28), (80, 21), (88, 28)]], "#5E6A5A", [20, 74], 8.5,
        details="".join(f'<circle cx="{x}" cy="{y}" r="1.2" fill="{INK}"/>' for x in range(10, 76, 10) for y in (22, 40))),
    # 7 bus
    car([(2, 46), (2, 10), (88, 10), (94, 18), (94, 46)], [(2, 10), (2, 9), (88, 9), (88, 10)],
        [[(8 + 16 * k, 26), (8 + 16 * k, 14), (20 + 16 * k, 14), (20 + 16 * k, 26)] for k in range(5)]
        + [[(88, 26), (88, 14), (92, 20), (92, 26)]], "#E0A020", [18, 78], 7.5),
    # 8 armoured truck
    car([(2, 46), (2, 20), (64, 20), (64, 16), (84, 16), (94, 30), (94, 46)], [(2, 20), (2, 19), (64, 19), (64, 20)],
        [[(68, 28), (68, 20), (82, 20), (88, 28)]], "#4A4E56", [16, 40, 78], 8.5,
        details=f'<path d="M6,32 L60,32" stroke="#7A808A" stroke-width="3"/>'),
]


def main():
    for k, body in enumerate(MODELS):
        w.sprite(f"car_{k}", f"groups/car_{k}.svg", W, H, body, pivot=[0.5, 0.04])
    w.write_manifest()


if __name__ == "__main__":
    main()
