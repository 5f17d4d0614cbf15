#!/usr/bin/env python3
"""Writes the pictures of the scenes before play (flat SVGs) under content/art/front/ and their
manifest entries: the loading scene's circular logo and the two glows, the menu's background, its
button plaque and the four main-button icons, and the icons of the three options pages.

Same palette and manifest writer as tools/make_world_art.py. Interface pictures on square
48-unit canvases; the logo on 300 units; the background on a 16:9 canvas that the menu stretches
over the screen (its content keeps clear of the edges, so a 4:3 screen loses nothing).

Run from anywhere after changing a drawing (the output is the same on every run):
    python3 tools/make_front_art.py
"""
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_world_art as w  # noqa: E402

from make_world_art import INK, fmt, pts, sprite  # noqa: E402

FERN, FERN_LIGHT, FERN_DARK = "#5E9E3C", "#8CC45A", "#3C6E26"
STONE_RING, STONE_RING_LIGHT = "#8A7A64", "#B8A68A"
DUSK_TOP, DUSK_MID, DUSK_LOW = "#2A2440", "#7A4A4A", "#E09A5A"
HILL_FAR, HILL_NEAR = "#4A3A3A", "#2E2A22"
LAVA, LAVA_LIGHT = "#E0602A", "#F8B040"
GOLD, GOLD_DARK = "#F2C45A", "#B8862E"
PLAQUE, PLAQUE_DARK, PLAQUE_LIGHT = "#6E4A2A", "#4A3018", "#9C7044"
PARCH = "#F3E6D0"


def frond(cx, cy, length, angle, leaves=9, width=0.34, colour=FERN, vein=FERN_DARK):
    """A fern frond: a curved stem with leaflets growing shorter towards its tip."""
    out = []
    a = math.radians(angle)
    stem = []
    for i in range(leaves + 1):
        t = i / leaves
        bend = a + 0.5 * t * t
        stem.append((cx + math.cos(bend) * length * t, cy - math.sin(bend) * length * t))
    for i in range(1, leaves):
        t = i / leaves
        x, y = stem[i]
        bend = a + 0.5 * t * t
        size = length * width * (1 - t) + 4
        for side in (1, -1):
            la = bend + side * 1.05
            tip = (x + math.cos(la) * size, y - math.sin(la) * size)
            mid = (x + math.cos(la - side * 0.25) * size * 0.55, y - math.sin(la - side * 0.25) * size * 0.55)
            mid2 = (x + math.cos(la + side * 0.35) * size * 0.5, y - math.sin(la + side * 0.35) * size * 0.5)
            out.append(f'<polygon points="{pts([(x, y), mid, tip, mid2])}" fill="{colour}"/>')
    out.append(f'<polyline points="{pts(stem)}" fill="none" stroke="{vein}" stroke-width="{fmt(length / 60 + 1)}" '
               'stroke-linecap="round"/>')
    return "".join(out)


def logo():
    body = [
        '<defs><radialGradient id="face" cx="50%" cy="42%" r="60%">'
        '<stop offset="0" stop-color="#F6E3B8"/><stop offset="1" stop-color="#C89A5C"/></radialGradient></defs>',
        f'<circle cx="150" cy="150" r="146" fill="{STONE_RING}" stroke="{INK}" stroke-width="6"/>',
        f'<circle cx="150" cy="150" r="126" fill="url(#face)" stroke="{INK}" stroke-width="4"/>',
    ]
    # Notches around the ring, like marks cut in stone.
    for k in range(24):
        a = math.radians(k * 15)
        x0, y0 = 150 + math.cos(a) * 130, 150 + math.sin(a) * 130
        x1, y1 = 150 + math.cos(a) * 142, 150 + math.sin(a) * 142
        body.append(f'<line x1="{fmt(x0)}" y1="{fmt(y0)}" x2="{fmt(x1)}" y2="{fmt(y1)}" stroke="{STONE_RING_LIGHT}" '
                    'stroke-width="5" stroke-linecap="round"/>')
    # A volcano behind, a fern in front.
    body.append(f'<polygon points="{pts([(60, 200), (122, 104), (178, 104), (240, 200)])}" fill="{HILL_FAR}"/>')
    body.append(f'<polygon points="{pts([(126, 104), (150, 116), (174, 104)])}" fill="{LAVA}"/>')
    body.append(f'<path d="M138 96 Q150 70 144 48 M156 96 Q168 74 164 56" stroke="#8A8078" stroke-width="7" '
                'fill="none" stroke-linecap="round" opacity="0.8"/>')
    body.append(frond(150, 236, 150, 88, leaves=11, colour=FERN_DARK, vein=INK))
    body.append(frond(146, 236, 110, 128, leaves=9, colour=FERN))
    body.append(frond(154, 236, 110, 52, leaves=9, colour=FERN_LIGHT))
    body.append(f'<rect x="24" y="232" width="252" height="14" rx="7" fill="{PLAQUE_DARK}" opacity="0.6"/>')
    sprite("logoCircle", "front/logoCircle.svg", 300, 300, "\n".join(body))


def glow(name, rel, w_, h_, colour):
    body = (f'<defs><radialGradient id="g" cx="50%" cy="50%" r="50%">'
            f'<stop offset="0" stop-color="{colour}" stop-opacity="0.85"/>'
            f'<stop offset="0.6" stop-color="{colour}" stop-opacity="0.3"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>'
            f'<ellipse cx="{fmt(w_ / 2)}" cy="{fmt(h_ / 2)}" rx="{fmt(w_ / 2)}" ry="{fmt(h_ / 2)}" fill="url(#g)"/>')
    sprite(name, rel, w_, h_, body)


def background():
    W, H = 1600, 900
    body = [
        '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        f'<stop offset="0" stop-color="{DUSK_TOP}"/><stop offset="0.55" stop-color="{DUSK_MID}"/>'
        f'<stop offset="1" stop-color="{DUSK_LOW}"/></linearGradient>'
        '<radialGradient id="sun" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#FFE2A0"/>'
        '<stop offset="1" stop-color="#FFE2A0" stop-opacity="0"/></radialGradient></defs>',
        f'<rect width="{W}" height="{H}" fill="url(#sky)"/>',
        '<circle cx="1180" cy="560" r="260" fill="url(#sun)"/>',
        '<circle cx="1180" cy="560" r="70" fill="#FFD27A"/>',
    ]
    # The far range with a smoking volcano.
    body.append(f'<polygon points="{pts([(0, 640), (180, 520), (330, 600), (520, 470), (700, 600), (860, 540), (1000, 610), (1240, 500), (1420, 580), (1600, 520), (1600, 900), (0, 900)])}" fill="{HILL_FAR}"/>')
    body.append(f'<polygon points="{pts([(360, 640), (560, 330), (640, 330), (860, 640)])}" fill="#3A2E30"/>')
    body.append(f'<polygon points="{pts([(568, 334), (600, 360), (632, 334)])}" fill="{LAVA}"/>')
    body.append(f'<path d="M590 380 Q572 420 556 470 M612 382 Q628 430 618 480" stroke="{LAVA_LIGHT}" stroke-width="8" fill="none" opacity="0.8"/>')
    # The smoke drifts away to the left, clear of the title above the middle.
    for k, (x, y, r) in enumerate([(580, 300, 30), (530, 262, 38), (460, 236, 46), (380, 222, 54)]):
        body.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#6A5A5A" opacity="{fmt(0.5 - k * 0.1)}"/>')
    # A long-necked giant far away.
    body.append(f'<path d="M1010 612 Q1020 560 1060 560 Q1100 556 1112 590 L1118 612 Z" fill="{HILL_NEAR}"/>')
    body.append(f'<path d="M1060 566 Q1040 500 1060 440 Q1066 426 1080 430" stroke="{HILL_NEAR}" stroke-width="14" fill="none" stroke-linecap="round"/>')
    body.append(f'<path d="M1104 590 Q1150 600 1180 620" stroke="{HILL_NEAR}" stroke-width="10" fill="none" stroke-linecap="round"/>')
    # The near ground and the ferns at both sides.
    body.append(f'<path d="M0 720 Q400 650 800 700 T1600 690 L1600 900 L0 900 Z" fill="{HILL_NEAR}"/>')
    for x, length, angle, c in [(60, 300, 70, FERN_DARK), (120, 260, 95, FERN), (20, 220, 40, FERN_LIGHT),
                                (1540, 300, 110, FERN_DARK), (1480, 250, 85, FERN), (1580, 220, 140, FERN_LIGHT)]:
        body.append(frond(x, 900, length, angle, leaves=12, colour=c, vein=INK))
    body.append(f'<rect width="{W}" height="{H}" fill="#000000" opacity="0.18"/>')
    sprite("menuBackground", "front/menuBackground.svg", W, H, "\n".join(body))


def plaque():
    body = (f'<rect x="3" y="3" width="314" height="58" rx="12" fill="{PLAQUE}" stroke="{INK}" stroke-width="4"/>'
            f'<rect x="10" y="9" width="300" height="10" rx="5" fill="{PLAQUE_LIGHT}" opacity="0.45"/>'
            f'<path d="M40 44 Q120 38 200 46 T300 42" stroke="{PLAQUE_DARK}" stroke-width="3" fill="none"/>')
    sprite("menuButton", "front/menuButton.svg", 320, 64, body)


def icon(name, shapes):
    sprite(name, f"front/{name}.svg", 48, 48, shapes)


def icons():
    # New game: a flame on its logs.
    icon("menuIcon_0",
         f'<path d="M10 40 L38 32 M10 32 L38 40" stroke="{PLAQUE_DARK}" stroke-width="6" stroke-linecap="round"/>'
         f'<path d="M24 6 Q36 20 32 30 Q30 36 24 36 Q17 36 16 29 Q15 22 21 16 Q21 24 25 24 Q28 16 24 6 Z" fill="{LAVA}" stroke="{INK}" stroke-width="2"/>'
         f'<path d="M24 20 Q29 27 27 31 Q24 34 21 31 Q20 27 24 20 Z" fill="{LAVA_LIGHT}"/>')
    # Load: a rolled hide with marks.
    icon("menuIcon_1",
         f'<rect x="8" y="10" width="32" height="28" rx="3" fill="{PARCH}" stroke="{INK}" stroke-width="2.5"/>'
         f'<circle cx="8" cy="24" r="5" fill="{PLAQUE_LIGHT}" stroke="{INK}" stroke-width="2"/>'
         f'<circle cx="40" cy="24" r="5" fill="{PLAQUE_LIGHT}" stroke="{INK}" stroke-width="2"/>'
         f'<path d="M16 18 H32 M16 24 H30 M16 30 H26" stroke="{PLAQUE}" stroke-width="2.5" stroke-linecap="round"/>')
    # Options: a stone wheel.
    teeth = "".join(
        f'<rect x="21" y="2" width="6" height="10" rx="2" fill="{STONE_RING}" stroke="{INK}" stroke-width="1.5" '
        f'transform="rotate({k * 45} 24 24)"/>' for k in range(8))
    icon("menuIcon_2", teeth + f'<circle cx="24" cy="24" r="13" fill="{STONE_RING}" stroke="{INK}" stroke-width="2.5"/>'
         f'<circle cx="24" cy="24" r="5" fill="{PLAQUE_DARK}"/>')
    # Exit: the cave's mouth.
    icon("menuIcon_3",
         f'<path d="M4 44 Q6 10 24 6 Q42 10 44 44 Z" fill="{STONE_RING}" stroke="{INK}" stroke-width="2.5"/>'
         f'<path d="M14 44 Q16 22 24 20 Q32 22 34 44 Z" fill="{INK}"/>')
    # The options pages: general (a hand-axe), video (an eye), audio (a drum).
    icon("optionsIcon_0",
         f'<path d="M24 4 Q38 18 34 34 Q30 44 24 44 Q18 44 14 34 Q10 18 24 4 Z" fill="#9CA0A6" stroke="{INK}" stroke-width="2.5"/>'
         f'<path d="M24 12 L20 30 M24 12 L29 28" stroke="#63676D" stroke-width="2"/>')
    icon("optionsIcon_1",
         f'<path d="M4 24 Q24 4 44 24 Q24 44 4 24 Z" fill="{PARCH}" stroke="{INK}" stroke-width="2.5"/>'
         f'<circle cx="24" cy="24" r="8" fill="{FERN}" stroke="{INK}" stroke-width="2"/><circle cx="24" cy="24" r="3" fill="{INK}"/>')
    icon("optionsIcon_2",
         f'<ellipse cx="24" cy="14" rx="16" ry="6" fill="{PARCH}" stroke="{INK}" stroke-width="2.5"/>'
         f'<path d="M8 14 V34 Q24 44 40 34 V14" fill="{PLAQUE}" stroke="{INK}" stroke-width="2.5"/>'
         f'<path d="M10 18 L20 36 M38 18 L28 36" stroke="{PLAQUE_LIGHT}" stroke-width="2"/>')


def main():
    logo()
    glow("logoGlow", "front/logoGlow.svg", 380, 380, GOLD)
    glow("titleGlow", "front/titleGlow.svg", 640, 140, "#F0A040")
    background()
    plaque()
    icons()
    w.write_manifest()


if __name__ == "__main__":
    main()
