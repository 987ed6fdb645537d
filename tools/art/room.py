"""The coffee house: backdrop, table, rack, logo, and the small effects that screens share."""

from draw import *
from glyphs import lettering
from packs import card_face, tile_face


def _tiling(width, height, pitch):
    # One small path to a star: Qt takes many times longer over a single path that holds them all.
    centres = [(x, y) for x in range(0, width + pitch, pitch) for y in range(0, height + pitch, pitch)]
    stars = "".join(tag("path", d=star(x, y, pitch / 2)) for x, y in centres)
    rosettes = "".join(tag("path", d=star(x, y, pitch / 4.4, 8, 0.54)) for x, y in centres)
    return (tag("g", stars, fill=BLACK, fill_opacity=0.09, stroke=BRASS, stroke_width=1.4, stroke_opacity=0.12, stroke_linejoin="miter")
            + tag("g", rosettes, fill=BRASS, fill_opacity=0.05))


def backdrop(bright, deep):
    vignette = radial((0, deep, 0), (0.55, deep, 0.25), (1, dark(deep, 0.4), 0.92), at=(0.5, 0.42), reach=0.72)
    return sprite(1440, 720, rect(0, 0, 1440, 720, 0, radial(bright, deep, at=(0.5, 0.35), reach=0.85)), _tiling(1440, 720, 90),
                  rect(0, 0, 1440, 720, 0, vignette))


def lantern(colour):
    globe = "M-13 0C-46 20 -40 62 0 72C40 62 46 20 13 0Z"
    mosaic = path(star(0, 36, 17), light(colour, 0.75), dark(colour), 1.2) + mirrored(path(star(25, 36, 6) + star(15, 15, 4) + star(15, 57, 4), IVORY))
    return (glow(0, 36, 80, 84, light(AMBER), 0.45) + line("M0 -120V-14", dark(BRASS), 3, dash="7 2")
            + path(globe, radial(light(AMBER, 0.7), colour, dark(colour, 0.3), reach=0.6), dark(BRASS, 0.5)) + mosaic
            + gilt("M-17 3Q-12 -14 0 -20Q12 -14 17 3Z") + gilt("M-13 68H13L3 80L0 92L-3 80Z"))


def _table_top(inset):
    """A rounded rectangle seen in perspective, so that the table lies in depth."""
    points = []
    for quarter, (x, y) in enumerate([(316, -90), (316, 90), (-316, 90), (-316, -90)]):
        for step in range(19):
            dx, dy = polar(200 - inset, quarter * 90 + step * 5)
            nearness = 1 / (1 - (y + dy) / 1900)
            points.append(((x + dx) * nearness, (y + dy) * nearness * 0.84 - 51))
    return outline(points)


def table(felt):
    shade = "".join(put(path(_table_top(0), BLACK, BLACK, spread, opacity=0.12), 0, 28) for spread in (8, 20, 32))
    rim = (put(path(_table_top(0), dark(WALNUT, 0.4)), 0, 22) + path(_table_top(0), linear("#6B4020", "#8A5529", "#5C3519"), "#A8703C", 2)
           + line(_table_top(9), WALNUT, 1.2, opacity=0.5, dash="190 30 70 14") + line(_table_top(20), "#C58B4E", 1.2, opacity=0.35, dash="120 40 260 20"))
    cloth = (path(_table_top(32), radial(light(felt, 0.07), felt, dark(felt, 0.45), at=(0.5, 0.46), reach=0.62), BRASS, 3)
             + "".join(line(_table_top(34 + depth / 2), BLACK, depth, opacity=0.09) for depth in (5, 11, 19)))
    inlay = line(star(0, 0, 170) + star(0, 0, 154) + star(0, 0, 84, 8, 0.54) + ring(0, 0, 28), BRASS, 2.4, opacity=0.14)
    return centred(1160, 580, shade, rim, cloth, line(_table_top(74), BRASS, 1.5, opacity=0.22), put(inlay, 0, -28, 1, scale_y=0.66))


def rack():
    parts = [rect(2, 6, 896, 174, 14, BLACK, opacity=0.35), rect(4, 2, 892, 172, 12, lit(OAK), dark(OAK, 0.6), 2)]
    for top in (6, 88):
        parts.append(rect(20, top, 860, 72, 3, linear(dark(OAK, 0.5), dark(OAK, 0.15), OAK)))
        grain = "".join(f"M24 {top + y}q210 {bend} 420 0t432 0" for y, bend in ((16, 7), (29, -6), (44, 9), (58, -4)))
        parts += [line(grain, WALNUT, 1.2, opacity=0.3), rect(12, top + 71, 876, 12, 3, linear(light(OAK, 0.45), OAK, dark(OAK, 0.4)))]
    cap = rect(2, 0, 17, 176, 7, metal(), dark(BRASS, 0.55), 1.5) + "".join(circle(10.5, y, 2.6, dark(BRASS, 0.45)) for y in (20, 88, 156))
    return sprite(900, 180, *parts, mirrored(cap, 450))


def emblem():
    return (gilt(star(0, 0, 62), width=3) + solid(star(0, 0, 52), TURQUOISE) + path(star(0, 0, 38, 8, 0.54), IVORY, dark(TURQUOISE), 1.5)
            + around(circle(0, -39, 3, light(BRASS)), 8, 22.5) + ball(0, 0, 12, CORAL))


def logo():
    hand = (put(card_face(26), -84, -46, 0.44, -24) + put(card_face(25), -44, -62, 0.44, -10)
            + put(tile_face(19), 106, -36, 0.72, 24) + put(tile_face(0), 62, -58, 0.72, 10))
    layers = [(7, "#1B0D03", 50), (0, WALNUT, 48), (3, dark(BRASS, 0.35), 28), (0, BRASS, 27), (-2, light(BRASS, 0.65), 10)]
    word = "".join(lettering("TESSEL", 0, 62 + drop, 76, colour, weight, 38) for drop, colour, weight in layers)
    return centred(480, 280, glow(0, -20, 230, 120, BRASS, 0.3), hand, put(emblem(), 0, -44, 0.95), word, sparkle(-196, 22, 14), sparkle(190, 96, 10))


def sprites():
    yield "room/backdrop", backdrop("#1A6B4B", FELT_DARK)
    yield "room/backdrop_night", backdrop("#1F4C78", "#0A172B")
    yield "room/backdrop_wine", backdrop("#7A2438", "#260A14")
    yield "room/backdrop_walnut", backdrop("#5E3A1E", "#1C0F07")
    yield "room/table", table("#17734E")
    yield "room/table_blue", table("#1A5F8A")
    yield "room/table_wine", table("#86263A")
    yield "room/rack", rack()
    yield "room/logo", logo()
    yield "room/emblem", centred(132, 132, emblem())
    yield "room/lantern", centred(160, 240, lantern(CORAL))
    yield "room/lantern_turquoise", centred(160, 240, lantern(TURQUOISE))
    beam = path("M0 0L-26 -198H26Z", linear((0, BRASS, 0), (1, light(BRASS), 0.7)))
    yield "effects/rays", centred(400, 400, around(beam, 12), glow(0, 0, 130))
    yield "effects/glow", centred(200, 200, glow(0, 0, 100, colour=light(BRASS), strength=0.9))
    yield "effects/shadow", centred(200, 60, shadow(0, 0, 100, 30))
    yield "effects/sparkle", centred(48, 48, glow(0, 0, 20), sparkle(0, 0, 23))
    yield "effects/confetti", sprite(16, 10, rect(0, 0, 16, 10, 2, WHITE))
    yield "effects/disc", centred(100, 100, circle(0, 0, 50, WHITE))
    yield "effects/ring", centred(100, 100, circle(0, 0, 45, None, WHITE, 9))
    yield "effects/spinner", centred(64, 64, *(put(path(star(0, -24, 4 + step * 0.5), BRASS), turn=step * 45, opacity=0.2 + step * 0.11) for step in range(8)))
    tail = solid("M-150 -16H-198L-182 10L-198 36H-132Z", dark(CORAL, 0.2))
    yield "effects/ribbon", centred(400, 80, mirrored(tail), solid("M-164 -30Q0 -42 164 -30V26Q0 14 -164 26Z", CORAL),
                                    line("M-162 -24Q0 -36 162 -24M-162 20Q0 8 162 20", BRASS, 1.6))
