"""Flags and football shirts to wear as an avatar. Each fills its square, which the frame cuts round."""

from draw import *

SIDE = 180
WHITE, BLACK, SKY, YELLOW = "#FFFFFF", "#1B1B1F", "#2F9BD8", "#F6C915"
FLAG_RED, FLAG_GREEN, NAVY = "#E30A17", "#189A4C", "#173A8A"


def bands(*colours, upright=False):
    step = SIDE / len(colours)
    place = (lambda at: (at, 0, SIDE - at, SIDE)) if upright else (lambda at: (0, at, SIDE, SIDE - at))
    return "".join(rect(*place(index * step), 0, colour) for index, colour in enumerate(colours))


def crescent(x, radius, ground):
    return circle(x, 90, radius, WHITE) + circle(x + radius / 4, 90, radius * 0.8, ground)


def cross(ground, colour):
    return bands(ground) + rect(52, 0, 34, SIDE, 0, colour) + rect(0, 73, SIDE, 34, 0, colour)


def shirt(body, stripe):
    cut = "M66 38Q90 54 114 38L152 58L140 88L124 80V146H56V80L40 88L28 58Z"
    stripes = rect(68, 50, 14, 95, 0, stripe) + rect(98, 50, 14, 95, 0, stripe)
    return bands(FELT_LIGHT, FELT, FELT_LIGHT, FELT, FELT_LIGHT) + path(cut, body) + stripes + path(cut, None, INK, 3)


def sprites():
    five_points = put(path(star(0, 0, 21, 5, 0.382), WHITE), 124, 90, turn=-90)
    flags = [bands(FLAG_RED) + crescent(68, 42, FLAG_RED) + five_points,
             bands(SKY, FLAG_RED, FLAG_GREEN) + crescent(84, 24, FLAG_RED) + path(star(112, 90, 13, 8, 0.5), WHITE),
             bands(BLACK, FLAG_RED, YELLOW), bands(FLAG_RED, WHITE, NAVY), bands(NAVY, WHITE, FLAG_RED, upright=True),
             bands(FLAG_GREEN, WHITE, FLAG_RED, upright=True), bands(FLAG_RED, WHITE, FLAG_RED), cross(COBALT, YELLOW)]
    for number, flag in enumerate(flags, 1):
        yield f"avatars/flag_{number}", sprite(SIDE, SIDE, flag)

    shirts = [(YELLOW, FLAG_RED), (YELLOW, NAVY), (WHITE, BLACK), (SKY, "#7A1630"), (WHITE, FLAG_GREEN), (WHITE, FLAG_RED)]
    for number, colours in enumerate(shirts, 1):
        yield f"avatars/shirt_{number}", sprite(SIDE, SIDE, shirt(*colours))
