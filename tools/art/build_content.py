#!/usr/bin/env python3
"""Builds all generated content into the resource root and checks it against the manifest:
pictures (content/art), sounds (content/sound/recipes.json) and data files (content/data).

  build_content.py --source REPO --out build/res --work build/content [--write-manifest] [--stamp FILE]

The manifest (content/manifest.json) lists every generated file; the build fails when what the
sources describe or what was written differs from it. --write-manifest records a deliberate change.
A contact sheet of every picture is written to WORK/contact_sheet.png.
"""
import argparse
import os
import shutil
import subprocess
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(os.path.dirname(here), "sound"))
from hogs_art import build, contact  # noqa: E402
import build_sounds  # noqa: E402
import json  # noqa: E402


def data_files(data_dir):
    out = []
    for root, _, files in os.walk(data_dir):
        for name in files:
            out.append(os.path.relpath(os.path.join(root, name), data_dir).replace(os.sep, "/"))
    return sorted(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--write-manifest", action="store_true")
    ap.add_argument("--stamp")
    ap.add_argument("--threads", type=int)
    args = ap.parse_args()
    t0 = time.time()
    content = os.path.join(args.source, "content")
    manifest_path = os.path.join(content, "manifest.json")

    pictures = build.build(os.path.join(content, "art"), args.out, os.path.join(args.work, "art"), args.threads)
    with open(os.path.join(content, "sound", "recipes.json")) as f:
        recipes = json.load(f)
    made = build_sounds.build(recipes, args.out, os.path.join(args.work, "sound"), args.threads)
    print(f"sound: {len(recipes)} recipes; synthesised {made}")
    data_dir = os.path.join(content, "data")
    data = data_files(data_dir)
    for rel in data:
        dst = os.path.join(args.out, rel)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.copyfile(os.path.join(data_dir, rel), dst)

    described = {"images": build.manifest_entries(pictures), "sounds": build_sounds.manifest_entries(recipes),
                 "data": [{"path": p} for p in data]}
    manifest = build.load_manifest(manifest_path) if os.path.exists(manifest_path) else {}
    if args.write_manifest:
        manifest.update(described)
        build.save_manifest(manifest_path, manifest)
    for key, entries in described.items():
        if manifest.get(key) != entries:
            listed = {e["path"]: e for e in manifest.get(key, [])}
            drawn = {e["path"]: e for e in entries}
            diff = sorted(p for p in set(listed) | set(drawn) if listed.get(p) != drawn.get(p))
            sys.exit(f"content: the {key} of the sources differ from {manifest_path} for {len(diff)} files, "
                     f"e.g. {diff[:4]}; after a deliberate change run tools/art/build_content.py with --write-manifest")
    problems = build.check_outputs(described["images"], args.out) + build_sounds.check(described["sounds"], args.out)
    problems += [f"{p}: missing" for p in data if not os.path.exists(os.path.join(args.out, p))]
    if problems:
        sys.exit("content: generated files do not match the manifest:\n  " + "\n  ".join(problems[:40]))

    sheet_svg = os.path.join(args.out, ".contact_sheet.svg")
    with open(sheet_svg, "w") as f:
        f.write(contact.document(described["images"]))
    os.makedirs(args.work, exist_ok=True)
    subprocess.run(["rsvg-convert", "-o", os.path.join(args.work, "contact_sheet.png"), sheet_svg], check=True)
    os.remove(sheet_svg)
    print(f"content: done in {time.time() - t0:.1f}s")
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("ok\n")


if __name__ == "__main__":
    main()
