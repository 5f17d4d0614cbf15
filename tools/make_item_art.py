#!/usr/bin/env python3
"""Writes the item icons (flat SVGs) under content/art/ui/items/ and their manifest entries: one
icon for every entry of the hub's eleven item tables (resources, schematics, ammunition, throwing
weapons, firearms, melee weapons, clothing, helmets, accessories, consumables and junk), named
<table>_<index> as the hub's defaults spell them (src/interface/game_manager.h).

Same palette, helpers and manifest writer as tools/make_world_art.py: square 48-unit interface
canvases, a light tile whose rim colour tells the kind of item, a pictogram drawn around (0, 0)
in about a 20-unit box with one dark outline.

Run from anywhere after changing a drawing (the output is the same on every run):
    python3 tools/make_item_art.py
It rewrites the files it owns and the manifest entries it names; other manifest entries stay.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import make_world_art as w  # noqa: E402  (the shared palette, helpers and manifest writer)

from make_world_art import (  # noqa: E402
    BARK, INK, LEAF, METAL, METAL_LIGHT, STONE, STONE_DARK, WOOD, fmt)

# Rim colours by kind of item, so a slot reads at a glance.
w.UI_FRAMES.update({
    "itemWeapon": ("#F1ECE4", "#6E5A48"),
    "itemWear": ("#EEF2E6", "#5E7A3E"),
    "itemFood": ("#F7EEDA", "#B07A2A"),
    "itemJunk": ("#ECEAE6", "#7C7870"),
    "itemPlan": ("#DDE8F4", "#2C5F92"),
})
GUN, GUN_LIGHT = "#4A4E56", "#7A808A"
RED, ORANGE, YELLOW, GREEN, BLUE, BROWN = "#C0392B", "#E07A2A", "#E8C040", "#4E8E32", "#2F6FB8", "#8A5A32"


def p(d, fill, width=1.2, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{fmt(width)}" stroke-linejoin="round"{extra}/>'


def rect(x, y, wd, ht, fill, rx=0.8, width=1.2):
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(wd)}" height="{fmt(ht)}" rx="{fmt(rx)}" fill="{fill}" '
            f'stroke="{INK}" stroke-width="{fmt(width)}"/>')


def circ(x, y, r, fill, width=1.2):
    return f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="{fill}" stroke="{INK}" stroke-width="{fmt(width)}"/>'


def stroke(d, color, width):
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{fmt(width)}" stroke-linecap="round" stroke-linejoin="round"/>'


def turned(inner, angle, s=1.0):
    return f'<g transform="rotate({angle}) scale({fmt(s)})">{inner}</g>'


# --- Firearms: a side view from the left, the muzzle to the right ----------------------------------
def gun(length=14, barrel=1.6, stock=0, mag=0, scope=False, grip=True, drum=False, tube=False, color=GUN,
        barrels=1, wood=False):
    x0, x1 = -length / 2, length / 2
    parts = []
    if stock:
        parts.append(p(f"M{fmt(x0)},-1.5 L{fmt(x0 - stock)},-0.5 L{fmt(x0 - stock)},3.5 L{fmt(x0 + 1)},1.5 Z",
                       BARK if wood else color))
    body_end = x0 + length * 0.55
    parts.append(rect(x0, -3, body_end - x0, 4, color))
    for k in range(barrels):
        parts.append(rect(body_end - 0.3, -2.8 + k * (barrel + 0.3), x1 - body_end, barrel, GUN_LIGHT, 0.4))
    if tube:
        parts.append(rect(x0 + 1, -5.5, length - 2, 3.6, "#5A6A4A", 1.4))
    if grip:
        parts.append(p(f"M{fmt(x0 + 1.2)},1 L{fmt(x0 + 3.6)},1 L{fmt(x0 + 2.6)},6.5 L{fmt(x0 + 0.2)},6.5 Z",
                       BARK if wood else color))
    if mag:
        parts.append(p(f"M{fmt(x0 + 5)},1 L{fmt(x0 + 7.4)},1 L{fmt(x0 + 7.8)},{fmt(1 + mag)} L{fmt(x0 + 5.4)},{fmt(1 + mag)} Z",
                       GUN_LIGHT))
    if drum:
        parts.append(circ(x0 + 6, 3.5, 3, GUN_LIGHT))
    if scope:
        parts.append(rect(x0 + 3, -6, 6, 2.2, INK, 1))
    parts.append(stroke(f"M{fmt(x0 + 1)},-1 L{fmt(body_end - 1)},-1", "#FFFFFF", 0.6))
    return "".join(parts)


FIREARMS = [
    turned(gun(10, 1.8, 0, 0), 0, 1.5),                      # 200 handgun
    turned(gun(11, 1.6, 0, 6), 0, 1.35),                     # 201 uzi
    turned(gun(15, 1.6, 3, 5), 0, 1.15),                     # 202 submachine gun
    gun(18, 1.5, 4, 5, wood=True),                           # 203 assault rifle
    gun(18, 1.5, 4, 4, scope=True),                          # 204 tactical rifle
    gun(21, 1.2, 4, 0, scope=True, wood=True),               # 205 sniper rifle
    gun(19, 1.3, 4, 0, barrels=2, wood=True),                # 206 shotgun
    gun(18, 2.2, 4, 0, drum=True),                           # 207 automatic shotgun
    gun(20, 1.0, 0, 0, tube=True, color="#5A6A4A"),          # 208 launcher
    gun(18, 1.0, 0, 0, barrels=3, drum=True, grip=True),     # 209 minigun
]


# --- Melee weapons: laid from the lower left to the upper right ------------------------------------
def handle(y0, y1, color=BARK, width=2.6):
    return rect(-width / 2, y0, width, y1 - y0, color, 1, 1.1)


def laid(inner):
    return turned(inner, 40)


MELEE = [
    "".join(circ(x, 0, 2.4, METAL_LIGHT) for x in (-6, -2, 2, 6)) + rect(-8, 2, 16, 3, METAL, 1.2),  # knuckles
    laid(handle(2, 10) + p("M-1.6,2 L1.6,2 L1.2,-9 L-1.6,-11 Z", METAL_LIGHT)),                     # knife
    laid(rect(-1.2, -6, 2.4, 16, METAL) + p("M-4,-6 Q-4,-11 0,-11 Q4,-11 4,-6 L2,-6 L2,-9 L-2,-9 L-2,-6 Z", METAL)),  # wrench
    laid(p("M-1.2,10 L1.2,10 L3,-10 Q0,-12 -3,-10 Z", WOOD)),                                        # baseball bat
    rect(-3.5, -6, 7, 15, RED, 2.5) + rect(-1.5, -9, 3, 3, INK, 0.5) + stroke("M1.5,-8 Q7,-8 7,-2", INK, 1.4),  # extinguisher
    circ(-3, 1, 6, GUN) + circ(-3, 1, 4, GUN_LIGHT, 0.8) + rect(2.5, -0.2, 8, 2.4, BARK, 1),        # frying pan
    laid(rect(-1.3, -10, 2.6, 20, INK, 1.2) + rect(-3, 3, 3.4, 1.8, INK, 0.4)),                      # baton
    laid(handle(-8, 11) + p("M1,-9 Q8,-8 8,-2 L1,-3 Z", METAL_LIGHT)),                               # fire axe
    laid(handle(3, 10, INK) + rect(-3.2, 2, 6.4, 1.6, INK, 0.4) + p("M-1.8,2 L1.8,2 L1.4,-8 L0,-11 L-1.8,-9 Z", METAL)),  # military knife
    laid(rect(-1, -11, 2, 11, BARK, 0.5) + p("M0,-1 Q-6,-1 -5,4 Q-6,10 0,10 Q6,10 5,4 Q6,-1 0,-1 Z", ORANGE) + circ(0, 4, 1.4, INK, 0.6)),  # guitar
    laid(handle(-11, 3) + p("M-3.5,3 L3.5,3 L3,9 Q0,12 -3,9 Z", GUN_LIGHT)),                         # shovel
    laid(handle(6, 11, BROWN) + rect(-4, 5, 8, 1.6, YELLOW, 0.6) + p("M-1.4,5 L1.4,5 L1.2,-9 L0,-11 L-1.2,-9 Z", METAL_LIGHT)),  # sword
    laid(handle(5, 11, INK, 2.2) + circ(0, 5, 2, YELLOW, 0.8) + p("M-1,4 L1.2,4 Q1.8,-6 -1,-11 Q0,-4 -1,4 Z", METAL_LIGHT)),  # katana
    laid(handle(-4, 11) + rect(-5, -9, 10, 5, STONE_DARK, 1)),                                       # sledgehammer
    rect(-9, -3, 9, 7, ORANGE, 1.5) + p("M0,-1.5 L10,-1.5 Q11.5,0.5 10,2.5 L0,2.5 Z", METAL_LIGHT)
    + stroke("M1,-1.5 L9,-1.5", INK, 0.6) + rect(-7, -6, 5, 3, INK, 1),                              # chainsaw
]


# --- Clothing: a coat from the front ---------------------------------------------------------------
def coat(color, long=False, sleeves=True, collar=None, stripe=None, vest=False, buttons=False):
    bottom = 11 if long else 8
    parts = []
    if sleeves and not vest:
        parts.append(p(f"M-6,-7 L-10,-4 L-10,{bottom - 3} L-7,{bottom - 3} L-6,-1 Z", color))
        parts.append(p(f"M6,-7 L10,-4 L10,{bottom - 3} L7,{bottom - 3} L6,-1 Z", color))
    parts.append(p(f"M-6,-8 L-2,-9 Q0,-6 2,-9 L6,-8 L7,{bottom} L-7,{bottom} Z", color))
    if collar:
        parts.append(p("M-2,-9 L0,-3 L2,-9 Z", collar))
    if stripe:
        parts.append(f'<rect x="-7" y="1" width="14" height="2.2" fill="{stripe}"/>')
    if buttons:
        parts.append("".join(f'<circle cx="0" cy="{y}" r="0.8" fill="{INK}"/>' for y in (-1, 2, 5)))
    else:
        parts.append(stroke(f"M0,-4 L0,{bottom - 1}", INK, 0.8))
    return "".join(parts)


CLOTHING = [
    coat(BROWN, collar="#5A3A20"),                                    # 400 leather jacket
    coat("#3E5A8A", stripe="#D8D8D8"),                                # 401 mechanic suit
    coat("#2F8FD8", stripe="#FFFFFF"),                                # 402 sport suit
    coat("#2A3A5A", vest=True, stripe=YELLOW),                        # 403 police vest
    coat("#C8A020", long=True, stripe="#E8E8E8"),                     # 404 fire coat
    coat("#6A4426", long=True, collar="#3A2616"),                     # 405 long leather coat
    coat("#F3F0E8", collar=INK, stripe=INK),                          # 406 martial suit
    coat("#FFFFFF", long=True, collar="#D8E4F0", buttons=True),       # 407 lab coat
    coat("#3A4A3A", vest=True, stripe="#5A6A5A"),                     # 408 bullet-proof vest
    coat("#6E7A3A", collar=ORANGE),                                   # 409 hunting jacket
    coat(GUN, long=True, stripe=METAL_LIGHT, buttons=True),           # 410 armoured coat
    coat("#2A2A32", collar="#FFFFFF", buttons=True),                  # 411 business suit
    coat("#5E6A3A", vest=True, stripe="#3E4A2A", buttons=True),       # 412 military vest
]


# --- Helmets and hats: from the front --------------------------------------------------------------
def dome(color, visor=None, brim=0, band=None, top=-7, chin=False):
    parts = [p(f"M-8,3 Q-8,{top} 0,{top} Q8,{top} 8,3 Z", color)]
    if brim:
        parts.append(rect(-8 - brim, 2, 16 + 2 * brim, 2.6, color, 1.2))
    if band:
        parts.append(f'<rect x="-7.6" y="-0.5" width="15.2" height="2" fill="{band}"/>')
    if visor:
        parts.append(p("M-6,-2 L6,-2 L5.5,2.5 L-5.5,2.5 Z", visor))
    if chin:
        parts.append(stroke("M-7,3 Q0,10 7,3", INK, 1.2))
    return "".join(parts)


HELMETS = [
    dome("#5E6A3A", brim=0.6, chin=True),                                            # 500 military helmet
    dome(RED, visor="#2A3A5A", top=-9, chin=True),                                    # 501 motorbike helmet
    dome(YELLOW, brim=2, band="#C89A20"),                                             # 502 safety hat
    p("M-9,0 Q0,-8 9,0 L9,3 L-9,3 Z", RED) + p("M8,1 L12,5 L9,6 Z", RED)
    + "".join(f'<circle cx="{x}" cy="0" r="0.7" fill="#FFFFFF"/>' for x in (-4, 0, 4)),  # 503 bandana
    dome("#FFFFFF", band=BLUE, visor=None, chin=True),                                # 504 sports helmet
    circ(0, 0, 8, GUN) + circ(-3.5, -2, 2.8, "#9AD0E8") + circ(3.5, -2, 2.8, "#9AD0E8") + rect(-2.5, 3, 5, 5, INK, 1.5),  # 505 gas mask
    dome(BLUE, top=-5) + p("M0,2 L11,2 L10,4.5 L0,4 Z", BLUE),                         # 506 cap
    p("M-8,4 Q-9,-8 0,-8 Q9,-8 8,4 L5,8 L4,1 L-4,1 L-5,8 Z", "#B05AA0"),               # 507 headscarf
    dome("#C04A3A", top=-6, band="#E8E0D0") + circ(0, -7, 2, "#E8E0D0"),              # 508 beanie
    circ(0, 0, 9, "#F3F0E8") + p("M-6,-3 Q0,-7 6,-3 L5,4 Q0,6 -5,4 Z", "#E8A030"),     # 509 astronaut helmet
    dome("#3A8AC0", visor="#BFE4F4", top=-8),                                         # 510 protective helmet
    rect(-11, 1.5, 22, 2.6, "#9A6A3A", 1.3) + p("M-6,2 L-5,-6 Q0,-4 5,-6 L6,2 Z", "#9A6A3A"),  # 511 cowboy hat
    rect(-9, 3, 18, 2.4, INK, 1) + rect(-5.5, -9, 11, 12, INK, 0.6) + f'<rect x="-5.5" y="-1" width="11" height="2" fill="{RED}"/>',  # 512 magician's hat
    p("M-10,-3 L0,-7 L10,-3 L0,1 Z", INK) + rect(-5, -1, 10, 5, INK, 1) + stroke("M6,-4 L8,4", YELLOW, 1.2),  # 513 graduation cap
    p("M-8,4 Q-6,-9 6,-7 L10,2 Z", RED) + rect(-9, 2, 17, 3.4, "#FFFFFF", 1.6) + circ(10, 3, 2.2, "#FFFFFF"),  # 514 santa hat
]


# --- Accessories ----------------------------------------------------------------------------------
def boot(color, sole=INK, tall=False):
    top = -9 if tall else -5
    return p(f"M-5,{top} L1,{top} L1,2 L8,3 Q9,7 7,7 L-5,7 Z", color) + f'<rect x="-5" y="5.6" width="13" height="1.6" fill="{sole}"/>'


def glasses(lens, frame=INK, round_=False):
    if round_:
        g = circ(-4.5, 0, 3.6, lens) + circ(4.5, 0, 3.6, lens)
    else:
        g = rect(-9, -2.5, 7.5, 5, lens, 1.6) + rect(1.5, -2.5, 7.5, 5, lens, 1.6)
    return g + stroke("M-1.2,-0.5 Q0,-2 1.2,-0.5", frame, 1.2)


def glove(color, cuff=None):
    return (p("M-5,8 L-5,-2 L-7,-5 L-5,-6 L-3,-3 L-3,-8 L-1,-8 L-1,-3 L0.5,-9 L2.5,-9 L2,-3 L3.5,-8 L5.5,-8 L5,0 L5,8 Z", color)
            + (f'<rect x="-5" y="5" width="10" height="3" fill="{cuff}"/>' if cuff else ""))


ACCESSORIES = [
    rect(-9, -4, 7.5, 10, INK, 2) + rect(1.5, -4, 7.5, 10, INK, 2) + rect(-2, -2, 4, 4, GUN, 0.6)
    + circ(-5.2, 3, 2.4, "#9AD0E8", 0.8) + circ(5.2, 3, 2.4, "#9AD0E8", 0.8),          # 600 binoculars
    boot(BROWN, tall=True),                                                             # 601 boots
    rect(-8, -3, 16, 6, "#3A4A3A", 2) + circ(-4, 0, 2.4, "#7CE07C") + circ(4, 0, 2.4, "#7CE07C") + rect(-2, -7, 4, 4, INK, 0.5),  # 602 night goggles
    glasses("#DDEEF8", round_=True),                                                   # 603 nerd glasses
    glasses(INK),                                                                      # 604 sunglasses
    rect(-8, -2.5, 16, 5, RED, 2.5) + p("M-3,-2.5 L6,-9 L7,-8 L0,-2.5 Z", METAL_LIGHT) + f'<path d="M-1,0 h2 M0,-1 v2" stroke="#FFFFFF" stroke-width="0.8"/>',  # 605 swiss knife
    boot("#FFFFFF", BLUE) + stroke("M-3,-2 L0,-2 M-3,0 L0,0", BLUE, 0.8),              # 606 trainers
    p("M-8,-2 Q-8,-5 -5,-5 L5,-5 Q8,-5 8,-2 L8,8 L-8,8 Z", "#8A6A3A") + stroke("M-4,-5 Q0,-12 4,-5", INK, 1.4) + rect(-3, 0, 6, 3, "#C89A5A", 0.5),  # 607 small bag
    glove(BROWN),                                                                      # 608 leather gloves
    p("M-6,7 L-6,-3 Q-6,-9 1,-9 Q8,-9 8,-2 Q8,4 4,5 L4,7 Z", RED) + f'<rect x="-6" y="4" width="10" height="3" fill="#FFFFFF"/>',  # 609 boxing glove
    glove("#F0D040"),                                                                  # 610 rubber gloves
    glove(METAL, GUN) + stroke("M-4,-2 L4,-2", GUN, 1),                                # 611 armour gauntlet
    boot(METAL, GUN, tall=True) + stroke("M-4,-5 L0,-5 M-4,-1 L0,-1", GUN, 1),        # 612 armour boots
    boot(YELLOW, INK) + rect(3, 1, 5, 3, GUN_LIGHT, 0.8),                              # 613 safety boots
]


# --- Consumables ----------------------------------------------------------------------------------
def can(label):
    return (rect(-6, -8, 12, 16, METAL_LIGHT, 1.6) + f'<rect x="-6" y="-4" width="12" height="8" fill="{label}"/>'
            + stroke("M-6,-6 L6,-6 M-6,6 L6,6", STONE_DARK, 0.8))


def medkit(size):
    s = 0.7 + 0.15 * size
    return turned(rect(-9, -6, 18, 13, "#FFFFFF", 2) + rect(-2, -10, 4, 4, "#FFFFFF", 1)
                  + f'<path d="M-1.6,-4 h3.2 v3 h3 v3.2 h-3 v3 h-3.2 v-3 h-3 v-3.2 h3 Z" fill="{RED}"/>', 0, s)


CONSUMABLES = [
    can(RED),                                                                          # 700 canned food
    can(GREEN),                                                                        # 701
    can(BLUE),                                                                         # 702
    rect(-1.5, 1, 3, 8, "#7AB850", 1, 1) + "".join(circ(x, y, 3.6, GREEN) for x, y in [(-4, -1), (4, -1), (0, -4), (-2, 1), (2, 1)]),  # 703 broccoli
    p("M-2,-4 L2,-4 L0.4,10 L-0.4,10 Z", ORANGE) + stroke("M0,-4 L-4,-10 M0,-4 L0,-11 M0,-4 L4,-10", GREEN, 1.6),                    # 704 carrot
    p("M-8,1 Q-8,-6 -1,-6 Q8,-7 8,1 Q8,7 0,7 Q-8,7 -8,1 Z", "#B88A52") + "".join(f'<circle cx="{x}" cy="{y}" r="0.8" fill="#6A4526"/>' for x, y in [(-3, -1), (2, 2), (4, -2)]),  # 705 potato
    circ(0, 1, 7.5, RED) + p("M-4,-6 L0,-4 L4,-6 L1,-7 L0,-10 L-1,-7 Z", GREEN, 0.8),  # 706 tomato
    p("M0,-4 Q-9,-8 -8,1 Q-7,9 0,8 Q7,9 8,1 Q9,-8 0,-4 Z", "#D84A2A") + stroke("M0,-4 Q0,-8 2,-10", BARK, 1.6)
    + p("M1,-7 q4,-3 6,0 q-4,2 -6,0 Z", LEAF, 0.6),                                    # 707 apple
    "".join(circ(x, y, 3.4, "#5A3A9A") for x, y in [(-4, 2), (3, 3), (0, -3), (-1, 6), (5, -2)])
    + p("M-2,-8 q4,-3 8,0 q-4,2 -8,0 Z", LEAF, 0.6),                                   # 708 berries
    p("M-2,4 Q-10,3 -9,-4 Q-6,-10 1,-9 Q8,-8 7,-1 Q5,4 -2,4 Z", "#B5452E") + stroke("M-2,3 L6,9", "#F3E6D0", 3)
    + circ(7, 9.5, 2, "#F3E6D0", 0.8),                                                 # 709 beef
    medkit(0),                                                                         # 710 first-aid kit, small
    medkit(1),                                                                         # 711 first-aid kit
    medkit(2) + circ(7, -7, 2.6, YELLOW, 0.8),                                         # 712 first-aid kit, large
    rect(-5, -5, 10, 14, "#F0D040", 2) + rect(-6, -9, 12, 4, "#FFFFFF", 1)
    + '<path d="M-2.5,2 a2.5,2.5 0 1,1 5,0 a2.5,2.5 0 1,1 -5,0 M0,-0.5 v5 M-2.2,3.2 l4.4,-2.4" fill="none" stroke="#2B2419" stroke-width="0.9"/>',  # 713 anti-radiation pills
    turned(rect(-8, -2, 13, 4, "#DDEEF8", 1) + f'<rect x="-7" y="-1" width="7" height="2" fill="{RED}"/>'
           + rect(5, -3.2, 2, 6.4, GUN, 0.5) + stroke("M-8,0 L-12,0", GUN, 0.9) + stroke("M7,0 L10,0", GUN, 1.6), -35),  # 714 adrenaline
]


# --- Junk -----------------------------------------------------------------------------------------
JUNK = [
    circ(0, 0, 9, "#F3F0E8", 1.6) + stroke("M0,0 L0,-6 M0,0 L4,2", INK, 1.4) + circ(0, 0, 1, INK, 0.4),  # 800 clock
    rect(-6, -6, 12, 12, "#2E7A4A", 1) + "".join(f'<path d="M{x},-9 v3 M{x},6 v3 M-9,{x} h3 M6,{x} h3" stroke="{YELLOW}" stroke-width="1.1"/>'
                                              for x in (-3.5, 0, 3.5)) + rect(-3, -3, 6, 6, INK, 0.5),  # 801 chip
    p("M-8,-3 L8,-3 L7,7 Q0,9 -7,7 Z", GUN_LIGHT) + rect(-9.5, -5, 19, 2.4, GUN, 1) + stroke("M-9,-1 L-11,-1 M9,-1 L11,-1", INK, 1.6),  # 802 pot
    rect(-8, -5, 11, 7, "#E0A020", 2) + rect(3, -3, 6, 2.4, GUN, 0.4) + p("M-6,2 L-2,2 L-3,9 L-7,9 Z", INK),  # 803 power drill
    rect(-5, -9, 10, 18, INK, 2) + rect(-3.8, -7, 7.6, 12.5, "#5AA0D8", 0.6, 0.6) + circ(0, 7, 0.8, "#FFFFFF", 0.3),  # 804 smartphone
    rect(-8, -4, 15, 8, "#2A2A2A", 1.2) + rect(7, -1.6, 2, 3.2, GUN_LIGHT, 0.3) + f'<rect x="-8" y="-4" width="5" height="8" fill="{ORANGE}"/>'
    + stroke("M1,-2 L1,2 M-1,0 L3,0", "#FFFFFF", 1),                                   # 805 battery
    rect(-9, -4, 18, 11, "#8A4A2A", 2) + circ(-3.5, 1.5, 3.6, GUN_LIGHT) + rect(2, -1, 5, 2, INK, 0.3) + rect(2, 2.5, 5, 2, INK, 0.3)
    + stroke("M4,-4 L8,-11", INK, 1.2),                                                # 806 radio
    rect(-10, -6, 20, 12, "#C8C8C4", 1.6) + rect(-8, -4, 12, 8, "#3A2A1A", 0.8) + circ(7, -2, 1.2, INK, 0.4) + circ(7, 2, 1.2, INK, 0.4),  # 807 toaster oven
    circ(0, 0, 8.5, "#A8ACB0", 1.4) + circ(0, 0, 4, "#F6EEDC", 1.2) + p("M6,4 L11,8 L9,11 L4,7 Z", "#A8ACB0", 1),  # 808 duct tape
]


# --- Resources and what the workshop makes beside the catalogue ------------------------------------
RESOURCES = [
    p("M-10,8 L0,-9 L10,8 Z", "#C8A46A") + p("M-2,8 L0,0 L2,8 Z", INK, 0.8) + stroke("M0,-9 L-2,-11 M0,-9 L2,-11", BARK, 1.2),  # 10 tents
    "".join(rect(-9, y, 18, 4.6, BARK, 2.3) + circ(8, y + 2.3, 2.1, WOOD, 0.8) for y in (-7, -2, 3)),  # 11 wood
    rect(-9, -1, 18, 4, WOOD, 0.6) + rect(-9, 4, 18, 4, "#C8A46A", 0.6) + rect(-6, -8, 3, 7, METAL, 0.5)
    + rect(1, -9, 5, 8, STONE, 0.6),                                                   # 12 materials
    turned(rect(-1.3, -3, 2.6, 13, BARK, 0.8) + rect(-5, -8, 10, 5, METAL, 1), 35)
    + turned(rect(-1.2, -6, 2.4, 16, METAL_LIGHT) + circ(0, -8, 3.2, METAL_LIGHT), -35),  # 13 tools
    p("M0,-10 L7,-3 L4,9 L-4,9 L-7,-3 Z", "#7AD0E0") + stroke("M-7,-3 L7,-3 M0,-10 L-2,-3 L0,9 L2,-3 Z", "#3A8AA0", 0.8),  # 14 special materials
]

AMMU = [
    "".join(rect(x - 1.5, -2, 3, 9, YELLOW, 0.6, 1) + p(f"M{x - 1.5},-2 Q{x},-8 {x + 1.5},-2 Z", "#C88A3A", 1) for x in (-5, 0, 5)),  # 100 bullets
    "".join(rect(x - 1.3, -4, 2.6, 12, YELLOW, 0.6, 1) + p(f"M{x - 1.3},-4 Q{x},-11 {x + 1.3},-4 Z", "#C88A3A", 1) for x in (-5, 0, 5)),  # 101 rifle rounds
    "".join(rect(x - 2.2, -6, 4.4, 13, RED, 0.6, 1) + rect(x - 2.2, 4, 4.4, 3, "#C89A20", 0.5, 1) for x in (-5, 0, 5)),  # 104 shells
    turned(rect(-8, -2.2, 13, 4.4, "#5A6A4A", 1) + p("M5,-2.2 Q10,0 5,2.2 Z", RED, 1) + p("M-8,-2.2 L-11,-5 L-11,5 L-8,2.2 Z", GUN, 1), -30),  # 105 rocket
    rect(-8, -6, 16, 13, "#5E6A3A", 1) + rect(-8, -6, 16, 3.5, "#3E4A2A", 0.5) + stroke("M-4,2 L4,2", YELLOW, 1.6),  # 106 ammunition box
]

THROWABLE = [
    p("M-6,0 Q-6,-6 0,-6 Q6,-6 6,0 Q6,8 0,8 Q-6,8 -6,0 Z", "#5E6A3A") + rect(-2, -9, 4, 3.4, GUN, 0.5)
    + stroke("M2,-8 Q7,-10 6,-4", GUN_LIGHT, 1.2) + stroke("M-6,1 L6,1 M0,-6 L0,8", "#3E4A2A", 0.8),  # 102 grenade
    p("M-4,9 L-4,-1 L-2,-4 L-2,-8 L2,-8 L2,-4 L4,-1 L4,9 Z", "#6AA04A") + rect(-4, 2, 8, 4, "#F3E6D0", 0.3, 0.6)
    + p("M0,-8 Q-3,-11 0,-14 Q3,-11 0,-8 Z", ORANGE, 0.8),                              # 103 fire bottle
]

# The item a schematic makes (GetCorrectItemAccordingToIDOfSchematics): 20 the handgun, 21..29 the
# firearms 201..209, 30 the bullets, 31 and 32 the throwing weapons, 33 and 34 shells and rockets.
SCHEMATIC_MAKES = [FIREARMS[k] for k in range(10)] + [AMMU[0], THROWABLE[0], THROWABLE[1], AMMU[2], AMMU[3]]


def schematic(inner):
    """A blueprint: a blue sheet with its grid and the item it teaches drawn over it."""
    grid = "".join(f'<path d="M{x},-10 V10 M-10,{x} H10" stroke="#8CB8E0" stroke-width="0.4"/>' for x in (-5, 0, 5))
    return (rect(-11, -10, 22, 20, "#3A74B0", 1, 1.4) + grid
            + f'<g transform="scale(0.72)" opacity="0.95">{inner}</g>'
            + p("M6,10 L11,5 L11,10 Z", "#DDE8F4", 0.8))


TABLES = [
    ("itemResource", RESOURCES, "plain"),
    ("itemSchematic", [schematic(s) for s in SCHEMATIC_MAKES], "itemPlan"),
    ("itemAmmu", AMMU, "itemWeapon"),
    ("itemThrowable", THROWABLE, "itemWeapon"),
    ("itemFirearm", FIREARMS, "itemWeapon"),
    ("itemMelee", MELEE, "itemWeapon"),
    ("itemClothing", CLOTHING, "itemWear"),
    ("itemHelmet", HELMETS, "itemWear"),
    ("itemAccessory", ACCESSORIES, "itemWear"),
    ("itemConsumable", CONSUMABLES, "itemFood"),
    ("itemJunk", JUNK, "itemJunk"),
]


def main():
    for prefix, pictures, frame in TABLES:
        for k, inner in enumerate(pictures):
            name = f"{prefix}_{k}"
            w.sprite(name, f"ui/items/{name}.svg", w.UI, w.UI,
                     _tile(frame) + f'<g transform="translate(24 24) scale(1.55)">{inner}</g>')
    w.write_manifest()


def _tile(frame):
    fill, rim = w.UI_FRAMES[frame]
    return f'<rect x="2.5" y="2.5" width="43" height="43" rx="9" fill="{fill}" stroke="{rim}" stroke-width="3"/>'


if __name__ == "__main__":
    main()
