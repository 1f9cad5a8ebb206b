#!/usr/bin/env python3
"""Checks the built resource root against the content manifest, and the game against both:

- every image of the manifest exists at full size and in its level folders at the scaled size;
  a sheet's frames tile it exactly and their count is the manifest's;
- every sound exists, decodes and lasts within its recipe's range; streams start and end at
  silence so that they loop without a click;
- every data file parses; every emitter's texture is a generated image; the fonts exist;
- every picture, sound file and data path that the game's code and data name is in the manifest.
  Names are found as string literals: "images/....png|json", "sounds/...", and the sound base
  names of lines that map a member of a Sounds table to a name ({Sounds::OINK, "oink"}).

  check_content.py --res build/res --manifest content/manifest.json --game game
"""
import argparse
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "art"))
from hogs_art import build, png  # noqa: E402

LOOP_EDGE = 0.02  # largest sample (of 1) allowed in the first and last 16 samples of a stream


def check_images(manifest, res):
    problems = build.check_outputs(manifest["images"], res)
    for e in manifest["images"]:
        if "frame" in e:
            fw, fh = e["frame"]
            b = e.get("border", 0)
            cw, ch = fw + 2 * b, fh + 2 * b
            if e["width"] % cw or e["height"] % ch or (e["width"] // cw) * (e["height"] // ch) != e["frames"]:
                problems.append(f"{e['path']}: {e['frames']} frames of {fw}x{fh} do not tile {e['width']}x{e['height']}")
    return problems


def samples_at_ends(path, n=16):
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1", "-"],
                         capture_output=True, check=True).stdout
    import array
    a = array.array("f")
    a.frombytes(raw[: len(raw) // 4 * 4])
    return max(abs(x) for x in a[:n]), max(abs(x) for x in a[-n:])


def check_sounds(manifest, res):
    problems = []
    for e in manifest["sounds"]:
        path = os.path.join(res, e["path"])
        if not os.path.exists(path):
            problems.append(f"{e['path']}: missing")
            continue
        r = subprocess.run(["soxi", "-D", path], capture_output=True, text=True)
        if r.returncode:
            problems.append(f"{e['path']}: does not decode: {r.stderr.strip()}")
            continue
        d = float(r.stdout)
        lo, hi = e["duration"]
        if not lo <= d <= hi:
            problems.append(f"{e['path']}: lasts {d:.3f}s, not within {lo}..{hi}")
        if e["kind"] == "stream" and path.endswith(".ogg"):
            start, end = samples_at_ends(path)
            if max(start, end) > LOOP_EDGE:
                problems.append(f"{e['path']}: loops with a click (ends at {start:.3f} and {end:.3f})")
    return problems


def check_data(manifest, res):
    problems = []
    images = {e["path"] for e in manifest["images"]}
    for e in manifest["data"]:
        path = os.path.join(res, e["path"])
        try:
            with open(path) as f:
                doc = json.load(f) if path.endswith(".json") else None
        except (OSError, ValueError) as err:
            problems.append(f"{e['path']}: {err}")
            continue
        if isinstance(doc, dict) and "textureFileName" in doc and doc["textureFileName"] not in images:
            problems.append(f"{e['path']}: texture {doc['textureFileName']} is not a generated image")
    for e in manifest.get("fonts", []):
        if not os.path.exists(os.path.join(res, e["path"])):
            problems.append(f"{e['path']}: missing font")
    return problems


LITERAL = re.compile(r'"((?:images|sounds)/[^"]+)"')
SOUND_ENTRY = re.compile(r'Sounds?::\w+\s*,\s*"([^"]+)"')


def referenced_names(game_dir):
    """(file, name) of every picture, sound or data path and sound base name the game names."""
    found = []
    for root, _, files in os.walk(game_dir):
        for name in files:
            if not name.endswith((".cpp", ".h", ".json")):
                continue
            path = os.path.join(root, name)
            with open(path, errors="replace") as f:
                text = f.read()
            found += [(path, "path", m) for m in LITERAL.findall(text)]
            found += [(path, "sound", m) for m in SOUND_ENTRY.findall(text)]
    return found


def check_references(manifest, game_dir):
    paths = {e["path"] for key in ("images", "sounds", "data") for e in manifest.get(key, [])}
    bases = {os.path.splitext(os.path.basename(e["path"]))[0] for e in manifest["sounds"]}
    folders = {os.path.dirname(e["path"]) for e in manifest["sounds"]}
    problems = []
    for path, kind, name in referenced_names(game_dir):
        if kind == "sound":
            ok = name in bases
        elif name.startswith("sounds/") and not os.path.splitext(name)[1]:
            ok = name.rstrip("/") in {f.rsplit("/", 1)[0] for f in folders} | folders
        elif name.endswith("/"):
            # A folder that code puts in front of file names: some content must live in it.
            ok = any(p.startswith(name) for p in paths)
        else:
            ok = name in paths
        if not ok:
            problems.append(f"{os.path.relpath(path, game_dir)} names {name!r}, which the content does not make")
    return problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--res", required=True)
    ap.add_argument("--manifest", required=True)
    ap.add_argument("--game", required=True)
    args = ap.parse_args()
    manifest = build.load_manifest(args.manifest)
    problems = (check_images(manifest, args.res) + check_sounds(manifest, args.res) +
                check_data(manifest, args.res) + check_references(manifest, args.game))
    n = sum(len(manifest.get(k, [])) for k in ("images", "sounds", "data", "fonts"))
    if problems:
        print("\n".join(problems))
        sys.exit(f"{len(problems)} problems in {n} content files")
    print(f"content: {n} files checked")


if __name__ == "__main__":
    main()
