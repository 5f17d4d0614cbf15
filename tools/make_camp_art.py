#!/usr/bin/env python3
"""Writes the camp's pictures (flat SVGs) under content/art/ and their manifest entries: every
building on the map in each of its states, the fireplace, the construction marker, the small kind
icons, and the interface pictures of the camp's panels (building tiles, technologies, the top
bar's pictograms, the research button and the done and lock marks).

Same units, palette and style as tools/make_world_art.py, whose helpers it uses: map pictures in
map units (a cell is 100 x 115.47, the cave 100 x 80), standing things with their pivot at the foot,
flat ones centred on the cell's canvas; interface pictures on square 48-unit canvases.

Run from anywhere after changing a drawing (the output is the same on every run):
    python3 tools/make_camp_art.py
It rewrites the files it owns and the manifest entries it names; other manifest entries stay.
"""
import math
import pathlib
import random
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_world_art as w  # noqa: E402  (the shared palette, helpers and manifest writer)

from make_world_art import (  # noqa: E402
    BARK, BARK_DARK, CELL_H, CELL_W, FLINT, INK, METAL, METAL_LIGHT, PARCH_DARK, RUST_LIGHT, STONE,
    STONE_DARK, STONE_LIGHT, WOOD, el, fitted, fmt, outlined, pts, sprite)

# --- The camp's own colours ------------------------------------------------------------------------
HIDE, HIDE_DARK, HIDE_LIGHT = "#C79A6A", "#A07448", "#E2C39A"
LOG, LOG_DARK = "#A8743F", "#6E4A26"
THATCH, THATCH_DARK, THATCH_LIGHT = "#D4AE5C", "#A8842E", "#E8CC84"
STAKE, STAKE_DARK, STAKE_TIP = "#B88A52", "#A0743E", "#EED9AE"
OCHRE = "#B8462E"
SOIL, SOIL_DARK, SOIL_LIGHT = "#8C6238", "#6A4526", "#A57A4A"
SHOOT, SHOOT_DARK = "#72BE48", "#4E8E32"
GRAIN, GRAIN_DARK = "#E8C050", "#B8902A"
RITUAL, RITUAL_LIGHT = "#8E5CC0", "#D8B8F4"
SUN, SUN_DARK = "#F4C430", "#C8881E"
FIRE, FIRE_LIGHT, FIRE_CORE = "#F0652A", "#F8B03A", "#FFF0A0"
GOOD = "#4E9A34"
LIGHT_INK = "#F3E6D0"


# --- Drawing helpers -------------------------------------------------------------------------------
def shadow(cx, cy, rx, ry, opacity=0.22):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="#000000" opacity="{opacity}"/>'


def bar(x0, y0, x1, y1, width, fill):
    """A pole or a plank from (x0, y0) to (x1, y1), an outlinable shape."""
    d = math.hypot(x1 - x0, y1 - y0) or 1.0
    nx, ny = -(y1 - y0) / d * width / 2, (x1 - x0) / d * width / 2
    return el("polygon", fill, points=pts([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)]))


def poly(fill, points):
    return el("polygon", fill, points=pts(points))


def line(points, color, width, opacity=None, cap="round"):
    """A detail stroke through the points (not outlined)."""
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    op = f' opacity="{opacity}"' if opacity is not None else ""
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{fmt(width)}" stroke-linecap="{cap}" '
            f'stroke-linejoin="round"{op}/>')


def gear_points(cx, cy, r, teeth, depth=0.22):
    """A cog's outline: `teeth` square-ish teeth round a wheel of radius r."""
    p = []
    for k in range(teeth * 4):
        a = 2 * math.pi * k / (teeth * 4)
        rr = r if (k // 2) % 2 == 0 else r * (1 - depth)
        p.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return p


def gear(cx, cy, r, teeth, fill=WOOD, hub=BARK):
    """A wooden gear: the cog outlined, its hub and spokes drawn on it."""
    shape = poly(fill, gear_points(cx, cy, r, teeth))
    spokes = "".join(line([(cx + math.cos(a) * r * 0.25, cy + math.sin(a) * r * 0.25),
                           (cx + math.cos(a) * r * 0.68, cy + math.sin(a) * r * 0.68)], hub, max(1.2, r * 0.16))
                     for a in (0.4, 0.4 + 2 * math.pi / 3, 0.4 + 4 * math.pi / 3))
    ring = (f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r * 0.7)}" fill="none" stroke="{hub}" stroke-width="{fmt(max(1, r * 0.1))}"/>'
            f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r * 0.22)}" fill="{hub}"/>')
    return shape, spokes + ring


def flame(cx, base, h, outline=1.6):
    """A flame of height h standing on (cx, base), in three tones."""
    s = h / 72.0
    f = lambda x, y: f"{fmt(cx + (x - 40) * s)},{fmt(base + (y - 76) * s)}"
    outer = (f'<path d="M{f(30, 76)} Q{f(6, 70)} {f(10, 46)} Q{f(14, 30)} {f(24, 18)} Q{f(26, 34)} {f(34, 36)} '
             f'Q{f(32, 18)} {f(42, 4)} Q{f(50, 26)} {f(56, 40)} Q{f(62, 32)} {f(60, 22)} Q{f(74, 40)} {f(70, 56)} '
             f'Q{f(66, 74)} {f(46, 76)} Z" fill="{FIRE}" stroke="{INK}" stroke-width="{fmt(outline)}" stroke-linejoin="round"/>')
    mid = (f'<path d="M{f(36, 74)} Q{f(22, 68)} {f(26, 54)} Q{f(30, 46)} {f(34, 40)} Q{f(38, 52)} {f(44, 50)} '
           f'Q{f(44, 40)} {f(50, 32)} Q{f(58, 48)} {f(56, 60)} Q{f(52, 72)} {f(44, 74)} Z" fill="{FIRE_LIGHT}"/>')
    core = (f'<path d="M{f(40, 72)} Q{f(34, 66)} {f(36, 60)} Q{f(40, 56)} {f(42, 52)} Q{f(46, 60)} {f(48, 62)} '
            f'Q{f(48, 70)} {f(44, 72)} Z" fill="{FIRE_CORE}"/>')
    return outer + mid + core


def log_wall(x0, y0, x1, y1, step, color=LOG, dark=LOG_DARK):
    """The lines between the logs of a wall and the round log ends at its corners (details)."""
    b = ""
    y = y0 + step
    while y < y1 - 0.5:
        b += line([(x0 + 1, y), (x1 - 1, y)], dark, 1.2)
        y += step
    k = 0
    y = y0 + step / 2
    while y < y1:
        for x in (x0, x1):
            b += (f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(step * 0.46)}" fill="{WOOD}" stroke="{dark}" stroke-width="1"/>'
                  f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(step * 0.16)}" fill="{dark}"/>') if k % 2 == 0 else ""
        k += 1
        y += step
    return b


def thatch_lines(ridge, left, right, n, color=THATCH_DARK):
    """Strokes of straw running from the ridge (a point, or a segment for a long roof) down to
    the eaves from `left` to `right`."""
    (r0x, r0y), (r1x, r1y) = (ridge, ridge) if not isinstance(ridge[0], tuple) else ridge
    b = ""
    for k in range(1, n):
        t = k / n
        bx = left[0] + (right[0] - left[0]) * t
        by = left[1] + (right[1] - left[1]) * t
        ax = r0x + (r1x - r0x) * t
        ay = r0y + (r1y - r0y) * t
        tx = ax + (bx - ax) * 0.12
        ty = ay + (by - ay) * 0.12
        b += line([(tx, ty), (bx, by - 1)], color, 1.1, 0.8)
    return b


def scallops(x0, x1, y, n, fill):
    """The ragged eave of a thatch roof: a row of round straw ends (an outlinable path)."""
    step = (x1 - x0) / n
    d = f"M{fmt(x0)},{fmt(y - 3)}"
    for k in range(n):
        a = x0 + k * step
        d += f" Q{fmt(a + step / 2)},{fmt(y + 4)} {fmt(a + step)},{fmt(y - 3)}"
    d += f" L{fmt(x1)},{fmt(y - 6)} L{fmt(x0)},{fmt(y - 6)} Z"
    return el("path", fill, d=d)


def foundation(x0, x1, y, r=3.2):
    """A row of stones along the foot of a wall."""
    b, x, k = "", x0, 0
    while x < x1:
        rr = r * (1.0 if k % 2 else 0.85)
        b += (f'<ellipse cx="{fmt(x + rr)}" cy="{fmt(y - rr * 0.5)}" rx="{fmt(rr * 1.2)}" ry="{fmt(rr * 0.8)}" '
              f'fill="{STONE_LIGHT if k % 3 == 0 else STONE}" stroke="{INK}" stroke-width="1"/>')
        x += rr * 2.2
        k += 1
    return b


def standing(name, w_, h_, ground, body):
    """A building that stands on the ground: its pivot is where it meets the ground."""
    sprite(name, f"world/{name}.svg", w_, h_, body, [0.5, round((h_ - ground) / h_, 4)])


MAP_ART = {}  # name -> (w, h, body, box): the building tiles draw the map pictures again


def building(name, w_, h_, ground, body, box=None):
    standing(name, w_, h_, ground, body)
    MAP_ART[name] = (w_, h_, body, box)


# --- Houses: the cave's successors ----------------------------------------------------------------
def hut():
    """Level 1: a cone of stitched hides over poles, its door flap folded back."""
    W, H, G = 84.0, 80.0, 72.0
    apex = (42, 18)
    poles = [bar(41, 22, 30, 2, 2.8, BARK), bar(43, 22, 55, 3, 2.8, BARK), bar(42, 22, 43, 0, 2.4, BARK_DARK)]
    cone = el("path", HIDE, d=f"M8,{G} Q42,{G + 6} 76,{G} L44,16 L40,16 Z")
    b = shadow(42, G + 1, 38, 5) + outlined(poles + [cone], 3)
    # patches of darker hide with their stitches
    b += (f'<path d="M14,{G - 6} L26,46 L36,50 L30,{G + 2} Q20,{G + 1} 14,{G - 6} Z" fill="{HIDE_DARK}"/>'
          f'<path d="M52,30 L60,52 L50,56 L46,36 Z" fill="{HIDE_LIGHT}"/>')
    b += line([(26, 46), (36, 50), (30, G + 2)], "#6E4A2A", 1, None, "butt").replace('stroke-width="1"', 'stroke-width="1" stroke-dasharray="2 2"')
    b += line([(52, 30), (60, 52), (50, 56)], "#8A6038", 1, None, "butt").replace('stroke-width="1"', 'stroke-width="1" stroke-dasharray="2 2"')
    # the seams from the smoke hole down
    for x in (22, 62):
        b += line([(apex[0] + (x - 42) * 0.08, 24), (x, G + 2)], "#8A6038", 1.1, 0.8)
    # a band of ochre zigzag round the cone
    zz = [(x, 50 if k % 2 == 0 else 45) for k, x in enumerate(range(20, 66, 4))]
    b += line(zz, OCHRE, 1.8)
    # the door: a dark opening, the flap laid back, a peg either side
    b += f'<path d="M33,{G + 2} L42,42 L51,{G + 2} Z" fill="#2E2116"/>'
    b += f'<path d="M42,42 L51,{G + 2} L60,{G} Q52,58 42,42 Z" fill="{HIDE_LIGHT}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'
    b += line([(6, G + 2), (10, G - 4)], BARK_DARK, 2.2) + line([(78, G + 2), (74, G - 4)], BARK_DARK, 2.2)
    building("house_1", W, H, G, b)


def timber_house():
    """Level 2: a house of laid logs under a thatch roof, a door and a shuttered window."""
    W, H, G = 100.0, 92.0, 84.0
    wall = el("rect", LOG, x="16", y="46", width="68", height=fmt(G - 46))
    roof = el("path", THATCH, d="M4,52 L50,12 L96,52 Z")
    eave = scallops(4, 96, 55, 10, THATCH)
    ridge = [bar(50, 14, 40, 2, 3, BARK), bar(50, 14, 60, 2, 3, BARK)]
    b = shadow(50, G + 1, 44, 5) + outlined(ridge + [wall, roof, eave], 3)
    b += log_wall(16, 56, 84, G, 6)
    b += thatch_lines((50, 12), (8, 50), (92, 50), 9)
    b += f'<path d="M20,50 L50,22 L56,27" fill="none" stroke="{THATCH_LIGHT}" stroke-width="2.4" stroke-linecap="round"/>'
    # the door with its posts and a hide curtain half open
    b += f'<rect x="41" y="60" width="18" height="{fmt(G - 60)}" fill="#2E2116" stroke="{INK}" stroke-width="1.4"/>'
    b += f'<path d="M41,60 L53,60 Q47,70 44,{G} L41,{G} Z" fill="{HIDE}" stroke="{INK}" stroke-width="1"/>'
    b += f'<rect x="38" y="57" width="24" height="4" fill="{BARK_DARK}" stroke="{INK}" stroke-width="1"/>'
    # a window with its shutter propped open
    b += f'<rect x="22" y="60" width="11" height="10" fill="#2E2116" stroke="{INK}" stroke-width="1.4"/>'
    b += f'<path d="M22,60 L33,60 L35,55 L24,55 Z" fill="{BARK}" stroke="{INK}" stroke-width="1"/>'
    b += f'<rect x="67" y="60" width="11" height="10" fill="#2E2116" stroke="{INK}" stroke-width="1.4"/>'
    b += foundation(14, 86, G + 1)
    building("house_2", W, H, G, b)


def great_house():
    """Level 3: a long timber hall with a porch, carved gable horns, painted walls and a stone
    footing: the richest home of the camp."""
    W, H, G = 126.0, 106.0, 98.0
    wall = el("rect", LOG, x="12", y="56", width="102", height=fmt(G - 56))
    roof = el("path", THATCH, d="M2,62 L28,22 L98,22 L124,62 Z")
    eave = scallops(2, 124, 65, 13, THATCH)
    porch_roof = el("path", THATCH_LIGHT, d="M40,70 L63,30 L86,70 Z")
    porch_eave = scallops(40, 86, 73, 5, THATCH_LIGHT)
    posts = [bar(46, 70, 46, G, 4, BARK), bar(80, 70, 80, G, 4, BARK)]
    horns = [bar(63, 32, 54, 18, 3, BARK), bar(63, 32, 72, 18, 3, BARK),
             bar(28, 24, 22, 14, 3, BARK), bar(98, 24, 104, 14, 3, BARK)]
    banner = [bar(110, 30, 110, 6, 2.2, BARK_DARK), poly(OCHRE, [(111, 6), (124, 10), (111, 15)])]
    b = shadow(63, G + 1, 58, 6) + outlined(horns + banner + [wall, roof, eave, porch_roof, porch_eave] + posts, 3)
    b += log_wall(12, 66, 114, G, 6.4)
    b += thatch_lines(((30, 22), (96, 22)), (6, 60), (120, 60), 16)
    b += thatch_lines((63, 30), (44, 68), (82, 68), 5)
    b += f'<path d="M10,60 L30,28 L50,28" fill="none" stroke="{THATCH_LIGHT}" stroke-width="2.6" stroke-linecap="round"/>'
    # a painted band along the walls
    for x0, x1 in ((14, 40), (86, 112)):
        b += line([(x, 70 if k % 2 == 0 else 66) for k, x in enumerate(range(x0, x1 + 1, 4))], OCHRE, 2)
    # the wide door under the porch, a horned skull over it
    b += f'<rect x="52" y="74" width="22" height="{fmt(G - 74)}" fill="#2E2116" stroke="{INK}" stroke-width="1.4"/>'
    b += line([(63, 74), (63, G)], BARK_DARK, 1.6)
    b += (f'<path d="M58,76 Q63,73 68,76 Q68,81 63,82 Q58,81 58,76 Z" fill="{LIGHT_INK}" stroke="{INK}" stroke-width="1"/>'
          f'<path d="M58,76 Q53,74 54,70 M68,76 Q73,74 72,70" fill="none" stroke="{LIGHT_INK}" stroke-width="1.8" stroke-linecap="round"/>'
          f'<circle cx="61" cy="77.5" r="1" fill="{INK}"/><circle cx="65" cy="77.5" r="1" fill="{INK}"/>')
    for x in (20, 96):
        b += f'<rect x="{x}" y="74" width="11" height="11" fill="#2E2116" stroke="{INK}" stroke-width="1.4"/>'
        b += f'<path d="M{x},74 L{x + 11},74 L{x + 13},69 L{x + 2},69 Z" fill="{BARK}" stroke="{INK}" stroke-width="1"/>'
    # a smoke hole in the ridge, smoke drifting
    b += f'<rect x="34" y="19" width="8" height="5" fill="{BARK_DARK}" stroke="{INK}" stroke-width="1"/>'
    b += f'<path d="M38,18 Q34,12 39,8 Q44,4 40,0" fill="none" stroke="#E0DCD4" stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
    b += foundation(10, 116, G + 1, 3.6)
    building("house_3", W, H, G, b)


# --- Defences and the hunters' places ---------------------------------------------------------------
def stake(x, base, h, width, lean=0.0, broken=0, color=STAKE):
    """A sharpened stake: a pointed pole, or (broken 1, 2) one snapped off with a jagged top."""
    tx = x + lean
    if broken:
        top = base - h * 0.5
        jag = [(tx + width * 0.5, top + 2), (tx + width * 0.2, top - 3), (tx - width * 0.1, top + 1),
               (tx - width * 0.5, top - 2 if broken == 1 else top + 3)]
        return poly(color, [(x - width / 2, base), (x + width / 2, base)] + jag), ""
    tip = (tx, base - h)
    shoulder = base - h + width * 1.3
    body = poly(color, [(x - width / 2, base), (x + width / 2, base), (tx + width * 0.45, shoulder), tip,
                        (tx - width * 0.45, shoulder)])
    cut = f'<polygon points="{pts([(tx + width * 0.45, shoulder), tip, (tx - width * 0.1, shoulder + 1)])}" fill="{STAKE_TIP}"/>'
    return body, cut


def spiked_wall(damaged):
    """A ring of sharpened stakes round a patch of trodden earth; damaged, stakes are snapped,
    leaning and fallen."""
    W, H, G = 104.0, 78.0, 70.0
    cx, cy, rx, ry = 52.0, 54.0, 44.0, 12.0
    b = shadow(cx, cy + 2, rx + 4, ry + 5, 0.2)
    b += f'<ellipse cx="{cx}" cy="{cy}" rx="{rx - 4}" ry="{ry - 3}" fill="#8C7A50" opacity="0.35"/>'
    # how each stake fares when the wall is damaged: (broken, extra lean, missing)
    harm = {2: (1, 0, False), 5: (0, 9, False), 7: (0, 0, True), 9: (2, 0, False), 12: (0, -10, False),
            14: (1, 0, False), 16: (0, 0, True), 18: (0, 12, False)}
    n_back, n_front = 9, 11
    layers = []
    for row, (count, a0, a1, h, wd) in enumerate([(n_back, 192, 348, 24, 6.5), (n_front, 168, 12, 32, 8)]):
        shapes, cuts = [], ""
        for k in range(count):
            t = k / (count - 1)
            a = math.radians(a0 + (a1 - a0) * t)
            x, base = cx + rx * math.cos(a), cy + ry * math.sin(a)
            lean = (x - cx) * 0.08
            idx = k + (0 if row == 0 else n_back)
            broken = 0
            if damaged and idx in harm:
                broken, more, missing = harm[idx]
                if missing:
                    continue
                lean += more
            s, c = stake(x, base, h * (1.0 if k % 2 else 0.9), wd, lean, broken, STAKE if k % 2 else STAKE_DARK)
            shapes.append(s)
            cuts += c
        layers.append((shapes, cuts))
    # the back row, the rails that bind it, then the front row over them
    b += outlined(layers[0][0], 2.6) + layers[0][1]
    rail_front = [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)) - 14) for a in range(180, -1, -15)]
    if damaged:
        b += line(rail_front[:5], "#D8C090", 1.8) + line(rail_front[7:], "#D8C090", 1.8)
        b += line([rail_front[4], (rail_front[4][0] + 3, rail_front[4][1] + 9)], "#D8C090", 1.6)
    b += outlined(layers[1][0], 2.6) + layers[1][1]
    rope = line(rail_front, "#D8C090", 2) if not damaged else (line(rail_front[:6], "#D8C090", 2) + line(rail_front[8:], "#D8C090", 2)
                                                            + line([rail_front[8], (rail_front[8][0] - 2, rail_front[8][1] + 10)], "#D8C090", 1.8))
    b += rope
    if damaged:
        # a stake fallen on the ground and splinters
        fallen = [poly(STAKE, [(56, G - 2), (58, G + 2), (86, G - 2), (90, G - 5), (84, G - 6)])]
        b += outlined(fallen, 2.4)
        b += line([(64, G - 6), (68, G - 10)], STAKE_TIP, 1.6) + line([(30, G - 1), (34, G - 5)], STAKE_TIP, 1.6)
    building(f"spikedWall_{1 if damaged else 0}", W, H, G, b)


def hunting_stone(damaged):
    """A standing stone painted with the hunt, hung with a horned skull and feathers, spears leant
    on it and bones at its foot; damaged, it is split by a crack, its top broken off."""
    W, H, G = 84.0, 100.0, 92.0
    stone_full = "M26,92 Q22,60 26,34 Q30,14 42,10 Q54,12 58,32 Q62,60 58,92 Z"
    stone_broken = "M26,92 Q22,60 26,34 Q28,26 33,22 L38,28 L44,20 L50,26 L56,24 Q58,28 58,32 Q62,60 58,92 Z"
    spears = [bar(14, G, 30, 30, 2.6, WOOD), bar(70, G, 54, 34, 2.6, WOOD),
              poly(FLINT, [(28.3, 33), (32.5, 22), (32.8, 34)]), poly(FLINT, [(55.5, 37), (51.5, 25), (51.8, 36)])]
    if damaged:
        spears = [bar(8, G - 1, 40, G - 4, 2.6, WOOD), poly(FLINT, [(40, G - 6.5), (48, G - 5), (40, G - 2)])]
    stone = el("path", STONE, d=stone_broken if damaged else stone_full)
    b = shadow(42, G + 1, 36, 5)
    b += outlined([stone] + spears, 3)
    b += f'<path d="M30,40 Q32,24 42,16" fill="none" stroke="{STONE_LIGHT}" stroke-width="3" stroke-linecap="round"/>'
    # the painted hunt: a beast, a hunter's spear and a row of tally marks
    b += (f'<path d="M32,60 Q34,52 42,52 Q48,52 50,56 L53,53 L54,57 L50,60 L50,66 L48,66 L47,61 L38,61 L37,66 L35,66 L35,61 Z" '
          f'fill="{OCHRE}"/>')
    b += line([(30, 48), (46, 42)], OCHRE, 1.8) + f'<path d="M46,42 l-3.5,-0.6 l1.6,3 Z" fill="{OCHRE}"/>'
    b += "".join(line([(34 + 4 * k, 72), (34 + 4 * k, 79)], OCHRE, 1.8) for k in range(4))
    b += f'<circle cx="51" cy="46" r="3" fill="{OCHRE}"/>' + "".join(
        line([(51, 46), (51 + math.cos(a) * 5, 46 + math.sin(a) * 5)], OCHRE, 1.2) for a in [k * math.pi / 3 for k in range(6)])
    skull = (f'<path d="M36,14 Q42,9 48,14 Q49,21 42,24 Q35,21 36,14 Z" fill="{LIGHT_INK}" stroke="{INK}" stroke-width="1.4"/>'
             f'<path d="M37,14 Q28,12 28,4 Q32,10 38,11 M47,14 Q56,12 56,4 Q52,10 46,11" fill="{LIGHT_INK}" stroke="{INK}" stroke-width="1.2"/>'
             f'<circle cx="39.5" cy="16" r="1.6" fill="{INK}"/><circle cx="44.5" cy="16" r="1.6" fill="{INK}"/>')
    feathers = "".join(
        line([(x, 26), (x + dx, 40)], "#D8C090", 1) +
        f'<path d="M{x + dx},{40} q-2.6,4 0,9 q2.6,-5 0,-9 Z" fill="{c}" stroke="{INK}" stroke-width="0.8"/>'
        for x, dx, c in [(30, -3, "#E8E0D0"), (54, 3, OCHRE)])
    bones = (f'<path d="M16,{G - 2} L26,{G - 5}" stroke="{INK}" stroke-width="4.2" stroke-linecap="round"/>'
             f'<path d="M16,{G - 2} L26,{G - 5}" stroke="{LIGHT_INK}" stroke-width="2.4" stroke-linecap="round"/>'
             f'<path d="M62,{G - 3} L72,{G - 1}" stroke="{INK}" stroke-width="4.2" stroke-linecap="round"/>'
             f'<path d="M62,{G - 3} L72,{G - 1}" stroke="{LIGHT_INK}" stroke-width="2.4" stroke-linecap="round"/>')
    if not damaged:
        b += skull + feathers + bones
    else:
        # the crack through the stone, the fallen top and the skull in the grass
        b += line([(44, 26), (40, 40), (46, 52), (40, 66), (45, 78), (42, 92)], INK, 2.2)
        b += line([(40, 40), (34, 44)], INK, 1.4) + line([(46, 52), (53, 56)], INK, 1.4)
        top = [el("path", STONE, d=f"M56,{G} Q55,{G - 12} 64,{G - 15} Q74,{G - 14} 76,{G - 4} L74,{G} Z")]
        b += outlined(top, 2.6)
        b += f'<g transform="translate(-20 {G - 22}) rotate(-30 42 16)">{skull}</g>'
        b += bones.split("<path d=\"M62")[0]
    building(f"huntingStone_{1 if damaged else 0}", W, H, G, b)


def ritual_stone():
    """A flat altar stone on two standing stones, carved with spirals, a bowl of violet fire on
    it and small stones set round it."""
    W, H, G = 100.0, 76.0, 68.0
    legs = [el("path", STONE_DARK, d=f"M20,{G} L22,44 L38,44 L36,{G} Z"), el("path", STONE_DARK, d=f"M64,{G} L62,44 L78,44 L80,{G} Z")]
    slab = el("path", STONE, d="M8,40 Q10,32 20,30 L82,30 Q92,32 92,40 L90,48 L10,48 Z")
    top = el("path", STONE_LIGHT, d="M14,34 Q18,28 26,27 L76,27 Q86,28 88,34 Z")
    bowl = el("path", BARK_DARK, d="M40,28 Q40,20 50,20 Q60,20 60,28 Z")
    side = [el("ellipse", STONE, cx="6", cy=fmt(G - 4), rx="6", ry="5"), el("ellipse", STONE, cx="94", cy=fmt(G - 4), rx="6", ry="5")]
    b = shadow(50, G + 1, 46, 5)
    b += f'<circle cx="50" cy="14" r="13" fill="#C77DFF" opacity="0.28"/>'
    b += outlined(side + legs + [slab, top, bowl], 3)
    # carvings on the slab's face: two spirals and a zigzag between them
    for sx in (26, 74):
        d = f"M{sx},40"
        for k in range(1, 8):
            a = k * 1.2
            r = 1.0 + k * 0.7
            d += f" L{fmt(sx + math.cos(a) * r)},{fmt(40 + math.sin(a) * r * 0.75)}"
        b += f'<path d="{d}" fill="none" stroke="{RITUAL}" stroke-width="1.6" stroke-linecap="round"/>'
    b += line([(36 + 4 * k, 38 if k % 2 == 0 else 44) for k in range(8)], RITUAL, 1.6)
    b += line([(24, 52), (30, 60)], STONE, 1.4) + line([(70, 52), (74, 62)], STONE, 1.4)
    # the violet flame in its bowl
    b += (f'<path d="M44,21 Q42,12 48,8 Q48,13 51,14 Q52,6 56,4 Q58,12 56,21 Z" fill="{RITUAL}" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>'
          f'<path d="M47,21 Q46,15 50,12 Q51,16 53,16 Q54,19 53,21 Z" fill="{RITUAL_LIGHT}"/>')
    building("ritualStone_0", W, H, G, b)


def watch_tower():
    """A lookout platform on four tall poles, braced and roofed, a ladder up its middle: it rises
    well above its cell."""
    W, H, G = 74.0, 152.0, 144.0
    legs = [bar(14, G, 22, 40, 4.4, BARK), bar(60, G, 52, 40, 4.4, BARK)]
    back = [bar(24, G - 4, 26, 44, 3.2, BARK_DARK), bar(50, G - 4, 48, 44, 3.2, BARK_DARK)]
    braces = [bar(17, G - 8, 56, 96, 2.6, BARK), bar(57, G - 8, 18, 96, 2.6, BARK),
              bar(19, 94, 55, 54, 2.6, BARK), bar(55, 94, 19, 54, 2.6, BARK)]
    ladder = [bar(31, G, 33, 46, 2.2, WOOD), bar(43, G, 41, 46, 2.2, WOOD)]
    platform = el("rect", WOOD, x="8", y="38", width="58", height="7")
    rail = [bar(12, 38, 12, 22, 2.6, BARK), bar(62, 38, 62, 22, 2.6, BARK), bar(37, 38, 37, 22, 2.2, BARK),
            bar(10, 24, 64, 24, 2.6, BARK)]
    roof = el("path", THATCH, d="M4,24 L37,2 L70,24 Z")
    eave = scallops(4, 70, 27, 7, THATCH)
    b = shadow(37, G + 1, 30, 4.5)
    b += outlined(back + legs + braces + ladder, 3)
    b += "".join(line([(32, y), (42, y)], WOOD, 1.8, None, "butt") for y in range(54, int(G) - 2, 9))
    b += outlined(rail + [platform, roof, eave], 3)
    b += "".join(line([(x, 39.5), (x, 43.5)], BARK_DARK, 1) for x in range(14, 64, 6))
    b += thatch_lines((37, 2), (8, 23), (66, 23), 7)
    # a horn to sound the alarm hangs from the rail
    b += (f'<path d="M54,28 Q60,30 64,36 L60,37 Q57,32 53,31 Z" fill="{LIGHT_INK}" stroke="{INK}" stroke-width="1"/>')
    building("watchTower_0", W, H, G, b)


def farm(ripe):
    """A tilled plot flat on its cell: furrows of dark earth behind a low wattle edge, young shoots
    in rows (growing) or golden grain (ripe)."""
    rng = random.Random(31 + ripe)
    plot = "M12,40 Q14,32 24,31 L76,31 Q86,32 88,40 L90,80 Q89,88 80,88 L20,88 Q11,88 10,80 Z"
    b = (f'<path d="{plot}" fill="#000000" opacity="0.12" transform="translate(0 3)"/>'
         f'<path d="{plot}" fill="{SOIL}" stroke="{INK}" stroke-width="2.4"/>')
    rows = [38 + 9 * k for k in range(6)]
    for y in rows:
        b += f'<path d="M16,{y + 3} Q50,{y + 1} 84,{y + 3}" fill="none" stroke="{SOIL_DARK}" stroke-width="3.2" stroke-linecap="round"/>'
        b += f'<path d="M16,{y + 5.5} Q50,{y + 3.5} 84,{y + 5.5}" fill="none" stroke="{SOIL_LIGHT}" stroke-width="1.2" stroke-linecap="round"/>'
    for y in rows:
        for k in range(7):
            x = 20 + k * 10 + rng.uniform(-1.5, 1.5) + (3 if rows.index(y) % 2 else 0)
            if x > 84:
                continue
            if not ripe:
                s = rng.uniform(0.85, 1.15)
                b += (f'<path d="M{fmt(x)},{fmt(y + 3)} Q{fmt(x - 5 * s)},{fmt(y - 1)} {fmt(x - 6 * s)},{fmt(y - 5 * s)} '
                      f'Q{fmt(x - 1)},{fmt(y - 3)} {fmt(x)},{fmt(y + 3)} Z" fill="{SHOOT}" stroke="{SHOOT_DARK}" stroke-width="0.8"/>'
                      f'<path d="M{fmt(x)},{fmt(y + 3)} Q{fmt(x + 5 * s)},{fmt(y - 2)} {fmt(x + 5 * s)},{fmt(y - 6 * s)} '
                      f'Q{fmt(x + 1)},{fmt(y - 3)} {fmt(x)},{fmt(y + 3)} Z" fill="{SHOOT}" stroke="{SHOOT_DARK}" stroke-width="0.8"/>')
            else:
                for dx, lean in ((-2.2, -2.6), (0, 0.4), (2.2, 2.8)):
                    tx, ty = x + dx + lean, y - 9
                    b += (f'<path d="M{fmt(x + dx * 0.4)},{fmt(y + 3)} L{fmt(tx)},{fmt(ty + 3)}" stroke="{GRAIN_DARK}" stroke-width="1.2"/>'
                          f'<ellipse cx="{fmt(tx)}" cy="{fmt(ty)}" rx="1.9" ry="4.2" fill="{GRAIN}" stroke="{INK}" stroke-width="0.7" '
                          f'transform="rotate({fmt(lean * 6)} {fmt(tx)} {fmt(ty)})"/>')
    # the wattle edge along the front and sides
    b += f'<path d="M11,80 Q11,88 20,88 L80,88 Q89,88 89,80" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    b += f'<path d="M11,80 Q11,88 20,88 L80,88 Q89,88 89,80" fill="none" stroke="{WOOD}" stroke-width="2.6" stroke-linecap="round"/>'
    b += "".join(f'<path d="M{x},{86} L{x},{91}" stroke="{BARK_DARK}" stroke-width="2.4" stroke-linecap="round"/>' for x in range(18, 86, 11))
    name = f"farm_{1 if ripe else 0}"
    sprite(name, f"world/{name}.svg", CELL_W, CELL_H, b)
    MAP_ART[name] = (CELL_W, CELL_H, b, (6, 22, 88, 72))


def beast_pit():
    """A deep pit behind a fence of posts and rails, a log ramp into it, eyes glinting below."""
    W, H, G = 104.0, 80.0, 72.0
    cx, cy = 52.0, 54.0
    b = shadow(cx, cy + 4, 48, 16, 0.2)
    b += outlined([el("ellipse", SOIL_LIGHT, cx=fmt(cx), cy=fmt(cy), rx="40", ry="14")], 3)
    b += f'<ellipse cx="{cx}" cy="{cy + 1}" rx="33" ry="10.5" fill="{SOIL_DARK}"/>'
    b += f'<ellipse cx="{cx}" cy="{cy + 3}" rx="29" ry="8.5" fill="#1A120C"/>'
    b += '<circle cx="46" cy="57" r="1.5" fill="#F5D547"/><circle cx="52" cy="57" r="1.5" fill="#F5D547"/>'
    # the back fence: posts along the far rim, two rails
    back_posts, front_posts = [], []
    for k in range(7):
        a = math.radians(190 + k * 160 / 6)
        x, y = cx + 44 * math.cos(a), cy + 15 * math.sin(a)
        back_posts.append(bar(x, y + 2, x, y - 22, 3.6, BARK))
    def rim_rail(up, rx_, ry_, far):
        """A rail `up` units above the rim's far (or near) half, as a band of 3 units."""
        side = -1 if far else 1
        a_ = [(cx + rx_ * math.cos(math.radians(a)), cy + side * ry_ * abs(math.sin(math.radians(a))) - up)
              for a in range(180, -1, -10)]
        return el("path", WOOD, d="M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in a_) + " L" +
                  " L".join(f"{fmt(x)},{fmt(y + 3)}" for x, y in reversed(a_)) + " Z")

    rails = [rim_rail(19, 44, 15, True), rim_rail(9, 44, 15, True)]
    b += outlined(back_posts + rails, 2.6)
    # the ramp down into the pit
    b += outlined([bar(68, cy + 12, 56, cy + 2, 6, BARK)], 2.4)
    b += "".join(line([(66 - k * 3, cy + 12.5 - k * 2.6), (70 - k * 3, cy + 7.5 - k * 2.6)], BARK_DARK, 1) for k in range(4))
    # the low front fence, short posts with one rail, leaving the pit in view
    for k in range(6):
        a = math.radians(160 - k * 140 / 5)
        x, y = cx + 46 * math.cos(a), cy + 16 * math.sin(a)
        front_posts.append(bar(x, y + 3, x, y - 10, 3.8, BARK))
    front_rail = rim_rail(7, 46, 16, False)
    b += outlined(front_posts + [front_rail], 2.6)
    b += (f'<path d="M16,{G - 1} L24,{G - 3}" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
          f'<path d="M16,{G - 1} L24,{G - 3}" stroke="{LIGHT_INK}" stroke-width="2.2" stroke-linecap="round"/>')
    building("beastPit_0", W, H, G, b)


def machinery_workshop():
    """A large shed with a plank back wall; under it a catapult frame being built and gears of
    wood, with beams stacked by the side."""
    W, H, G = 126.0, 98.0, 90.0
    back = el("rect", LOG_DARK, x="12", y="34", width="102", height=fmt(G - 34))
    roof = el("path", THATCH, d="M2,38 L22,12 L104,12 L124,38 Z")
    eave = scallops(2, 124, 41, 13, THATCH)
    posts = [bar(10, 38, 10, G, 4.4, BARK), bar(116, 38, 116, G, 4.4, BARK), bar(63, 40, 63, G - 40, 3.4, BARK)]
    b = shadow(63, G + 1, 60, 6) + outlined([back, roof, eave] + posts, 3)
    b += "".join(line([(x, 42), (x, G)], "#5A3C20", 1.2) for x in range(20, 112, 9))
    b += thatch_lines(((24, 12), (102, 12)), (6, 36), (120, 36), 16)
    # the catapult frame on the left: a base, the A-frame and its arm, no wheels yet
    cat = [bar(16, G - 4, 58, G - 4, 5, WOOD), bar(24, G - 4, 36, G - 30, 3.6, BARK), bar(48, G - 4, 36, G - 30, 3.6, BARK),
           bar(18, G - 10, 54, G - 44, 3.4, WOOD), el("path", BARK_DARK, d=f"M50,{G - 43} Q56,{G - 34} 62,{G - 45} Z")]
    b += outlined(cat, 2.6)
    b += f'<circle cx="36" cy="{G - 30}" r="2.4" fill="{STONE_DARK}"/>' + line([(34, G - 28), (18, G - 8)], "#D8C090", 1.4)
    # gears: a big one leaning on the wall, a small one meshed with it
    g1, d1 = gear(86, G - 22, 17, 10)
    g2, d2 = gear(107, G - 34, 9, 7, "#C8A070")
    b += outlined([g2, g1], 2.6) + d2 + d1
    # beams on the ground and shavings
    b += outlined([el("rect", WOOD, x="62", y=fmt(G - 6), width="30", height="5", rx="2.5"),
                   el("rect", WOOD, x="68", y=fmt(G - 11), width="26", height="5", rx="2.5")], 2.2)
    b += "".join(f'<circle cx="{x}" cy="{fmt(G - 8.5 + dy)}" r="1.6" fill="{BARK}"/>' for x, dy in [(92, 0), (92, -5)])
    b += line([(100, G - 1), (104, G - 4)], WOOD, 1.4) + line([(106, G - 1), (109, G - 5)], WOOD, 1.4)
    building("machineryWorkshop_0", W, H, G, b)


def workshop():
    """An open shed on four posts: a work log with an axe in it, a stone anvil, tools hanging
    from the beam and flint chips on the ground."""
    W, H, G = 100.0, 84.0, 76.0
    back = el("path", HIDE_DARK, d=f"M16,36 L84,36 L84,{G - 10} L16,{G - 10} Z")
    roof = el("path", THATCH, d="M4,38 L20,14 L80,14 L96,38 Z")
    eave = scallops(4, 96, 41, 10, THATCH)
    posts = [bar(12, 38, 12, G, 4.2, BARK), bar(88, 38, 88, G, 4.2, BARK)]
    b = shadow(50, G + 1, 46, 5) + outlined([back, roof, eave] + posts, 3)
    b += f'<path d="M16,{G - 10} L84,{G - 10} L88,{G} L12,{G} Z" fill="#000000" opacity="0.12"/>'
    b += thatch_lines(((22, 14), (78, 14)), (8, 36), (92, 36), 11)
    # tools hanging from the beam: a hammer stone and a hand axe
    b += line([(28, 40), (28, 48)], "#D8C090", 1.2) + line([(70, 40), (70, 46)], "#D8C090", 1.2)
    b += outlined([bar(28, 47, 28, 60, 2.4, WOOD), el("rect", STONE, x="23", y="46", width="10", height="6", rx="2")], 2)
    b += outlined([bar(70, 46, 70, 60, 2.4, WOOD), poly(FLINT, [(70, 47), (77, 46), (77, 53), (70, 52)])], 2)
    # the work log with an axe bitten into it
    log = [el("path", BARK, d=f"M36,{G} L36,{G - 14} L64,{G - 14} L64,{G} Z"), el("ellipse", WOOD, cx="50", cy=fmt(G - 14), rx="14", ry="4.5")]
    axe = [bar(58, G - 15, 68, G - 30, 2.6, WOOD), poly(FLINT, [(52, G - 16), (60, G - 20), (62, G - 14), (56, G - 12)])]
    b += outlined(log + axe, 2.6)
    b += f'<ellipse cx="50" cy="{G - 14}" rx="7" ry="2.2" fill="none" stroke="#A88350" stroke-width="1"/>'
    # a stone anvil and flint chips, a spear leaning on the post
    b += outlined([el("path", STONE, d=f"M70,{G} Q70,{G - 8} 76,{G - 9} Q84,{G - 9} 84,{G} Z"),
                   bar(16, G, 26, 30, 2.2, WOOD), poly(FLINT, [(24.5, 31), (27.5, 22), (28.5, 32)])], 2.4)
    b += "".join(f'<polygon points="{pts([(x, G - 1), (x + 2.4, G - 3), (x + 3.2, G)])}" fill="{STONE_LIGHT}" stroke="{INK}" stroke-width="0.6"/>'
                 for x in (30, 40, 66, 22))
    building("workshop_0", W, H, G, b)


def temple():
    """A stepped shrine of stone blocks with a sun disc on top, flanked by two standing stones."""
    W, H, G = 118.0, 108.0, 100.0
    tiers = [(14, G - 20, 90, 20), (26, G - 38, 66, 18), (38, G - 54, 42, 16)]
    blocks = [el("rect", STONE if k % 2 == 0 else "#9A9DA2", x=fmt(x), y=fmt(y), width=fmt(wd), height=fmt(ht))
              for k, (x, y, wd, ht) in enumerate(tiers)]
    stairs = el("path", STONE_LIGHT, d=f"M50,{G} L52,{G - 54} L66,{G - 54} L68,{G} Z")
    menhirs = [el("path", "#868A90", d=f"M2,{G} Q2,{G - 40} 8,{G - 50} Q14,{G - 42} 14,{G} Z"),
               el("path", "#868A90", d=f"M104,{G} Q104,{G - 42} 110,{G - 50} Q116,{G - 40} 116,{G} Z")]
    pole = bar(59, G - 54, 59, 24, 3, BARK_DARK)
    rays = []
    for k in range(12):
        a = 2 * math.pi * k / 12
        rays.append((59 + math.cos(a) * (17 if k % 2 == 0 else 12), 20 + math.sin(a) * (17 if k % 2 == 0 else 12)))
    sun = [poly(SUN_DARK, rays), el("circle", SUN, cx="59", cy="20", r="9.5")]
    b = shadow(59, G + 1, 56, 6)
    b += f'<circle cx="59" cy="20" r="22" fill="#FFE7A0" opacity="0.35"/>'
    b += outlined(menhirs + blocks + [stairs, pole] + sun, 3)
    # the joints of the blocks
    for x, y, wd, ht in tiers:
        b += line([(x + 1, y + ht / 2), (x + wd - 1, y + ht / 2)], STONE_DARK, 1)
        for k in range(int(wd // 12)):
            xx = x + 6 + k * 12 + (6 if (y // 2) % 2 else 0)
            if x < xx < x + wd - 2 and not 48 < xx < 70:
                b += line([(xx, y + (0 if k % 2 else ht / 2)), (xx, y + (ht / 2 if k % 2 else ht))], STONE_DARK, 1)
    b += "".join(line([(51 + (G - yy) / 54 * 1.0, yy), (67 - (G - yy) / 54 * 1.0, yy)], STONE_DARK, 1.2)
                 for yy in range(int(G) - 6, int(G) - 54, -6))
    b += f'<circle cx="59" cy="20" r="5" fill="#FFF2B0"/>'
    # carved sun marks on the standing stones
    for x in (8, 110):
        b += f'<circle cx="{x}" cy="{G - 28}" r="3" fill="none" stroke="{SUN_DARK}" stroke-width="1.4"/>'
    building("temple_0", W, H, G, b)


# --- Fire, construction, kind icons ---------------------------------------------------------------
# The template shows the fireplace at the cave's foot and 19.4 units up on a house, where a fire
# drawn at its pivot would stand on the wall. So the fire is drawn in the yard: FIRE_YARD right of
# and below the pivot. At the cave it burns in front of the mouth's right side, at a house in front
# of its right wall, in both cases clear of the building whichever of the two is drawn first.
FIRE_YARD = (22.0, 22.0)


def fireplace():
    """A ring of stones round crossed logs and a fire: it burns in front of the cave or house."""
    dx, dy = FIRE_YARD
    W, H = 32.0 + 2 * dx, 32.0 + dy
    G = 28.0
    b = shadow(16, G, 14, 3, 0.25)
    b += f'<ellipse cx="16" cy="{G - 3}" rx="12" ry="4" fill="{FIRE_LIGHT}" opacity="0.45"/>'
    b += outlined([bar(6, G - 2, 24, G - 6, 3.2, BARK), bar(26, G - 2, 8, G - 6, 3.2, BARK_DARK)], 1.6)
    b += flame(16, G - 3, 22, 1.4)
    for k in range(9):
        a = math.pi * (0.05 + k / 8 * 0.9)
        x, y = 16 + math.cos(a) * 13, G - 4 + math.sin(a) * 4
        b += f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="3" ry="2.2" fill="{STONE_LIGHT if k % 2 else STONE}" stroke="{INK}" stroke-width="1"/>'
    b = f'<g transform="translate({fmt(2 * dx)} {fmt(dy)})">{b}</g>'
    # the fire's foot is at canvas y G + dy; the pivot dx left of its centre and dy above its foot
    sprite("fireplace", "world/fireplace.svg", W, H, b, [0.5, round((H - G) / H, 4)])


def construction():
    """Shown over a building while it is built, upgraded or repaired: lashed scaffolding poles in
    front and a cloud of dust at the foot. Centred on the marker, which sits 14 units above the
    building's foot, so the foot is at canvas y 62."""
    W, H = 104.0, 96.0
    foot = 62.0
    # a low bank of billows along the foot, thinning into puffs that rise at both ends
    puffs = [(12, foot + 12, 7), (24, foot + 9, 9), (38, foot + 13, 9), (52, foot + 11, 10), (66, foot + 14, 9),
             (80, foot + 10, 9), (92, foot + 13, 7), (32, foot + 19, 7), (60, foot + 20, 7), (84, foot + 18, 6),
             (8, foot + 2, 5), (4, foot - 6, 3.6), (96, foot + 3, 5), (100, foot - 5, 3.4)]
    cloud = lambda c, k, dy: "".join(f'<circle cx="{x}" cy="{fmt(y + dy)}" r="{fmt(r * k)}" fill="{c}"/>' for x, y, r in puffs)
    edge = "#8A7A5E"
    dust = (cloud(edge, 1.0, 0).replace("/>", f' stroke="{edge}" stroke-width="2.4"/>') + cloud("#CDBF9F", 1.0, 0)
            + cloud("#E2D9C4", 0.8, -1.2) + cloud("#F4EFE4", 0.42, -2.8))
    grit = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" stroke="{INK}" stroke-width="0.7"/>'
                   for x, y, r, c in [(6, foot - 2, 1.6, STONE), (98, foot, 1.4, STONE_LIGHT), (40, foot - 4, 1.2, STONE_LIGHT),
                                      (70, foot - 3, 1.5, STONE)])
    swirl = "".join(line(pts_, "#FFFFFF", 1.6, 0.7) for pts_ in
                    [[(16, foot + 4), (12, foot - 1), (17, foot - 4)], [(88, foot + 3), (93, foot - 2), (88, foot - 5)]])
    poles = [bar(14, foot + 8, 16, 4, 3.6, WOOD), bar(90, foot + 8, 88, 4, 3.6, WOOD), bar(50, foot + 6, 50, 18, 3.2, WOOD)]
    planks = [bar(6, 26, 98, 26, 4.4, STAKE), bar(8, 50, 96, 50, 4.4, STAKE)]
    braces = [bar(16, 50, 50, 26, 2.4, BARK), bar(50, 50, 88, 26, 2.4, BARK)]
    b = outlined(braces + poles + planks, 2.8)
    # rope lashings where the poles cross the planks
    b += "".join(f'<path d="M{x - 3},{y - 3} L{x + 3},{y + 3} M{x + 3},{y - 3} L{x - 3},{y + 3}" stroke="#E8D6A0" stroke-width="1.6"/>'
                 for x in (15, 89, 50) for y in (26, 50))
    # a basket of stones hoisted on a rope, and the dust in front
    b += line([(70, 26), (70, 34)], "#E8D6A0", 1.4)
    b += outlined([el("path", BARK, d="M64,34 L76,34 L74,42 L66,42 Z")], 2)
    b += "".join(f'<circle cx="{x}" cy="33" r="2.4" fill="{STONE}" stroke="{INK}" stroke-width="0.8"/>' for x in (67, 71, 74))
    b += dust + grit + swirl
    sprite("constructionSmoke", "fx/constructionSmoke.svg", W, H, b)


# The kind icons' pictograms, drawn around (0, 0) within a radius of about 10; shared with the
# build panel's tiles and the technologies.
def pictogram_hut():
    return (f'<path d="M-10,8 Q0,10 10,8 L1,-8 L-1,-8 Z" fill="{HIDE}" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>'
            f'<path d="M-1,-8 L-4,-11 M1,-8 L4,-11" stroke="{BARK_DARK}" stroke-width="1.8" stroke-linecap="round"/>'
            f'<path d="M-3,9 L0,1 L3,9 Z" fill="#2E2116"/><path d="M-6,3 L-3,1 L0,3 L3,1 L6,3" fill="none" stroke="{OCHRE}" stroke-width="1.2"/>')


def pictogram_stakes():
    b = ""
    for x, h in ((-7, 15), (0, 18), (7, 15)):
        b += (f'<path d="M{x - 2.6},9 L{x + 2.6},9 L{x + 2.6},{9 - h + 5} L{x},{9 - h} L{x - 2.6},{9 - h + 5} Z" '
              f'fill="{STAKE}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
              f'<path d="M{x},{9 - h} L{x + 2.6},{9 - h + 5} L{x},{9 - h + 4} Z" fill="{STAKE_TIP}"/>')
    return b + f'<path d="M-11,2 L11,2" stroke="{INK}" stroke-width="3.4" stroke-linecap="round"/><path d="M-11,2 L11,2" stroke="#D8C090" stroke-width="1.6"/>'


def pictogram_hammer():
    return (f'<path d="M-8,9 L4,-3" stroke="{INK}" stroke-width="4.8" stroke-linecap="round"/>'
            f'<path d="M-8,9 L4,-3" stroke="{WOOD}" stroke-width="2.8" stroke-linecap="round"/>'
            f'<polygon points="10.5,-1.5 6,3 -2,-5 2.5,-9.5" fill="{STONE}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
            f'<path d="M1.5,-7.5 L8.5,-0.5" stroke="{STONE_LIGHT}" stroke-width="1.2"/>')


def pictogram_menhir():
    return (f'<path d="M-5.5,10 Q-7,-1 -4,-6 Q0,-9 4,-6 Q7,-1 5.5,10 Z" fill="{STONE}" stroke="{INK}" stroke-width="1.4"/>'
            f'<path d="M-3,-6 Q-9.5,-6 -10,-11 Q-6.5,-8.5 -2,-9 M3,-6 Q9.5,-6 10,-11 Q6.5,-8.5 2,-9" fill="{LIGHT_INK}" stroke="{INK}" stroke-width="1.1"/>'
            f'<path d="M-3,-1 L3,-4 M-3,3 L3,0 M-3,7 L3,4" stroke="{OCHRE}" stroke-width="2" stroke-linecap="round"/>')


def pictogram_altar():
    return (f'<path d="M-8,10 L-7,2 L-3,2 L-4,10 Z M4,10 L3,2 L7,2 L8,10 Z" fill="{STONE_DARK}" stroke="{INK}" stroke-width="1.2"/>'
            f'<path d="M-11,2 L-10,-3 L10,-3 L11,2 Z" fill="{STONE}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
            f'<path d="M-3,-3 Q-4,-8 -1,-11 Q0,-8 1,-8 Q2,-12 4,-12 Q5,-7 3,-3 Z" fill="{RITUAL}" stroke="{INK}" stroke-width="1"/>'
            f'<path d="M-1,-3 Q-1,-6 1,-7 Q2,-5 2,-3 Z" fill="{RITUAL_LIGHT}"/>')


def pictogram_tower():
    return (f'<path d="M-6,11 L-3,-3 M6,11 L3,-3 M-5,7 L4,0 M5,7 L-4,0" stroke="{INK}" stroke-width="3.4" stroke-linecap="round"/>'
            f'<path d="M-6,11 L-3,-3 M6,11 L3,-3 M-5,7 L4,0 M5,7 L-4,0" stroke="{BARK}" stroke-width="1.6" stroke-linecap="round"/>'
            f'<rect x="-7" y="-5" width="14" height="3.4" fill="{WOOD}" stroke="{INK}" stroke-width="1.2"/>'
            f'<path d="M-8,-5.5 L0,-12 L8,-5.5 Z" fill="{THATCH}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>')


def pictogram_grain():
    b = ""
    for dx in (-5, 0, 5):
        b += f'<path d="M0,10 Q{dx * 0.4},2 {dx},-4" fill="none" stroke="{GRAIN_DARK}" stroke-width="1.6"/>'
        for k in range(3):
            y = -4 - k * 3.2
            b += (f'<ellipse cx="{fmt(dx - 1.4)}" cy="{fmt(y)}" rx="1.4" ry="2.4" fill="{GRAIN}" stroke="{INK}" stroke-width="0.7" transform="rotate(-25 {fmt(dx - 1.4)} {fmt(y)})"/>'
                  f'<ellipse cx="{fmt(dx + 1.4)}" cy="{fmt(y)}" rx="1.4" ry="2.4" fill="{GRAIN}" stroke="{INK}" stroke-width="0.7" transform="rotate(25 {fmt(dx + 1.4)} {fmt(y)})"/>')
        b += f'<ellipse cx="{dx}" cy="{-4 - 3 * 3.2 + 0.6}" rx="1.2" ry="2.2" fill="{GRAIN}" stroke="{INK}" stroke-width="0.7"/>'
    return b + f'<path d="M-4,5 L4,5" stroke="{OCHRE}" stroke-width="2" stroke-linecap="round"/>'


def pictogram_pit():
    """A tamed beast looking out of its pit over the fence."""
    return (f'<ellipse cx="0" cy="6" rx="10.5" ry="4.6" fill="#1A120C" stroke="{INK}" stroke-width="1.2"/>'
            f'<path d="M-6,6 L-6,-3 Q-6,-9 1,-9 Q8,-9 10,-5 L10,-1.5 Q6,-0.5 2,0.5 L2,6 Z" fill="#6E9A3A" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
            f'<circle cx="1.5" cy="-5.5" r="1.7" fill="#FFFFFF" stroke="{INK}" stroke-width="0.7"/><circle cx="2" cy="-5.5" r="0.8" fill="{INK}"/>'
            f'<path d="M-4,-7 L-2,-4.5" stroke="#2F7FD8" stroke-width="1.6" stroke-linecap="round"/>'
            + "".join(f'<path d="M{x},10 L{x},1" stroke="{INK}" stroke-width="3.4" stroke-linecap="round"/>'
                      f'<path d="M{x},10 L{x},1" stroke="{BARK}" stroke-width="1.8" stroke-linecap="round"/>' for x in (-8, 8))
            + f'<path d="M-11,5 L11,5" stroke="{INK}" stroke-width="3.4" stroke-linecap="round"/><path d="M-11,5 L11,5" stroke="{WOOD}" stroke-width="1.8" stroke-linecap="round"/>')


def pictogram_gear():
    shape, details = gear(0, 0, 10, 8, WOOD, BARK_DARK)
    return outlined([shape], 2.2) + details


def pictogram_temple():
    return (f'<path d="M-10,10 L-10,5 L-6,5 L-6,1 L-3,1 L-3,-3 L3,-3 L3,1 L6,1 L6,5 L10,5 L10,10 Z" fill="{STONE}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
            f'<path d="M-1.6,10 L-1.6,-3 L1.6,-3 L1.6,10" fill="{STONE_LIGHT}"/>'
            + "".join(f'<path d="M0,-8 L{fmt(math.cos(a) * 7)},{fmt(-8 + math.sin(a) * 7)}" stroke="{SUN_DARK}" stroke-width="1.4" stroke-linecap="round"/>'
                      for a in [k * math.pi / 4 for k in range(8)])
            + f'<circle cx="0" cy="-8" r="3.6" fill="{SUN}" stroke="{INK}" stroke-width="1.1"/>')


KIND_PICTOGRAMS = [pictogram_hut, pictogram_stakes, pictogram_hammer, pictogram_menhir, pictogram_altar,
                   pictogram_tower, pictogram_grain, pictogram_pit, pictogram_gear, pictogram_temple]


def kind_icons():
    """Small light badges by LocationKind for the map's labels and the notices (30 units)."""
    for i, draw in enumerate(KIND_PICTOGRAMS):
        sprite(f"locationIcon_{i}", f"world/locationIcon_{i}.svg", 30, 30, w.badge(f'<g transform="scale(1.1)">{draw()}</g>', 13))


# --- Interface ------------------------------------------------------------------------------------
w.UI_FRAMES["camp"] = ("#EAF0DC", "#6E5A34")
w.UI_FRAMES["tech"] = ("#FBF2D6", "#B07A1E")


def fitted_box(x0, y0, bw, bh, body, box):
    """The part (x0, y0, bw, bh) of a drawing shrunk into a box-sized square round (0, 0)."""
    s_ = box / max(bw, bh)
    return f'<g transform="translate({fmt(-(x0 + bw / 2) * s_)} {fmt(-(y0 + bh / 2) * s_)}) scale({fmt(s_)})">{body}</g>'


def building_tiles():
    """buildingsUI_0..12: 0 the cave, 1..3 the house levels, 4 spiked wall, 5 workshop, 6 hunting
    stone, 7 ritual stone, 8 farm, 9 watch tower, 10 beast pit, 11 machinery workshop, 12 temple."""
    order = ["cave", "house_1", "house_2", "house_3", "spikedWall_0", "workshop_0", "huntingStone_0", "ritualStone_0",
             "farm_1", "watchTower_0", "beastPit_0", "machineryWorkshop_0", "temple_0"]
    for i, name in enumerate(order):
        if name == "cave":
            inner = fitted(*CAVE_ART, 40, 2)
        else:
            wd, ht, body, box = MAP_ART[name]
            inner = fitted_box(*box, body, 38) if box else fitted(wd, ht, body, 40 if ht < 130 else 42, 1)
        w.ui_tile(f"buildingsUI_{i}", inner, "camp", False, 1.0)


def technology_icons():
    """technology_0..12 by TechIndex, on tiles with an amber rim."""
    lw = w.laid_weapon
    fire = (f'<path d="M-9,8 L9,3 M9,8 L-9,3" stroke="{INK}" stroke-width="4.6" stroke-linecap="round"/>'
            f'<path d="M-9,8 L9,3 M9,8 L-9,3" stroke="{BARK}" stroke-width="2.8" stroke-linecap="round"/>'
            + flame(0, 6, 18, 1.2))
    stone_tools = lw(1, -35, 24) + lw(3, 35, 26)
    throwing = f'<g transform="translate(-3 3)">{lw(4, -35, 21)}</g><g transform="translate(5 -5)">{lw(2, 15, 13)}</g>'
    carpentry = (f'<rect x="-10" y="0" width="17" height="8" rx="1" fill="{BARK}" stroke="{INK}" stroke-width="1.3"/>'
                 f'<ellipse cx="7" cy="4" rx="3" ry="4" fill="{WOOD}" stroke="{INK}" stroke-width="1.2"/>'
                 f'<ellipse cx="7" cy="4" rx="1.2" ry="1.8" fill="none" stroke="{BARK}" stroke-width="0.8"/>'
                 f'<path d="M-10,-3 L8,-3" stroke="{INK}" stroke-width="4" stroke-linecap="round"/><path d="M-10,-3 L8,-3" stroke="{WOOD}" stroke-width="2.2" stroke-linecap="round"/>'
                 f'<g transform="translate(-3 -5)">{lw(1, -50, 18)}</g>')
    foot = lambda x, y, s: f'<g transform="translate({x} {y}) scale({s})"><path d="M0,-1 Q-3,-1 -3,-4 L-6,-10 L-2,-6 L0,-12 L2,-6 L6,-10 L3,-4 Q3,-1 0,-1 Z" fill="{PARCH_DARK}"/></g>'
    tracking = foot(-6, 11, 0.75) + foot(-1, 2, 0.75) + foot(-7, -6, 0.75) + f'<g transform="translate(4 0)">{lw(3, 25, 26)}</g>'
    stonework = (f'<path d="M-9,9 L-9,-1 L-4,-6 L8,-6 L8,4 L3,9 Z" fill="{STONE}" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
                 f'<path d="M-9,-1 L3,-1 L8,-6 M3,-1 L3,9" fill="none" stroke="{INK}" stroke-width="1.1"/>'
                 f'<path d="M-8,-2 L-4,-5.5 L7,-5.5 L3,-2 Z" fill="{STONE_LIGHT}"/>'
                 f'<g transform="translate(5 -6) scale(0.6)">{pictogram_hammer()}</g>'
                 + "".join(f'<polygon points="{pts([(x, y), (x + 2, y - 1.4), (x + 2.4, y + 1)])}" fill="{STONE_LIGHT}" stroke="{INK}" stroke-width="0.6"/>'
                           for x, y in [(-7, -9), (-11, -5), (-2, -11)]))
    archery = lw(11, 20, 27)
    metal = lw(5, -35, 24) + lw(6, 35, 26) + (f'<path d="M8,-10 l1,2.4 l2.4,1 l-2.4,1 l-1,2.4 l-1,-2.4 l-2.4,-1 l2.4,-1 Z" fill="#FFF2A8" stroke="{INK}" stroke-width="0.6"/>')
    sheaf = ("".join(f'<path d="M0,10 Q{dx * 0.4},1 {dx},-6" fill="none" stroke="{GRAIN_DARK}" stroke-width="1.6"/>'
                     f'<ellipse cx="{dx}" cy="-7" rx="1.9" ry="3.6" fill="{GRAIN}" stroke="{INK}" stroke-width="0.8" transform="rotate({dx * 4} {dx} -7)"/>'
                     for dx in (-7, -3.5, 0, 3.5, 7)) + f'<path d="M-3,4 L3,4" stroke="{OCHRE}" stroke-width="2.2"/>')
    sickle = (f'<path d="M4,10 L8,5" stroke="{INK}" stroke-width="3.6" stroke-linecap="round"/><path d="M4,10 L8,5" stroke="{WOOD}" stroke-width="2" stroke-linecap="round"/>'
              f'<path d="M8,5 Q5,-4 13,-6 Q9,-3 10,4 Z" fill="{FLINT}" stroke="{INK}" stroke-width="1"/>')
    farming = f'<g transform="translate(-3 0)">{sheaf}</g>' + sickle
    ore = (f'<path d="M-10,9 L-8,0 L-2,-3 L4,1 L9,0 L10,9 Z" fill="#6E5446" stroke="{INK}" stroke-width="1.3" stroke-linejoin="round"/>'
           f'<path d="M-7,5 L-3,1 L1,4 M3,6 L7,3" fill="none" stroke="{RUST_LIGHT}" stroke-width="2" stroke-linecap="round"/>'
           f'<circle cx="-4" cy="6" r="1.2" fill="{METAL_LIGHT}"/><circle cx="6" cy="6" r="1.2" fill="{METAL_LIGHT}"/>')
    iron = ore + f'<g transform="translate(2 -5)">{lw(9, 40, 18)}</g>'
    tame_w, tame_h, tame_b = w.whole_dino("herbivore2")
    taming = fitted(tame_w, tame_h, tame_b, 24, 2) + (
        f'<path d="M-11,-9 Q-6,-13 -2,-9 Q-6,-5 -11,-9 Z" fill="none" stroke="#2F7FD8" stroke-width="1.6"/>'
        f'<path d="M-2,-9 Q3,-8 5,-4" fill="none" stroke="#2F7FD8" stroke-width="1.6" stroke-linecap="round"/>')
    wheel = (f'<circle cx="-4" cy="3" r="7.5" fill="none" stroke="{INK}" stroke-width="4.6"/>'
             f'<circle cx="-4" cy="3" r="7.5" fill="none" stroke="{BARK}" stroke-width="2.6"/>'
             + "".join(f'<path d="M-4,3 L{fmt(-4 + math.cos(a) * 7)},{fmt(3 + math.sin(a) * 7)}" stroke="{BARK_DARK}" stroke-width="1.6"/>'
                       for a in [k * math.pi / 3 for k in range(6)])
             + f'<circle cx="-4" cy="3" r="2" fill="{WOOD}" stroke="{INK}" stroke-width="0.8"/>')
    g_shape, g_det = gear(6, -5, 6, 7, WOOD, BARK_DARK)
    machines = wheel + outlined([g_shape], 1.8) + g_det
    sun = f'<g transform="translate(0 -2) scale(1.15)">{pictogram_temple()}</g>'
    icons = [fire, stone_tools, throwing, carpentry, tracking, stonework, archery, metal, farming, iron, taming, machines, sun]
    for i, inner in enumerate(icons):
        w.ui_tile(f"technology_{i}", inner, "tech", False, 1.5)


def top_bar_icons():
    """topBarIcon_0..6, bare pictograms for the dark top bar: food, wood, stone, iron, population,
    production, research. Bright fills that read on dark; the thin ink lines stay inside them."""
    food = (f'<path d="M-3,4 Q-11,3 -10,-4 Q-8,-10 -1,-9 Q7,-8 6,-1 Q5,4 -3,4 Z" fill="#C8553A" stroke="{INK}" stroke-width="1.1"/>'
            f'<path d="M-7,-3 Q-6,-7 -2,-7" fill="none" stroke="#F0A080" stroke-width="1.4" stroke-linecap="round"/>'
            f'<path d="M-2,2 L6,9" stroke="{INK}" stroke-width="4.4" stroke-linecap="round"/>'
            f'<path d="M-2,2 L6,9" stroke="{LIGHT_INK}" stroke-width="2.8" stroke-linecap="round"/>'
            f'<circle cx="7.5" cy="8" r="2.2" fill="{LIGHT_INK}" stroke="{INK}" stroke-width="0.8"/><circle cx="5.5" cy="10" r="2.2" fill="{LIGHT_INK}" stroke="{INK}" stroke-width="0.8"/>')
    log = lambda x, y: (f'<rect x="{x - 8}" y="{y - 2.8}" width="16" height="5.6" rx="2.8" fill="#B07A44" stroke="{INK}" stroke-width="1"/>'
                        f'<ellipse cx="{x + 6}" cy="{y}" rx="2.4" ry="2.8" fill="{WOOD}" stroke="{INK}" stroke-width="0.8"/>'
                        f'<circle cx="{x + 6}" cy="{y}" r="0.9" fill="{BARK}"/>')
    wood = log(-3, 6) + log(5, 6) + log(1, 0.5) + f'<path d="M-4,-5 Q-2,-9 2,-9" fill="none" stroke="#7FBF4A" stroke-width="1.6" stroke-linecap="round"/>'
    stone = (f'<path d="M-10,8 Q-11,-2 -4,-5 Q0,-10 6,-6 Q11,-2 10,8 Z" fill="{STONE_LIGHT}" stroke="{INK}" stroke-width="1.2"/>'
             f'<path d="M-6,-2 Q-3,-6 1,-6" fill="none" stroke="#E4E6E8" stroke-width="2" stroke-linecap="round"/>'
             f'<path d="M2,0 L5,4 L3,8" fill="none" stroke="{STONE_DARK}" stroke-width="1.2"/>')
    iron = (f'<path d="M-10,7 L-6,-3 L6,-3 L10,7 Z" fill="{METAL}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<path d="M-6,-3 L6,-3 L4,-1 L-4,-1 Z" fill="{METAL_LIGHT}"/>'
            f'<path d="M-5,3 L5,3" stroke="{METAL_LIGHT}" stroke-width="1.2"/>'
            f'<circle cx="6" cy="-7" r="2.6" fill="{RUST_LIGHT}" stroke="{INK}" stroke-width="0.8"/>')
    person = lambda x, y, r: (f'<circle cx="{x}" cy="{y - 4.4 * r}" r="{3.6 * r}" fill="{LIGHT_INK}"/>'
                              f'<path d="M{x - 6.5 * r},{y + 8 * r} Q{x - 6.5 * r},{y - 0.5 * r} {x},{y - 0.5 * r} Q{x + 6.5 * r},{y - 0.5 * r} {x + 6.5 * r},{y + 8 * r} Z" fill="{LIGHT_INK}"/>')
    people = person(-5, 0, 0.75) + person(5, 0, 0.75) + person(0, 3, 0.85).replace(LIGHT_INK, "#FFFFFF")
    hammer = pictogram_hammer().replace(f'stroke="{WOOD}"', f'stroke="#D8B884"').replace(f'fill="{STONE}"', f'fill="{STONE_LIGHT}"')
    glow = "".join(f'<path d="M{fmt(math.cos(a) * 8)},{fmt(-2 + math.sin(a) * 8)} L{fmt(math.cos(a) * 11)},{fmt(-2 + math.sin(a) * 11)}" '
                   f'stroke="#FFE680" stroke-width="1.6" stroke-linecap="round"/>' for a in [math.pi * (1 + k / 4) for k in range(5)])
    bulb = (glow + f'<path d="M0,-9 Q6,-9 6,-3 Q6,0 3,2 L3,5 L-3,5 L-3,2 Q-6,0 -6,-3 Q-6,-9 0,-9 Z" fill="#FFD84A" stroke="{INK}" stroke-width="1.1"/>'
            f'<path d="M-2.5,-5 Q-2,-7 0,-7" fill="none" stroke="#FFF6C8" stroke-width="1.4" stroke-linecap="round"/>'
            f'<rect x="-3" y="5" width="6" height="4" rx="1" fill="{STONE_LIGHT}" stroke="{INK}" stroke-width="0.9"/>')
    for i, inner in enumerate([food, wood, stone, iron, people, hammer, bulb]):
        sprite(f"topBarIcon_{i}", f"ui/topBarIcon_{i}.svg", w.UI, w.UI, f'<g transform="translate(24 24) scale(1.85)">{inner}</g>')


def marks():
    """The research button's tile, and the round done and lock badges of the tech tree."""
    nodes = [(-7, 7), (0, -1), (7, 7), (0, -9)]
    tree = "".join(line([a, b], PARCH_DARK, 1.8) for a, b in [(nodes[0], nodes[1]), (nodes[2], nodes[1]), (nodes[1], nodes[3])])
    tree += "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="{c}" stroke="{INK}" stroke-width="1.1"/>'
                    for (x, y), c in zip(nodes, [GOOD, GOOD, STONE_LIGHT, "#FFD84A"]))
    tree += "".join(f'<path d="M{fmt(math.cos(a) * 4.8)},{fmt(-9 + math.sin(a) * 4.8)} L{fmt(math.cos(a) * 7)},{fmt(-9 + math.sin(a) * 7)}" '
                    f'stroke="{SUN_DARK}" stroke-width="1.3" stroke-linecap="round"/>' for a in [math.pi * (1 + k / 4) for k in range(5)])
    w.ui_tile("techTreeButton", tree, "tech", False, 1.6)
    check = (f'<circle cx="24" cy="24" r="21" fill="{GOOD}" stroke="{INK}" stroke-width="3"/>'
             f'<circle cx="24" cy="24" r="17" fill="none" stroke="#7CC45A" stroke-width="1.6"/>'
             f'<path d="M13,25 L21,33 L36,16" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
             f'<path d="M13,25 L21,33 L36,16" fill="none" stroke="#FFFFFF" stroke-width="4.6" stroke-linecap="round" stroke-linejoin="round"/>')
    sprite("doneMark", "ui/doneMark.svg", w.UI, w.UI, check)
    lock = (f'<circle cx="24" cy="24" r="21" fill="#5E5A56" stroke="{INK}" stroke-width="3"/>'
            f'<circle cx="24" cy="24" r="17" fill="none" stroke="#7E7A74" stroke-width="1.6"/>'
            f'<path d="M17,23 L17,17 Q17,10 24,10 Q31,10 31,17 L31,23" fill="none" stroke="{INK}" stroke-width="6.4"/>'
            f'<path d="M17,23 L17,17 Q17,10 24,10 Q31,10 31,17 L31,23" fill="none" stroke="{METAL_LIGHT}" stroke-width="3.2"/>'
            f'<rect x="12.5" y="21" width="23" height="17" rx="3" fill="#E0B040" stroke="{INK}" stroke-width="2.2"/>'
            f'<circle cx="24" cy="28" r="2.6" fill="{INK}"/><path d="M24,29 L24,34" stroke="{INK}" stroke-width="2.4" stroke-linecap="round"/>')
    sprite("lockMark", "ui/lockMark.svg", w.UI, w.UI, lock)


CAVE_ART = None  # (w, h, body) of the cave, drawn by the world's generator


def cave_art():
    """The cave's drawing as the world's generator wrote it, for its tile."""
    global CAVE_ART
    text = (w.ROOT / "world" / "cave.svg").read_text()
    body = text.split(">", 1)[1].rsplit("</svg>", 1)[0].strip("\n")
    CAVE_ART = (100.0, 80.0, body)


def main():
    cave_art()
    hut()
    timber_house()
    great_house()
    spiked_wall(False)
    spiked_wall(True)
    workshop()
    hunting_stone(False)
    hunting_stone(True)
    ritual_stone()
    watch_tower()
    farm(False)
    farm(True)
    beast_pit()
    machinery_workshop()
    temple()
    fireplace()
    construction()
    kind_icons()
    building_tiles()
    technology_icons()
    top_bar_icons()
    marks()
    w.write_manifest()


if __name__ == "__main__":
    main()
