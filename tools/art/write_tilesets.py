#!/usr/bin/env python3
"""Writes the world tilesets that content/art/tilesets.py describes as Tiled JSON files beside
their sheet pictures: WORLD.json in the form the Tiled editor writes today and
WORLD_legacy.json in the older form. Both are committed; the build copies them as data.

  write_tilesets.py [--source REPO] [--check]

--check writes nothing and fails when a committed file differs from the description.
"""
import argparse
import json
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
from hogs_art import tiled  # noqa: E402

FOLDER = os.path.join("content", "data", "images", "tilesets")


def dumps(value, indent=0):
    """JSON with one key a line and short lists of numbers or text on one line, stable."""
    pad, inner = " " * indent, " " * (indent + 1)
    if isinstance(value, dict):
        if not value:
            return "{}"
        keys = sorted(value, key=lambda k: (0, int(k), "") if k.isdigit() else (1, 0, k))
        if len(value) <= 3 and all(not isinstance(v, (dict, list)) for v in value.values()):
            return "{" + ", ".join(f"{json.dumps(k)}: {json.dumps(value[k])}" for k in keys) + "}"
        items = [f"{inner}{json.dumps(k)}: {dumps(value[k], indent + 1)}" for k in keys]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value):
            return "[" + ", ".join(json.dumps(v) for v in value) + "]"
        return "[\n" + ",\n".join(inner + dumps(v, indent + 1) for v in value) + "\n" + pad + "]"
    return json.dumps(value)


def documents(source):
    """File path (relative to the repository) -> text, for every tileset file."""
    sys.path.insert(0, os.path.join(source, "content", "art"))
    import tilesets
    out = {}
    for ts in tilesets.tilesets():
        out[os.path.join(FOLDER, f"{ts.name}.json")] = dumps(tiled.current_form(ts)) + "\n"
        out[os.path.join(FOLDER, f"{ts.name}_legacy.json")] = dumps(tiled.older_form(ts)) + "\n"
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", default=os.path.dirname(os.path.dirname(here)))
    ap.add_argument("--check", action="store_true")
    args = ap.parse_args()
    stale = []
    for rel, text in documents(args.source).items():
        path = os.path.join(args.source, rel)
        try:
            with open(path) as f:
                same = f.read() == text
        except OSError:
            same = False
        if same:
            continue
        stale.append(rel)
        if not args.check:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
    if args.check and stale:
        sys.exit("tilesets: these files differ from content/art/tilesets.py; run tools/art/write_tilesets.py: " + ", ".join(stale))
    print(f"tilesets: {'checked' if args.check else 'wrote'} {len(stale) if not args.check else 'all'} files")


if __name__ == "__main__":
    main()
