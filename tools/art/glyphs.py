"""Our own lettering and the suit signs, as paths: pictures must not depend on an installed font."""

from draw import INK, RED, line, path, put

# Centre lines, 100 tall: (width, path).
LETTERS = {
    "0": (54, "M27 0C6 0 0 24 0 50S6 100 27 100S54 76 54 50S48 0 27 0Z"),
    "1": (22, "M0 16L22 0V100"),
    "2": (56, "M2 20C6 -6 54 -8 54 26C54 52 14 70 1 100H56"),
    "3": (56, "M4 14C16 -8 52 -3 52 23C52 39 38 46 24 46C42 46 56 55 56 73C56 104 12 108 0 83"),
    "4": (62, "M46 100V0L0 72H62"),
    "5": (56, "M51 0H9L4 47C24 30 56 38 56 68C56 104 14 108 0 85"),
    "6": (56, "M48 6C18 -12 0 18 0 58C0 88 12 100 29 100C46 100 56 87 56 69C56 32 6 30 0 64"),
    "7": (56, "M0 0H56C36 30 22 62 20 100"),
    "8": (56, "M28 46C-4 42 -4 0 28 0S60 42 28 46C-10 50 -10 100 28 100S66 50 28 46Z"),
    "9": (56, "M8 94C38 112 56 82 56 42C56 12 44 0 27 0C10 0 0 13 0 31C0 68 50 70 56 36"),
    "A": (68, "M0 100L34 0L68 100M12 70H56"),
    "B": (56, "M0 47H26C60 47 60 0 26 0H0V100H28C66 100 66 47 26 47"),
    "E": (52, "M52 0H0V100H52M0 48H42"),
    "I": (0, "M0 0V100"),
    "J": (46, "M46 0V72C46 108 2 108 0 76"),
    "K": (60, "M0 0V100M56 0L0 62M22 41L60 100"),
    "L": (50, "M0 0V100H50"),
    "P": (56, "M0 100V0H26C66 0 66 56 26 56H0"),
    "Q": (68, "M32 0C8 0 0 24 0 50S8 100 32 100S64 76 64 50S56 0 32 0ZM38 72L68 106"),
    "R": (58, "M0 100V0H26C64 0 64 54 26 54H0M28 54L58 100"),
    "S": (58, "M54 14C42 -8 3 -4 3 25C3 54 58 42 58 74C58 106 10 108 0 82"),
    "T": (66, "M0 0H66M33 0V100"),
    "V": (66, "M0 0L33 100L66 0"),
    "?": (52, "M0 20C4 -6 52 -8 52 24C52 46 26 44 26 66M26 99V100"),
    "!": (0, "M0 0V64M0 99V100"),
    "-": (26, "M0 54H26"),
}


def lettering(text, x, y, height, colour, weight=20, gap=30, squeeze=1):
    """Text centred on (x, y). Weight and gap are in hundredths of the height."""
    strokes, pen = [], 0
    for letter in text:
        width, data = LETTERS[letter]
        strokes.append(put(line(data, colour, weight), pen))
        pen += width + gap
    scale = height / 100
    return put(strokes, x - (pen - gap) * scale * squeeze / 2, y - height / 2, scale * squeeze, scale_y=scale)


def outlined(text, x, y, height, colour, edge, gap=34):
    return (lettering(text, x, y + height * 0.06, height, edge, 42, gap) + lettering(text, x, y, height, edge, 42, gap)
            + lettering(text, x, y, height, colour, 23, gap))


# In the order of the card ids; each about 100 across, around the origin.
SUITS = {
    "clubs": "M-5 14C-16 38 -49 32 -49 7C-49 -12 -30 -21 -16 -13C-32 -28 -20 -50 0 -50S32 -28 16 -13C30 -21 49 -12 49 7"
             "C49 32 16 38 5 14C5 32 9 43 19 50H-19C-9 43 -5 32 -5 14Z",
    "hearts": "M0 48C-12 28 -48 6 -48 -20C-48 -50 -9 -55 0 -24C9 -55 48 -50 48 -20C48 6 12 28 0 48Z",
    "spades": "M0 -51C12 -30 46 -13 46 12C46 36 16 40 5 20C6 35 10 44 19 50H-19C-10 44 -6 35 -5 20C-16 40 -46 36 -46 12"
              "C-46 -13 -12 -30 0 -51Z",
    "diamonds": "M0 -52Q17 -23 41 0Q17 23 0 52Q-17 23 -41 0Q-17 -23 0 -52Z",
}
SUIT_COLOURS = {"clubs": INK, "hearts": RED, "spades": INK, "diamonds": RED}


def suit(name, x, y, size, fill=None, turn=0, edge=None):
    return put(path(SUITS[name], fill or SUIT_COLOURS[name], edge, 5), x, y, size / 100, turn)
