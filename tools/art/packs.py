"""Card packs (200 x 280) and tile packs (100 x 136). A face's file name is its id."""

from dataclasses import dataclass

from draw import *
from glyphs import SUITS, SUIT_COLOURS, lettering, suit
from people import AUBURN, BLOND, CHESTNUT, FAIR, GREY, OLIVE, RAVEN, Person, portrait

RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]


@dataclass
class Pack:
    paper: str
    inks: tuple
    back: str
    edge: str = "#A99B7C"


CLASSIC = Pack("#FFFCF3", tuple(SUIT_COLOURS.values()), "#A3222A")
IZNIK = Pack("#F5FAFD", ("#0B7566", RED, "#16306B", "#D9650F"), "#17468F", "#8497B0")
MIDNIGHT = Pack("#252A38", ("#EBCB7C", "#FF7466", "#EBCB7C", "#FF7466"), "#1B1F2B", BRASS)
IVORY_TILES = Pack("#FBF4E0", (RED, "#1668C4", "#E58300", INK), "#B9A676", "#8F7C52")
ONYX_TILES = Pack("#2E3340", ("#FF6B5E", "#5DB8FF", "#FFC043", IVORY), BRASS, "#0E1016")


def _sides(*rows):
    return [(x, y) for y in rows for x in (-24, 24)]


PIPS = {
    2: [(0, -72), (0, 72)], 3: [(0, -76), (0, 0), (0, 76)], 4: _sides(-72, 72), 5: _sides(-72, 72) + [(0, 0)],
    6: _sides(-76, 0, 76), 7: _sides(-82, 0, 82) + [(0, -41)], 8: _sides(-82, 0, 82) + [(0, -41), (0, 41)],
    9: _sides(-96, -34, 34, 96) + [(0, 0)], 10: _sides(-98, -30, 30, 98) + [(0, -64), (0, 64)],
}
ROBES = {"clubs": (FELT_LIGHT, RED), "hearts": (RED, COBALT), "spades": (COBALT, RED), "diamonds": (AMBER, TURQUOISE)}
HAIR = {"clubs": CHESTNUT, "hearts": BLOND, "spades": RAVEN, "diamonds": AUBURN}
EMBLEMS = {
    "J": line("M0 40V-50", WALNUT, 4) + gilt("M0 -76L7 -54L0 -46L-7 -54Z", SILVER, 1.2) + gilt("M0 -44L13 -50Q20 -36 13 -24L0 -32Z", SILVER, 1.2),
    "Q": line("M0 40Q4 0 0 -24", FELT_LIGHT, 3) + solid("M2 10Q16 -4 14 -18Q2 -8 2 10Z", LEAF, 1)
         + solid("M0 -20C-14 -22 -12 -38 -12 -50L-4 -41L0 -54L4 -41L12 -50C12 -38 14 -22 0 -20Z", RED, 1.2),
    "K": gilt("M-5 10V-58L0 -70L5 -58V10Z", SILVER, 1.2) + box(-13, 8, 26, 6, 3, BRASS, 1) + line("M0 16V38", WALNUT, 5),
}


def _both_ends(body):
    return body + put(body, turn=180)


def _blank_card(pack):
    return rect(-98.5, -138.5, 197, 277, 15, linear(pack.paper, dark(pack.paper, 0.06), to=(0.4, 1)), pack.edge, 2.5)


def _index(rank, name, ink):
    squeeze = 0.72 if rank == "10" else 0.95
    return lettering(rank, -68, -102, 43, ink, 21, 29, squeeze) + suit(name, -69, -52, 39, ink)


def _court_person(rank, name):
    robe, accent = ROBES[name]
    if rank == "K":
        return Person(OLIVE, GREY if name in ("spades", "hearts") else HAIR[name], "crop", robe,
                      ("beard", "turban" if name in ("clubs", "diamonds") else "crown"), accent)
    if rank == "Q":
        return Person(FAIR, HAIR[name], "long", robe, ("tiara", "earrings", "necklace"), accent, True)
    return Person(OLIVE, HAIR[name], "crop", robe, ("moustache", "fez"), RED)


def _kaftan(person):
    trim = line("M-22 56L-30 112", BRASS, 9) + line("M-22 56L-30 112", dark(BRASS, 0.5), 3, dash="3 5")
    stars = path(star(-50, 82, 7) + star(-62, 101, 6) + star(-44, 102, 5), light(BRASS))
    frogging = line("M-14 84H14M-16 94H16M-17 104H17", BRASS, 3)
    return (solid("M-84 114C-84 66 -46 62 -18 53H18C46 62 84 66 84 114Z", person.coat)
            + path("M-20 53L-28 114H28L20 53Z", lit(person.accent)) + frogging + mirrored(trim + stars))


def _court(rank, name, pack):
    person = _court_person(rank, name)
    frame = "M-40 -126H80Q86 -126 86 -120V24H40V126H-80Q-86 126 -86 120V-24H-40Z"
    half = put(portrait(person, _kaftan(person)), 12, -72, 0.64) + put(EMBLEMS[rank], 68, -46, 0.9)
    sash = rect(-66, -5, 132, 10, 5, metal(), dark(BRASS, 0.5), 1.2) + gilt(star(0, 0, 17), width=1.2) + circle(0, 0, 10.5, IVORY)
    return path(frame, mix(pack.paper, BRASS, 0.22), BRASS, 2) + _both_ends(half) + sash + suit(name, 0, 0, 15)


def _middle(rank, name, ink, pack):
    if rank in EMBLEMS:
        return _court(rank, name, pack)
    if rank == "A":
        return line(star(0, 4, 68), BRASS, 2.5) + path(star(0, 4, 61), BRASS, opacity=0.16) + suit(name, 0, 3, 76, ink)
    size = 52 if int(rank) < 4 else 42 if int(rank) < 9 else 39
    return "".join(suit(name, x, y, size, ink, 180 if y > 0 else 0) for x, y in PIPS[int(rank)])


def card_face(card_id, pack=CLASSIC):
    name, rank, ink = list(SUITS)[card_id // 13], RANKS[card_id % 13], pack.inks[card_id // 13]
    return _blank_card(pack) + _middle(rank, name, ink, pack) + _both_ends(_index(rank, name, ink))


def card_back(pack=CLASSIC):
    centres = [(column * 40 - 60, row * 40 - 100) for column in range(4) for row in range(6)]
    tiling = path("".join(star(x, y, 20) for x, y in centres), dark(pack.back, 0.25), BRASS, 1.3)
    hearts = path("".join(star(x, y, 7, 8, 0.5) for x, y in centres), BRASS, opacity=0.8)
    medallion = gilt(star(0, 0, 54)) + path(star(0, 0, 45), lit(TURQUOISE)) + path(star(0, 0, 30, 8, 0.54), IVORY) + ball(0, 0, 9, BRASS, 1)
    return _blank_card(CLASSIC) + rect(-89, -129, 178, 258, 8, lit(pack.back)) + tiling + hearts + rect(-83, -123, 166, 246, 4, None, BRASS) + medallion


# Each colour has its own mark, for players who cannot tell the colours apart.
TILE_MARKS = [put(tag("path", d=SUITS["hearts"]), scale=0.21), tag("circle", r=9.5),
              tag("path", d=star(0, 1, 12.5, 5, 0.5)), tag("path", d="M0 -11L11 8H-11Z")]


def _blank_tile(pack):
    return (rect(-49, -67, 98, 134, 13, dark(pack.paper, 0.24), pack.edge, 2)
            + rect(-47, -65, 94, 122, 12, linear(light(pack.paper, 0.2), pack.paper, dark(pack.paper, 0.07)))
            + line("M-42 -48Q-42 -61 -30 -61H30", WHITE, 2.5, opacity=0.55))


def tile_face(tile_id, pack=IVORY_TILES):
    if tile_id == 52:
        rosette = path(star(0, -6, 36), lit(FELT_LIGHT), BRASS, 3) + path(star(0, -6, 22, 8, 0.5), IVORY) + circle(0, -6, 6, CORAL)
        return _blank_tile(pack) + rosette
    # The numeral fills half the tile's height, so that it still reads where opened groups lie small on the table.
    ink, number = pack.inks[tile_id // 13], str(tile_id % 13 + 1)
    dimple = circle(0, 40, 13, linear(dark(pack.paper, 0.16), light(pack.paper, 0.15)))
    mark = put(tag("g", TILE_MARKS[tile_id // 13], fill=ink), 0, 40, 0.75)
    return _blank_tile(pack) + lettering(number, 0, -21, 68, ink, 24, 22, 0.9) + dimple + mark


def tile_back(pack=IVORY_TILES):
    return _blank_tile(pack) + line(star(0, -4, 26) + star(0, -4, 13, 8, 0.54), pack.back, 2.5, opacity=0.7)


def sprites():
    for name, pack in {"classic": CLASSIC, "iznik": IZNIK, "midnight": MIDNIGHT}.items():
        yield f"packs/{name}/CardBack", centred(200, 280, card_back(pack))
        for card_id in range(52):
            yield f"packs/{name}/{card_id}", centred(200, 280, card_face(card_id, pack))
    for name, pack in {"ivory_tiles": IVORY_TILES, "onyx_tiles": ONYX_TILES}.items():
        yield f"packs/{name}/CardBack", centred(100, 136, tile_back(pack))
        for tile_id in range(53):
            yield f"packs/{name}/{tile_id}", centred(100, 136, tile_face(tile_id, pack))
    for name, colour in SUIT_COLOURS.items():
        yield f"suits/{name}", centred(112, 112, suit(name, 0, 0, 100, lit(colour), edge=IVORY))
