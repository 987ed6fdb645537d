"""Ivory icons on a 48 grid, made to be tinted."""

from draw import IVORY, line, path, put, ring, sprite, star, around, rect, circle
from glyphs import SUITS

DISC = ring(24, 24, 19)
PERSON = ring(24, 15, 9) + "M7 42C7 23 41 23 41 42Z"
PERSON_LEFT = ring(18, 15, 8) + "M3 41C3 23 33 23 33 41Z"
BUBBLE = "M12 7H36Q44 7 44 15V27Q44 35 36 35H23L12 44V35Q4 35 4 27V15Q4 7 12 7Z"
SPEAKER = "M4 18H12L24 8V40L12 30H4Z"
MIC = "M17 11C17 2 31 2 31 11V22C31 31 17 31 17 22Z"
MIC_STAND = "M10 22C10 40 38 40 38 22M24 36V44"
EYE = "M3 24Q24 -2 45 24Q24 50 3 24Z"
LOCK = "M12 21H36Q40 21 40 25V40Q40 44 36 44H12Q8 44 8 40V25Q8 21 12 21Z" + ring(24, 32, 4)
SHIELD = "M24 3Q32 9 42 9C42 28 37 39 24 45C11 39 6 28 6 9Q16 9 24 3Z"
SLASH = "M7 6L41 42"

# name: (stroked path, filled path)
ICONS = {
    "close": ("M12 12L36 36M36 12L12 36", ""),
    "back": ("M22 9L7 24L22 39M8 24H41", ""),
    "forward": ("M26 9L41 24L26 39M40 24H7", ""),
    "left": ("M30 9L15 24L30 39", ""),
    "right": ("M18 9L33 24L18 39", ""),
    "up": ("M9 31L24 16L39 31", ""),
    "down": ("M9 17L24 32L39 17", ""),
    "plus": ("M24 9V39M9 24H39", ""),
    "minus": ("M9 24H39", ""),
    "check": ("M8 26L19 37L40 12", ""),
    "menu": ("M8 12H40M8 24H40M8 36H40", ""),
    "more": ("", ring(9, 24, 4) + ring(24, 24, 4) + ring(39, 24, 4)),
    "list": ("M18 12H42M18 24H42M18 36H42M7 12H8M7 24H8M7 36H8", ""),
    "search": (ring(20, 20, 13) + "M30 30L42 42", ""),
    "chat": ("", BUBBLE + ring(14, 21, 3.2) + ring(24, 21, 3.2) + ring(34, 21, 3.2)),
    "mail": ("", "M5 9H43L24 25ZM4 15L24 32L44 15V39H4Z"),
    "send": ("", "M5 6L45 24L5 42L10 27L28 24L10 21Z"),
    "gift": ("M24 14C10 16 11 0 20 6ZM24 14C38 16 37 0 28 6Z", "M5 16H21V24H5ZM27 16H43V24H27ZM8 28H21V44H8ZM27 28H40V44H27Z"),
    "profile": ("", PERSON),
    "buddy": ("", PERSON_LEFT + ring(36, 18, 6) + "M33 28Q46 27 46 41H37Q37 33 33 28Z"),
    "add_buddy": ("M38 13V27M31 20H45", PERSON_LEFT),
    "remove_buddy": ("M32 20H45", PERSON_LEFT),
    "team": ("", SHIELD + star(24, 23, 11, 5, 0.5)),
    "shield": ("", SHIELD),
    "trophy": ("M12 11H5Q5 23 15 24M36 11H43Q43 23 33 24M24 30V40M15 42H33", "M12 5H36V16C36 36 12 36 12 16Z"),
    "leaderboard": ("", "M4 26H14V43H4ZM19 18H29V43H19ZM34 31H44V43H34Z" + star(24, 9, 7, 5, 0.5)),
    "statistics": ("M6 6V42H43M14 31L22 21L29 27L41 12", ""),
    "crown": ("M10 41H38", "M4 13L15 22L24 7L33 22L44 13L39 35H9Z"),
    "medal": ("M14 5L20 16M34 5L28 16", ring(24, 31, 13) + star(24, 31, 8, 5, 0.5)),
    "star": ("", star(24, 26, 22, 5, 0.5)),
    "heart": ("", "M24 43C14 34 4 28 4 17C4 5 20 3 24 14C28 3 44 5 44 17C44 28 34 34 24 43Z"),
    "like": ("", "M4 22H11V42H4ZM15 22L24 5Q32 6 28 19H40Q45 20 44 25L40 39Q39 42 35 42H15Z"),
    "lock": ("M15 21V15C15 2 33 2 33 15V21", LOCK),
    "unlock": ("M15 21V14C15 3 30 2 33 11", LOCK),
    "key": (ring(14, 33, 8) + "M20 27L40 7M34 13L41 20", ""),
    "video": ("", "M8 9H40Q45 9 45 14V34Q45 39 40 39H8Q3 39 3 34V14Q3 9 8 9ZM18 15V33L34 24Z"),
    "play": ("", "M13 7L41 24L13 41Z"),
    "pause": ("", "M11 8H20V40H11ZM28 8H37V40H28Z"),
    "skip": ("", "M5 11L23 24L5 37ZM26 11L44 24L26 37Z"),
    "mic": (MIC_STAND, MIC),
    "mic_off": (MIC_STAND + SLASH, MIC),
    "sound": ("M31 18Q35 24 31 30M37 11Q47 24 37 37", SPEAKER),
    "sound_off": ("M32 18L44 30M44 18L32 30", SPEAKER),
    "music": ("M18 36V11L40 6V32M18 18L40 13", ring(12, 37, 7) + ring(34, 33, 7)),
    "vibration": ("M16 7H32V41H16ZM8 16V32M40 16V32", ""),
    "bell": ("M21 43H27", "M24 4C39 4 36 24 38 28L43 36H5L10 28C12 24 9 4 24 4Z"),
    "megaphone": ("M14 31L17 41M43 19V25", "M4 16H17L37 5V39L17 28H4Z"),
    "info": (DISC + "M24 23V34M24 14V14.5", ""),
    "help": (DISC + "M18 18C19 11 31 12 30 19C29 23 24 23 24 27M24 34V34.5", ""),
    "warning": ("", "M24 4L46 42H2ZM21 17L22 30H26L27 17Z" + ring(24, 36, 3)),
    "block": (DISC + "M11 11L37 37", ""),
    "flag": ("M9 5V44", "M10 7C22 1 28 13 42 7V27C28 33 22 21 10 27Z"),
    "clock": (DISC + "M24 13V25L32 30", ""),
    "hourglass": ("M11 5H37M11 43H37M14 5C14 24 34 24 34 43M34 5C34 24 14 24 14 43", "M16 42L24 32L32 42Z"),
    "calendar": ("M7 10H41V42H7ZM7 19H41M16 5V12M32 5V12", "M14 26H22V34H14Z"),
    "refresh": ("M39 17A17 17 0 1 0 40 29M41 6V18H29", ""),
    "undo": ("M17 8L7 18L17 28M8 18H29C45 18 45 40 29 40H18", ""),
    "swap": ("M7 15H40M32 7L40 15L32 23M41 33H8M16 25L8 33L16 41", ""),
    "sort": ("M6 12H24M6 24H20M6 36H15M35 9V39M28 32L35 39L42 32", ""),
    "filter": ("", "M5 7H43L28 26V42L20 37V26Z"),
    "edit": ("", "M6 42L8 31L28 11L37 20L17 40ZM31 8L35 4L44 13L40 17Z"),
    "trash": ("M8 11H40M19 10V6H29V10", "M11 17H37L35 44H13ZM18 22V38H22V22ZM26 22V38H30V22Z"),
    "copy": ("M17 16H41V43H17ZM8 32V6H31", ""),
    "share": ("M35 10L12 24L35 38", ring(36, 10, 6) + ring(11, 24, 6) + ring(36, 38, 6)),
    "link": ("M19 29L29 19M21 13C34 -3 51 14 35 27M27 35C14 51 -3 34 13 21", ""),
    "exit": ("M22 6H8V42H22M19 24H42M33 14L43 24L33 34", ""),
    "home": ("", "M24 4L46 24H39V43H29V30H19V43H9V24H2Z"),
    "store": ("M3 7H9L15 32H38", "M11 12H45L40 26H14Z" + ring(18, 41, 3.5) + ring(35, 41, 3.5)),
    "eye": ("", EYE + ring(24, 24, 9) + ring(24, 24, 4)),
    "eye_off": (EYE + SLASH, ""),
    "globe": (DISC + "M5 24H43M24 5C11 15 11 33 24 43C37 33 37 15 24 5", ""),
    "compass": (DISC, "M33 15L28 28L15 33L20 20Z"),
    "location": ("", "M24 45C14 32 9 26 9 18C9 -1 39 -1 39 18C39 26 34 32 24 45Z" + ring(24, 18, 6)),
    "emoji": (DISC + "M15 28Q24 38 33 28M18 18V20M30 18V20", ""),
    "news": ("", "M6 6H42V42H6ZM11 11V24H23V11ZM27 11V16H37V11ZM27 19V24H37V19ZM11 30V36H37V30Z"),
    "book": ("", "M3 8Q14 5 22 11V42Q14 36 3 39ZM45 8Q34 5 26 11V42Q34 36 45 39Z"),
    "support": ("M8 26C6 -1 42 -1 40 26M40 32Q40 43 26 43", "M4 23H13V36H4ZM35 23H44V36H35Z"),
    "mission": (ring(24, 24, 19) + ring(24, 24, 10), ring(24, 24, 3)),
    "swords": ("M7 7L40 40M41 7L8 40M28 39L39 28M9 28L20 39", "M5 5L14 7L7 14ZM43 5L34 7L41 14Z"),
    "bolt": ("", "M28 3L9 27H21L19 45L39 20H26Z"),
    "fire": ("", "M23 3C26 14 39 18 39 31C39 49 9 49 9 31C9 25 13 20 15 17L19 24Q24 14 23 3Z"),
    "cards": ("M13 12L4 15L12 41", "M19 6H43V42H19ZM31 14L24 24L31 34L38 24Z"),
    "tile": ("", "M14 4H34Q38 4 38 8V40Q38 44 34 44H14Q10 44 10 40V8Q10 4 14 4ZM21 10V26H27V10Z" + ring(24, 35, 4)),
    "runs": ("", "M4 28H14V41H4ZM19 18H29V41H19ZM34 7H44V41H34Z"),
    "pairs": ("", "M5 9H21V39H5ZM27 9H43V39H27Z" + ring(13, 24, 4) + ring(35, 24, 4)),
    "table": ("M13 18H35C44 18 44 30 35 30H13C4 30 4 18 13 18Z", ring(16, 8, 4) + ring(32, 8, 4) + ring(16, 40, 4) + ring(32, 40, 4)),
    "seat": ("M12 33V43M36 33V43", "M13 5H35V22H13ZM8 26H40V33H8Z"),
    "dice": ("", "M12 6H36Q42 6 42 12V36Q42 42 36 42H12Q6 42 6 36V12Q6 6 12 6Z" + ring(15, 15, 4) + ring(24, 24, 4) + ring(33, 33, 4)),
    "ticket": ("", "M3 11H45V19C39 19 39 29 45 29V37H3V29C9 29 9 19 3 19Z" + star(24, 24.5, 9, 5, 0.5)),
    "camera": ("", "M4 13H14L18 7H30L34 13H44V40H4Z" + ring(24, 26, 9) + ring(24, 26, 4)),
    "wifi": ("M4 18Q24 1 44 18M12 27Q24 16 36 27", ring(24, 37, 4.5)),
    "offline": ("M4 18Q24 1 44 18M12 27Q24 16 36 27" + SLASH, ring(24, 37, 4.5)),
    "bot": ("M24 6V14M3 24V32M45 24V32", "M9 14H39V41H9ZM17 33V37H31V33Z" + ring(18, 24, 4) + ring(30, 24, 4)),
    "male": (ring(19, 29, 12) + "M28 20L41 7M30 7H41V18", ""),
    "female": (ring(24, 17, 12) + "M24 29V44M17 38H31", ""),
    "dot": ("", ring(24, 24, 14)),
    "tessel": ("", star(24, 24, 22) + ring(24, 24, 7)),
}


def icon(name, x, y, size, colour=IVORY):
    """An icon as a part of another picture, centred on (x, y)."""
    stroked, filled = ICONS[name]
    parts = (line(stroked, colour, 4.6) if stroked else "") + (path(filled, colour, colour, 1.2) if filled else "")
    return put(parts, x - size / 2, y - size / 2, size / 48)


def sprites():
    for name in ICONS:
        yield f"icons/{name}", sprite(48, 48, icon(name, 24, 24, 48))
    for name, data in SUITS.items():
        yield f"icons/{name}", sprite(48, 48, put(path(data, IVORY), 24, 24, 0.42))
    cog = around(rect(-4.5, -21, 9, 9, 2, IVORY), 8) + circle(0, 0, 11.5, None, IVORY, 9)
    yield "icons/settings", sprite(48, 48, put(cog, 24, 24))
