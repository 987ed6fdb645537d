"""Race horses with their jockeys, facing right: a gallop of six frames, a standing pose and a head."""

import math

from draw import *
from glyphs import lettering
from people import OLIVE

FRAMES = 6
# (coat, mane, silks)
HORSES = [("#8B4A22", INK, RED), ("#E6E1D8", "#9B9690", COBALT), ("#3B3335", "#17130F", "#F2C21B"), ("#B5652B", "#F0D9A8", LEAF),
          ("#D9A95C", IVORY, PLUM), ("#5E3620", INK, AMBER), ("#8E9096", "#3C3C42", TURQUOISE), ("#9E3F1E", "#4A1C0C", ROSE)]
BODY = ("M-58 -14C-48 -30 -22 -22 -4 -21C10 -21 18 -27 26 -34C38 -48 52 -60 66 -60C76 -59 80 -52 85 -45L100 -27C103 -19 94 -14 88 -19"
        "C82 -25 72 -26 66 -33C58 -22 54 -10 52 2C48 20 32 24 14 23C-4 23 -16 20 -28 15C-48 22 -68 8 -58 -14Z")


def _leg(x, y, swing, bend, thigh, coat):
    """Angles are degrees from straight down, forward positive."""
    shin = line("M0 0V25", dark(coat, 0.5), 8.5) + line("M0 0V25", coat, 6) + line("M0 19V25", IVORY, 6) + path("M-4 26H4L7 33H-4Z", INK)
    upper = f"M{-thigh} -8Q{-thigh} 12 -4 30H4Q{thigh} 8 {thigh} -8"
    return put(put(shin, 0, 29, turn=-bend) + path(upper, coat, dark(coat, 0.5), 1.4), x, y, turn=-swing)


def _legs(phase, coat):
    if phase is None:
        return _leg(-42, 8, -12, 14, 14, coat) + _leg(34, 9, 0, 0, 9, coat)
    hind = _leg(-42, 6, -14 - 42 * math.sin(phase), 22 + 30 * math.cos(phase + 2.2), 14, coat)
    fore = _leg(34, 8, 18 + 48 * math.sin(phase), -48 - 46 * math.cos(phase + 0.9), 9, coat)
    return hind + fore


def _face(coat, mane):
    return (solid("M60 -58L60 -73L70 -59Z", coat, 1.4) + circle(76, -46, 2.6, INK) + circle(76.8, -46.8, 0.9, WHITE) + circle(96, -25, 1.6, INK)
            + line("M67 -57L70 -33M92 -35L84 -23L69 -40", dark(WALNUT), 1.8) + path("M64 -61Q76 -64 80 -52Q72 -56 64 -55Z", mane))


def _jockey(silks):
    return (line("M-10 -46L12 -33L2 -16", dark(IVORY, 0.5), 13) + line("M-10 -46L12 -33L2 -16", WHITE, 10.5) + line("M7 -24L1 -11H8", INK, 8)
            + solid("M-16 -50C-10 -68 14 -72 26 -62L22 -50Q4 -46 -6 -40Z", silks, 1.4) + line("M2 -64L6 -47", IVORY, 4)
            + line("M44 -46Q62 -28 86 -24", dark(WALNUT), 1.4) + line("M19 -59L28 -47L42 -47", dark(silks, 0.15), 7) + circle(44, -47, 3.6, OLIVE)
            + circle(33, -68, 9, OLIVE, dark(OLIVE, 0.4), 1) + solid("M23 -68C20 -84 42 -85 43 -72L50 -70Z", silks, 1.2))


def horse(number, frame=None):
    coat, mane, silks = HORSES[number - 1]
    phase = None if frame is None else 2 * math.pi * frame / FRAMES
    wave = 0 if phase is None else math.sin(phase)
    tail = put(solid("M0 0C-16 -14 -30 -2 -48 -6C-40 2 -40 4 -46 10C-28 18 -14 4 0 7Z", mane, 1.2), -56, -16, turn=-58 if phase is None else 9 * wave)
    crest = solid("M64 -61C46 -70 42 -58 32 -58L35 -52L22 -48L26 -43L12 -36L20 -27C36 -38 46 -56 64 -57Z", mane, 1.2)
    cloth = box(-30, -23, 36, 30, 4, silks, 1.2) + lettering(str(number), -16, -7, 16, WHITE, 22)
    figure = (put(_legs(None if phase is None else phase + 0.8, dark(coat, 0.25)), 7) + tail + solid(BODY, coat, 1.6) + _legs(phase, coat)
              + crest + _face(coat, mane) + cloth + put(_jockey(silks), 0, 2 * wave))
    return sprite(240, 180, shadow(120, 168, 84, 9), put(figure, 120, 96 - 4 * abs(wave), turn=3 * wave))


def horse_head(number):
    coat, mane, silks = HORSES[number - 1]
    neck = "M22 -8C26 -36 46 -60 66 -60C76 -59 80 -52 85 -45L100 -27C103 -19 94 -14 88 -19C82 -25 72 -26 66 -33Q60 -18 66 2Q42 8 22 -8Z"
    crest = solid("M64 -62C42 -68 38 -56 28 -52L30 -46L19 -38L22 -32L14 -20L23 -10C30 -36 46 -56 64 -57Z", mane, 1.2)
    return put(solid(neck, coat, 1.6) + crest + _face(coat, mane) + line("M23 -7Q42 7 65 1", silks, 8), -60, 35, 1.05)


def sprites():
    for number, (_, _, silks) in enumerate(HORSES, 1):
        for frame in range(FRAMES):
            yield f"horses/{number}/run_{frame}", horse(number, frame)
        yield f"horses/{number}/stand", horse(number)
        yield f"horses/{number}/head", centred(100, 100, horse_head(number))
        yield f"horses/{number}/silks", centred(100, 100, circle(0, 0, 45, lit(silks), IVORY, 6))
