#!/usr/bin/env python3
"""Draws every picture into the resource root and checks the result against the manifest.

  build_art.py --content content/art --out build/res --work build/content
               [--manifest content/manifest.json] [--write-manifest] [--contact-sheet]
"""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from hogs_art import build, contact  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--content", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--manifest")
    ap.add_argument("--write-manifest", action="store_true", help="rewrite the manifest's images from the sources")
    ap.add_argument("--contact-sheet", action="store_true")
    ap.add_argument("--threads", type=int)
    args = ap.parse_args()

    pictures = build.build(os.path.abspath(args.content), args.out, args.work, args.threads)
    entries = build.manifest_entries(pictures)
    if args.manifest:
        manifest = build.load_manifest(args.manifest) if os.path.exists(args.manifest) else {}
        if args.write_manifest:
            manifest["images"] = entries
            build.save_manifest(args.manifest, manifest)
        elif manifest.get("images") != entries:
            listed = {e["path"]: e for e in manifest.get("images", [])}
            drawn = {e["path"]: e for e in entries}
            diff = sorted(p for p in set(listed) | set(drawn) if listed.get(p) != drawn.get(p))
            sys.exit(f"art: the pictures differ from {args.manifest} for {len(diff)} files, e.g. {diff[:5]}; "
                     "run the build with --write-manifest after a deliberate change")
        problems = build.check_outputs(entries, args.out)
        if problems:
            sys.exit("art: generated files do not match the manifest:\n  " + "\n  ".join(problems[:40]))
    if args.contact_sheet:
        doc = contact.document(entries)
        src = os.path.join(args.out, "contact_sheet.svg")
        with open(src, "w") as f:
            f.write(doc)
        subprocess.run(["rsvg-convert", "-o", os.path.join(args.out, "contact_sheet.png"), src], check=True)
        os.remove(src)


if __name__ == "__main__":
    main()
