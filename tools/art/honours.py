"""Medals, membership and profile badges, and team logos."""

from characters import tea
from draw import *
from glyphs import lettering, suit
from icons import icon
from treasure import cup, gold_star
from trinkets import clover, crown, gem, horseshoe, nazar, tulip

SHIELD = "M0 -46Q20 -34 41 -36C43 8 30 34 0 48C-30 34 -43 8 -41 -36Q-20 -34 0 -46Z"
METALS = {"gold": BRASS, "silver": SILVER, "bronze": BRONZE}


def medal(colour, place):
    return (mirrored(solid("M-30 -48H-10L10 -12H-10Z", CORAL, 1.5)) + circle(0, 14, 33, metal(colour), dark(colour, 0.55))
            + circle(0, 14, 25, None, dark(colour, 0.25)) + lettering(str(place), -1 if place == 1 else 0, 14, 26, dark(colour, 0.65), 24))


def laurel(colour):
    leaf = gilt("M0 0Q-9 -7 -3 -18Q6 -9 0 0Z", colour, 0.8)
    return mirrored([put(put(leaf, -40, 4, turn=-12), turn=turn) for turn in range(-70, 40, 18)])


def membership(colour, ground, sign):
    return laurel(colour) + gilt(star(0, 0, 37), colour) + solid(star(0, 0, 30), ground, 1) + sign


def team_logo(colour, charge):
    field = solid(SHIELD, colour, 1) + path("M0 -46Q20 -34 41 -36C43 8 30 34 0 48Z", BLACK, opacity=0.16)
    return gilt(SHIELD) + put(field, scale=0.86) + put(charge, 0, -2, 0.54)


def sprites():
    for place, (name, colour) in enumerate(METALS.items(), 1):
        yield f"medals/{place}", centred(100, 100, medal(colour, place))
        yield f"badges/{name}", centred(100, 100, membership(colour, dark(colour, 0.6), put(gold_star(colour), scale=0.48)))
    yield "badges/vip", centred(100, 100, membership(BRASS, PLUM, lettering("VIP", 0, 0, 20, light(BRASS), 24, 34)))

    badges = [(RED, crown()), (COBALT, gem()), (FELT, cup()), (PLUM, gold_star()), (CORAL, icon("fire", 0, 0, 90)),
              (TURQUOISE, icon("bolt", 0, 0, 90)), (INK, suit("spades", 0, 0, 84, IVORY)), (IVORY, clover())]
    for number, (ground, sign) in enumerate(badges, 1):
        yield f"badges/{number}", centred(100, 100, membership(BRASS, ground, put(sign, scale=0.46)))

    logos = [(RED, crown()), (COBALT, icon("swords", 0, 0, 92)), (FELT_LIGHT, suit("spades", 0, 0, 88, IVORY)), (PLUM, gold_star()),
             (TURQUOISE, nazar()), (IVORY, tulip()), (INK, icon("bolt", 0, 0, 96, BRASS)), (CORAL, icon("fire", 0, 0, 92)),
             (OAK, horseshoe()), (COBALT, gem()), (FELT, tea()), (AMBER, icon("dice", 0, 0, 88))]
    for number, (colour, charge) in enumerate(logos, 1):
        yield f"team_logos/{number}", centred(100, 100, team_logo(colour, charge))
