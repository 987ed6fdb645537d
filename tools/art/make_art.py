#!/usr/bin/env python3
"""Redraws the pictures under assets/art. Each module below yields (sprite name, SVG text)."""

import importlib
import sys
from pathlib import Path

MODULES = ["icons", "packs", "treasure", "room", "characters", "trinkets", "honours", "horses", "posters", "scenery", "seasons", "flags", "minigames"]
ART = Path(__file__).resolve().parents[2] / "assets" / "art"


def main():
    sys.dont_write_bytecode = True
    for module in sys.argv[1:] or MODULES:
        for name, picture in importlib.import_module(module).sprites():
            file = ART / f"{name}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(picture)


if __name__ == "__main__":
    main()
