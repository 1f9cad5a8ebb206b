#!/usr/bin/env python3
"""Compiles map sources (NAME.map) into the Tiled JSON maps the game reads (NAME.json beside
each source). Both are committed; the output depends on the source alone.

  map_tool.py [--check] [--resources DIR] [SOURCE.map ...]

Without sources every source under DIR/r is compiled. DIR is the folder the game's resource
root is assembled from (default game/); a map's tileset path is written relative to its place
under it. --check writes nothing and fails when a
committed map differs from what its source gives. The format of a source is described in
hogs_maps/source.py; each world's letters are in legends/WORLD.legend.
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from hogs_maps import compile as compiler  # noqa: E402
from hogs_maps import source as reader  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
RESOURCES = os.path.join(ROOT, "game")


def all_sources(resources=RESOURCES):
    found = []
    for folder, _, files in os.walk(os.path.join(resources, "r")):
        found += [os.path.join(folder, f) for f in files if f.endswith(".map")]
    return sorted(found)


def resource_path(path, resources=RESOURCES):
    rel = os.path.relpath(os.path.abspath(path), resources)
    if rel.startswith(".."):
        raise SystemExit(f"map_tool: {path} does not lie under {resources}")
    return rel.replace(os.sep, "/")[:-len(".map")] + ".json"


def compiled(path, resources=RESOURCES):
    """The text of the map that the source at `path` gives."""
    return compiler.dumps(compiler.compile_source(reader.read(path), resource_path(path, resources)))


def main():
    ap = argparse.ArgumentParser(description="Compiles map sources into Tiled JSON maps.")
    ap.add_argument("sources", nargs="*")
    ap.add_argument("--check", action="store_true", help="fail when a committed map differs from its source")
    ap.add_argument("--resources", default=RESOURCES, help="the folder the resource root is made from")
    args = ap.parse_args()
    resources = os.path.abspath(args.resources)
    sources = args.sources or all_sources(resources)
    stale, failed = [], False
    for path in sources:
        try:
            text = compiled(path, resources)
        except reader.SourceError as e:
            print(e, file=sys.stderr)
            failed = True
            continue
        out = path[:-len(".map")] + ".json"
        try:
            with open(out) as f:
                same = f.read() == text
        except OSError:
            same = False
        if same:
            continue
        stale.append(os.path.relpath(out, ROOT))
        if not args.check:
            with open(out, "w") as f:
                f.write(text)
    if failed:
        sys.exit(1)
    if args.check and stale:
        sys.exit("map_tool: these maps differ from their sources; run tools/maps/map_tool.py: " + ", ".join(stale))
    print(f"map_tool: {'checked' if args.check else 'compiled'} {len(sources)} maps"
          + (f", wrote {len(stale)}" if stale and not args.check else ""))


if __name__ == "__main__":
    main()
