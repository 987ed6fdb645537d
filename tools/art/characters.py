"""Avatars, the guide, the pointing hand and the emoji."""

from draw import *
from glyphs import suit
from people import *

AVATARS = [
    (Person(OLIVE, RAVEN, "short", COBALT, ("moustache", "tie")), AMBER),
    (Person(FAIR, CHESTNUT, "long", CORAL, ("earrings",), feminine=True), TURQUOISE),
    (Person(TAN, GREY, "crop", OAK, ("moustache", "cap"), "#5B6470"), LEAF),
    (Person(OLIVE, RAVEN, "none", PLUM, ("scarf",), TURQUOISE, True), ROSE),
    (Person(FAIR, AUBURN, "short", FELT_LIGHT, ("beard",)), BRASS),
    (Person(FAIR, BLOND, "bob", COBALT, ("necklace",), feminine=True), CORAL),
    (Person(OLIVE, RAVEN, "crop", "#34343C", ("moustache", "fez", "tie")), TURQUOISE),
    (Person(DEEP, RAVEN, "curls", BRASS, ("earrings",), feminine=True), PLUM),
    (Person(FAIR, GREY, "bald", TURQUOISE, ("glasses", "moustache")), OAK),
    (Person(FAIR, GREY, "bun", PLUM, ("glasses", "necklace"), feminine=True), LEAF),
    (Person(TAN, RAVEN, "short", RED, ("shades",)), COBALT),
    (Person(TAN, AUBURN, "curls", FELT_LIGHT, ("necklace",), feminine=True), AMBER),
    (Person(DEEP, RAVEN, "crop", SILVER, ("beard", "glasses")), CORAL),
    (Person(OLIVE, RAVEN, "long", IVORY, ("hat", "earrings"), BRASS, True), COBALT),
    (Person(FAIR, BLOND, "short", AMBER), PLUM),
    (Person(OLIVE, RAVEN, "bob", RED, ("shades", "earrings"), feminine=True), BRASS),
    (Person(OLIVE, CHESTNUT, "crop", WALNUT, ("hat", "tie"), "#6B5B4B"), TURQUOISE),
    (Person(FAIR, CHESTNUT, "none", COBALT, ("scarf",), CORAL, True), FELT_LIGHT),
    (Person(TAN, RAVEN, "crop", FELT_LIGHT, ("beard", "turban")), RED),
    (Person(FAIR, AUBURN, "long", TURQUOISE, ("tiara", "necklace"), feminine=True), PLUM),
]
GUIDE = Person(OLIVE, "#5A5350", "crop", RED, ("moustache", "fez"))


def _framed(figure, colour):
    ground = rect(0, 0, 180, 180, 0, radial(light(colour, 0.4), dark(colour, 0.2), at=(0.5, 0.4), reach=0.75))
    return sprite(180, 180, ground, path(star(90, 88, 84), WHITE, opacity=0.14), put(figure, 90, 89, 1.08))


def _stranger():
    return path("M-72 108C-72 36 72 36 72 108Z" + ring(0, -2, 40), "#DCE6DD", opacity=0.85)


def _robot():
    return (solid("M-70 108C-70 44 70 44 70 108Z", SILVER) + box(-14, 34, 28, 32, 4, dark(SILVER)) + line("M0 -44V-62", dark(SILVER), 5)
            + ball(0, -65, 8, CORAL) + mirrored(box(42, -16, 14, 32, 6, BRASS)) + box(-47, -46, 94, 88, 26, SILVER)
            + rect(-36, -28, 72, 54, 18, "#16282E") + mirrored(ellipse(16, -7, 7, 9, "#6FF0E4")) + line("M-12 11Q0 20 12 11", "#6FF0E4", 4))


def hand(skin=WHITE, cuff=TURQUOISE):
    """The forefinger points up; its tip is at (-12, -70)."""
    glove = ("M-23 4V-59C-23 -74 -1 -74 -1 -59V-22C2 -32 16 -31 17 -19C21 -27 34 -25 35 -12C40 -19 51 -16 51 -4V16C51 34 42 40 39 52H-16"
             "C-22 40 -38 26 -48 8C-54 -6 -36 -14 -23 4Z")
    return (path(glove, linear(skin, dark(skin, 0.14)), dark(skin, 0.7), 3) + line("M-1 -22V-4M17 -19V-2M35 -12V2", dark(skin, 0.5), 2.5)
            + box(-22, 48, 67, 20, 7, cuff, 3))


def tea():
    glass = "M-21 -36C-21 -18 -12 -14 -12 -4C-12 6 -22 12 -20 24Q-18 34 0 34T20 24C22 12 12 6 12 -4C12 -14 21 -18 21 -36Z"
    brew = "M-18 -27C-16 -17 -10 -14 -10 -4C-10 7 -20 12 -18 23Q-16 30 0 30T18 23C20 12 10 7 10 -4C10 -14 16 -17 18 -27Z"
    return (ellipse(0, 35, 42, 11, lit(IVORY), dark(IVORY, 0.4), 1.5) + ellipse(0, 34, 33, 7.5, None, RED, 4, dash="8 7")
            + path(glass, "#E8F4F2", "#9DB8B6", 1.5) + path(brew, linear("#E0661C", "#B3260F", "#7C140A")) + ellipse(0, -27, 18, 3, "#F08A3A")
            + ellipse(0, -36, 21, 3.5, "#F7FCFB", BRASS, 1.8) + line("M-13 14Q-14 22 -9 25M-13 -21L-8 -12", WHITE, 2.2, opacity=0.6))


def _arm(data, x, y, turn=None):
    """A shirt sleeve that ends at (x, y) in a fist, or in a pointing hand when it is given a turn."""
    sleeve = line(data, dark(IVORY, 0.5), 33) + line(data, IVORY, 29)
    if turn is None:
        return sleeve + circle(x, y, 15, lit(OLIVE), dark(OLIVE, 0.45))
    return sleeve + put(put(hand(OLIVE, IVORY), -11, -56), x, y, 0.44, turn)


def guide(pose):
    """The host of the coffee house, from the waist up."""
    waistcoat = solid("M-19 53L-54 66Q-44 110 -58 200H-14L0 150V122Z", GUIDE.coat) + line("M-19 55L-2 122V150L-15 198", BRASS, 3.5)
    body = (solid("M-58 200C-62 150 -70 100 -62 74Q-44 60 -18 53H18Q44 60 62 74C70 100 62 150 58 200Z", IVORY) + box(-58, 168, 116, 32, 3, TURQUOISE)
            + mirrored(waistcoat + path(star(-32, 112, 10) + star(-33, 142, 7), BRASS)))
    on_hip = _arm("M62 86L98 134L62 164", 58, 166)
    tray = _arm("M-62 86L-92 140L-112 104", -114, 98) + ellipse(-112, 84, 44, 7, metal(), dark(BRASS, 0.5)) + put(tea(), -112, 50, 0.74)
    arms = {
        "welcome": tray + on_hip,
        "point": put(on_hip, scale=-1, scale_y=1) + _arm("M62 86L94 122L112 84", 113, 80, 22),
        "hands_tied": mirrored(_arm("M62 86L84 150L14 158", 10, 158)),
        "cheer": mirrored(_arm("M62 84L106 62L116 12", 117, 2)) + sparkle(-118, -46, 16) + sparkle(104, -60, 13) + sparkle(138, -30, 8),
    }
    figure = portrait(GUIDE, body)
    return figure + arms[pose] if pose == "hands_tied" else arms[pose] + figure


def guide_medallion(pose, facing=1):
    """The guide behind his counter, as he stands beside a speech bubble."""
    disc = circle(0, 62, 128, metal(), dark(BRASS, 0.55)) + circle(0, 62, 119, radial(light(TURQUOISE, 0.25), dark(TURQUOISE, 0.45)))
    counter = box(-112, 176, 224, 32, 14, WALNUT) + line("M-94 192H-24M24 192H94", BRASS, 3) + gilt(star(0, 192, 13))
    return sprite(320, 320, put(disc + put(guide(pose), 0, -2, facing, scale_y=1) + counter, 160, 102))


def _flag(colour):
    cloth = solid("M-26 -38Q-8 -48 8 -38T42 -38V6Q24 16 8 6T-26 6Z", colour) + path(star(8, -16, 13), IVORY)
    return centred(100, 100, cloth + box(-32, -42, 7, 88, 3, OAK) + ball(-28.5, -42, 6, BRASS))


def _emoji_faces():
    ink, water = "#4A2408", "#4DB5F0"
    eyes = mirrored(ellipse(15, -10, 5, 8, ink))
    shut = mirrored(line("M7 -9Q16 -21 25 -9", ink, 4.5))
    smile = line("M-21 12Q0 34 21 12", ink, 4.5)
    frown = line("M-16 25Q0 10 16 25", ink, 4.5)
    grin = path("M-27 7H27C24 42 -24 42 -27 7Z", ink) + path("M-23 9H23L20 17H-20Z", WHITE) + ellipse(0, 28, 11, 4.5, CORAL)
    drop = solid("M0 -12C12 4 8 12 0 12S-12 4 0 -12Z", water, 1)
    wink = ellipse(-15, -10, 5, 8, ink) + line("M8 -8Q16 -16 25 -8", ink, 4.5)
    return {
        "smile": eyes + smile,
        "laugh": shut + grin + mirrored(put(drop, 37, 4, 0.9, -35)),
        "wink": wink + smile,
        "love": mirrored(suit("hearts", 17, -11, 27, RED, 10)) + grin,
        "cool": mirrored(path("M2 -20H37Q37 4 20 4T2 -20Z", INK) + line("M0 -17H42", INK, 4) + line("M12 -12H19", WHITE, 2.5)) + line("M-14 22Q6 31 21 15", ink, 4.5),
        "surprised": mirrored(circle(16, -10, 10, WHITE) + circle(16, -10, 4.5, ink)) + ellipse(0, 22, 9, 12, ink),
        "sad": eyes + frown + mirrored(line("M9 -27Q18 -21 27 -20", ink, 3.5)),
        "cry": mirrored(rect(13, -6, 12, 42, 5, water) + line("M8 -8Q18 -2 28 -8", ink, 4.5)) + ellipse(0, 21, 10, 11, ink),
        "angry": glow(0, -8, 44, 38, RED, 0.9) + put(eyes, 0, 6) + frown + mirrored(line("M6 -13L27 -22", ink, 5)),
        "think": eyes + line("M-24 -22H-9M8 -26Q17 -33 26 -25M-12 20L12 15", ink, 4) + put(hand("#FFC93C", AMBER), -12, 28, 0.28, 70),
        "sleepy": mirrored(line("M7 -6Q16 3 25 -6", ink, 4.5)) + circle(0, 22, 6, ink) + line("M18 -34H29L18 -22H29M35 -45H45L35 -34H45", water, 4),
        "tongue": wink + solid("M-10 18H12C16 46 -12 46 -10 18Z", ROSE, 1.5) + line("M-22 12Q0 26 22 12", ink, 4.5),
    }


def emoji(name):
    return ball(0, 0, 44, "#FFC533") + _emoji_faces()[name]


def sprites():
    for number, (person, colour) in enumerate(AVATARS, 1):
        yield f"avatars/{number}", _framed(portrait(person), colour)
    yield "avatars/default", _framed(_stranger(), "#3F7563")
    yield "avatars/bot", _framed(_robot(), TURQUOISE)
    yield "avatars/guide", _framed(portrait(GUIDE), BRASS)
    for pose in ("welcome", "point", "cheer"):
        yield f"guide/{pose}", sprite(320, 300, put(guide(pose), 160, 98))
    yield "guide/hand_up", guide_medallion("point")
    yield "guide/hands_tied", guide_medallion("hands_tied")
    yield "guide/serving", guide_medallion("welcome", facing=-1)
    yield "guide/tail", sprite(48, 36, path("M29 4H25.5L6 18L25.5 32H29Z", WHITE))
    yield "guide/tail_edge", sprite(48, 36, line("M25.5 4L6 18L25.5 32", BRASS, 3))
    # The lessons' bubble turns its tail to the guide wherever he stands, often off its corner: slimmer, it leans well.
    yield "guide/tail_turned", sprite(30, 24, path("M30 4H25.5L3 12L25.5 20H30Z", WHITE))
    yield "guide/tail_turned_edge", sprite(30, 24, line("M25.5 4L3 12L25.5 20", BRASS, 3))
    yield "guide/flag_red", _flag(CORAL)
    yield "guide/flag_blue", _flag(COBALT)
    yield "guide/hand", centred(120, 150, hand())
    for name in _emoji_faces():
        yield f"emoji/{name}", centred(100, 100, emoji(name))
