#!/usr/bin/env python3
"""Writes the road pictures (flat SVGs) under content/art/world/ and their manifest entries: the 53
road sprites, each a packed-earth track from the cell's centre out through the side of every road
neighbour its row names, and the 3 cracks drawn over a road.

Same units, palette and style as tools/make_world_art.py, whose helpers and manifest writer it uses:
every picture lies flat on the cell's 100 x 115.47 canvas, centred on the cell.

Run from anywhere after changing a drawing (the output is the same on every run):
    python3 tools/make_road_art.py
It rewrites the files it owns and the manifest entries it names; other manifest entries stay.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_world_art as w  # noqa: E402  (the shared palette, helpers and manifest writer)

from make_world_art import CELL_H, CELL_W, CX, CY, EDGE, fmt, sprite  # noqa: E402

# --- The road's colours ----------------------------------------------------------------------------
VERGE = "#6E5A34"                 # trodden earth at the road's sides
EARTH, EARTH_LIGHT = "#C9A66B", "#DCC08A"
RUT = "#9C7E4E"
PEBBLE, PEBBLE_DARK = "#B5B0A4", "#7F7A70"
CRACK, CRACK_LIGHT = "#4A3A26", "#8C7448"

# The road neighbours of each sprite, by index (the sides the track leaves through). 0 is a short
# straight piece and 43 a plain patch; neither runs to a side.
ROWS = {
    1: "NW SE", 2: "NE SW", 3: "E W", 4: "W SE", 5: "NE W", 6: "E SW", 7: "E NW", 8: "NE SE",
    9: "NW SW", 10: "NE W SE", 11: "E NW SW", 12: "E NW W", 13: "E NE W", 14: "E W SW", 15: "E W SE",
    16: "NE W SW", 17: "NE NW SW", 18: "E NE SW", 19: "NE SW SE", 20: "NE NW SE", 21: "NW W SE",
    22: "E NW SE", 23: "NW SW SE", 24: "NW W SW", 25: "E NE SE", 26: "NE NW W", 27: "E NE NW",
    28: "W SW SE", 29: "E SW SE", 30: "NE NW SW SE", 31: "NE NW W SE", 32: "E NW W SE",
    33: "NW W SW SE", 34: "E NW SW SE", 35: "E NE NW W", 36: "E W SW SE", 37: "E NE W SE",
    38: "E NW W SW", 39: "E NE NW SW", 40: "NE W SW SE", 41: "E NE W SW", 42: "NE NW W SW",
    44: "E NE W SW SE", 45: "E NW W SW SE", 46: "NE NW W SW SE", 47: "E NE NW W SW",
    48: "E NE NW W SE", 49: "E NE NW SW SE", 50: "E NE NW W SW SE", 51: "E NE SW SE", 52: "E NE NW SE",
}
ROAD_COUNT = 53


def stroke(d, color, width, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{fmt(width)}" stroke-linecap="round" '
            f'stroke-linejoin="round"{extra}/>')


def arm(side):
    """The centre line from the cell's centre out to the middle of a side, a little past the edge
    so neighbouring cells' tracks meet without a seam."""
    x, y = EDGE[side]
    x, y = CX + (x - CX) * 1.04, CY + (y - CY) * 1.04
    return f"M{fmt(CX)},{fmt(CY)} L{fmt(x)},{fmt(y)}"


def ruts(side):
    """Two wheel ruts along an arm, offset to either side of its centre line."""
    x, y = EDGE[side]
    dx, dy = x - CX, y - CY
    n = (dx * dx + dy * dy) ** 0.5
    px, py = -dy / n * 8.5, dx / n * 8.5
    out = ""
    for s in (-1, 1):
        out += stroke(f"M{fmt(CX + dx * 0.25 + s * px)},{fmt(CY + dy * 0.25 + s * py)} "
                      f"L{fmt(CX + dx * 1.02 + s * px)},{fmt(CY + dy * 1.02 + s * py)}", RUT, 2.2, ' opacity="0.7"')
    return out


def pebbles(seed):
    """A few stones pressed into the earth near the centre (placed the same on every run)."""
    spots = [(-8, -5, 2.2), (7, 6, 1.8), (3, -9, 1.5), (-5, 8, 1.6), (10, -3, 1.4)]
    out = ""
    for k, (x, y, r) in enumerate(spots):
        if (seed + k) % 3 == 0:
            continue
        out += (f'<ellipse cx="{fmt(CX + x)}" cy="{fmt(CY + y + 0.6)}" rx="{fmt(r + 0.5)}" ry="{fmt(r * 0.8 + 0.4)}" '
                f'fill="{PEBBLE_DARK}"/>'
                f'<ellipse cx="{fmt(CX + x)}" cy="{fmt(CY + y)}" rx="{fmt(r)}" ry="{fmt(r * 0.8)}" fill="{PEBBLE}"/>')
    return out


def track(sides, index):
    arms = [arm(s) for s in sides]
    body = "".join(stroke(d, VERGE, 44, ' opacity="0.55"') for d in arms)
    body += f'<circle cx="{fmt(CX)}" cy="{fmt(CY)}" r="22" fill="{VERGE}" opacity="0.55"/>'
    body += "".join(stroke(d, EARTH, 35) for d in arms)
    body += f'<circle cx="{fmt(CX)}" cy="{fmt(CY)}" r="17.5" fill="{EARTH}"/>'
    body += "".join(ruts(s) for s in sides)
    body += "".join(stroke(d, EARTH_LIGHT, 6, ' opacity="0.55" stroke-dasharray="5 9"') for d in arms)
    return body + pebbles(index)


def short_piece():
    """A short straight stretch across the cell, not reaching its sides."""
    d = f"M{fmt(CX - 26)},{fmt(CY)} L{fmt(CX + 26)},{fmt(CY)}"
    body = stroke(d, VERGE, 44, ' opacity="0.55"') + stroke(d, EARTH, 35)
    for s in (-1, 1):
        body += stroke(f"M{fmt(CX - 22)},{fmt(CY + s * 8.5)} L{fmt(CX + 22)},{fmt(CY + s * 8.5)}", RUT, 2.2,
                       ' opacity="0.7"')
    return body + stroke(d, EARTH_LIGHT, 6, ' opacity="0.55" stroke-dasharray="5 9"') + pebbles(0)


def plain_patch():
    return (f'<ellipse cx="{fmt(CX)}" cy="{fmt(CY)}" rx="34" ry="30" fill="{VERGE}" opacity="0.55"/>'
            f'<ellipse cx="{fmt(CX)}" cy="{fmt(CY)}" rx="29" ry="25" fill="{EARTH}"/>'
            + pebbles(43))


def roads():
    for i in range(ROAD_COUNT):
        if i == 0:
            body = short_piece()
        elif i == 43:
            body = plain_patch()
        else:
            body = track(ROWS[i].split(), i)
        sprite(f"road_{i}", f"world/road_{i}.svg", CELL_W, CELL_H, body)


CRACKS = [
    [[(-14, -6), (-6, -2), (-1, -7), (6, -3), (13, 2)], [(-1, -7), (1, -13)]],
    [[(-10, 9), (-4, 3), (2, 5), (5, -3), (11, -8)], [(2, 5), (8, 10)]],
    [[(-12, 1), (-5, -4), (0, 0), (4, -6)], [(0, 0), (6, 6), (12, 5)], [(-5, -4), (-8, -10)]],
]


def cracks():
    for i, lines in enumerate(CRACKS):
        body = ""
        for points in lines:
            d = "M" + " L".join(f"{fmt(CX + x)},{fmt(CY + y)}" for x, y in points)
            body += stroke(d, CRACK_LIGHT, 3.6, ' opacity="0.5"') + stroke(d, CRACK, 1.7)
        sprite(f"roadCrack_{i}", f"world/roadCrack_{i}.svg", CELL_W, CELL_H, body)


def main():
    roads()
    cracks()
    w.write_manifest()


if __name__ == "__main__":
    main()
