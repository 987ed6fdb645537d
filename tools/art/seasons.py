"""The seasonal themes. They are content of the catalogue, which the server names by key, so they lie beside the art."""

import random

from draw import *
from room import backdrop, table


def _snowfall():
    chance = random.Random("winter")
    arm = line("M0 0V-20M0 -11L-6 -17M0 -11L6 -17", WHITE, 1.8)
    flakes = [put(around(arm, 6), chance.randrange(1440), chance.randrange(640), chance.uniform(0.4, 1.1), chance.randrange(60), opacity=0.3)
              for _ in range(46)]
    specks = [circle(chance.randrange(1440), chance.randrange(700), chance.uniform(1.2, 3.2), WHITE, opacity=0.4) for _ in range(130)]
    drifts = [path(f"M0 {top}Q240 {top - rise} 480 {top}T960 {top}T1440 {top}V720H0Z", WHITE, opacity=0.14) for top, rise in ((668, 44), (692, -26))]
    return "".join(flakes + specks + drifts)


def sprites():
    snowy_wall = backdrop("#2A6396", "#0A1A33").replace("</svg>", _snowfall() + "</svg>")
    yield "../catalogue/winter/Login", snowy_wall
    yield "../catalogue/winter/MainLobby", snowy_wall
    yield "../catalogue/winter/GameTable", table("#2A6396")
