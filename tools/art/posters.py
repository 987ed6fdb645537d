"""Illustrations of 260 x 200 for the lobby's games and features."""

from draw import *
from glyphs import lettering, outlined, suit
from honours import laurel, team_logo
from horses import horse_head
from icons import icon
from packs import card_back, card_face, tile_face
from people import portrait
from characters import AVATARS
from treasure import chest, chip, chip_pile, coin, coin_pile, cup, gold_star
from trinkets import bell, cherry, clover, crown, football, gem, horseshoe, present

ACE, JACK, QUEEN, KING = 0, 10, 11, 12
CLUBS, HEARTS, SPADES, DIAMONDS = 0, 13, 26, 39
WHEEL_COLOURS = [CORAL, IVORY, TURQUOISE, BRASS, PLUM, IVORY, COBALT, LEAF]


def fan(*cards, spread=17, scale=0.5):
    """A held hand; None is a card face down."""
    held = []
    for index, card in enumerate(cards):
        picture = rect(-106, -138, 204, 284, 18, BLACK, opacity=0.22) + (card_back() if card is None else card_face(card))
        held.append(put(put(picture, 0, -130, scale), 0, 116, turn=(index - (len(cards) - 1) / 2) * spread))
    return "".join(held)


def seal(sign, colour=TURQUOISE):
    return put(gilt(star(0, 0, 41)) + solid(star(0, 0, 34), colour, 1) + sign, 0, 56)


def tiles(*ids):
    left = -(len(ids) - 1) * 29
    row = "".join(put(tile_face(tile), left + index * 58, 4, 0.57, scale_y=0.6) for index, tile in enumerate(ids))
    return box(-124, -22, 248, 76, 7, dark(OAK, 0.2)) + row + box(-127, 42, 254, 17, 5, OAK) + mirrored(box(118, -24, 10, 84, 4, BRASS, 1.2))


def gavel():
    return put(line("M0 -6V24", IVORY, 6) + box(-16, -20, 32, 16, 4, IVORY, 1), turn=-38)


def wheel_rim():
    bulbs = around(glow(0, -187, 13, colour=WHITE) + circle(0, -187, 5, "#FFF6CF"), 24)
    return path(ring(0, 0, 198) + ring(0, 0, 175), metal(), dark(BRASS, 0.55), 3) + circle(0, 0, 187, None, dark(RED, 0.25), 14) + bulbs


def wheel_pointer():
    return gilt("M0 34L-20 -10C-26 -40 26 -40 20 -10Z", width=2.5) + ball(0, -13, 9, CORAL)


def wheel_hub():
    return gilt(star(0, 0, 46)) + ball(0, 0, 26, TURQUOISE) + path(star(0, 0, 17, 8, 0.54), IVORY)


def wheel():
    x, y = polar(180, 45)
    wedges = "".join(put(path(f"M0 0V-180A180 180 0 0 1 {x:.1f} {y:.1f}Z", colour, dark(BRASS), 3), turn=45 * index + 22.5)
                     for index, colour in enumerate(WHEEL_COLOURS))
    prizes = "".join(put(put(coin() if index % 2 else chip(), 0, -122, 0.6), turn=45 * index) for index in range(8))
    return put(wedges + prizes + wheel_rim() + wheel_hub(), 0, 6, 0.46) + put(wheel_pointer(), 0, -76, 0.62)


def slot_machine():
    drum = linear(dark(IVORY, 0.35), WHITE, WHITE, dark(IVORY, 0.35))
    reels = "".join(rect(x - 23, -28, 46, 68, 5, drum, WALNUT) + outlined("7", x, 5, 32, RED, dark(RED, 0.5)) for x in (-50, 0, 50))
    return (line("M92 30H110V-34", SILVER, 7) + ball(110, -42, 13, RED) + gilt("M-66 -48C-56 -102 56 -102 66 -48Z") + put(gold_star(CORAL), 0, -69, 0.36)
            + box(-94, -52, 188, 126, 18, RED) + rect(-81, -36, 162, 84, 10, metal(), dark(BRASS, 0.5)) + reels + box(-102, 64, 204, 24, 8, dark(RED, 0.3))
            + "".join(circle(x, y, 3, "#FFF3C0") for x in range(-70, 71, 20) for y in (-44, 56)) + put(coin(), -84, 72, 0.45) + put(chip(), 76, 76, 0.42))


def scratch_card():
    cells = ""
    for index, prize in enumerate([clover(), clover(), None, None, clover(), None]):
        x, y = index % 3 * 58 - 58, index // 3 * 56 - 28
        cover = rect(x - 25, y - 24, 50, 48, 7, IVORY if prize else metal(SILVER), dark(PLUM))
        cells += cover + (put(prize, x, y, 0.46) if prize else lettering("?", x, y, 22, dark(SILVER, 0.45)))
    return put(box(-102, -70, 204, 140, 13, PLUM) + rect(-95, -63, 190, 126, 9, None, BRASS, 2.5) + cells, 0, -6, turn=-8) + put(coin(), 84, 56, 0.72, 15)


def goal():
    net = "".join(f"M{x} -66V46" for x in range(-90, 91, 18)) + "".join(f"M-104 {y}H104" for y in range(-50, 47, 16))
    return (ellipse(0, 58, 126, 32, lit(LEAF), FELT) + line(net, WHITE, 1.3, opacity=0.4) + line("M-104 52V-68H104V52", IVORY, 8)
            + shadow(0, 74, 56) + put(football(), 0, 20, 1.25, 12))


def checklist():
    rows = "".join(rect(-46, y - 12, 24, 24, 5, LEAF if done else None, FELT_LIGHT) + line(f"M-10 {y}H44", dark(IVORY, 0.35), 7)
                   + (icon("check", -34, y, 20, WHITE) if done else "") for y, done in ((-32, True), (4, True), (40, False)))
    board = box(-70, -80, 140, 166, 12, OAK) + rect(-59, -66, 118, 140, 5, IVORY) + rows + box(-28, -88, 56, 26, 8, BRASS)
    return put(board, -12, 2, turn=-6) + put(gold_star(), 70, 50, 0.9, 12)


def stall():
    awning = "".join(solid(f"M{x * 0.8} -80H{(x + 36) * 0.8}L{x + 36} -36a18 16 0 0 1 -36 0Z", IVORY if index % 2 else CORAL, 1.5)
                     for index, x in enumerate(range(-108, 108, 36)))
    return (rect(-90, -40, 180, 100, 0, dark(WALNUT, 0.4)) + glow(0, 10, 90, 56) + mirrored(box(84, -40, 11, 100, 2, OAK)) + awning
            + put(chip_pile(2), -38, 12, 0.58) + put(coin_pile(1), 40, 14, 0.62) + box(-104, 50, 208, 38, 6, OAK) + gilt(star(0, 69, 14), width=1))


def podium():
    steps = [(-70, 30, SILVER, "2"), (70, 44, BRONZE, "3"), (0, 8, BRASS, "1")]
    return "".join(box(x - 36, top, 72, 88 - top, 5, colour) + lettering(place, x, (top + 88) / 2, 24, dark(colour, 0.6), 24)
                   for x, top, colour, place in steps) + put(cup(), 0, -40, 1.05)


def couple():
    def photo(person, colour):
        return rect(-58, -62, 116, 124, 10, IVORY, dark(IVORY)) + rect(-51, -55, 102, 110, 4, lit(colour)) + put(portrait(person), 0, -13, 0.63)
    return put(photo(*AVATARS[0]), -54, -10, turn=-10) + put(photo(*AVATARS[1]), 54, -10, turn=10)


def _games():
    yield "batak", fan(DIAMONDS + JACK, CLUBS + QUEEN, HEARTS + KING, SPADES + ACE)
    yield "batak_solo", fan(CLUBS + QUEEN, HEARTS + KING, SPADES + ACE, spread=22) + seal(icon("profile", 0, -1, 38))
    yield "batak_bidding", fan(SPADES + JACK, DIAMONDS + ACE, CLUBS + KING, spread=22) + seal(gavel(), CORAL)
    yield "batak_paired", fan(SPADES + KING, HEARTS + QUEEN, spread=40) + seal(icon("buddy", 0, -1, 40), COBALT)
    yield "batak_discard", fan(None, None, None, HEARTS + ACE) + seal(icon("swap", 0, 0, 38), PLUM)
    yield "batak_358", fan(HEARTS + 2, CLUBS + 4, DIAMONDS + 7, spread=22) + outlined("3-5-8", 0, 60, 36, BRASS, WALNUT)
    yield "spades", fan(SPADES + QUEEN, SPADES + KING, SPADES + ACE, spread=22) + suit("spades", 0, 52, 80, lit(INK), edge=BRASS)
    burst = put(gilt(star(0, 0, 44, 12, 0.68), AMBER) + icon("bolt", 0, 0, 44), 0, 52)
    yield "pisti", fan(DIAMONDS + 9, CLUBS + 1, HEARTS + JACK, spread=22) + burst
    yield "pisti_paired", fan(SPADES + JACK, DIAMONDS + JACK, spread=40) + seal(icon("buddy", 0, -1, 40), AMBER)
    yield "pisti_bluff", fan(CLUBS + JACK, None, spread=30) + seal(lettering("?", 0, 0, 34, IVORY, 22), PLUM)
    yield "okey", put(tile_face(52), 0, -48, 0.66, 10) + put(tiles(6, 19, 32, 45), 0, 26)
    yield "okey_101", put(tiles(22, 23, 24, 25), 0, -34) + outlined("101", 0, 52, 56, BRASS, WALNUT, 42)
    yield "offline", fan(None, CLUBS + ACE, HEARTS + QUEEN, spread=22) + seal(icon("bot", 0, -1, 40), OAK)
    yield "tutorial", fan(CLUBS + 1, HEARTS + 2, SPADES + ACE, spread=22) + seal(icon("book", 0, 0, 38), LEAF)


def _features():
    yield "wheel", wheel()
    yield "slot_machine", slot_machine()
    yield "scratch", scratch_card()
    yield "horse_race", put(horseshoe(), 0, 8, 2.05) + put(horse_head(1), 4, -14, 1.45)
    yield "football", goal()
    yield "knockout", put(laurel(BRASS), 0, -6, 2.1) + put(cup(), 0, 14, 1.35) + put(crown(), 0, -68, 0.62)
    yield "teams", (put(team_logo(COBALT, gem()), -72, 12, 1.1, -12) + put(team_logo(FELT_LIGHT, bell()), 72, 12, 1.1, 12)
                    + put(team_logo(RED, icon("swords", 0, 0, 92)), 0, 0, 1.75))
    yield "missions", checklist()
    yield "store", stall()
    yield "leaderboard", podium()
    yield "lucky_chest", put(chest(PLUM, BRASS, True), 0, 0, 1.12)
    yield "bonus", put(present(), -14, -8, 1.7, -6) + put(chip_pile(1), 66, 36, 0.75)
    yield "mini_games", put(wheel(), -36, -6, 0.88) + put(slot_machine(), 56, 40, 0.56) + put(cherry(), -86, 62, 0.55)
    yield "discovery", couple() + suit("hearts", 0, 58, 66, lit(RED), edge=IVORY)
    yield "invite", couple() + seal(icon("plus", 0, 0, 40), LEAF)


def sprites():
    for name, picture in [*_games(), *_features()]:
        yield f"games/{name}", centred(260, 200, glow(0, 0, 128, 98, light(BRASS), 0.35), picture)
    yield "wheel/rim", centred(400, 400, wheel_rim())
    yield "wheel/pointer", centred(56, 76, wheel_pointer())
    yield "wheel/hub", centred(100, 100, wheel_hub())
