"""Portraits built from parts, for court cards, avatars and the guide. The face is at the origin; shoulders end at y = 108."""

from dataclasses import dataclass

from draw import *

FAIR, OLIVE, TAN, DEEP = "#F8D2B0", "#EDBA8C", "#D69C6B", "#A66B43"
RAVEN, CHESTNUT, AUBURN, BLOND, GREY = "#30262A", "#61391F", "#A8461F", "#DDA945", "#CFCDC9"

HAIR_BEHIND = {
    "long": "M-44 -10C-50 -74 50 -74 44 -10C46 20 62 50 50 76H-50C-62 50 -46 20 -44 -10Z",
    "bob": "M-46 -8C-50 -72 50 -72 46 -8Q56 40 30 44H-30Q-56 40 -46 -8Z",
    "bun": ring(0, -60, 20),
    "curls": "M-34 30C-62 32 -64 4 -54 -4C-68 -22 -56 -44 -42 -44C-40 -66 -16 -72 -4 -64C12 -76 38 -66 40 -48C60 -46 66 -22 54 -6"
             "C66 8 58 34 34 30Z",
}
PARTED = "M-40 4C-50 -68 50 -68 40 4Q34 -20 8 -34Q-10 -16 -32 -14Z"
HAIR_FRONT = {
    "short": "M-38 0C-48 -34 -34 -54 -14 -54C4 -66 38 -58 36 -42Q46 -28 38 0L31 -24Q0 -22 -18 -32Q-32 -24 -38 0Z",
    "crop": "M-38 -2C-48 -66 48 -66 38 -2L31 -26Q0 -36 -31 -26Z",
    "bald": "M-38 2Q-44 -20 -32 -30L-31 -8ZM38 2Q44 -20 32 -30L31 -8Z",
    "long": PARTED,
    "bun": "M-39 2C-50 -66 50 -66 39 2Q30 -22 0 -34Q-30 -22 -39 2Z",
    "bob": "M-41 6C-50 -68 50 -68 41 6L33 -20H-33Z",
    "curls": "M-39 -4C-48 -64 48 -64 39 -4Q28 -10 26 -24Q12 -18 4 -28Q-10 -18 -22 -26Q-26 -10 -39 -4Z",
}


@dataclass
class Person:
    skin: str = OLIVE
    hair: str = RAVEN
    style: str = "short"
    coat: str = TURQUOISE
    wears: tuple = ()
    accent: str = RED
    feminine: bool = False


def _moustache(person):
    return mirrored(path("M0 14C-10 8 -16 20 -29 14C-26 28 -8 27 0 20Z", person.hair, dark(person.hair), 1))


def _beard(person):
    jaw = solid("M-37 4C-38 44 -16 58 0 62C16 58 38 44 37 4Q30 24 16 20H-16Q-30 24 -37 4Z", person.hair, 1.2)
    return jaw + path("M-10 26Q0 37 10 26Z", "#B5493F") + _moustache(person)


def _fez(person):
    return (solid("M-34 -28L-26 -72Q0 -80 26 -72L34 -28Q0 -38 -34 -28Z", person.accent)
            + line("M0 -75Q32 -76 37 -52", INK, 2.5) + path("M37 -56L44 -34H32Z", INK))


def _turban(person):
    return (solid("M-14 -62Q0 -92 14 -62Z", person.accent) + solid("M-38 -14C-76 -44 -40 -76 0 -70C40 -76 76 -44 38 -14Q0 -38 -38 -14Z", IVORY)
            + line("M-48 -30Q-20 -44 14 -68M-48 -48Q-30 -56 -14 -68M48 -30Q26 -38 2 -48M48 -48Q34 -54 14 -58", dark(IVORY, 0.3), 1.6)
            + gilt(star(0, -42, 13), width=1.2) + circle(0, -42, 5, person.accent))


def _crown(person):
    return (solid("M-32 -40C-36 -80 36 -80 32 -40Z", person.accent)
            + gilt("M-38 -24L-47 -68L-22 -48L0 -78L22 -48L47 -68L38 -24Q0 -34 -38 -24Z")
            + ball(0, -79, 5, BRASS, 1) + mirrored(ball(47, -69, 4.5, BRASS, 1) + circle(24, -37, 4, TURQUOISE)) + circle(0, -42, 6, RED))


def _tiara(person):
    return (gilt("M-33 -36L-36 -60L-17 -51L0 -74L17 -51L36 -60L33 -36Q0 -50 -33 -36Z") + circle(0, -55, 4.5, person.accent)
            + ball(0, -75, 4, IVORY, 1) + mirrored(ball(36, -61, 3.5, IVORY, 1)))


def _cap(person):
    return solid("M-42 -22C-54 -68 54 -68 42 -22Z", person.accent) + solid("M-42 -22Q0 -42 42 -22Q0 -14 -42 -22Z", dark(person.accent, 0.2))


def _hat(person):
    return (solid("M-34 -32L-28 -68Q0 -60 28 -68L34 -32Z", person.accent) + path("M-33 -44H33L34 -32H-34Z", INK)
            + solid("M-62 -30Q0 -42 62 -30Q0 -12 -62 -30Z", person.accent))


def _scarf(person):
    hood = "M0 -58C58 -58 54 20 36 44Q46 70 0 84Q-46 70 -36 44C-54 20 -58 -58 0 -58ZM0 -34Q-36 -24 -34 6C-32 54 32 54 34 6Q36 -24 0 -34Z"
    return solid(hood, person.accent) + line("M-30 50Q0 70 32 46M-38 -20Q0 -66 38 -20", light(person.accent, 0.55), 3, dash="3 5")


def _glasses(_):
    return mirrored(circle(15, -2, 12, WHITE, opacity=0.2) + circle(15, -2, 12, None, INK, 2.6) + line("M0 -4H3M27 -4L37 -7", INK, 2.6))


def _shades(_):
    return mirrored(path("M3 -11H32Q33 10 17 10T3 -11Z", INK) + line("M0 -8H37", INK, 3) + line("M12 -5L18 -6", WHITE, 2, opacity=0.5))


def _earrings(_):
    return mirrored(circle(38, 21, 6, None, BRASS, 2.6))


def _tie(person):
    return solid("M0 72L-6 79L-3 84L-7 108H7L3 84L6 79Z", person.accent, 1)


def _necklace(_):
    return line("M-18 58Q0 86 18 58", BRASS, 3) + gilt(star(0, 77, 7), width=1)


WEAR = {"moustache": _moustache, "beard": _beard, "fez": _fez, "turban": _turban, "crown": _crown, "tiara": _tiara, "cap": _cap,
        "hat": _hat, "scarf": _scarf, "glasses": _glasses, "shades": _shades, "earrings": _earrings, "tie": _tie, "necklace": _necklace}


def _features(person):
    eye = (ellipse(15, -1, 7, 5.6, WHITE) + circle(14.5, -1, 4.4, "#3A2415") + circle(16, -2.6, 1.4, WHITE)
           + line("M8 -2Q14 -10 23 -2" + ("L26 -5" if person.feminine else ""), INK, 1.9)
           + line("M8 -13Q16 -18 25 -12", dark(person.hair, 0.2), 2.2 if person.feminine else 3.8)
           + glow(23, 14, 11, 8, CORAL, 0.35))
    nose = line("M-5 12Q0 17 5 12", dark(person.skin, 0.35), 2)
    lips = "#C2334A" if person.feminine else "#8E3A2E"
    return mirrored(eye) + nose + path("M-13 23Q0 26 13 23Q9 35 0 35T-13 23Z", lips) + path("M-9 25Q0 27 9 25Q0 33 -9 25Z", WHITE)


def torso(person):
    coat = solid("M-76 108C-76 66 -44 62 -18 53H18C44 62 76 66 76 108Z", person.coat)
    if person.feminine:
        return coat + path("M-22 54Q0 104 22 54Z", person.skin, light(person.coat, 0.5), 3)
    lapel = path("M-18 53L-34 62L-26 78L-30 84L-8 108H-4Z", dark(person.coat, 0.25))
    return coat + path("M-19 53L-6 108H6L19 53Z", IVORY) + mirrored(lapel + path("M-17 50L0 70L-11 79L-22 57Z", WHITE, dark(IVORY), 1))


def portrait(person, body=None):
    edge = dark(person.skin, 0.4)
    behind = solid(HAIR_BEHIND[person.style], person.hair) if person.style in HAIR_BEHIND else ""
    chin = "M-36 -8C-36 -58 36 -58 36 -8C36 26 18 45 0 45S-36 26 -36 -8Z" if person.feminine else \
           "M-37 -8C-37 -60 37 -60 37 -8C37 30 24 46 0 46S-37 30 -37 -8Z"
    parts = [behind, body or torso(person), path("M-14 34V55L0 69L14 55V34Z", linear(dark(person.skin, 0.3), person.skin)),
             mirrored(ellipse(37, 4, 6, 10, person.skin, edge, 1.4)),
             path(chin, linear(light(person.skin, 0.2), person.skin), edge, 1.5), _features(person)]
    if person.style in HAIR_FRONT:
        parts.append(solid(HAIR_FRONT[person.style], person.hair, 1.5))
    return "".join(parts + [WEAR[name](person) for name in person.wears])
