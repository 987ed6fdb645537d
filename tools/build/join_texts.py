#!/usr/bin/env python3
"""Joins the areas' texts, {"KEY": {"tr": ..., "en": ...}}, into one {"data": {...}} file per language."""
import json
import sys
from pathlib import Path

LANGUAGES = {"tr": "turkish", "en": "english"}


def read_texts(folder):
    texts, homes = {}, {}
    for path in sorted(folder.rglob("*.json")):
        try:
            entries = json.loads(path.read_text(encoding="utf-8"))
        except ValueError as problem:
            sys.exit(f"{path}: error: {problem}")
        for key, text in entries.items():
            if set(text) != set(LANGUAGES):
                sys.exit(f"{path}: error: {key} needs exactly the languages {', '.join(LANGUAGES)}")
            if key in texts:
                print(f"{path}: warning: {key} is already in {homes[key]}", file=sys.stderr)
                continue
            texts[key], homes[key] = text, path
    return texts


def main(source, target):
    texts = read_texts(Path(source))
    Path(target).mkdir(parents=True, exist_ok=True)
    for language, name in LANGUAGES.items():
        data = {key: text[language] for key, text in texts.items()}
        (Path(target) / f"{name}.json").write_text(json.dumps({"data": data}, ensure_ascii=False), encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
