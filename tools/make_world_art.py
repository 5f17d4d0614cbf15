#!/usr/bin/env python3
"""Writes the world map's pictures (flat SVGs) under content/art/ and their manifest entries.

Every size is in map units: a map cell is 100 units wide (115.47 tall, a pointy-top hexagon), the
unit the cell template's child positions are given in, and a sprite's SVG viewBox is its manifest
size. The manifest's pixelsPerUnit is 1, so an SVG is rasterised at 2 pixels a unit (200 a cell),
sharp up to the closest zoom. One palette for everything,
a dark outline around each figure so it reads on any ground, transparent backgrounds.

Run from anywhere after changing a drawing:
    python3 tools/make_world_art.py
It rewrites the files it owns and the manifest entries it names; other manifest entries stay.
"""
import json
import math
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parent.parent / "content" / "art"
CELL_W, CELL_H = 100.0, 115.47
CX, CY = 50.0, 57.735

# --- Palette -------------------------------------------------------------------------------------
INK = "#2B2419"          # outlines
GRASS = ["#7DA955", "#82AD59", "#79A551", "#86B05D"]
DIRT = ["#B0915E", "#AA8B58", "#B69764", "#A78754"]
BARK, BARK_DARK, WOOD = "#7A5230", "#5A3A20", "#D8B884"
PINE, PINE_LIGHT = "#2E6640", "#3F7E50"
LEAF, LEAF_LIGHT = "#4F9A3A", "#70B24E"
JUNGLE, JUNGLE_LIGHT = "#2E9C7A", "#5CC49A"
STONE, STONE_LIGHT, STONE_DARK = "#8E9196", "#B5B8BC", "#63676D"
RUST, RUST_LIGHT = "#9C4A28", "#D07A3C"
WATER, WATER_LIGHT, WATER_EDGE = "#3F86C6", "#72B4E6", "#2C5F92"
BERRY = "#D7303A"

manifest = {}  # name -> entry


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def pts(points):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)


def write(rel, w, h, body):
    path = ROOT / rel
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
        f'viewBox="0 0 {fmt(w)} {fmt(h)}">\n{body}\n</svg>\n')


def sprite(name, rel, w, h, body, pivot=None, scale=1.0):
    """One SVG sprite drawn on a w x h canvas and shown at `scale` times that size on the map;
    pivot as the manifest takes it (0..1 from the bottom-left)."""
    write(rel, w, h, body)
    entry = {"file": rel, "size": [round(w * scale, 2), round(h * scale, 2)]}
    if pivot:
        entry["pivot"] = list(pivot)
    manifest[name] = entry


def shape(name, kind, color, size):
    manifest[name] = {"shape": kind, "color": color, "size": [round(v * 100, 2) for v in size]}


def glyph(name, text, size, color=None):
    entry = {"glyph": text, "size": [round(v * 100, 2) for v in size]}
    if color:
        entry["color"] = color
    manifest[name] = entry


def outlined(shapes, width=4):
    """Shapes drawn twice: first all in ink with a wide stroke, then filled on top, so a figure made
    of several pieces gets one outline around its silhouette."""
    under = "".join(s.replace("FILL", INK).replace("/>", f' stroke="{INK}" stroke-width="{width}" '
                                                           'stroke-linejoin="round"/>') for s in shapes)
    over = "".join(s.replace("FILL", s_fill(s)) for s in shapes)
    return under + over


def s_fill(s):
    return s.split('data-fill="')[1].split('"')[0]


def el(tag, fill, **attrs):
    """An element whose fill the outline pass can swap (fill="FILL", colour kept in data-fill)."""
    a = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
    return f'<{tag} data-fill="{fill}" fill="FILL" {a}/>'


def hex_points(cx=CX, cy=CY, w=CELL_W, h=CELL_H, k=1.0):
    return [(cx + dx * w * k, cy + dy * h * k) for dx, dy in
            [(0, -0.5), (0.5, -0.25), (0.5, 0.25), (0, 0.5), (-0.5, 0.25), (-0.5, -0.25)]]


# --- Ground ----------------------------------------------------------------------------------------
# The ground is flat procedural hexes (cheap and seamless); the texture comes from the overlays.
def ground():
    shape("cellGround", "hex", GRASS[0], [1.0, 1.1547])
    shape("cellOutline", "hexOutline", "#1E1A1270", [1.0, 1.1547])
    for i, c in enumerate(GRASS):
        shape(f"ground_{i}", "hex", c, [1.0, 1.1547])
    for i, c in enumerate(DIRT):
        shape(f"dirtyGround_{i}", "hex", c, [1.0, 1.1547])


def inside(rng, r=34):
    """A random point well inside the hexagon."""
    a, d = rng.uniform(0, 2 * math.pi), r * math.sqrt(rng.random())
    return CX + d * math.cos(a), CY + d * math.sin(a) * 0.95


def deformation():
    rng = random.Random(11)
    looks = []
    # 0: worn patch, 1: cracks, 2: pebbles, 3: mound with shadow, 4: puddle of darker earth
    b = []
    for _ in range(3):
        x, y = inside(rng, 26)
        b.append(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rng.uniform(12, 20))}" ry="{fmt(rng.uniform(6, 10))}" '
                 f'fill="#6B5332" opacity="0.16"/>')
    looks.append("".join(b))
    b = []
    for _ in range(3):
        x, y = inside(rng, 24)
        path = f"M{fmt(x)},{fmt(y)}"
        for _ in range(4):
            x += rng.uniform(4, 9) * rng.choice([-1, 1])
            y += rng.uniform(2, 6)
            path += f" L{fmt(x)},{fmt(y)}"
        b.append(f'<path d="{path}" fill="none" stroke="#4B3A22" stroke-width="1.6" opacity="0.55"/>')
    looks.append("".join(b))
    b = []
    for _ in range(9):
        x, y = inside(rng, 32)
        r = rng.uniform(1.8, 3.6)
        b.append(f'<ellipse cx="{fmt(x)}" cy="{fmt(y + 1)}" rx="{fmt(r)}" ry="{fmt(r * 0.6)}" fill="#3C3326" opacity="0.35"/>'
                 f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(r)}" ry="{fmt(r * 0.7)}" fill="#C9C2B2"/>')
    looks.append("".join(b))
    b = (f'<ellipse cx="{CX}" cy="{CY + 9}" rx="22" ry="7" fill="#3F3220" opacity="0.15"/>'
         f'<ellipse cx="{CX}" cy="{CY + 5}" rx="20" ry="8" fill="#9D8353" opacity="0.45"/>'
         f'<ellipse cx="{CX - 4}" cy="{CY + 3}" rx="11" ry="4" fill="#BFA677" opacity="0.4"/>')
    looks.append(b)
    b = (f'<path d="M26,62 C30,48 52,44 66,50 C80,56 76,72 60,74 C44,77 22,74 26,62 Z" fill="#5A4A2E" opacity="0.16"/>'
         f'<path d="M34,62 C38,54 52,53 60,57 C68,61 64,68 54,69 C44,70 32,68 34,62 Z" fill="#4A3C24" opacity="0.14"/>')
    looks.append(b)
    for i, body in enumerate(looks):
        sprite(f"deformation_{i}", f"world/deformation_{i}.svg", CELL_W, CELL_H, body)


def tuft(x, y, s, color, dark):
    blades = []
    for k in range(5):
        a = -0.9 + 0.45 * k
        tx, ty = x + math.sin(a) * 9 * s, y - math.cos(a) * 11 * s
        blades.append(f'<path d="M{fmt(x - 2 * s)},{fmt(y)} Q{fmt(x + math.sin(a) * 3 * s)},{fmt(y - 6 * s)} '
                      f'{fmt(tx)},{fmt(ty)} Q{fmt(x + math.sin(a) * 4 * s + 1)},{fmt(y - 5 * s)} {fmt(x + 2 * s)},{fmt(y)} Z" '
                      f'fill="{color if k % 2 else dark}"/>')
    return "".join(blades)


def flower(x, y, s, petal, heart="#F5D547"):
    b = f'<path d="M{fmt(x)},{fmt(y + 8 * s)} L{fmt(x)},{fmt(y)}" stroke="#4F7F32" stroke-width="{fmt(1.4 * s)}"/>'
    for k in range(5):
        a = 2 * math.pi * k / 5
        b += f'<circle cx="{fmt(x + math.cos(a) * 2.6 * s)}" cy="{fmt(y + math.sin(a) * 2.6 * s)}" r="{fmt(2.1 * s)}" fill="{petal}"/>'
    return b + f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(1.5 * s)}" fill="{heart}"/>'


def vegetation():
    rng = random.Random(7)
    greens = [("#5E9240", "#4B7D33"), ("#8DB84E", "#6E9A3A"), ("#A5C25A", "#82A544")]
    petals = ["#FFFFFF", "#F3D23B", "#B77FD6", "#F08AB0", "#FF8F3F"]
    for i in range(15):
        b = []
        kind = i % 5
        n = 2 + i % 3
        for k in range(n):
            x, y = inside(rng, 30)
            g, d = greens[(i + k) % 3]
            if kind in (0, 1, 2):
                b.append(tuft(x, y, rng.uniform(0.8, 1.2), g, d))
            if kind in (1, 3) or (kind == 2 and k == 0):
                fx, fy = inside(rng, 28)
                b.append(flower(fx, fy, rng.uniform(0.9, 1.2), petals[(i + k) % len(petals)]))
            if kind == 3:
                b.append(tuft(x, y, 0.7, g, d))
            if kind == 4:
                # a clover patch or a few mushrooms
                if k % 2 == 0:
                    for m in range(3):
                        cx, cy = x + m * 4 - 4, y + (m % 2) * 2
                        b.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="3.2" fill="{g}"/>'
                                 f'<circle cx="{fmt(cx + 1)}" cy="{fmt(cy - 1)}" r="1.4" fill="{d}"/>')
                else:
                    b.append(f'<rect x="{fmt(x - 1.2)}" y="{fmt(y - 4)}" width="2.4" height="5" fill="#EFE6D2"/>'
                             f'<path d="M{fmt(x - 5)},{fmt(y - 3.5)} Q{fmt(x)},{fmt(y - 11)} {fmt(x + 5)},{fmt(y - 3.5)} Z" fill="#B9442E"/>'
                             f'<circle cx="{fmt(x - 1.5)}" cy="{fmt(y - 6)}" r="0.9" fill="#FFFFFF"/>')
        sprite(f"vegetation_{i}", f"world/vegetation_{i}.svg", CELL_W, CELL_H, "".join(b))


def tall_grass(x, y, height, light, dark, rng):
    """A clump of long blades leaning every way: the scrub that hides what stands behind it."""
    b = ""
    for k in range(7):
        lean = (k - 3) * 3.2 + rng.uniform(-1.5, 1.5)
        h = height * rng.uniform(0.75, 1.05)
        b += (f'<path d="M{fmt(x - 2.2)},{fmt(y)} Q{fmt(x + lean * 0.3)},{fmt(y - h * 0.6)} {fmt(x + lean)},{fmt(y - h)} '
              f'Q{fmt(x + lean * 0.3 + 1.2)},{fmt(y - h * 0.55)} {fmt(x + 2.2)},{fmt(y)} Z" fill="{light if k % 2 else dark}"/>')
    return b


def high_vegetation():
    rng = random.Random(21)
    # 0: tall grass, 1: tall grass with reeds, 2: tall grass with shrubs. Drawn back to front.
    palettes = [("#B4C452", "#8FAE42"), ("#A9C04C", "#7FA23C"), ("#BACB5C", "#93B048")]
    for v in range(3):
        light, dark = palettes[v]
        b = (f'<path d="M14,66 Q16,40 40,38 Q62,30 80,44 Q92,58 84,76 Q66,92 44,88 Q18,86 14,66 Z" '
             f'fill="#6E9638" opacity="0.55"/>')
        spots = [(CX + dx, CY + dy) for dy in (-14, -4, 6, 16, 26) for dx in (-26, -13, 0, 13, 26)
                 if abs(dx) + abs(dy) * 0.9 < 40]
        for k, (x, y) in enumerate(spots):
            x += rng.uniform(-3, 3)
            y += rng.uniform(-2, 2)
            if v == 1 and k % 4 == 1:
                b += (f'<path d="M{fmt(x)},{fmt(y)} L{fmt(x + 1)},{fmt(y - 30)}" stroke="#6D8A35" stroke-width="1.8"/>'
                      f'<rect x="{fmt(x - 1.2)}" y="{fmt(y - 38)}" width="4.4" height="10" rx="2.2" fill="#7B5231"/>')
            if v == 2 and k % 4 == 2:
                b += outlined([el("circle", "#4F8A35", cx=fmt(x), cy=fmt(y - 8), r="9"),
                               el("circle", "#66A143", cx=fmt(x - 3), cy=fmt(y - 11), r="4.5")], 2.4)
                continue
            b += tall_grass(x, y, rng.uniform(20, 26), light, dark, rng)
        sprite(f"highVegetation_{v}", f"world/highVegetation_{v}.svg", CELL_W, CELL_H, b)


def bushes():
    base = [el("ellipse", "#3F7330", cx="50", cy="62", rx="26", ry="18"),
            el("circle", "#4C8A3A", cx="38", cy="56", r="13"),
            el("circle", "#55963F", cx="60", cy="52", r="14"),
            el("circle", "#4C8A3A", cx="50", cy="46", r="12")]
    shadow = f'<ellipse cx="50" cy="80" rx="28" ry="6" fill="#000000" opacity="0.18"/>'
    berries = "".join(
        f'<circle cx="{x}" cy="{y}" r="3.6" fill="{BERRY}" stroke="#7A1118" stroke-width="1"/>'
        f'<circle cx="{x - 1}" cy="{y - 1.2}" r="1.1" fill="#FFB4B4"/>'
        for x, y in [(36, 55), (45, 48), (57, 50), (64, 58), (50, 62), (40, 66), (60, 68), (70, 52), (31, 62)])
    sprite("bush_ripe", "world/bush_ripe.svg", CELL_W, CELL_H, shadow + outlined(base, 3) + berries)
    twigs = "".join(
        f'<path d="M50,78 Q{x0},{y0} {x1},{y1}" fill="none" stroke="{BARK_DARK}" stroke-width="2.6" stroke-linecap="round"/>'
        for x0, y0, x1, y1 in [(40, 62, 28, 50), (46, 58, 40, 38), (54, 58, 60, 36), (62, 62, 74, 48), (50, 60, 51, 42)])
    leaves = "".join(f'<ellipse cx="{x}" cy="{y}" rx="3.4" ry="2" fill="#6C8A3C" transform="rotate({r} {x} {y})"/>'
                     for x, y, r in [(30, 51, -30), (41, 40, 20), (59, 38, -20), (72, 49, 30), (52, 45, 0)])
    sprite("bush_bare", "world/bush_bare.svg", CELL_W, CELL_H, shadow + twigs + leaves)


# --- Trees and stumps ------------------------------------------------------------------------------
TREE_W, TREE_H = 56.0, 80.0
TREE_PIVOT = [0.5, 0.06]  # the foot of the trunk sits on the tree's position
TREE_SCALE = 1.35         # two trees fill a forest cell and reach into the row behind


def tree_shadow(w=22):
    return f'<ellipse cx="28" cy="76" rx="{w}" ry="4" fill="#000000" opacity="0.22"/>'


def pine(v):
    trunk = el("rect", BARK, x="24.5", y="62", width="7", height="14", rx="1.5")
    tiers = []
    layers = [(64, 26, 18), (50, 22, 17), (37, 17, 15)] if v == 0 else [(66, 20, 16), (53, 18, 15), (41, 15, 14), (30, 11, 12)]
    for base, half, height in layers:
        tiers.append(el("polygon", PINE, points=pts([(28 - half, base), (28 + half, base), (28, base - height - 12)])))
    top = layers[-1][0] - layers[-1][2] - 12
    light = "".join(f'<polygon points="{pts([(28, b - h - 10), (28 + hw * 0.55, b - 2), (28, b - 4)])}" fill="{PINE_LIGHT}"/>'
                    for b, hw, h in layers)
    return tree_shadow(18) + outlined([trunk] + tiers, 3) + light + (
        f'<circle cx="28" cy="{fmt(top + 2)}" r="1.6" fill="{PINE_LIGHT}"/>')


def broadleaf(v):
    trunk = [el("path", BARK, d="M24,76 L25,52 L20,44 L25,46 L28,40 L31,46 L36,43 L31,52 L32,76 Z")]
    if v == 0:
        crown = [el("circle", LEAF, cx="28", cy="30", r="22"), el("circle", LEAF, cx="14", cy="40", r="11"),
                 el("circle", LEAF, cx="42", cy="40", r="11")]
        light = [(20, 22, 9), (34, 26, 7), (12, 38, 5), (40, 36, 5)]
    else:
        crown = [el("circle", LEAF, cx="18", cy="34", r="14"), el("circle", LEAF, cx="38", cy="32", r="15"),
                 el("circle", LEAF, cx="28", cy="18", r="14"), el("circle", LEAF, cx="28", cy="40", r="12")]
        light = [(22, 14, 7), (34, 26, 7), (13, 30, 6)]
    spots = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{LEAF_LIGHT}"/>' for x, y, r in light)
    return tree_shadow(20) + outlined(trunk + crown, 3) + spots


def jungle(v):
    b = tree_shadow(20)
    if v == 0:
        # a palm: a curved trunk and drooping fronds
        trunk = el("path", "#8A6A3E", d="M26,76 Q22,50 30,24 L35,25 Q29,50 33,76 Z")
        fronds = []
        for a in (-150, -115, -70, -30, 5, 200):
            r = math.radians(a)
            ex, ey = 32 + math.cos(r) * 25, 24 + math.sin(r) * 16 + 10
            mx, my = 32 + math.cos(r) * 14, 24 + math.sin(r) * 14 - 6
            fronds.append(el("path", JUNGLE, d=f"M32,24 Q{fmt(mx)},{fmt(my - 4)} {fmt(ex)},{fmt(ey)} Q{fmt(mx)},{fmt(my + 4)} 32,26 Z"))
        b += outlined([trunk] + fronds, 3)
        b += "".join(f'<path d="M{28 + k * 3},{70 - k * 12} l6,-1" stroke="#5E4424" stroke-width="1.2"/>' for k in range(4))
        b += '<circle cx="30" cy="28" r="2.6" fill="#6B4A22"/><circle cx="35" cy="29" r="2.6" fill="#6B4A22"/>'
    else:
        # a dense jungle clump: big split leaves fanning from the ground
        leaves = []
        for a, l in [(-160, 26), (-130, 32), (-105, 36), (-80, 36), (-55, 32), (-25, 26)]:
            r = math.radians(a)
            ex, ey = 28 + math.cos(r) * l * 0.8, 74 + math.sin(r) * l * 1.45
            nx, ny = -math.sin(r) * 7, math.cos(r) * 7
            mx, my = (28 + ex) / 2, (74 + ey) / 2
            leaves.append(el("path", JUNGLE if a % 2 else "#279070",
                             d=f"M28,74 Q{fmt(mx + nx)},{fmt(my + ny)} {fmt(ex)},{fmt(ey)} Q{fmt(mx - nx)},{fmt(my - ny)} 28,74 Z"))
        b += outlined(leaves, 3)
        for a, l in [(-130, 32), (-80, 36), (-25, 26), (-105, 36), (-55, 32)]:
            r = math.radians(a)
            ex, ey = 28 + math.cos(r) * l * 0.7, 74 + math.sin(r) * l * 1.3
            b += f'<path d="M28,74 L{fmt(ex)},{fmt(ey)}" stroke="{JUNGLE_LIGHT}" stroke-width="1.4"/>'
        b += '<circle cx="20" cy="52" r="2.8" fill="#F0A23A"/><circle cx="38" cy="48" r="2.4" fill="#E2503A"/>'
    return b


STUMP_W, STUMP_H = 34.0, 26.0


def stump(kind):
    bark = {"A": BARK_DARK, "B": BARK, "C": "#8A6A3E"}[kind]
    b = f'<ellipse cx="17" cy="22" rx="15" ry="3.5" fill="#000000" opacity="0.22"/>'
    b += outlined([el("path", bark, d="M6,10 L6,21 Q17,26 28,21 L28,10 Z"),
                   el("ellipse", WOOD, cx="17", cy="10", rx="11", ry="4.5")], 2.4)
    b += '<ellipse cx="17" cy="10" rx="6" ry="2.3" fill="none" stroke="#A88350" stroke-width="1"/>'
    if kind == "A":
        b += f'<path d="M8,22 l-3,3 M26,22 l3,3" stroke="{PINE}" stroke-width="1.6"/>'
    if kind == "B":
        b += '<path d="M27,14 q5,-4 6,-9" fill="none" stroke="#5E8F3A" stroke-width="1.6"/><circle cx="33" cy="5" r="2" fill="#5E8F3A"/>'
    if kind == "C":
        b += '<path d="M9,10 l-2,-4 M13,8 l-1,-5 M21,8 l1,-5 M25,10 l2,-4" stroke="#B08A58" stroke-width="1.4"/>'
    return b


def trees():
    drawings = [pine(0), pine(1), broadleaf(0), broadleaf(1), jungle(0), jungle(1)]
    for i, body in enumerate(drawings):
        sprite(f"tree_{i}", f"world/tree_{i}.svg", TREE_W, TREE_H, body, TREE_PIVOT, TREE_SCALE)
    for i, kind in enumerate("AABBCC"):
        sprite(f"stump_{i}", f"world/stump_{i}.svg", STUMP_W, STUMP_H, stump(kind), [0.5, 0.15], TREE_SCALE)


# --- Stones, iron, ruin -------------------------------------------------------------------------
def boulder(x, y, rx, ry, light=True):
    shapes = [el("path", STONE, d=f"M{fmt(x - rx)},{fmt(y)} Q{fmt(x - rx)},{fmt(y - ry * 1.3)} {fmt(x)},{fmt(y - ry)} "
                                  f"Q{fmt(x + rx)},{fmt(y - ry * 1.1)} {fmt(x + rx)},{fmt(y)} Z")]
    hi = (f'<path d="M{fmt(x - rx * 0.6)},{fmt(y - ry * 0.45)} Q{fmt(x - rx * 0.4)},{fmt(y - ry * 0.95)} '
          f'{fmt(x + rx * 0.1)},{fmt(y - ry * 0.85)}" fill="none" stroke="{STONE_LIGHT}" stroke-width="2.6" stroke-linecap="round"/>'
          if light else "")
    return shapes, hi


def stones():
    layouts = [
        [(30, 46, 18, 20), (56, 48, 22, 28), (44, 50, 10, 10)],
        [(24, 48, 14, 14), (46, 48, 18, 24), (66, 48, 14, 16)],
        [(38, 48, 24, 30), (64, 50, 12, 12), (20, 50, 9, 8)],
    ]
    for i, layout in enumerate(layouts):
        shapes, his = [], ""
        for x, y, rx, ry in layout:
            s, h = boulder(x, y, rx, ry)
            shapes += s
            his += h
        cracks = f'<path d="M{layout[1][0] - 3},{layout[1][1] - 6} l4,-6 l-2,-5" fill="none" stroke="{STONE_DARK}" stroke-width="1.4"/>'
        b = '<ellipse cx="44" cy="50" rx="36" ry="5" fill="#000000" opacity="0.22"/>' + outlined(shapes, 3) + his + cracks
        sprite(f"stone_{i}", f"world/stone_{i}.svg", 88, 56, b, [0.5, 0.12], 1.2)


def iron_vein():
    b = '<ellipse cx="50" cy="66" rx="32" ry="12" fill="#5B3A22" opacity="0.35"/>'
    shapes = [el("polygon", "#6E5446", points=pts([(24, 68), (30, 52), (42, 48), (48, 58), (44, 70)])),
              el("polygon", "#7A5C4A", points=pts([(46, 70), (50, 50), (62, 42), (74, 54), (72, 70)])),
              el("polygon", "#6E5446", points=pts([(36, 76), (40, 66), (52, 66), (56, 78)]))]
    b += outlined(shapes, 3)
    b += "".join(f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round"/>'
                 for d, c, w in [("M30,58 L38,54 L44,60", RUST_LIGHT, 3), ("M52,60 L60,50 L68,56", RUST_LIGHT, 3),
                                 ("M42,72 L50,70", RUST, 2.6), ("M56,66 L66,62", RUST, 2.6)])
    b += "".join(f'<circle cx="{x}" cy="{y}" r="2" fill="#E6E8EC"/>' for x, y in [(36, 56), (62, 48), (48, 70)])
    sprite("ironVein", "world/ironVein.svg", CELL_W, CELL_H, f'<g transform="translate(-22 -30) scale(1.45)">{b}</g>')


def ruin():
    sh = [el("polygon", "#A7A196", points=pts([(8, 62), (8, 36), (14, 30), (18, 38), (22, 34), (26, 62)])),
          el("rect", "#B9B3A7", x="34", y="20", width="12", height="42"),
          el("rect", "#C6C0B4", x="31", y="16", width="18", height="6"),
          el("polygon", "#A7A196", points=pts([(54, 62), (54, 40), (60, 46), (64, 36), (70, 42), (74, 40), (74, 62)])),
          el("rect", "#9C968A", x="74", y="54", width="12", height="8", transform="rotate(-12 80 58)")]
    b = '<ellipse cx="46" cy="62" rx="42" ry="6" fill="#000000" opacity="0.22"/>' + outlined(sh, 3)
    b += "".join(f'<path d="{d}" fill="none" stroke="#7E786C" stroke-width="1.3"/>'
                 for d in ["M8,48 L26,48", "M54,52 L74,52", "M64,52 L64,62", "M17,48 L17,62", "M38,26 L38,58", "M42,26 L42,58"])
    b += '<path d="M10,62 q4,-8 8,0 M56,62 q3,-6 6,0" fill="#5E8F3A"/>'
    sprite("ruin", "world/ruin.svg", 92, 68, b, [0.5, 0.1])


# --- River -----------------------------------------------------------------------------------------
# Edge midpoints of the cell (SVG y down) by the direction the course leaves through.
EDGE = {
    "E": (100.0, CY), "W": (0.0, CY),
    "NE": (75.0, CY - 43.30), "NW": (25.0, CY - 43.30),
    "SE": (75.0, CY + 43.30), "SW": (25.0, CY + 43.30),
}
COURSES = [("NE", "SW"), ("SW", "E"), ("W", "E"), ("W", "NE"), ("NW", "SE"), ("NW", "SW"),
           ("NE", "SE"), ("W", "SE"), ("NW", "E")]
FORDS = {9: ("W", "E"), 10: ("NE", "SW"), 11: ("NW", "SE")}


def course_path(a, b):
    (x0, y0), (x1, y1) = EDGE[a], EDGE[b]
    return f"M{fmt(x0)},{fmt(y0)} Q{fmt(CX)},{fmt(CY)} {fmt(x1)},{fmt(y1)}"


def river_body(a, b):
    d = course_path(a, b)
    return (f'<path d="{d}" fill="none" stroke="#6E5A34" stroke-width="44" opacity="0.45"/>'
            f'<path d="{d}" fill="none" stroke="{WATER_EDGE}" stroke-width="38"/>'
            f'<path d="{d}" fill="none" stroke="{WATER}" stroke-width="33"/>'
            f'<path d="{d}" fill="none" stroke="{WATER_LIGHT}" stroke-width="6" stroke-dasharray="9 13" opacity="0.8"/>')


def river():
    for i, (a, b) in enumerate(COURSES):
        sprite(f"river_{i}", f"world/river_{i}.svg", CELL_W, CELL_H, river_body(a, b))
    for i, (a, b) in FORDS.items():
        (x0, y0), (x1, y1) = EDGE[a], EDGE[b]
        ux, uy = (x1 - x0), (y1 - y0)
        n = math.hypot(ux, uy)
        px, py = -uy / n, ux / n  # across the stream
        body = river_body(a, b)
        # a sandy shallow band and a row of stepping stones across the stream
        body += (f'<path d="M{fmt(CX - px * 21)},{fmt(CY - py * 21)} L{fmt(CX + px * 21)},{fmt(CY + py * 21)}" '
                 f'stroke="#D8C58F" stroke-width="18" opacity="0.75"/>')
        for k in (-2, -1, 0, 1, 2):
            sx, sy = CX + px * k * 8.5, CY + py * k * 8.5
            body += (f'<ellipse cx="{fmt(sx)}" cy="{fmt(sy + 1)}" rx="4.6" ry="3.4" fill="{INK}"/>'
                     f'<ellipse cx="{fmt(sx)}" cy="{fmt(sy)}" rx="4" ry="3" fill="{STONE_LIGHT}"/>')
        sprite(f"river_{i}", f"world/river_{i}.svg", CELL_W, CELL_H, body)
    fish = ('<ellipse cx="20" cy="13" rx="18" ry="8" fill="none" stroke="#D9F1FF" stroke-width="2" opacity="0.9"/>'
            + outlined([el("path", "#F28C2E", d="M8,12 Q17,3 28,12 Q17,20 8,12 Z"),
                        el("polygon", "#F28C2E", points="27,12 35,6 35,18")], 2.4)
            + '<circle cx="13" cy="10.5" r="1.5" fill="#2B2419"/><path d="M18,8 q3,4 0,8" fill="none" stroke="#C45F12" stroke-width="1.2"/>')
    sprite("fishMarker", "world/fishMarker.svg", 40, 24, fish, None, 1.2)


# --- Fog ---------------------------------------------------------------------------------------------
def fog():
    rng = random.Random(5)
    w, h = 128.0, 140.0
    cx, cy = w / 2, h / 2 + 4
    for i in range(4):
        b = f'<polygon points="{pts(hex_points(cx, cy, CELL_W, CELL_H, 1.1))}" fill="#C9CFD6"/>'
        for k in range(9):
            a = 2 * math.pi * (k + rng.random() * 0.5) / 9
            r = rng.uniform(17, 23)
            x, y = cx + math.cos(a) * 44, cy + math.sin(a) * 48
            b += f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="#D2D8DE"/>'
        for k in range(4):
            x, y = cx + rng.uniform(-22, 22), cy + rng.uniform(-26, 20)
            b += f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(rng.uniform(14, 20))}" fill="#E1E5EA"/>'
        b += f'<ellipse cx="{fmt(cx - 10)}" cy="{fmt(cy - 14)}" rx="20" ry="8" fill="#F0F2F5" opacity="0.8"/>'
        sprite(f"fog_{i}", f"world/fog_{i}.svg", w, h, b)


# --- Sites and the cave -------------------------------------------------------------------------------
def sites():
    # 0: abandoned house, a hut with a fallen-in roof
    sh = [el("rect", "#8C6A44", x="14", y="34", width="52", height="28"),
          el("polygon", "#B58E4E", points=pts([(8, 36), (34, 10), (50, 24), (44, 30), (62, 26), (72, 36)])),
          el("rect", "#3A2A1A", x="32", y="42", width="14", height="20")]
    b = '<ellipse cx="40" cy="62" rx="38" ry="5" fill="#000000" opacity="0.22"/>' + outlined(sh, 3)
    b += '<path d="M18,40 L28,40 M52,40 L62,50 M58,38 L64,44" stroke="#5E462C" stroke-width="2"/>'
    b += '<path d="M50,24 L58,18 M44,30 L40,22" stroke="#8C6A3A" stroke-width="2.4"/>'
    b += '<path d="M66,62 l6,-4 l4,4" fill="none" stroke="#8C6A44" stroke-width="3"/>'
    sprite("abandonedSite_0", "world/abandonedSite_0.svg", 80, 66, b, [0.5, 0.1], 1.3)
    # 1: weapons cache, a lashed crate with spears and an axe
    sh = [el("path", "#7A5230", d="M8,56 L36,8 L40,10 L12,58 Z"),
          el("path", "#7A5230", d="M64,58 L40,10 L44,8 L68,56 Z"),
          el("polygon", "#B8BCC2", points="36,8 40,0 41,11"), el("polygon", "#B8BCC2", points="40,10 42,0 45,9"),
          el("rect", "#9A6B3A", x="16", y="34", width="44", height="24", rx="2"),
          el("path", "#6A4A2A", d="M58,34 L74,20 L77,23 L62,38 Z"),
          el("path", "#A5A9AF", d="M70,14 Q82,16 80,28 L72,22 Z")]
    b = '<ellipse cx="40" cy="58" rx="36" ry="5" fill="#000000" opacity="0.22"/>' + outlined(sh, 3)
    b += '<path d="M16,42 L60,42 M16,50 L60,50 M30,34 L30,58 M46,34 L46,58" stroke="#6A4A2A" stroke-width="1.6"/>'
    b += '<path d="M18,38 L58,54" stroke="#D8C08A" stroke-width="2"/>'
    sprite("abandonedSite_1", "world/abandonedSite_1.svg", 84, 62, b, [0.5, 0.1], 1.3)
    # 2: science place, a carved standing stone with a glowing crystal and a small stone ring
    sh = [el("path", "#8F949C", d="M28,60 L30,14 Q40,4 50,14 L52,60 Z"),
          el("ellipse", "#80858C", cx="10", cy="58", rx="7", ry="5"),
          el("ellipse", "#80858C", cx="70", cy="58", rx="7", ry="5"),
          el("polygon", "#7FE3F0", points=pts([(40, 2), (46, 12), (40, 22), (34, 12)]))]
    b = ('<ellipse cx="40" cy="60" rx="38" ry="6" fill="#000000" opacity="0.22"/>'
         '<circle cx="40" cy="12" r="13" fill="#9FEFFF" opacity="0.35"/>' + outlined(sh, 3))
    b += '<path d="M36,28 L44,28 M40,28 L40,36 M34,42 a6,6 0 1,0 12,0 a6,6 0 1,0 -12,0 M37,52 L43,52" fill="none" stroke="#4FC3D6" stroke-width="2"/>'
    b += '<polygon points="40,6 43,12 40,18 37,12" fill="#E8FDFF"/>'
    sprite("abandonedSite_2", "world/abandonedSite_2.svg", 80, 66, b, [0.5, 0.1], 1.3)


def cave():
    sh = [el("path", "#7D746A", d="M4,72 Q6,36 30,26 Q46,8 66,20 Q92,26 96,72 Z"),
          el("path", "#948A7E", d="M18,40 Q34,22 50,28 Q40,36 30,38 Z"),
          el("path", "#1C1712", d="M34,72 Q34,44 52,42 Q68,44 68,72 Z")]
    b = '<ellipse cx="50" cy="72" rx="48" ry="7" fill="#000000" opacity="0.25"/>' + outlined(sh, 3)
    b += '<path d="M22,30 q10,-10 22,-10 q-4,-6 12,-8 q12,0 18,8 q-14,-4 -24,4 q-14,0 -28,6 Z" fill="#5E9A3C"/>'
    b += '<path d="M72,36 l8,10 M80,52 l8,6 M14,52 l8,-4" stroke="#5D554C" stroke-width="2"/>'
    b += '<path d="M40,72 Q42,52 52,50" fill="none" stroke="#3A322A" stroke-width="2"/>'
    # a fire's glow at the mouth tells the camp apart from a plain rock
    b += '<ellipse cx="51" cy="70" rx="9" ry="3" fill="#F6A23A" opacity="0.6"/><path d="M47,70 Q51,58 55,70 Z" fill="#F6C14A"/>'
    sprite("cave", "world/cave.svg", 100, 80, b, [0.5, 0.12])
    manifest["house_0"] = dict(manifest["cave"])


# --- Dinosaurs, carcasses and people ---------------------------------------------------------------
# Each species as one side view facing right: body pieces outlined together, then details.
def dino_shapes(kind, skin, belly, accent):
    e = el
    if kind == "herbivore1":  # long-necked giant
        w, h = 110, 84
        s = [e("path", skin, d="M4,46 Q20,40 36,38 L38,46 Q20,50 4,48 Z"),
             e("rect", skin, x="36", y="56", width="10", height="24", rx="3"),
             e("rect", skin, x="64", y="56", width="10", height="24", rx="3"),
             e("ellipse", skin, cx="56", cy="48", rx="28", ry="18"),
             e("path", skin, d="M74,42 Q86,30 88,12 L96,12 Q96,36 82,54 Z"),
             e("ellipse", skin, cx="96", cy="11", rx="10", ry="6"),
             e("rect", skin, x="44", y="58", width="10", height="22", rx="3"),
             e("rect", skin, x="72", y="58", width="10", height="22", rx="3")]
        d = (f'<path d="M36,54 Q56,66 78,54" fill="none" stroke="{belly}" stroke-width="5" stroke-linecap="round"/>'
             f'<circle cx="99" cy="9" r="1.6" fill="{INK}"/>'
             f'<path d="M44,36 q6,-4 12,-1 q6,-4 12,0" fill="none" stroke="{accent}" stroke-width="2.4"/>')
    elif kind == "herbivore2":  # three-horned, frilled
        w, h = 96, 62
        s = [e("path", skin, d="M2,34 Q14,28 26,28 L28,38 Q14,40 2,36 Z"),
             e("rect", skin, x="26", y="40", width="10", height="18", rx="3"),
             e("rect", skin, x="52", y="40", width="10", height="18", rx="3"),
             e("ellipse", skin, cx="44", cy="34", rx="24", ry="15"),
             e("path", accent, d="M62,30 Q64,8 76,10 Q80,22 76,36 Z"),
             e("path", skin, d="M68,30 Q78,22 88,30 L92,38 Q84,46 70,42 Z"),
             e("polygon", "#EFE6CF", points="80,24 96,14 84,28"),
             e("polygon", "#EFE6CF", points="74,22 86,10 78,26"),
             e("polygon", "#EFE6CF", points="90,32 96,28 92,36"),
             e("rect", skin, x="34", y="42", width="10", height="16", rx="3"),
             e("rect", skin, x="60", y="42", width="10", height="16", rx="3")]
        d = (f'<circle cx="82" cy="31" r="1.6" fill="{INK}"/>'
             f'<path d="M28,40 Q44,48 62,40" fill="none" stroke="{belly}" stroke-width="4" stroke-linecap="round"/>'
             f'<path d="M66,16 q4,6 2,14" fill="none" stroke="{INK}" stroke-width="1.2" opacity="0.5"/>')
    elif kind == "herbivore3":  # plated back, spiked tail
        w, h = 96, 64
        plates = [e("polygon", accent, points=pts([(x - 7, 28 + abs(x - 46) * 0.18), (x, 6 + abs(x - 46) * 0.4), (x + 7, 28 + abs(x - 46) * 0.18)]))
                  for x in (26, 38, 50, 62)]
        s = plates + [
             e("path", skin, d="M2,30 Q16,34 28,34 L30,44 Q14,44 2,34 Z"),
             e("polygon", "#EFE6CF", points="4,30 0,22 8,30"), e("polygon", "#EFE6CF", points="10,32 8,24 14,32"),
             e("rect", skin, x="26", y="42", width="10", height="18", rx="3"),
             e("rect", skin, x="56", y="44", width="9", height="16", rx="3"),
             e("ellipse", skin, cx="46", cy="38", rx="24", ry="13"),
             e("path", skin, d="M66,38 Q76,38 84,42 L90,46 Q84,52 68,48 Z"),
             e("rect", skin, x="34", y="44", width="10", height="16", rx="3"),
             e("rect", skin, x="62", y="46", width="9", height="14", rx="3")]
        d = (f'<circle cx="84" cy="44" r="1.4" fill="{INK}"/>'
             f'<path d="M28,46 Q46,54 64,46" fill="none" stroke="{belly}" stroke-width="4" stroke-linecap="round"/>')
    elif kind == "carnivore1":  # the raptor: slim, fast, sickle claws
        w, h = 66, 56
        s = [e("path", skin, d="M2,18 Q14,20 24,24 L26,32 Q12,28 2,20 Z"),
             e("path", skin, d="M26,32 L22,46 L18,52 L26,52 L28,46 L34,36 Z"),
             e("ellipse", skin, cx="34", cy="28", rx="14", ry="9"),
             e("path", skin, d="M42,24 Q48,14 52,12 L58,16 Q52,22 48,30 Z"),
             e("path", skin, d="M50,8 Q60,6 66,12 L64,16 L52,18 Z"),
             e("path", skin, d="M36,34 L36,46 L32,52 L40,52 L42,44 L44,34 Z"),
             e("path", skin, d="M44,30 L50,36 L48,38 Z")]
        d = (f'<circle cx="58" cy="10" r="1.4" fill="{INK}"/>'
             + "".join(f'<path d="M{x},22 l3,8" stroke="{accent}" stroke-width="2.4"/>' for x in (26, 32, 38))
             + f'<path d="M30,52 l-3,-4 M38,52 l-3,-4" stroke="#EFE6CF" stroke-width="1.6"/>')
    elif kind == "carnivore2":  # crested hunter
        w, h = 80, 66
        s = [e("path", skin, d="M2,24 Q16,26 28,30 L30,38 Q14,34 2,26 Z"),
             e("path", skin, d="M30,38 L28,54 L24,62 L34,62 L36,54 L40,42 Z"),
             e("ellipse", skin, cx="40", cy="34", rx="17", ry="12"),
             e("path", skin, d="M50,28 Q56,18 60,14 L66,18 Q62,28 56,36 Z"),
             e("path", accent, d="M56,10 Q62,0 70,4 Q66,8 64,12 Z"),
             e("path", skin, d="M56,10 Q70,6 78,14 L76,20 L60,22 Z"),
             e("path", skin, d="M42,42 L42,54 L38,62 L48,62 L50,52 L52,40 Z"),
             e("path", skin, d="M54,34 L60,42 L57,43 Z")]
        d = (f'<circle cx="68" cy="12" r="1.6" fill="{INK}"/>'
             f'<path d="M30,42 Q40,48 52,42" fill="none" stroke="{belly}" stroke-width="3.6" stroke-linecap="round"/>'
             f'<path d="M64,19 l2,-3 l2,3 l2,-3 l2,3" fill="none" stroke="#FFFFFF" stroke-width="1"/>')
    else:  # carnivore3: the big one, huge head, tiny arms
        w, h = 100, 84
        s = [e("path", skin, d="M2,38 Q18,36 32,40 L34,52 Q16,48 2,40 Z"),
             e("path", skin, d="M34,52 L32,72 L26,82 L40,82 L44,70 L48,56 Z"),
             e("ellipse", skin, cx="48", cy="46", rx="22", ry="16"),
             e("path", skin, d="M60,38 Q66,26 70,22 L78,28 Q74,40 66,50 Z"),
             e("path", skin, d="M66,10 Q86,4 98,16 L98,26 L84,30 L98,32 L96,38 L70,36 Q62,24 66,10 Z"),
             e("path", skin, d="M52,56 L54,72 L48,82 L62,82 L64,70 L62,54 Z"),
             e("path", skin, d="M66,46 L74,50 L71,53 Z")]
        d = (f'<circle cx="80" cy="14" r="2" fill="{INK}"/>'
             f'<path d="M86,30 l2,-3 l2,3 l2,-3 l2,3" fill="none" stroke="#FFFFFF" stroke-width="1.2"/>'
             f'<path d="M36,56 Q48,64 62,56" fill="none" stroke="{belly}" stroke-width="4.4" stroke-linecap="round"/>'
             + "".join(f'<path d="M{x},34 l4,8" stroke="{accent}" stroke-width="3"/>' for x in (34, 42, 50)))
    return w, h, s, d


SPECIES = {
    "herbivore1": ("#7F9C4F", "#B7C98A", "#5E7A36", (1.0, 0.76)),
    "herbivore2": ("#B77B45", "#E0B585", "#D2643A", (0.82, 0.53)),
    "herbivore3": ("#8E9C5A", "#C4CD93", "#D06A36", (0.8, 0.53)),
    "carnivore1": ("#6D8094", "#B2C0CC", "#3E4E60", (0.56, 0.48)),
    "carnivore2": ("#B7A640", "#E2D68A", "#D8402E", (0.68, 0.56)),
    "carnivore3": ("#8C4B3B", "#C88E72", "#5A2C22", (0.92, 0.77)),
}


def tame_marks(kind, w, h):
    """A tamed beast wears a blue collar and a blanket with a white trim."""
    spots = {"herbivore1": (56, 32, 80, 36), "herbivore2": (44, 20, 66, 32), "herbivore3": (46, 26, 66, 40),
             "carnivore1": (34, 20, 46, 24), "carnivore2": (40, 23, 54, 30), "carnivore3": (48, 31, 64, 40)}
    bx, by, cx, cy = spots[kind]
    return (f'<path d="M{bx - 12},{by + 2} Q{bx},{by - 8} {bx + 12},{by + 2} L{bx + 10},{by + 12} Q{bx},{by + 6} {bx - 10},{by + 12} Z" '
            f'fill="#2F7FD8" stroke="#FFFFFF" stroke-width="2"/>'
            f'<circle cx="{cx}" cy="{cy}" r="4.5" fill="#2F7FD8" stroke="#FFFFFF" stroke-width="2"/>')


# The group template's part positions, in map units from the group's parts' parent (see
# src/groups/character_template.cpp). The figures are drawn so their joints meet there.
SURVIVOR_JOINTS = {"leftArm": (-7, 32), "leftForearm": (-9, 24), "rightArm": (7, 32), "rightForearm": (9, 24),
                   "weapon": (13, 22)}
# Where each rig's head part sits from the rig's root (its body's position): Herbivore1 wears its
# head on the neck part, the others on the neck's first child.
HEAD_PART = {"herbivore1": (30, 20), "herbivore2": (33, 21), "herbivore3": (33, 21),
             "carnivore1": (33, 21), "carnivore2": (33, 21), "carnivore3": (33, 21)}
# The shapes of dino_shapes() that make the head (for herbivore1 the neck too), and the details
# (eye, teeth) drawn with it.
HEAD_SHAPES = {"herbivore1": [4, 5], "herbivore2": [4, 5, 6, 7, 8], "herbivore3": [10],
               "carnivore1": [4], "carnivore2": [4, 5], "carnivore3": [4]}
HEAD_DETAILS = {"herbivore1": ['cx="99"'], "herbivore2": ['cx="82"'], "herbivore3": ['cx="84"'],
                "carnivore1": ['cx="58"'], "carnivore2": ['cx="68"', 'M64,19'], "carnivore3": ['cx="80"', 'M86,30']}
# Where a tamed beast's head wears its blue band (canvas units of the species' drawing).
HEAD_BAND = {"herbivore1": (94, 11, 5), "herbivore2": (80, 31, 6), "herbivore3": (80, 44, 4),
             "carnivore1": (56, 11, 4), "carnivore2": (66, 13, 5), "carnivore3": (76, 16, 7)}


def dinosaurs():
    import re
    for kind, (skin, belly, accent, size) in SPECIES.items():
        w, h, shapes, details = dino_shapes(kind, skin, belly, accent)
        scale = size[0] * 100 / w  # each species drawn at its own size on the map
        head_idx = HEAD_SHAPES[kind]
        body_shapes = [s for k, s in enumerate(shapes) if k not in head_idx]
        head_shapes = [shapes[k] for k in head_idx]
        parts = re.findall(r"<[^>]*/>", details)
        head_details = "".join(p for p in parts if any(m in p for m in HEAD_DETAILS[kind]))
        body_details = "".join(p for p in parts if not any(m in p for m in HEAD_DETAILS[kind]))
        shadow = f'<ellipse cx="{w / 2}" cy="{h - 3}" rx="{w * 0.42}" ry="3.5" fill="#000000" opacity="0.25"/>'
        wild = shadow + outlined(body_shapes, 3.2) + body_details
        pivot = [0.5, 0.04]
        sprite(f"{kind}Body_0", f"groups/{kind}_wild.svg", w, h, wild, pivot, scale)
        sprite(f"{kind}Body_1", f"groups/{kind}_tamed.svg", w, h, wild + tame_marks(kind, w, h), pivot, scale)
        # The head is drawn on the body's canvas, so its pivot is the body's pivot moved by the
        # head part's offset: placed on the head part it lands on the neck.
        dx, dy = HEAD_PART[kind]
        head_pivot = [round(pivot[0] + dx / (w * scale), 4), round(pivot[1] + dy / (h * scale), 4)]
        head = outlined(head_shapes, 3.2) + head_details
        bx, by, br = HEAD_BAND[kind]
        band = (f'<path d="M{bx - br},{by - br} L{bx + br * 0.4},{by + br}" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>'
                f'<path d="M{bx - br},{by - br} L{bx + br * 0.4},{by + br}" stroke="#2F7FD8" stroke-width="3" stroke-linecap="round"/>')
        sprite(f"{kind}Head_0", f"groups/{kind}_head_wild.svg", w, h, head, head_pivot, scale)
        sprite(f"{kind}Head_1", f"groups/{kind}_head_tamed.svg", w, h, head + band, head_pivot, scale)
        # Its carcass: the whole beast on its back, greyed, with a red wound.
        dead_skin = {"herbivore1": "#8C8C74", "herbivore2": "#9C8068", "herbivore3": "#8C9070",
                     "carnivore1": "#7E8690", "carnivore2": "#9C9468", "carnivore3": "#8A6A62"}[kind]
        _, _, dshapes, _ = dino_shapes(kind, dead_skin, "#CFC6B4", "#8A7E6E")
        body = (f'<ellipse cx="{w / 2}" cy="{fmt(h * 0.66)}" rx="{fmt(w * 0.46)}" ry="5" fill="#000000" opacity="0.25"/>'
                f'<g transform="translate(0 {fmt(h * 0.68)}) scale(1 -0.62)">' + outlined(dshapes, 3.2) + '</g>'
                + "".join(f'<path d="M{fmt(w * (0.36 + 0.07 * k))},{fmt(h * 0.5)} q{fmt(w * 0.02)},{fmt(-h * 0.16)} {fmt(w * 0.05)},0" '
                          f'fill="none" stroke="#F3E6D0" stroke-width="2.4" stroke-linecap="round"/>' for k in range(4)) +
                f'<ellipse cx="{fmt(w * 0.5)}" cy="{fmt(h * 0.42)}" rx="{fmt(w * 0.1)}" ry="4" fill="#B3242C" stroke="#6E1016" stroke-width="1.4"/>'
                f'<path d="M{fmt(w * 0.44)},{fmt(h * 0.41)} l{fmt(w * 0.12)},0" stroke="#F3E6D0" stroke-width="2"/>')
        name = "carcass" + kind[0].upper() + kind[1:]
        sprite(name, f"world/{name}.svg", w, h * 0.75, body, [0.5, 0.2], scale)


# --- Survivor figures ------------------------------------------------------------------------------
# A figure stands on its feet at the body's position and faces right. The body picture carries the
# legs, the tunic and the head with its face; the arms are four pieces of their own whose pivots are
# the joints (shoulder, elbow), placed at the template's part positions.
SKIN = ["#F1C9A0", "#E3B084", "#CF9668", "#B07A4E", "#93603C", "#EBC096", "#C4875A"]
HAIR = ["#3A2616", "#6A4424", "#1E1A16", "#A0602A", "#D8B25A", "#4A2E1A", "#8A8070"]
MALE_TUNIC = ["#A8703C", "#8C6A44", "#B5894F", "#7B5A3A", "#9E7A52", "#6E5234", "#B07448"]
FEMALE_TUNIC = ["#C49A5E", "#B57E58", "#D2B07A", "#9C7048", "#C88C62", "#A88A5C", "#BE9A6C"]
FUR_SPOT = "#5A3A20"
ARM_FUR, ARM_SKIN, BRACER = "#8A6038", "#D8A274", "#6B4A2A"
FIG_W, FIG_H, FEET = 34.0, 56.0, 53.0   # canvas; the feet at (17, 53)


def fig(x, y):
    """Figure units (x right, y up from the feet) to canvas units."""
    return FIG_W / 2 + x, FEET - y


def fp(points):
    return pts([fig(x, y) for x, y in points])


def hair_shapes(i, female, hair):
    """Seven hair styles for each body kind, around a head centred at (1, 41) of radius 8.5."""
    hx, hy = fig(1, 41)
    E = lambda tag, **a: el(tag, hair, **a)
    if not female:
        styles = [
            [E("path", d=f"M{hx - 9},{hy + 1} Q{hx - 10},{hy - 11} {hx},{hy - 10} Q{hx + 10},{hy - 11} {hx + 9},{hy - 1} "
                        f"L{hx + 6},{hy - 5} L{hx + 3},{hy - 3} L{hx},{hy - 6} L{hx - 3},{hy - 3} L{hx - 6},{hy - 4} Z")],  # shaggy
            [E("path", d=f"M{hx - 8},{hy - 3} Q{hx},{hy - 12} {hx + 8},{hy - 3} Q{hx},{hy - 7} {hx - 8},{hy - 3} Z")],  # cropped
            [E("path", d=f"M{hx - 3},{hy - 7} L{hx - 1},{hy - 15} L{hx + 2},{hy - 9} L{hx + 4},{hy - 14} L{hx + 5},{hy - 6} Z")],  # spiky
            [E("path", d=f"M{hx - 9},{hy} Q{hx - 9},{hy - 11} {hx},{hy - 10} Q{hx + 9},{hy - 11} {hx + 9},{hy} "
                        f"Q{hx},{hy - 6} {hx - 9},{hy} Z"), E("circle", cx=fmt(hx - 2), cy=fmt(hy - 12), r="3.5")],  # topknot
            [E("path", d=f"M{hx - 10},{hy + 8} Q{hx - 11},{hy - 11} {hx},{hy - 10} Q{hx + 9},{hy - 10} {hx + 8},{hy - 3} "
                        f"Q{hx},{hy - 7} {hx - 5},{hy - 2} L{hx - 6},{hy + 8} Z")],  # long mane
            [E("path", d=f"M{hx - 2},{hy - 8} Q{hx},{hy - 16} {hx + 3},{hy - 8} Z")],  # crest
            [E("path", d=f"M{hx - 9},{hy - 1} Q{hx - 8},{hy - 10} {hx},{hy - 10} Q{hx + 8},{hy - 10} {hx + 9},{hy - 1} "
                        f"Q{hx + 2},{hy - 6} {hx - 9},{hy - 1} Z")],  # grey bowl
        ]
    else:
        styles = [
            [E("path", d=f"M{hx - 9},{hy} Q{hx - 10},{hy - 11} {hx},{hy - 10} Q{hx + 10},{hy - 11} {hx + 9},{hy - 1} "
                        f"Q{hx + 2},{hy - 7} {hx - 5},{hy - 3} L{hx - 9},{hy + 14} L{hx - 12},{hy + 12} Z")],  # long
            [E("path", d=f"M{hx - 9},{hy} Q{hx - 9},{hy - 11} {hx},{hy - 10} Q{hx + 9},{hy - 10} {hx + 9},{hy - 1} "
                        f"Q{hx},{hy - 6} {hx - 9},{hy} Z"), E("ellipse", cx=fmt(hx - 10), cy=fmt(hy - 2), rx="3.4", ry="6")],  # ponytail
            [E("path", d=f"M{hx - 9},{hy} Q{hx - 9},{hy - 11} {hx},{hy - 10} Q{hx + 9},{hy - 10} {hx + 9},{hy - 1} "
                        f"Q{hx},{hy - 6} {hx - 9},{hy} Z"), E("circle", cx=fmt(hx - 1), cy=fmt(hy - 12), r="4.4")],  # bun
            [E("path", d=f"M{hx - 9},{hy + 2} Q{hx - 10},{hy - 11} {hx},{hy - 10} Q{hx + 10},{hy - 11} {hx + 9},{hy + 2} "
                        f"L{hx + 7},{hy - 3} Q{hx},{hy - 7} {hx - 7},{hy - 3} Z"),
             E("rect", x=fmt(hx - 11), y=fmt(hy), width="3.2", height="13", rx="1.6"),
             E("rect", x=fmt(hx + 8), y=fmt(hy), width="3.2", height="13", rx="1.6")],  # braids
            [E("path", d=f"M{hx - 10},{hy + 5} Q{hx - 11},{hy - 11} {hx},{hy - 10} Q{hx + 11},{hy - 11} {hx + 10},{hy + 5} "
                        f"L{hx + 7},{hy - 2} Q{hx},{hy - 6} {hx - 7},{hy - 2} Z")],  # bob
            [E("path", d=f"M{hx - 9},{hy} Q{hx - 10},{hy - 11} {hx},{hy - 10} Q{hx + 10},{hy - 11} {hx + 9},{hy - 1} "
                        f"Q{hx + 2},{hy - 7} {hx - 5},{hy - 3} L{hx - 9},{hy + 14} L{hx - 12},{hy + 12} Z")],  # long, flower
            [E("path", d=f"M{hx - 10},{hy + 3} Q{hx - 12},{hy - 12} {hx},{hy - 11} Q{hx + 12},{hy - 12} {hx + 10},{hy + 3} "
                        f"Q{hx + 6},{hy - 6} {hx},{hy - 6} Q{hx - 6},{hy - 6} {hx - 10},{hy + 3} Z")],  # curls
        ]
    return styles[i]


def body_picture(i, female):
    skin, hair = SKIN[i], HAIR[(i * 3 + (1 if female else 0)) % 7]
    if not female and i == 6:
        hair = "#9A948A"  # the elder
    tunic = (FEMALE_TUNIC if female else MALE_TUNIC)[i]
    hx, hy = fig(1, 41)
    legs = [el("path", skin, d=f"M{fig(-5, 15)[0]},{fig(-5, 15)[1]} L{fig(-5.5, 1)[0]},{fig(-5.5, 1)[1]} "
                              f"L{fig(-1, 1)[0]},{fig(-1, 1)[1]} L{fig(-1, 15)[0]},{fig(-1, 15)[1]} Z"),
            el("path", skin, d=f"M{fig(1, 15)[0]},{fig(1, 15)[1]} L{fig(1.5, 1)[0]},{fig(1.5, 1)[1]} "
                              f"L{fig(6.5, 1)[0]},{fig(6.5, 1)[1]} L{fig(5, 15)[0]},{fig(5, 15)[1]} Z")]
    feet = [el("ellipse", BRACER, cx=fmt(fig(-3, 1)[0]), cy=fmt(fig(0, 1)[1]), rx="3.6", ry="2"),
            el("ellipse", BRACER, cx=fmt(fig(4.5, 1)[0]), cy=fmt(fig(0, 1)[1]), rx="3.6", ry="2")]
    if female:  # a dress to the knee with a slanted hem
        dress = el("path", tunic, d=f"M{fp([(-6.5, 33)])} L{fp([(7, 33)])} L{fp([(9, 8)])} L{fp([(4, 10)])} "
                                   f"L{fp([(0, 7)])} L{fp([(-4, 10)])} L{fp([(-9, 8)])} Z")
    else:  # a one-shoulder fur tunic with a zigzag hem
        dress = el("path", tunic, d=f"M{fp([(-7, 33)])} L{fp([(-2, 33)])} L{fp([(7, 28)])} L{fp([(8, 12)])} L{fp([(5, 14)])} "
                                   f"L{fp([(2, 11)])} L{fp([(-1, 14)])} L{fp([(-4, 11)])} L{fp([(-8, 13)])} Z")
    chest = [] if female else [el("path", skin, d=f"M{fp([(-2, 33)])} L{fp([(7, 33)])} L{fp([(7, 28)])} Z")]
    shapes = legs + feet + [dress] + chest + [el("circle", skin, cx=fmt(hx), cy=fmt(hy), r="8.5")]
    shapes += hair_shapes(i, female, hair)
    if not female and i in (1, 4, 6):  # a beard
        shapes.append(el("path", hair, d=f"M{hx - 6},{hy + 2} Q{hx - 5},{hy + 11} {hx + 2},{hy + 11} Q{hx + 8},{hy + 10} {hx + 8},{hy + 2} "
                                         f"Q{hx + 2},{hy + 6} {hx - 6},{hy + 2} Z"))
    b = f'<ellipse cx="{FIG_W / 2}" cy="{FEET}" rx="11" ry="2.4" fill="#000000" opacity="0.25"/>' + outlined(shapes, 2.6)
    # The face looks right: eyes, brow, nose and mouth toward the facing side.
    ex = hx + 2
    b += (f'<circle cx="{fmt(ex)}" cy="{fmt(hy - 1)}" r="1.25" fill="{INK}"/><circle cx="{fmt(ex + 4.5)}" cy="{fmt(hy - 1)}" r="1.25" fill="{INK}"/>'
          f'<path d="M{fmt(ex - 1.5)},{fmt(hy - 3.6)} l3,-0.6 M{fmt(ex + 3.2)},{fmt(hy - 4.2)} l3,0.6" stroke="{INK}" stroke-width="1" stroke-linecap="round"/>'
          f'<path d="M{fmt(hx + 8.2)},{fmt(hy)} q1.6,1.6 -0.4,2.4" fill="none" stroke="{INK}" stroke-width="0.9"/>')
    if female:
        b += (f'<path d="M{fmt(ex)},{fmt(hy + 3.6)} q2.4,1.6 4.6,0" fill="none" stroke="#9A3A3A" stroke-width="1.2" stroke-linecap="round"/>'
              f'<circle cx="{fmt(ex - 1.5)}" cy="{fmt(hy + 1.8)}" r="1.3" fill="#E58A8A" opacity="0.6"/>')
        # a necklace of teeth, and on some a flower or a feather in the hair
        b += "".join(f'<path d="M{fmt(fig(x, 31)[0])},{fmt(fig(0, 31)[1])} l0.8,2.4 l0.8,-2.4 Z" fill="#F3E6D0" stroke="{INK}" stroke-width="0.4"/>'
                     for x in (-3, -0.5, 2, 4.5))
        if i == 5:
            b += flower(hx - 5, hy - 8, 1.1, "#F08AB0")
        if i == 2:
            b += f'<path d="M{fmt(hx + 2)},{fmt(hy - 12)} q6,-8 10,-8 q-2,6 -10,8 Z" fill="#2F7FD8" stroke="{INK}" stroke-width="0.8"/>'
    else:
        if i not in (1, 4, 6):
            b += f'<path d="M{fmt(ex)},{fmt(hy + 3.8)} q2.4,1.2 4.6,-0.2" fill="none" stroke="{INK}" stroke-width="1.1" stroke-linecap="round"/>'
        if i == 0:  # a headband
            b += f'<path d="M{fmt(hx - 8.6)},{fmt(hy - 3)} Q{fmt(hx)},{fmt(hy - 6)} {fmt(hx + 8.6)},{fmt(hy - 3)}" fill="none" stroke="#C0392B" stroke-width="2"/>'
        if i == 5:  # face paint
            b += f'<path d="M{fmt(ex - 1)},{fmt(hy + 1.5)} l6,0" stroke="#D04A2A" stroke-width="1.4"/>'
        if i == 2:  # a bone in the hair
            b += f'<path d="M{fmt(hx - 4)},{fmt(hy - 10)} l8,-3" stroke="#F3E6D0" stroke-width="2" stroke-linecap="round"/>'
        b += f'<circle cx="{fmt(fig(4, 22)[0])}" cy="{fmt(fig(0, 22)[1])}" r="1.3" fill="{FUR_SPOT}"/><circle cx="{fmt(fig(-3, 18)[0])}" cy="{fmt(fig(0, 18)[1])}" r="1.3" fill="{FUR_SPOT}"/>'
    # a belt
    b += f'<path d="M{fp([(-7.5, 17)])} L{fp([(8, 17)])}" stroke="{BRACER}" stroke-width="1.6"/>' if not female else \
         f'<path d="M{fp([(-7, 20)])} L{fp([(7.5, 20)])}" stroke="{BRACER}" stroke-width="1.4"/>'
    return b


def limb(name, rel, a, b, width, color, hand=None, sleeve=None):
    """A limb piece from joint a (its pivot) to b, in figure units relative to the joint; hand: the
    fist's colour drawn at b; sleeve: (colour, fraction) of a wrap at the joint end."""
    pad = width / 2 + 3.5
    xs, ys = [a[0], b[0]], [a[1], b[1]]
    x0, x1, y0, y1 = min(xs) - pad, max(xs) + pad, min(ys) - pad, max(ys) + pad
    w, h = x1 - x0, y1 - y0
    cv = lambda p: (p[0] - x0, y1 - p[1])
    (ax, ay), (bx, by) = cv(a), cv(b)
    # a stroked path drawn twice: wider in ink for the outline, then in its colour
    body = (f'<path d="M{fmt(ax)},{fmt(ay)} L{fmt(bx)},{fmt(by)}" fill="none" stroke="{INK}" stroke-width="{fmt(width + 2.4)}" stroke-linecap="round"/>'
            + (f'<circle cx="{fmt(bx)}" cy="{fmt(by)}" r="{fmt(width * 0.62 + 1.2)}" fill="{INK}"/>' if hand else "")
            + f'<path d="M{fmt(ax)},{fmt(ay)} L{fmt(bx)},{fmt(by)}" fill="none" stroke="{color}" stroke-width="{fmt(width)}" stroke-linecap="round"/>')
    if sleeve:
        c, f = sleeve
        mx, my = ax + (bx - ax) * f, ay + (by - ay) * f
        body += f'<path d="M{fmt(ax)},{fmt(ay)} L{fmt(mx)},{fmt(my)}" fill="none" stroke="{c}" stroke-width="{fmt(width + 0.4)}" stroke-linecap="round"/>'
    if hand:
        body += f'<circle cx="{fmt(bx)}" cy="{fmt(by)}" r="{fmt(width * 0.62)}" fill="{hand}"/>'
    pivot = [round((a[0] - x0) / w, 4), round((a[1] - y0) / h, 4)]
    sprite(name, rel, w, h, body, pivot)


def people():
    for i in range(7):
        sprite(f"maleBody_{i}", f"groups/male_{i}.svg", FIG_W, FIG_H, body_picture(i, False), [0.5, round((FIG_H - FEET) / FIG_H, 4)])
        sprite(f"femaleBody_{i}", f"groups/female_{i}.svg", FIG_W, FIG_H, body_picture(i, True), [0.5, round((FIG_H - FEET) / FIG_H, 4)])
    j = SURVIVOR_JOINTS
    sub = lambda p, q: (p[0] - q[0], p[1] - q[1])
    hand_r = (13.5, 20.5)  # the fist that holds the weapon, just under the weapon's grip
    for sex in ("male", "female"):
        fur = ARM_FUR if sex == "male" else "#A07848"
        limb(f"{sex}LeftArm_0", f"groups/{sex}_leftArm.svg", (0, 0), sub(j["leftForearm"], j["leftArm"]), 4.6, ARM_SKIN,
             sleeve=(fur, 0.7))
        limb(f"{sex}LeftForeArm_0", f"groups/{sex}_leftForearm.svg", (0, 0), (-1, -7.5), 4.0, ARM_SKIN, hand=ARM_SKIN,
             sleeve=(BRACER, 0.45))
        limb(f"{sex}RightArm_0", f"groups/{sex}_rightArm.svg", (0, 0), sub(j["rightForearm"], j["rightArm"]), 4.6, ARM_SKIN,
             sleeve=(fur, 0.7))
        limb(f"{sex}RightForeArm_0", f"groups/{sex}_rightForearm.svg", (0, 0), sub(hand_r, j["rightForearm"]), 4.0, ARM_SKIN,
             hand=ARM_SKIN, sleeve=(BRACER, 0.45))


# --- Weapons, held upright in the right fist: the pivot is the grip -------------------------------
WPN_W, WPN_H, GRIP = 30.0, 56.0, (10.0, 40.0)
FLINT, FLINT_LIGHT, METAL, METAL_LIGHT, BIND = "#6E6A66", "#A8A29A", "#8FA3B5", "#D6E2EC", "#C0392B"


def wp(x, y):
    return GRIP[0] + x, GRIP[1] - y


def wpath(points):
    return "M" + " L".join(f"{fmt(a)},{fmt(b)}" for a, b in (wp(x, y) for x, y in points)) + " Z"


def stick(y0, y1, width=2.6, color=WOOD, x=0.0):
    (ax, ay), (bx, by) = wp(x, y0), wp(x, y1)
    return el("path", color, d=f"M{fmt(ax - width / 2)},{fmt(ay)} L{fmt(bx - width / 2)},{fmt(by)} "
                                 f"L{fmt(bx + width / 2)},{fmt(by)} L{fmt(ax + width / 2)},{fmt(ay)} Z")


def binding(y, color=BIND, width=3.8):
    x, yy = wp(0, y)
    return f'<rect x="{fmt(x - width / 2)}" y="{fmt(yy - 1)}" width="{fmt(width)}" height="2" fill="{color}"/>'


def weapon_shapes(kind):
    """Shapes (outlined together) and details of ToolWeaponKind `kind`, or of a bow (8) drawn."""
    if kind == 0:  # flint knife: a long pale blade with a dark ridge, so it reads as a blade
        return [stick(-4, 3, 3.2, BARK_DARK), el("path", "#C9C2B6", d=wpath([(-2.8, 3), (-3, 10), (0, 19), (3, 10), (2.8, 3)]))], \
            (f'<path d="M{fmt(wp(0, 4)[0])},{fmt(wp(0, 4)[1])} L{fmt(wp(0, 16)[0])},{fmt(wp(0, 16)[1])}" stroke="{FLINT}" stroke-width="1.2"/>'
             + binding(2, BIND, 4.2))
    if kind in (1, 5):  # stone axe; the iron one has a wider, bright blade
        head = [(0, 13), (8, 11), (9, 20), (0, 19)] if kind == 1 else [(0, 12), (10, 8), (11, 23), (0, 19)]
        extra = [] if kind == 1 else [el("path", METAL, d=wpath([(0, 13), (-5, 12), (-5, 19), (0, 18)]))]
        return [stick(-7, 22, 2.8), el("path", FLINT if kind == 1 else METAL, d=wpath(head))] + extra, \
            binding(15, BIND if kind == 5 else BARK_DARK) + (f'<path d="M{fmt(wp(9.4, 10)[0])},{fmt(wp(0, 10)[1])} L{fmt(wp(10.4, 21)[0])},{fmt(wp(0, 21)[1])}" '
                                                             f'stroke="{METAL_LIGHT if kind == 5 else FLINT_LIGHT}" stroke-width="1.4"/>')
    if kind == 2:  # boomerang, held by one wing
        a, b, c = wp(0, -2), wp(3, 14), wp(14, 9)
        return [el("path", "#C8924E", d=f"M{fmt(a[0] - 2)},{fmt(a[1])} Q{fmt(b[0] - 4)},{fmt(b[1] - 2)} {fmt(b[0])},{fmt(b[1] - 2)} "
                                           f"Q{fmt(c[0])},{fmt(c[1] - 6)} {fmt(c[0] + 2)},{fmt(c[1])} Q{fmt(b[0] + 3)},{fmt(b[1] + 2)} "
                                           f"{fmt(b[0] + 1)},{fmt(b[1] + 3)} Q{fmt(a[0] + 1)},{fmt(a[1] - 6)} {fmt(a[0] + 2)},{fmt(a[1])} Z")], \
            f'<path d="M{fmt(b[0] - 1)},{fmt(b[1] - 1)} l1.2,1.2" stroke="{BIND}" stroke-width="1.6"/>'
    if kind in (3, 6):  # spear; the iron one longer-tipped
        tip = [(-2.6, 26), (0, 36), (2.6, 26)] if kind == 3 else [(-3, 25), (0, 40), (3, 25)]
        return [stick(-14, 27, 2.4), el("path", FLINT if kind == 3 else METAL, d=wpath(tip))], \
            binding(25, BIND if kind == 6 else BARK_DARK) + binding(23, BIND if kind == 6 else BARK_DARK)
    if kind in (4, 7):  # club; the heavy one studded with bone spikes
        club = el("path", BARK if kind == 4 else BARK_DARK, d=wpath([(-1.4, -5), (-2, 6), (-4.6, 16), (-4, 21), (0, 23), (4, 21), (4.6, 16), (2, 6), (1.4, -5)]))
        spikes = [] if kind == 4 else [el("path", "#F3E6D0", d=wpath(p)) for p in
                                      ([(-4, 18), (-8, 20), (-4.4, 15)], [(4, 18), (8, 20), (4.4, 15)], [(-1, 22), (0, 27), (1, 22)],
                                       [(-3, 12), (-6.5, 12), (-3, 10)], [(3, 12), (6.5, 12), (3, 10)])]
        return spikes + [club], f'<ellipse cx="{fmt(wp(-1.4, 18)[0])}" cy="{fmt(wp(0, 18)[1])}" rx="1" ry="3" fill="#A87848"/>'
    if kind in (8, 11):  # bow at rest (8) or drawn (11)
        top, bot = wp(-2, 20), wp(-2, -16)
        mid = wp(7, 2)
        pull = wp(-6 if kind == 11 else -2, 2)
        string = (f'<path d="M{fmt(top[0])},{fmt(top[1])} L{fmt(pull[0])},{fmt(pull[1])} L{fmt(bot[0])},{fmt(bot[1])}" '
                  f'fill="none" stroke="#F3E6D0" stroke-width="0.9"/>')
        limbs = el("path", BARK, d=f"M{fmt(top[0])},{fmt(top[1])} Q{fmt(mid[0] + 4)},{fmt(mid[1])} {fmt(bot[0])},{fmt(bot[1])} "
                                   f"L{fmt(bot[0] + 2.4)},{fmt(bot[1] - 0.6)} Q{fmt(mid[0] + 7)},{fmt(mid[1])} {fmt(top[0] + 2.4)},{fmt(top[1] + 0.6)} Z")
        arrow = ""
        if kind == 11:
            tip = wp(14, 2)
            arrow = (f'<path d="M{fmt(pull[0])},{fmt(pull[1])} L{fmt(tip[0])},{fmt(tip[1])}" stroke="{WOOD}" stroke-width="1.2"/>'
                     f'<path d="M{fmt(tip[0] + 3)},{fmt(tip[1])} l-3,-1.8 l0,3.6 Z" fill="{FLINT}"/>')
        return [limbs], string + arrow + binding(2, BARK_DARK, 3.2)
    # 9, 10: pickaxe; the iron one heavier and bright
    col = FLINT if kind == 9 else METAL
    pick = wpath([(-9, 14), (-3, 20), (3, 20), (10, 13), (3, 17.5), (-3, 17.5)]) if kind == 9 else \
        wpath([(-11, 13), (-4, 21), (4, 21), (12, 12), (4, 17), (-4, 17)])
    return [stick(-7, 20, 2.8), el("path", col, d=pick)], binding(16, BIND if kind == 10 else BARK_DARK)


def weapons():
    pivot = [round(GRIP[0] / WPN_W, 4), round((WPN_H - GRIP[1]) / WPN_H, 4)]
    for kind in range(11):
        shapes, details = weapon_shapes(kind)
        sprite(f"weapon_{kind}", f"groups/weapon_{kind}.svg", WPN_W, WPN_H, outlined(shapes, 2.2) + details, pivot)
    for k, kind in enumerate((8, 11)):
        shapes, details = weapon_shapes(kind)
        sprite(f"bow_{k}", f"groups/bow_{k}.svg", WPN_W, WPN_H, outlined(shapes, 2.2) + details, pivot)
    # Projectiles: 0 a boomerang in flight (spinning), 1 an arrow pointing right, 2 a catapult stone.
    shapes, details = weapon_shapes(2)
    sprite("projectile_0", "groups/projectile_0.svg", WPN_W, WPN_H,
           f'<g transform="rotate(-30 {fmt(wp(5, 8)[0])} {fmt(wp(5, 8)[1])})">' + outlined(shapes, 2.2) + details + '</g>',
           [round(wp(5, 8)[0] / WPN_W, 4), round(1 - wp(5, 8)[1] / WPN_H, 4)])
    sprite("projectile_1", "groups/projectile_1.svg", 34, 10,
           f'<path d="M3,5 L28,5" stroke="{INK}" stroke-width="3.4" stroke-linecap="round"/>'
           f'<path d="M3,5 L28,5" stroke="{WOOD}" stroke-width="1.6"/>'
           f'<path d="M33,5 L26,1.4 L26,8.6 Z" fill="{FLINT}" stroke="{INK}" stroke-width="1.2"/>'
           f'<path d="M2,5 L7,1 L10,1 L6,5 L10,9 L7,9 Z" fill="#F3E6D0" stroke="{INK}" stroke-width="0.8"/>')
    sprite("projectile_2", "groups/projectile_2.svg", 22, 20,
           f'<path d="M3,12 Q2,4 10,2 Q19,2 20,10 Q20,18 11,18 Q4,18 3,12 Z" fill="{STONE}" stroke="{INK}" stroke-width="2"/>'
           f'<ellipse cx="9" cy="7" rx="4" ry="2.4" fill="{STONE_LIGHT}"/>')


CATAPULT_ART = {}  # state -> (w, h, body): the interface draws the catapult again


def catapults():
    # The body sits 25 units above the group's feet (the template's Catapult_body); its wheels touch
    # the ground there. The loaded bucket is where Catapult_Projectile sits: 12 right, 50 up.
    w, h, ground = 84.0, 66.0, 64.0
    cx = w / 2
    pivot = [0.5, round((h - ground + 25) / h, 4)]
    bucket = (cx + 12, ground - 50)
    axle = (cx - 8, ground - 22)
    for state in (0, 1):
        end = bucket if state == 0 else (cx + 30, ground - 40)
        frame = [el("path", WOOD, d=f"M{cx - 34},{ground - 10} L{cx + 30},{ground - 10} L{cx + 30},{ground - 16} L{cx - 34},{ground - 16} Z"),
                 el("path", BARK, d=f"M{axle[0] - 10},{ground - 14} L{axle[0] - 1},{axle[1] - 2} L{axle[0] + 3},{axle[1] - 2} L{axle[0] + 12},{ground - 14} "
                                    f"L{axle[0] + 7},{ground - 14} L{axle[0] + 1},{axle[1] + 6} L{axle[0] - 5},{ground - 14} Z"),
                 el("path", BARK_DARK, d=f"M{cx - 34},{ground - 16} L{cx - 26},{ground - 30} L{cx - 22},{ground - 28} L{cx - 28},{ground - 16} Z"),
                 el("rect", STONE, x=fmt(cx - 36), y=fmt(ground - 34), width="14", height="10", rx="3")]
        ax, ay = axle
        ex, ey = end
        length = math.hypot(ex - ax, ey - ay)
        ux, uy = (ex - ax) / length, (ey - ay) / length
        back = (ax - ux * 12, ay - uy * 12)
        arm = el("path", WOOD, d=f"M{fmt(back[0] - uy * 2.2)},{fmt(back[1] + ux * 2.2)} L{fmt(ex - uy * 2.2)},{fmt(ey + ux * 2.2)} "
                                 f"L{fmt(ex + uy * 2.2)},{fmt(ey - ux * 2.2)} L{fmt(back[0] + uy * 2.2)},{fmt(back[1] - ux * 2.2)} Z")
        cup = el("path", BARK_DARK, d=f"M{fmt(ex - 7)},{fmt(ey - 1)} Q{fmt(ex)},{fmt(ey + 9)} {fmt(ex + 7)},{fmt(ey - 1)} Z")
        wheels = [el("circle", BARK_DARK, cx=fmt(x), cy=fmt(ground - 8), r="8") for x in (cx - 24, cx + 20)]
        b = f'<ellipse cx="{cx}" cy="{ground}" rx="38" ry="3.5" fill="#000000" opacity="0.25"/>'
        b += outlined(frame + [arm, cup] + wheels, 3)
        b += "".join(f'<circle cx="{fmt(x)}" cy="{fmt(ground - 8)}" r="3" fill="{WOOD}"/>'
                     f'<path d="M{fmt(x - 8)},{fmt(ground - 8)} L{fmt(x + 8)},{fmt(ground - 8)} M{fmt(x)},{fmt(ground - 16)} L{fmt(x)},{fmt(ground)}" '
                     f'stroke="{BARK}" stroke-width="1.4"/>' for x in (cx - 24, cx + 20))
        b += f'<circle cx="{fmt(ax)}" cy="{fmt(ay)}" r="2.4" fill="{STONE_DARK}"/>'
        b += f'<path d="M{fmt(ax - 3)},{fmt(ay + 2)} L{cx - 30},{ground - 12}" stroke="#D8C090" stroke-width="1.6"/>'  # the rope
        if state == 1:  # the arm has just swung: motion lines
            b += "".join(f'<path d="M{fmt(ex - 6 - 5 * k)},{fmt(ey - 10 + 6 * k)} q8,-6 14,-2" fill="none" stroke="#FFFFFF" stroke-width="2" opacity="0.8"/>'
                         for k in range(3))
        sprite(f"catapult_{state}", f"groups/catapult_{state}.svg", w, h, b, pivot)
        CATAPULT_ART[state] = (w, h, b)


# --- Markers over a group ------------------------------------------------------------------------
PARCH, PARCH_DARK = "#F6EEDC", "#3A2A1A"


def badge(inner, r=12.0):
    """A round light badge with a dark pictogram: the tints of the class icon (grey when out of
    action points, dark red for strangers) multiply it and stay readable."""
    c = r + 2
    return (f'<circle cx="{c}" cy="{c}" r="{r + 1.5}" fill="{INK}"/><circle cx="{c}" cy="{c}" r="{r}" fill="{PARCH}"/>'
            f'<g transform="translate({c} {c})">{inner}</g>')


def icon(name, inner, r=12.0):
    sprite(name, f"groups/{name}.svg", 2 * r + 4, 2 * r + 4, badge(inner, r))


def markers():
    D = PARCH_DARK
    person_icon = (f'<circle cx="0" cy="-4.5" r="3.6" fill="{D}"/><path d="M-6.5,8 Q-6.5,-0.5 0,-0.5 Q6.5,-0.5 6.5,8 Z" fill="{D}"/>')
    leaf = (f'<path d="M-7,6 Q-8,-7 7,-7 Q8,6 -7,6 Z" fill="#3E7A2E"/><path d="M-7,6 L4,-4" stroke="{PARCH}" stroke-width="1.4"/>')
    fang = (f'<path d="M-8,-6 Q0,-2 8,-6 L5,-3 L3,6 L1,-2 L-1,-2 L-3,6 L-5,-3 Z" fill="#8E1B1B"/>')
    family = "".join(f'<circle cx="{x}" cy="{y - 4}" r="{r}" fill="{D}"/><path d="M{x - r * 1.7},{y + 6} Q{x - r * 1.7},{y} {x},{y} Q{x + r * 1.7},{y} {x + r * 1.7},{y + 6} Z" fill="{D}"/>'
                     for x, y, r in [(-5, 2, 2.4), (5, 2, 2.4), (0, 4, 2.0)])
    star = f'<polygon points="{pts([(math.cos(-math.pi / 2 + k * math.pi / 5) * (8 if k % 2 == 0 else 3.4), math.sin(-math.pi / 2 + k * math.pi / 5) * (8 if k % 2 == 0 else 3.4)) for k in range(10)])}" fill="#D8A020"/>'
    question = (f'<path d="M-4,-3 Q-4,-8 0,-8 Q5,-8 5,-4 Q5,-1 1,1 L1,3" fill="none" stroke="{D}" stroke-width="2.8" stroke-linecap="round"/>'
                f'<circle cx="1" cy="7" r="1.8" fill="{D}"/>')
    for i, inner in enumerate([person_icon, leaf, fang, family, star, question]):
        icon(f"groupIcon_{i}", inner)
    # Weapon class icons: the weapon laid across the badge.
    for i, kind in enumerate([3, 1, 2, 9, 8, 4]):  # spear, axe, boomerang, pickaxe, bow, club
        shapes, details = weapon_shapes(kind)
        g = outlined(shapes, 2.0) + details
        # the weapon's middle on the badge's centre, laid across it and as large as it fits
        mid, length, dx = {3: (11, 50, 0), 1: (7.5, 30, 2), 2: (7, 20, 5), 9: (7, 28, 0), 8: (2, 36, 1), 4: (10, 32, 0)}[kind]
        cx, cy = wp(dx, mid)
        s_ = min(0.78, 24.0 / length) if kind != 3 else 0.5
        inner = f'<g transform="rotate(40) scale({fmt(s_)}) translate({fmt(-cx)} {fmt(-cy)})">{g}</g>'
        icon(f"weaponSmallIcon_{i}", inner)
    # Resource icons over a group (food, wood, stone, iron) and the health icon.
    food = (f'<path d="M-2,3 Q-9,2 -8,-4 Q-6,-9 0,-8 Q6,-7 5,-1 Q4,3 -2,3 Z" fill="#B5452E" stroke="{INK}" stroke-width="1"/>'
            f'<path d="M-2,2 L5,8" stroke="#F3E6D0" stroke-width="3" stroke-linecap="round"/><circle cx="6" cy="8.5" r="1.8" fill="#F3E6D0"/>')
    wood = "".join(f'<rect x="-8" y="{y}" width="16" height="5" rx="2.5" fill="{BARK}" stroke="{INK}" stroke-width="1"/>'
                   f'<circle cx="6" cy="{y + 2.5}" r="2" fill="{WOOD}"/>' for y in (-7, -1.5)) + \
        f'<rect x="-4" y="4" width="16" height="5" rx="2.5" fill="{BARK}" stroke="{INK}" stroke-width="1" transform="translate(-4 0)"/>'
    stone = (f'<path d="M-8,6 Q-9,-2 -3,-4 Q0,-8 5,-5 Q9,-2 8,6 Z" fill="{STONE}" stroke="{INK}" stroke-width="1"/>'
             f'<ellipse cx="-1" cy="-2" rx="3" ry="1.6" fill="{STONE_LIGHT}"/>')
    iron = (f'<path d="M-8,5 L-5,-3 L5,-3 L8,5 Z" fill="{METAL}" stroke="{INK}" stroke-width="1"/>'
            f'<path d="M-4,-1 L4,-1" stroke="{METAL_LIGHT}" stroke-width="1.4"/><circle cx="5" cy="-6" r="2.2" fill="{RUST_LIGHT}" stroke="{INK}" stroke-width="0.8"/>')
    for i, inner in enumerate([food, wood, stone, iron]):
        icon(f"resourceIcon_{i}", inner, 10)
    heart = f'<path d="M0,7 Q-9,0 -7,-4 Q-5,-8 0,-4 Q5,-8 7,-4 Q9,0 0,7 Z" fill="#D7303A" stroke="{INK}" stroke-width="1"/>' \
            f'<path d="M-4,-4 q-2,1 -1.5,3" fill="none" stroke="#FFB4B4" stroke-width="1.2"/>'
    icon("valueIcon_0", heart, 10)
    # Job icons over a group: 0 chopping, 1 fishing, 2 mining, 3 intimidated, 4 repairing.
    fish = (f'<path d="M-8,0 Q-3,-6 4,-1 L9,-5 L8,0 L9,5 L4,1 Q-3,6 -8,0 Z" fill="#E08A3C" stroke="{INK}" stroke-width="1"/>'
            f'<circle cx="-4.5" cy="-0.8" r="1" fill="{INK}"/>')
    fear = (f'<path d="M-1.8,-8 L1.8,-8 L1,3 L-1,3 Z" fill="#C0392B"/><circle cx="0" cy="6.5" r="2" fill="#C0392B"/>')
    hammer = (f'<path d="M-7,8 L3,-2" stroke="{INK}" stroke-width="4.4" stroke-linecap="round"/>'
              f'<path d="M-7,8 L3,-2" stroke="{BARK}" stroke-width="2.6" stroke-linecap="round"/>'
              f'<polygon points="9.52,-1.44 5.56,2.52 -1.52,-4.56 2.44,-8.52" fill="{STONE}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>')
    axe_g = weapon_shapes(1)
    pick_g = weapon_shapes(9)
    tool = lambda g, mid: (f'<g transform="rotate(40) scale(0.7) translate({fmt(-wp(0, mid)[0])} {fmt(-wp(0, mid)[1])})">'
                           f'{outlined(g[0], 2.0) + g[1]}</g>')
    for i, inner in enumerate([tool(axe_g, 7.5), fish, tool(pick_g, 7), fear, hammer]):
        icon(f"actionIcon_{i}", inner, 11)
    # The speech balloon (its pivot is the bubble's centre, where its icon children sit) and icons.
    sprite("speechBalloon", "groups/speechBalloon.svg", 40, 36,
           f'<path d="M20,2 Q38,2 38,15 Q38,28 22,28 L12,35 L14,27 Q2,25 2,15 Q2,2 20,2 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="2.2" stroke-linejoin="round"/>',
           [0.5, round(1 - 15 / 36, 4)])
    berries = "".join(f'<circle cx="{x}" cy="{y}" r="3.6" fill="{BERRY}" stroke="#7A1118" stroke-width="1"/><circle cx="{x - 1}" cy="{y - 1.2}" r="1" fill="#FFB4B4"/>'
                      for x, y in [(10, 14), (16, 10), (14, 17)]) + '<path d="M13,6 q3,-3 7,-1 q-3,3 -7,1 Z" fill="#4C8A3A"/>'
    sprite("speechIcon_0", "groups/speechIcon_0.svg", 26, 24, berries)
    sprite("speechIcon_1", "groups/speechIcon_1.svg", 26, 24, f'<g transform="translate(13 12) scale(1.1)">{fish}</g>')
    sprite("speechIcon_2", "groups/speechIcon_2.svg", 26, 24, f'<g transform="translate(13 12)">{fear}</g>')
    # The selection ring under the feet, the skull of the dead and the sleep marks.
    sprite("selectionRing", "groups/selectionRing.svg", 90, 40,
           '<ellipse cx="45" cy="20" rx="41" ry="16" fill="#FFE45C" fill-opacity="0.18" stroke="#2B2419" stroke-width="6"/>'
           '<ellipse cx="45" cy="20" rx="41" ry="16" fill="none" stroke="#FFE45C" stroke-width="3.4"/>'
           '<ellipse cx="45" cy="20" rx="33" ry="11" fill="none" stroke="#FFF6C0" stroke-width="1.2" stroke-dasharray="6 5"/>')
    sprite("deathSkull", "groups/deathSkull.svg", 30, 30,
           f'<path d="M15,3 Q27,3 27,14 Q27,20 22,22 L22,27 L8,27 L8,22 Q3,20 3,14 Q3,3 15,3 Z" fill="#F3E6D0" stroke="{INK}" stroke-width="2"/>'
           f'<circle cx="10.5" cy="14" r="3.4" fill="{INK}"/><circle cx="19.5" cy="14" r="3.4" fill="{INK}"/>'
           f'<path d="M15,18 l-1.6,3 l3.2,0 Z" fill="{INK}"/><path d="M11,27 L11,23 M15,27 L15,23 M19,27 L19,23" stroke="{INK}" stroke-width="1.2"/>')
    # a "z" drawn as a stroke (the SVG reader has no text)
    zs = "".join(f'<path d="M{x},{y - s} l{s},0 l{-s},{s} l{s},0" fill="none" stroke="{INK}" stroke-width="{s * 0.42 + 2}" stroke-linejoin="round" stroke-linecap="round"/>'
                 f'<path d="M{x},{y - s} l{s},0 l{-s},{s} l{s},0" fill="none" stroke="#FFFFFF" stroke-width="{s * 0.42}" stroke-linejoin="round" stroke-linecap="round"/>'
                 for x, y, s in [(3, 27, 9), (13, 17, 7), (21, 9, 5)])
    sprite("sleepingEffect", "groups/sleepingEffect.svg", 30, 30, zs)
    # Cell highlights (tinted by their users): 0 split or join, 1 a target, 2 the move (faint fill).
    hexp = pts(hex_points(k=0.9))
    sprite("targetMarker_0", "fx/targetMarker_0.svg", CELL_W, CELL_H,
           f'<polygon points="{hexp}" fill="#FFFFFF" fill-opacity="0.22" stroke="#FFFFFF" stroke-width="5" stroke-linejoin="round"/>')
    sprite("targetMarker_1", "fx/targetMarker_1.svg", CELL_W, CELL_H,
           f'<polygon points="{hexp}" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linejoin="round" stroke-dasharray="14 7"/>'
           f'<circle cx="{CX}" cy="{CY}" r="16" fill="none" stroke="#FFFFFF" stroke-width="4"/>'
           f'<path d="M{CX - 26},{CY} L{CX - 8},{CY} M{CX + 8},{CY} L{CX + 26},{CY} M{CX},{CY - 26} L{CX},{CY - 8} M{CX},{CY + 8} L{CX},{CY + 26}" '
           f'stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>')
    sprite("targetMarker_2", "fx/targetMarker_2.svg", CELL_W, CELL_H,
           f'<polygon points="{pts(hex_points(k=0.96))}" fill="#FFFFFF"/>')


# --- Effects ----------------------------------------------------------------------------------------------
def effects():
    hexp = pts(hex_points(k=0.92))
    sprite("effect_0", "fx/cellMarker.svg", CELL_W, CELL_H,
           f'<polygon points="{hexp}" fill="#FFE45C" fill-opacity="0.28" stroke="#FFE45C" stroke-width="5" stroke-linejoin="round"/>')
    steps = "".join(
        f'<g transform="translate({x} {y}) rotate({r})"><ellipse cx="0" cy="0" rx="4" ry="5" fill="#4A3A26" opacity="0.7"/>'
        + "".join(f'<path d="M0,-3 L{dx},-12" stroke="#4A3A26" stroke-width="3" stroke-linecap="round" opacity="0.7"/>' for dx in (-6, 0, 6))
        + '</g>' for x, y, r in [(36, 80, -20), (60, 62, -20), (44, 44, -20), (66, 26, -20)])
    sprite("effect_1", "fx/footprints.svg", CELL_W, CELL_H, steps)
    sprite("effect_2", "fx/grab.svg", 50, 50,
           "".join(f'<path d="M25,25 L{fmt(25 + math.cos(a) * 22)},{fmt(25 + math.sin(a) * 22)}" stroke="#FFF2A8" stroke-width="4" stroke-linecap="round"/>'
                   for a in [k * math.pi / 4 for k in range(8)]) + '<circle cx="25" cy="25" r="8" fill="#FFFFFF"/>')

    def burst(n, r0, r1, color, core):
        p = []
        for k in range(2 * n):
            a = math.pi * k / n
            r = r1 if k % 2 == 0 else r0
            p.append((25 + math.cos(a) * r, 25 + math.sin(a) * r))
        return f'<polygon points="{pts(p)}" fill="{color}" stroke="{INK}" stroke-width="1.6"/><circle cx="25" cy="25" r="{r0 * 0.6}" fill="{core}"/>'

    hit = burst(8, 9, 22, "#FFD23F", "#FFFFFF")
    sprite("effect_3", "fx/hit.svg", 50, 50, hit)
    multi = (f'<g transform="translate(-8 -6) scale(0.7)">{hit}</g><g transform="translate(18 4) scale(0.6)">{hit}</g>'
             f'<g transform="translate(2 18) scale(0.55)">{hit}</g>')
    sprite("effect_4", "fx/hits.svg", 50, 50, multi)
    sprite("effect_5", "fx/heavyHit.svg", 50, 50, burst(6, 6, 24, "#FFFFFF", "#FFD23F"))
    spray = "".join(f'<g transform="translate({x} {y}) scale(0.4)">{hit}</g>' for x, y in [(0, 0), (22, 2), (10, 14), (26, 24), (2, 26), (16, 30)])
    sprite("effect_6", "fx/spray.svg", 50, 50, spray)
    sprite("effect_7", "fx/spray.svg", 50, 50, spray)
    sprite("effect_9", "fx/hits.svg", 50, 50, multi)
    boom = burst(10, 22, 44, "#F28A2E", "#FFE15C").replace("25,25", "50,50")
    boom = "".join(f'<polygon points="{pts([(50 + math.cos(math.pi * k / 10) * (44 if k % 2 == 0 else 24), 50 + math.sin(math.pi * k / 10) * (44 if k % 2 == 0 else 24)) for k in range(20)])}" '
                   f'fill="#F28A2E" stroke="{INK}" stroke-width="2"/>'
                   f'<circle cx="50" cy="50" r="18" fill="#FFE15C"/><circle cx="50" cy="50" r="9" fill="#FFFFFF"/>' for _ in [0])
    sprite("effect_8", "fx/explosion.svg", 100, 100, boom)
    sprite("effect_10", "fx/blood.svg", 80, 50,
           '<path d="M10,28 Q12,10 34,12 Q52,4 66,16 Q80,24 68,38 Q56,48 36,42 Q16,46 10,28 Z" fill="#9E1B22" opacity="0.85"/>'
           '<circle cx="74" cy="40" r="3.5" fill="#9E1B22" opacity="0.85"/><circle cx="6" cy="40" r="2.5" fill="#9E1B22" opacity="0.85"/>'
           '<ellipse cx="36" cy="22" rx="10" ry="4" fill="#D0454C" opacity="0.6"/>')
    smoke = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" opacity="0.85"/>'
                    for x, y, r, c in [(30, 60, 20, "#9A9A96"), (56, 56, 22, "#AFAFAA"), (44, 38, 20, "#C4C4BE"),
                                       (66, 34, 14, "#D2D2CC"), (28, 34, 12, "#BDBDB7"), (50, 20, 12, "#E0E0DA")])
    sprite("effect_11", "fx/smoke.svg", 90, 84, smoke)
    glyph("effect_12", "❗", [0.4, 0.4])
    glyph("effect_14", "⚡", [0.6, 0.6])
    sprite("effect_15", "fx/bile.svg", 50, 50,
           '<path d="M8,26 Q10,10 26,12 Q42,6 44,22 Q48,36 30,40 Q12,44 8,26 Z" fill="#9BD43A" opacity="0.8"/>'
           '<circle cx="40" cy="42" r="3" fill="#9BD43A"/><circle cx="10" cy="8" r="2.5" fill="#9BD43A"/>'
           '<ellipse cx="22" cy="20" rx="7" ry="3" fill="#D8F59A" opacity="0.8"/>')
    sprite("effect_16", "fx/landing.svg", CELL_W, 60,
           '<ellipse cx="50" cy="34" rx="42" ry="14" fill="none" stroke="#D9C9A0" stroke-width="5" opacity="0.8"/>'
           + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#CDBB8C" opacity="0.8"/>'
                     for x, y, r in [(10, 30, 7), (22, 20, 6), (82, 22, 6), (92, 32, 7), (30, 46, 6), (72, 46, 6)]))
    # a scream: sound waves going out both ways from the middle
    waves = ""
    for k in range(3):
        h = 8 + k * 7
        for side in (1, -1):
            x0 = 35 + side * (6 + 9 * k)
            waves += (f'<path d="M{x0},{30 - h} Q{x0 + side * 9},30 {x0},{30 + h}" fill="none" stroke="#FFFFFF" '
                      f'stroke-width="4.5" stroke-linecap="round" opacity="{1 - k * 0.22:.2f}"/>')
    sprite("effect_17", "fx/scream.svg", 70, 60, waves + '<circle cx="35" cy="30" r="4" fill="#FFFFFF"/>')
    flame = ('<path d="M30,76 Q6,70 10,46 Q14,30 24,18 Q26,34 34,36 Q32,18 42,4 Q50,26 56,40 Q62,32 60,22 Q74,40 70,56 Q66,74 46,76 Z" '
             f'fill="#F0652A" stroke="{INK}" stroke-width="2"/>'
             '<path d="M36,74 Q22,68 26,54 Q30,46 34,40 Q38,52 44,50 Q44,40 50,32 Q58,48 56,60 Q52,72 44,74 Z" fill="#F8B03A"/>'
             '<path d="M40,72 Q34,66 36,60 Q40,56 42,52 Q46,60 48,62 Q48,70 44,72 Z" fill="#FFF0A0"/>')
    sprite("effect_19", "fx/fire.svg", 80, 80, flame, [0.5, 0.06])
    sprite("effect_18", "fx/fireBurst.svg", 100, 100,
           boom.replace("#F28A2E", "#E0452A") + f'<g transform="translate(10 8)">{flame}</g>')
    glyph("effect_20", "🍖", [0.45, 0.45])
    sprite("effect_21", "fx/ritual.svg", CELL_W, CELL_W,
           '<circle cx="50" cy="50" r="44" fill="none" stroke="#C77DFF" stroke-width="4"/>'
           '<circle cx="50" cy="50" r="34" fill="#C77DFF" fill-opacity="0.15" stroke="#E4C2FF" stroke-width="2"/>'
           + f'<polygon points="{pts([(50 + 34 * math.cos(-math.pi / 2 + k * 4 * math.pi / 5), 50 + 34 * math.sin(-math.pi / 2 + k * 4 * math.pi / 5)) for k in range(5)])}" '
             'fill="none" stroke="#E4C2FF" stroke-width="2.4"/>')
    # The cell's own pulses and markers.
    shape("noisePulse", "hex", "#FFFFFF", [1.0, 1.1547])
    glyph("proxMine", "💣", [0.3, 0.3])
    glyph("boobyTrap", "🪤", [0.3, 0.3])
    sprite("selectedBuilding", "fx/selectedBuilding.svg", CELL_W, CELL_H,
           f'<polygon points="{hexp}" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-dasharray="10 6" stroke-linejoin="round"/>')


# --- Interface pictures -------------------------------------------------------------------------------
# Interface images fill their rectangle, so these are drawn on square canvases (48 units, 96 pixels
# once rasterised) with a pictogram in the middle; the panels give them their size on screen.
UI = 48.0
UI_FRAMES = {"parch": (PARCH, "#8A6A44"), "ritual": ("#EFE4F6", "#7A4EA0"), "alert": ("#FBE3D6", "#A0382A"),
             "good": ("#E2F0D6", "#4E7A2E"), "plain": ("#F6EEDC", INK)}


def ui_tile(name, inner, frame="parch", round_=False, scale=1.6):
    """A light rounded tile (or disc) with a coloured rim and a dark pictogram drawn around (0, 0) in
    a 30-unit box, scaled to the tile."""
    fill, rim = UI_FRAMES[frame]
    back = (f'<circle cx="24" cy="24" r="21.5" fill="{fill}" stroke="{rim}" stroke-width="3"/>' if round_ else
            f'<rect x="2.5" y="2.5" width="43" height="43" rx="9" fill="{fill}" stroke="{rim}" stroke-width="3"/>')
    sprite(name, f"ui/{name}.svg", UI, UI, back + f'<g transform="translate(24 24) scale({scale})">{inner}</g>')


def ui_picture(name, inner):
    """A pictogram on a clear canvas (no tile), for the panels' dark boxes: its dark ink turns light."""
    inner = inner.replace(PARCH_DARK, "#F3E6D0")
    sprite(name, f"ui/{name}.svg", UI, UI, f'<g transform="translate(24 24) scale(1.85)">{inner}</g>')


def laid_weapon(kind, angle=40, fit=24.0):
    """ToolWeaponKind `kind` laid across a tile, its middle on (0, 0)."""
    shapes, details = weapon_shapes(kind)
    mid, length, dx = {0: (6, 23, 0), 1: (7.5, 30, 2), 2: (7, 20, 5), 3: (11, 50, 0), 4: (10, 32, 0), 5: (7.5, 32, 2),
                       6: (12, 54, 0), 7: (10, 34, 0), 8: (2, 36, 1), 9: (7, 28, 0), 10: (7, 30, 0), 11: (2, 36, 4)}[kind]
    cx, cy = wp(dx, mid)
    s_ = min(0.9, fit / length)
    return f'<g transform="rotate({angle}) scale({fmt(s_)}) translate({fmt(-cx)} {fmt(-cy)})">{outlined(shapes, 2.0) + details}</g>'


def fitted(w, h, body, box=26.0, dy=0.0):
    """A drawing of w x h canvas units shrunk into a box-sized square around (0, 0)."""
    s_ = box / max(w, h)
    return f'<g transform="translate({fmt(-w * s_ / 2)} {fmt(-h * s_ / 2 + dy)}) scale({fmt(s_)})">{body}</g>'


def whole_dino(kind, tamed=True):
    skin, belly, accent, _ = SPECIES[kind]
    w, h, shapes, details = dino_shapes(kind, skin, belly, accent)
    return w, h, outlined(shapes, 3.2) + details + (tame_marks(kind, w, h) if tamed else "")


def interface():
    D = PARCH_DARK
    # Portraits by kind of group: 0 survivors, 1 catapult, 2..7 the tamed species.
    # The survivor is a bust: the figure is drawn large and the canvas's lower edge cuts it at the hips.
    bust = 1.25
    fill, rim = UI_FRAMES["plain"]
    sprite("charactersUI_0", "ui/charactersUI_0.svg", UI, UI,
           f'<rect x="2.5" y="2.5" width="43" height="43" rx="9" fill="{fill}" stroke="{rim}" stroke-width="3"/>'
           f'<g transform="translate({fmt(24 - FIG_W / 2 * bust)} {fmt(9 - 4 * bust)}) scale({bust})">{body_picture(0, False)}</g>'
           f'<path d="M2.5,45.5 L45.5,45.5" stroke="{rim}" stroke-width="3"/>')
    cw, ch, cb = CATAPULT_ART[0]
    ui_tile("charactersUI_1", fitted(cw, ch, cb, 36), "plain", False, 1.0)
    for i, kind in enumerate(SPECIES):
        w, h, b = whole_dino(kind)
        ui_tile(f"charactersUI_{i + 2}", fitted(w, h, b, 38), "plain", False, 1.0)
    # Weapon icons by ToolWeaponKind, then 11 the catapult's stone and 12 a tamed beast's bite.
    stone = (f'<path d="M-8,3 Q-9,-5 -1,-7 Q8,-7 8,1 Q8,8 0,8 Q-7,8 -8,3 Z" fill="{STONE}" stroke="{INK}" stroke-width="1.4"/>'
             f'<ellipse cx="-2" cy="-3" rx="3.4" ry="2" fill="{STONE_LIGHT}"/>'
             + "".join(f'<path d="M{x},{y} l-5,3" stroke="{INK}" stroke-width="1.4" stroke-linecap="round"/>' for x, y in [(-9, -3), (-10, 2), (-8, 7)]))
    bite = (f'<path d="M-9,-6 Q0,-10 9,-6 L7,-3 L5,4 L3,-2 L1,5 L-1,-2 L-3,5 L-5,-2 L-7,4 Z" fill="#F3E6D0" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<path d="M-9,9 Q0,6 9,9" fill="none" stroke="#8E1B1B" stroke-width="2.2" stroke-linecap="round"/>')
    for k in range(11):
        inner = laid_weapon(k, 40, 26)
        ui_tile(f"weaponsUI_{k}", inner, "parch", False, 1.0)
    ui_tile("weaponsUI_11", stone, "parch")
    ui_tile("weaponsUI_12", bite, "parch")
    for k in range(13):  # the same pictures under the table's own name
        manifest[f"WeaponsUI_{k}"] = dict(manifest[f"weaponsUI_{k}"])
    # Perk icons, by perk number (the ritual stone's blessings).
    paw = lambda x, y, s: (f'<ellipse cx="{x}" cy="{y + 2 * s}" rx="{3.4 * s}" ry="{2.8 * s}" fill="{D}"/>'
                          + "".join(f'<circle cx="{fmt(x + dx * s)}" cy="{fmt(y + dy * s)}" r="{fmt(1.3 * s)}" fill="{D}"/>'
                                    for dx, dy in [(-3.4, -1.6), (-1.2, -3.4), (1.2, -3.4), (3.4, -1.6)]))
    heart = lambda c="#D7303A": f'<path d="M0,8 Q-10,0 -7.5,-4.5 Q-5,-8.5 0,-4 Q5,-8.5 7.5,-4.5 Q10,0 0,8 Z" fill="{c}" stroke="{INK}" stroke-width="1.2"/>'
    tusk = lambda sx: f'<path d="M{sx * 2},-2 Q{sx * 10},0 {sx * 8},-9 Q{sx * 6},-3 {sx * 2},-5 Z" fill="#F3E6D0" stroke="{INK}" stroke-width="1"/>'
    eye = lambda c: (f'<path d="M-9,0 Q0,-8 9,0 Q0,8 -9,0 Z" fill="#FFFFFF" stroke="{INK}" stroke-width="1.4"/>'
                     f'<circle cx="0" cy="0" r="3.4" fill="{c}"/><circle cx="0" cy="0" r="1.4" fill="{INK}"/>')
    leaf = (f'<path d="M-7,7 Q-8,-7 7,-7 Q8,7 -7,7 Z" fill="#3E7A2E" stroke="{INK}" stroke-width="1"/>'
            f'<path d="M-7,7 L4,-4" stroke="{PARCH}" stroke-width="1.4"/>')
    waves = "".join(f'<path d="M-9,{y} q3,-3 6,0 t6,0 t6,0" fill="none" stroke="{WATER_EDGE}" stroke-width="2" stroke-linecap="round"/>' for y in (2, 7))
    fish = (f'<path d="M-8,0 Q-3,-6 4,-1 L9,-5 L8,0 L9,5 L4,1 Q-3,6 -8,0 Z" fill="#E08A3C" stroke="{INK}" stroke-width="1"/>'
            f'<circle cx="-4.5" cy="-0.8" r="1" fill="{INK}"/>')
    foot = (f'<path d="M-2,8 Q-6,8 -5,2 Q-4,-4 0,-6 Q4,-7 4,-2 Q4,4 1,8 Z" fill="{D}"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="1.2" fill="{D}"/>' for x, y in [(-3, -8.5), (-0.5, -9.4), (2, -9), (4, -7.6)]))
    speed = "".join(f'<path d="M{-12 + k},{-3 + 4 * k} l-5,0" stroke="{D}" stroke-width="1.6" stroke-linecap="round"/>' for k in range(3))
    wing = f'<path d="M-10,6 Q-6,-8 10,-8 Q2,-4 4,0 Q-2,0 0,4 Q-6,2 -10,6 Z" fill="#8A6A44" stroke="{INK}" stroke-width="1"/>'
    owl = (f'<circle cx="-4.5" cy="0" r="4.6" fill="#F5D547" stroke="{INK}" stroke-width="1.2"/><circle cx="4.5" cy="0" r="4.6" fill="#F5D547" stroke="{INK}" stroke-width="1.2"/>'
           f'<circle cx="-4.5" cy="0" r="2" fill="{INK}"/><circle cx="4.5" cy="0" r="2" fill="{INK}"/>'
           f'<path d="M-1.6,4 L0,7.5 L1.6,4 Z" fill="#D08A2A" stroke="{INK}" stroke-width="0.8"/>'
           f'<path d="M-9,-5 L-6,-8 L-3,-5 M3,-5 L6,-8 L9,-5" fill="none" stroke="{INK}" stroke-width="1.4"/>')
    claws = "".join(f'<path d="M{x - 4},-9 Q{x + 2},-2 {x - 2},9" fill="none" stroke="#8E1B1B" stroke-width="2.6" stroke-linecap="round"/>' for x in (-5, 0, 5))
    question = (f'<path d="M-4,-3 Q-4,-8 0,-8 Q5,-8 5,-4 Q5,-1 1,1 L1,3" fill="none" stroke="{D}" stroke-width="2.8" stroke-linecap="round"/>'
                f'<circle cx="1" cy="7" r="1.8" fill="{D}"/>')
    perks = [
        paw(0, -1, 1.6),                                                       # 0 bear
        tusk(-1) + tusk(1) + f'<ellipse cx="0" cy="2" rx="5" ry="6" fill="#7A5A44" stroke="{INK}" stroke-width="1"/>'
        f'<ellipse cx="0" cy="5" rx="3" ry="2" fill="#C89A86"/>',              # 1 boar
        tusk(-1) + heart(),                                                    # 2 mammoth heart
        paw(-5, 4, 0.9) + paw(5, 4, 0.9) + paw(0, -5, 0.9),                    # 3 the pack
        eye("#3E7A2E") + f'<path d="M-10,9 L10,-9" stroke="{BARK}" stroke-width="1.6"/><path d="M10,-9 l-4,0.6 l3,2.8 Z" fill="{FLINT}"/>',  # 4 hunter
        leaf + "".join(f'<circle cx="{x}" cy="{y}" r="2.4" fill="{BERRY}" stroke="#7A1118" stroke-width="0.8"/>' for x, y in [(5, 5), (8, 1)]),  # 5 earth
        waves + f'<g transform="translate(0 -5) scale(0.8)">{fish}</g>',      # 6 river
        foot + speed,                                                          # 7 swift feet
        eye("#3F86C6") + f'<g transform="translate(0 -4) scale(0.6)">{wing}</g>',  # 8 eagle
        owl,                                                                   # 9 owl
        claws,                                                                 # 10 raptor fury
        question,                                                              # 11 forgotten
    ]
    for k, inner in enumerate(perks):
        ui_tile(f"perk_{k}", inner, "ritual")
    # Notification icons, kinds 3 to 7: hurt, dead, no one to research, camp raided, beast tamed.
    cracked = heart() + f'<path d="M-1,-4 L2,0 L-1,3 L1,7" fill="none" stroke="{PARCH}" stroke-width="1.6" stroke-linejoin="round"/>'
    skull = (f'<path d="M0,-9 Q9,-9 9,-1 Q9,3 5.5,4.5 L5.5,8.5 L-5.5,8.5 L-5.5,4.5 Q-9,3 -9,-1 Q-9,-9 0,-9 Z" fill="#F3E6D0" stroke="{INK}" stroke-width="1.4"/>'
             f'<circle cx="-3.5" cy="-1" r="2.5" fill="{INK}"/><circle cx="3.5" cy="-1" r="2.5" fill="{INK}"/><path d="M0,2 l-1.2,2.4 l2.4,0 Z" fill="{INK}"/>')
    person = f'<circle cx="0" cy="-4.5" r="3.6" fill="{D}"/><path d="M-6.5,8 Q-6.5,-0.5 0,-0.5 Q6.5,-0.5 6.5,8 Z" fill="{D}"/>'
    idea = (f'<g transform="translate(-3 1)">{person}</g>'
            f'<path d="M7,-9 Q11,-9 11,-5 Q11,-3 9,-2 L9,0 L5,0 L5,-2 Q3,-3 3,-5 Q3,-9 7,-9 Z" fill="#F5D547" stroke="{INK}" stroke-width="1"/>'
            f'<path d="M2,-2 L12,-10" stroke="#A0382A" stroke-width="2" stroke-linecap="round"/>')
    hut = (f'<path d="M-10,7 L0,-7 L10,7 Z" fill="{BARK}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'
           f'<path d="M-2,7 L-2,2 L2,2 L2,7 Z" fill="{INK}"/>')
    flames = (f'<path d="M4,8 Q-1,5 2,0 Q3,-3 5,-6 Q6,-2 8,-1 Q11,3 8,8 Z" fill="#F0652A" stroke="{INK}" stroke-width="0.9"/>'
              f'<path d="M5.5,8 Q3.5,6 5,3 Q6,5 7,5 Q8,7 6.5,8 Z" fill="#F8B03A"/>')
    tamed = fitted(*whole_dino("carnivore1"), 24) + f'<g transform="translate(7 -7) scale(0.45)">{heart("#2F7FD8")}</g>'
    for k, (inner, frame) in enumerate([(cracked, "alert"), (skull, "alert"), (idea, "parch"), (hut + flames, "alert"),
                                        (tamed, "good")]):
        ui_tile(f"notification_{k}", inner, frame, True)
    # The frame of a notification's badge (its icon or number goes inside) and the tooltip panel.
    sprite("notificationFrame", "ui/notificationFrame.svg", UI, UI,
           f'<circle cx="24" cy="24" r="21.5" fill="{PARCH}" stroke="#8A6A44" stroke-width="3"/>'
           f'<circle cx="24" cy="24" r="17" fill="none" stroke="#C8B08A" stroke-width="1.2"/>')
    sprite("tooltipFrame", "ui/tooltipFrame.svg", 240, 120,
           f'<rect x="2" y="2" width="236" height="116" rx="10" fill="#1E1810" fill-opacity="0.94" stroke="#C8A46A" stroke-width="3"/>'
           f'<rect x="8" y="8" width="224" height="104" rx="6" fill="none" stroke="#5A4630" stroke-width="1.2"/>')
    sprite("panelFrame", "ui/panelFrame.svg", 240, 120,
           f'<rect x="2" y="2" width="236" height="116" rx="8" fill="#241C14" fill-opacity="0.97" stroke="#8A6A44" stroke-width="3"/>')
    # The character panel's small icons: skills, the pop group's counts, points, level, disband, split.
    bow = laid_weapon(8, 20, 22)
    berries = "".join(f'<circle cx="{x}" cy="{y}" r="3.6" fill="{BERRY}" stroke="#7A1118" stroke-width="1"/><circle cx="{x - 1}" cy="{y - 1.2}" r="1" fill="#FFB4B4"/>'
                      for x, y in [(-3, 2), (3, -2), (2, 5)]) + '<path d="M-1,-7 q3,-3 7,-1 q-3,3 -7,1 Z" fill="#4C8A3A"/>'
    crossed = laid_weapon(4, 40, 26) + laid_weapon(3, -40, 26)
    stats = [crossed, bow, fish, laid_weapon(1, 40, 26), laid_weapon(9, 40, 26), berries]
    for k, inner in enumerate(stats):
        ui_picture(f"statIcon_{k}", inner)
    family = "".join(f'<circle cx="{x}" cy="{y - 4}" r="{r}" fill="{D}"/><path d="M{x - r * 1.7},{y + 6} Q{x - r * 1.7},{y} {x},{y} Q{x + r * 1.7},{y} {x + r * 1.7},{y + 6} Z" fill="{D}"/>'
                     for x, y, r in [(-5, 2, 2.4), (5, 2, 2.4), (0, 4, 2.0)])
    ui_picture("popIcon", family)
    bowl = (f'<path d="M-9,0 L9,0 Q8,8 0,8 Q-8,8 -9,0 Z" fill="{WOOD}" stroke="{INK}" stroke-width="1.2"/>'
            f'<path d="M-6,-8 Q-4,-5 -6,-2 M0,-9 Q2,-6 0,-3 M6,-8 Q8,-5 6,-2" fill="none" stroke="#8A8070" stroke-width="1.4" stroke-linecap="round"/>')
    ui_picture("starveIcon", bowl)
    ui_picture("actionPointIcon", f'<g transform="translate(2 0)">{foot}</g>')
    arrow_up = (f'<path d="M0,-10 L9,0 L4,0 L4,9 L-4,9 L-4,0 L-9,0 Z" fill="#D8A020" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>')
    ui_picture("levelUpMark", arrow_up)
    ui_picture("disbandIcon", f'<g transform="translate(-2 0)">{person}</g>'
                              f'<path d="M3,-9 L11,-1 M11,-9 L3,-1" stroke="#A0382A" stroke-width="2.6" stroke-linecap="round"/>')
    ui_picture("splitJoinIcon", f'<g transform="translate(-5 0) scale(0.8)">{person}</g><g transform="translate(5 0) scale(0.8)">{person}</g>'
                                f'<path d="M-3,-10 L3,-10 M1,-12 L3,-10 L1,-8" fill="none" stroke="#2F7FD8" stroke-width="1.6" stroke-linecap="round"/>')
    # Action buttons, in the panel's order: gather, wood, fish, build, mine, butcher, harvest,
    # scare, clear, settle, repair, eat meat, eat fruit.
    meat = (f'<path d="M-2,3 Q-9,2 -8,-4 Q-6,-9 0,-8 Q6,-7 5,-1 Q4,3 -2,3 Z" fill="#B5452E" stroke="{INK}" stroke-width="1"/>'
            f'<path d="M-2,2 L5,8" stroke="#F3E6D0" stroke-width="3" stroke-linecap="round"/><circle cx="6" cy="8.5" r="1.8" fill="#F3E6D0"/>')
    knife_meat = meat + f'<g transform="translate(4 -2)">{laid_weapon(0, -30, 14)}</g>'
    sheaf = ("".join(f'<path d="M0,9 Q{dx * 0.4},0 {dx},-7" fill="none" stroke="#C89A2E" stroke-width="1.6"/>'
                     f'<ellipse cx="{dx}" cy="-7" rx="1.8" ry="3.4" fill="#E8C050" stroke="{INK}" stroke-width="0.8" transform="rotate({dx * 4} {dx} -7)"/>'
                     for dx in (-6, -3, 0, 3, 6)) + f'<path d="M-3,3 L3,3" stroke="{BARK}" stroke-width="2"/>')
    scare = (f'<path d="M-1.8,-9 L1.8,-9 L1,3 L-1,3 Z" fill="#C0392B"/><circle cx="0" cy="7" r="2" fill="#C0392B"/>'
             + "".join(f'<path d="M{s * 5},{-6} q{s * 3},4 0,8 M{s * 8},{-8} q{s * 4},6 0,12" fill="none" stroke="{D}" stroke-width="1.4" stroke-linecap="round"/>' for s in (-1, 1)))
    sickle = (f'<path d="M-8,9 L-2,3" stroke="{BARK}" stroke-width="2.6" stroke-linecap="round"/>'
              f'<path d="M-2,3 Q-4,-8 6,-9 Q0,-6 0,0 Z" fill="{FLINT_LIGHT}" stroke="{INK}" stroke-width="1"/>'
              + "".join(f'<path d="M{x},9 L{x + 1},1" stroke="#3E7A2E" stroke-width="1.6" stroke-linecap="round"/>' for x in (3, 6, 9)))
    settle = hut + f'<path d="M-12,-2 L-5,-2 M-7,-4.5 L-4.5,-2 L-7,0.5" fill="none" stroke="#2F7FD8" stroke-width="1.8" stroke-linecap="round"/>'
    hammer = (f'<path d="M-7,8 L3,-2" stroke="{INK}" stroke-width="4.4" stroke-linecap="round"/>'
              f'<path d="M-7,8 L3,-2" stroke="{BARK}" stroke-width="2.6" stroke-linecap="round"/>'
              f'<polygon points="9.52,-1.44 5.56,2.52 -1.52,-4.56 2.44,-8.52" fill="{STONE}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>')
    build = hut + f'<g transform="translate(5 -3) scale(0.55)">{hammer}</g>'
    repair = hammer + f'<path d="M-9,-6 l3,0 M-7.5,-7.5 l0,3" stroke="#3E7A2E" stroke-width="1.8" stroke-linecap="round"/>'
    bitten = meat + f'<circle cx="-7" cy="-6" r="3" fill="{PARCH}"/><circle cx="-3.5" cy="-8.4" r="2.4" fill="{PARCH}"/>'
    apple = (f'<path d="M0,-4 Q-9,-8 -8,1 Q-7,9 0,8 Q7,9 8,1 Q9,-8 0,-4 Z" fill="{BERRY}" stroke="{INK}" stroke-width="1.2"/>'
             f'<path d="M0,-4 Q0,-8 2,-10" fill="none" stroke="{BARK}" stroke-width="1.6"/><path d="M1,-7 q4,-3 6,0 q-4,2 -6,0 Z" fill="#4C8A3A"/>')
    buttons = [berries, laid_weapon(1, 40, 24), fish, build, laid_weapon(9, 40, 24), knife_meat, sheaf, scare, sickle,
               settle, repair, bitten, apple]
    for k, inner in enumerate(buttons):
        ui_tile(f"actionButton_{k}", inner, "parch")
    # The marker of the pressed cell: a bright hex outline with corner ticks, white for its user to tint.
    hexo = pts(hex_points(k=0.94))
    sprite("hexSelection", "fx/hexSelection.svg", CELL_W, CELL_H,
           f'<polygon points="{hexo}" fill="#FFFFFF" fill-opacity="0.12" stroke="#FFFFFF" stroke-width="4" stroke-linejoin="round"/>'
           + "".join(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="4" fill="#FFFFFF"/>' for x, y in hex_points(k=0.94)))
    # The attack cursor over a dinosaur in reach.
    sprite("pointerMarker_0", "ui/attackCursor.svg", UI, UI,
           '<circle cx="24" cy="24" r="15" fill="none" stroke="#2B2419" stroke-width="6"/>'
           '<circle cx="24" cy="24" r="15" fill="none" stroke="#E8402E" stroke-width="3"/>'
           + "".join(f'<path d="M{a}" stroke="#2B2419" stroke-width="6" stroke-linecap="round"/><path d="M{a}" stroke="#E8402E" stroke-width="3" stroke-linecap="round"/>'
                     for a in ("24,3 L24,14", "24,34 L24,45", "3,24 L14,24", "34,24 L45,24"))
           + '<circle cx="24" cy="24" r="2.6" fill="#E8402E" stroke="#2B2419" stroke-width="1.2"/>')


# --- Unit shapes and the pointer's cell outline --------------------------------------------------
def placeholders():
    manifest["healthBar"] = {"shape": "rect", "color": "#FFFFFF", "size": [1.0, 1.0]}  # scaled by its user
    shape("pointerMarker_1", "hexOutline", "#FFE45CD0", [1.0, 1.1547])  # 0 is the attack cursor


def main():
    ground()
    deformation()
    vegetation()
    high_vegetation()
    bushes()
    trees()
    stones()
    iron_vein()
    ruin()
    river()
    fog()
    sites()
    cave()
    dinosaurs()
    people()
    weapons()
    catapults()
    effects()
    placeholders()
    markers()
    interface()
    # The generic hexes take the cell's size; "square" and "dot" stay unit shapes that their users
    # scale (a bar of scale (100, 10) is 100 units long).
    manifest.setdefault("hex_ground", {"shape": "hex", "color": "#FFFFFF", "size": [100.0, 115.47]})
    manifest.setdefault("hex_outline", {"shape": "hexOutline", "color": "#000000A0", "size": [100.0, 115.47]})
    manifest.setdefault("square", {"shape": "rect", "color": "#FFFFFF", "size": [1.0, 1.0]})
    manifest.setdefault("dot", {"shape": "circle", "color": "#FFFFFF", "size": [0.2, 0.2]})
    write_manifest()


def write_manifest():
    """Puts the entries of `manifest` into content/art/manifest.json, one sprite a line; entries
    this run did not name keep their place and value."""
    path = ROOT / "manifest.json"
    data = json.loads(path.read_text()) if path.exists() else {}
    data["pixelsPerUnit"] = 1
    data.setdefault("sprites", {}).update(manifest)
    data.setdefault("clips", {})
    lines = ["{", f'  "pixelsPerUnit": {data["pixelsPerUnit"]},', '  "sprites": {']
    items = list(data["sprites"].items())
    for k, (name, entry) in enumerate(items):
        lines.append(f"    {json.dumps(name)}: {json.dumps(entry, ensure_ascii=False)}" + ("," if k + 1 < len(items) else ""))
    lines.append("  },")
    lines.append('  "clips": ' + json.dumps(data["clips"], ensure_ascii=False))
    lines.append("}")
    path.write_text("\n".join(lines) + "\n")
    print(f"{len(manifest)} sprites written")


if __name__ == "__main__":
    main()
