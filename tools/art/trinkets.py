"""Small objects, each about 96 across: table gifts, reel symbols and the things that the store sells."""

from characters import tea
from draw import *
from glyphs import lettering, outlined, suit
from icons import icon
from treasure import gold_star


def steam(y):
    return line(f"M-8 {y}q-6 -6 0 -11t0 -11M8 {y}q-6 -6 0 -11t0 -11", WHITE, 2.5, opacity=0.6)


def coffee():
    return (ellipse(0, 32, 44, 12, lit(IVORY), COBALT) + line("M26 -6C50 -10 46 20 20 18", BRASS, 5)
            + solid("M-29 -14C-29 18 -18 32 0 32S29 18 29 -14Z", IVORY) + path(star(0, 11, 12), TURQUOISE) + circle(0, 11, 4, CORAL)
            + mirrored(path(star(19, 6, 5), COBALT)) + ellipse(0, -14, 29, 8, radial("#B47B45", WALNUT), BRASS, 3) + steam(-24))


def simit():
    twists = around(line("M-6 -41Q8 -34 4 -21", "#7A3E12", 2), 11)
    seeds = around(ellipse(0, -36, 2.4, 1.1, IVORY) + ellipse(6, -26, 1.1, 2.2, IVORY), 17)
    crust = radial((0.4, "#8F4A17", 1), (0.7, "#DB9440", 1), (1, "#8F4A17", 1))
    return put(path(ring(0, 0, 43) + ring(0, 0, 19), crust, "#5E2F0C") + twists + seeds, scale_y=0.88)


def _plate():
    return ellipse(0, 22, 47, 19, metal(), dark(BRASS, 0.5)) + ellipse(0, 21, 37, 13, None, dark(BRASS), 1.2)


def lokum():
    def cube(x, y, colour):
        faces = solid("M-18 -10L0 -18L18 -10V10L0 19L-18 10Z", colour, 1.2) + path("M0 -2L18 -10V10L0 19Z", BLACK, opacity=0.14)
        return put(faces + path("M-17 -10L0 -17L17 -10L0 -2Z", light(colour, 0.8)), x, y)
    return _plate() + cube(-19, 10, ROSE) + cube(19, 10, "#9CC95A") + cube(0, -15, CORAL)


def baklava():
    piece = (solid("M-26 0L0 12L26 0V14L0 26L-26 14Z", "#C98A2E", 1.2) + line("M-25 8L0 20L25 8", "#6FA035", 4)
             + solid("M-26 0L0 -13L26 0L0 12Z", "#F0B64E", 1.2) + ellipse(0, -1, 8, 4, "#6FA035"))
    return _plate() + put(piece, 12, -14) + put(piece, -10, 6)


def rose():
    return (line("M0 -4Q-4 22 4 46", FELT_LIGHT, 5) + solid("M0 28Q8 6 30 10Q24 32 0 28ZM-1 20Q-10 2 -28 6Q-22 24 -1 20Z", LEAF, 1.5)
            + solid("M-17 -36Q0 -54 17 -36L10 -10H-10Z", dark(RED, 0.15)) + line("M-8 -38Q2 -45 8 -37Q2 -31 -3 -36", dark(RED, 0.6))
            + solid("M24 -36C28 -8 14 3 -2 2Q-14 -22 24 -36Z", RED) + solid("M-24 -36C-28 -8 -14 4 4 2Q14 -22 -24 -36Z", light(RED, 0.1)))


def tulip():
    return (line("M0 0V46", FELT_LIGHT, 5) + mirrored(solid("M0 44Q6 14 32 8Q28 38 0 44Z", LEAF, 1.5))
            + solid("M0 -48Q22 -20 0 4Q-22 -20 0 -48Z", dark(RED, 0.1)) + mirrored(solid("M0 6C30 4 18 -26 28 -42C2 -32 -4 -12 0 6Z", CORAL)))


def nazar():
    return (ball(0, 0, 42, "#1743B8") + circle(0, 2, 27, WHITE) + circle(0, 3, 18, "#55BDF0") + circle(0, 3, 9, INK)
            + line("M-32 -14Q-25 -30 -10 -34", WHITE, 4, opacity=0.6))


def ayran():
    return (line("M22 -12C50 -16 48 26 22 22", dark(BRONZE, 0.1), 7) + gilt("M-26 -22H24Q32 14 22 42H-24Q-34 14 -26 -22Z", BRONZE)
            + line("M-28 0H26M-27 26H25", dark(BRONZE), 2, dash="3 3")
            + solid("M-28 -18C-40 -28 -26 -40 -17 -35C-12 -48 6 -47 9 -37C22 -44 38 -26 26 -18Q14 -14 10 -17C10 0 -4 0 -4 -16Z", WHITE, 1.2))


def cake():
    candles = "".join(box(x - 2.5, -28, 5, 22, 1, TURQUOISE, 1) + glow(x, -35, 10) + ellipse(x, -35, 3.5, 6, AMBER) for x in (-18, 0, 18))
    icing = "M-36 -4Q0 -16 36 -4V10Q30 22 24 11Q16 26 8 13Q0 24 -8 13Q-16 26 -24 11Q-30 22 -36 10Z"
    return put(_plate(), 0, 8) + solid("M-35 -2H35V30Q0 44 -35 30Z", OAK) + solid(icing, light(ROSE, 0.4), 1.2) + candles


def beads():
    loop = put(around(ball(0, -30, 6.4, AMBER, 1), 15), 0, -11)
    return loop + box(-3.5, 22, 7, 13, 3, BRASS, 1) + solid("M0 33L9 48H-9Z", RED, 1)


def gem(colour=TURQUOISE):
    return (solid("M-24 -32H24L44 -8L0 42L-44 -8Z", light(colour, 0.2)) + path("M-16 -8L0 -32L16 -8ZM-44 -8L-24 -32L-16 -8Z", WHITE, opacity=0.45)
            + path("M16 -8H44L0 42Z", BLACK, opacity=0.22) + path("M-16 -8H16L0 42Z", WHITE, opacity=0.2) + sparkle(26, -28, 12))


def crown():
    return (gilt("M-34 28L-42 -20L-19 2L0 -32L19 2L42 -20L34 28Z") + box(-36, 24, 72, 12, 4, BRASS) + ball(0, -35, 6, IVORY, 1)
            + mirrored(ball(42, -23, 5, IVORY, 1) + ball(22, 14, 4, TURQUOISE, 1)) + ball(0, 8, 8, RED, 1))


def present(colour=CORAL):
    return (box(-33, -6, 66, 48, 4, colour) + box(-39, -20, 78, 18, 4, light(colour, 0.1)) + rect(-7, -20, 14, 62, 0, metal())
            + mirrored(gilt("M0 -21C10 -56 44 -36 24 -23Z")) + ball(0, -23, 7, BRASS, 1.5))


def heart():
    return suit("hearts", 0, 2, 88, lit(RED), edge=dark(RED, 0.5)) + line("M-32 -16Q-31 -29 -20 -30", WHITE, 5, opacity=0.6)


def cherry():
    return (line("M-20 8Q-10 -24 12 -38Q12 -10 22 10", FELT_LIGHT, 4) + solid("M12 -38Q30 -48 44 -28Q24 -20 12 -38Z", LEAF, 1.5)
            + ball(-21, 20, 20, RED) + ball(21, 24, 20, RED))


def lemon():
    peel = solid("M-46 0Q-40 -4 -37 -11C-22 -40 22 -40 37 -11Q40 -4 46 0Q40 4 37 11C22 40 -22 40 -37 11Q-40 4 -46 0Z", "#FBD32B")
    return put(peel + line("M-24 -12Q-14 -24 2 -23", WHITE, 4, opacity=0.6), turn=-24)


def grapes():
    berries = [(0, 33), (-11, 17), (11, 17), (-22, 0), (22, 0), (0, 0), (-12, -16), (12, -16)]
    return (line("M0 -24Q-2 -38 -10 -44", OAK, 5) + solid("M0 -28Q14 -52 38 -34Q22 -18 0 -28Z", LEAF, 1.5)
            + "".join(ball(x, y, 13, PLUM, 1.5) for x, y in berries))


def melon():
    seeds = "".join(put(ellipse(0, 27, 2, 4, INK), 0, -14, turn=turn) for turn in (-56, -28, 0, 28, 56))
    return put(solid("M-46 -16A46 48 0 0 0 46 -16Z", LEAF) + path("M-38 -16A38 40 0 0 0 38 -16Z", lit("#EE4450"), IVORY, 3) + seeds, 0, -2, turn=-18)


def pomegranate():
    return solid("M-9 -26L-15 -44L-5 -38L0 -47L5 -38L15 -44L9 -26Z", RED) + ball(0, 8, 37, RED) + line("M-24 0Q-20 -14 -8 -18", WHITE, 4, opacity=0.5)


def bell():
    return (ball(0, 34, 9, BRONZE) + circle(0, -38, 6, None, BRASS, 4) + gilt("M0 -36C32 -36 22 8 38 22V30H-38V22C-22 8 -32 -36 0 -36Z")
            + line("M-35 21H35", dark(BRASS)) + line("M-12 -24Q-19 -14 -19 4", WHITE, 4, opacity=0.6))


def horseshoe():
    arc = "M-22 -36C-52 10 -26 34 0 34S52 10 22 -36"
    return line(arc, dark(BRASS, 0.55), 20) + line(arc, metal(), 16) + line(arc, dark(BRASS, 0.5), 4, dash="4 14")


def clover():
    return line("M0 0Q4 30 18 44", FELT_LIGHT, 5) + put(around(suit("hearts", 0, -21, 42, lit(LEAF), edge=FELT), 4, 45), 0, -4)


def megaphone():
    horn = (box(-24, 8, 14, 30, 5, WALNUT) + solid("M-24 -13Q6 -16 26 -36V36Q6 16 -24 13Z", IVORY) + box(-42, -15, 22, 30, 7, CORAL)
            + ellipse(27, 0, 10, 37, lit(CORAL), dark(CORAL, 0.5)))
    return put(horn, turn=-16)


def football():
    patch = path("M0 -27L14 -35L11 -41Q0 -44 -11 -41L-14 -35Z", INK) + line("M0 -14V-27M14 -35L29 -24", INK, 2)
    return ball(0, 0, 43, "#F2F4F5") + path(star(0, 0, 17, 5, 0.81), INK) + around(patch, 5)


def padlock():
    return (line("M-18 -4V-20C-18 -46 18 -46 18 -20V-4", SILVER, 10) + rect(-32, -8, 64, 50, 10, metal(), dark(BRASS, 0.55))
            + circle(0, 11, 7, WALNUT) + line("M0 14V28", WALNUT, 6))


def token(name, colour):
    """An icon set in enamel, for things that have no shape of their own."""
    return gilt(star(0, 0, 48)) + solid(star(0, 0, 41), colour, 1) + icon(name, 0, 0, 44)


GIFTS = {"tea": tea, "coffee": coffee, "simit": simit, "lokum": lokum, "baklava": baklava, "ayran": ayran, "rose": rose, "tulip": tulip,
         "nazar": nazar, "beads": beads, "cake": cake, "heart": heart, "gem": gem, "crown": crown}
REELS = {"cherry": cherry, "lemon": lemon, "grapes": grapes, "melon": melon, "pomegranate": pomegranate, "bell": bell, "clover": clover,
         "horseshoe": horseshoe, "gem": gem, "star": gold_star, "seven": lambda: outlined("7", 0, -2, 60, RED, BRASS),
         "bar": lambda: rect(-46, -22, 92, 44, 8, lit(INK), BRASS, 3) + lettering("BAR", 0, 0, 24, IVORY, 22, 34)}
ITEMS = {"gift": present, "life": heart, "megaphone": megaphone, "lock": padlock, "crown": crown, "football": football}
TOKENS = {"video": ("video", PLUM), "add_buddy": ("add_buddy", TURQUOISE), "who_viewed": ("eye", COBALT), "discovery": ("compass", CORAL),
          "private_table": ("key", OAK), "support": ("support", COBALT), "badges": ("medal", RED), "avatar": ("profile", TURQUOISE),
          "create_team": ("team", FELT_LIGHT), "free_zone": ("unlock", LEAF), "highlight": ("bolt", AMBER), "cards": ("cards", RED),
          "emoji": ("emoji", AMBER), "chat": ("chat", TURQUOISE), "news": ("news", COBALT), "timer": ("hourglass", OAK)}


def sprites():
    for group, drawings in {"gifts": GIFTS, "reels": REELS, "items": ITEMS}.items():
        for name, drawing in drawings.items():
            yield f"{group}/{name}", centred(100, 100, drawing())
    for name, (sign, colour) in TOKENS.items():
        yield f"features/{name}", centred(100, 100, token(sign, colour))
    yield "features/remove_ads", centred(100, 100, token("video", COBALT), line(ring(0, 0, 31) + "M-22 -22L22 22", CORAL, 6))
