"""Builds every picture of the game into the resource root, redrawing only what changed."""
import importlib
import json
import os
import sys
import time

from . import png, raster
from .picture import LEVEL_FOLDERS


def load_pictures(content_dir):
    """Every picture the generator modules of content_dir describe, by resource path."""
    sys.path.insert(0, content_dir)
    pictures = {}
    for name in sorted(os.listdir(content_dir)):
        if not name.endswith(".py"):
            continue
        module = importlib.import_module(name[:-3])
        if not hasattr(module, "pictures"):
            continue
        for pic in module.pictures():
            if pic.path in pictures:
                raise ValueError(f"{pic.path} is drawn twice (second time by {name})")
            pictures[pic.path] = pic
    return pictures


def jobs_for(pictures, out_dir):
    """(svg text, target) for every file to write, and the copies of levels sharing a size."""
    jobs, copies = [], []
    for pic in pictures.values():
        s = pic.get()
        jobs.append((s.document(1.0), os.path.join(out_dir, pic.path)))
        done = {}
        for folder, scale in pic.levels():
            target = os.path.join(out_dir, folder, pic.path)
            if scale in done:
                copies.append((done[scale], target))
            else:
                jobs.append((s.document(scale), target))
                done[scale] = target
    return jobs, copies


def build(content_dir, out_dir, work_dir, threads=None, log=print):
    t0 = time.time()
    pictures = load_pictures(content_dir)
    jobs, copies = jobs_for(pictures, out_dir)
    t1 = time.time()
    todo = raster.plan(jobs, work_dir)
    raster.run(todo, work_dir, threads)
    copied = sum(raster.copy_if_changed(src, dst) for src, dst in copies)
    log(f"art: {len(pictures)} pictures, {len(jobs) + len(copies)} files; drew {len(todo)}, copied {copied} "
        f"(described in {t1 - t0:.1f}s, total {time.time() - t0:.1f}s)")
    return pictures


def manifest_entries(pictures):
    return [pictures[p].manifest_entry() for p in sorted(pictures)]


def check_outputs(entries, out_dir):
    """Problems where the files written differ from the manifest's images."""
    problems = []
    for e in entries:
        targets = [(e["path"], 1.0)]
        for folder, scale in LEVEL_FOLDERS:
            if folder.rstrip("/") in e.get("levels", []):
                targets.append((folder + e["path"], scale))
        for rel, scale in targets:
            path = os.path.join(out_dir, rel)
            if not os.path.exists(path):
                problems.append(f"{rel}: missing")
                continue
            w, h = png.size(path)
            want = expected_size(e, scale)
            if (w, h) != want:
                problems.append(f"{rel}: {w}x{h}, the manifest says {want[0]}x{want[1]}")
    return problems


def expected_size(entry, scale):
    """Pixel size of an image at a level multiplier: frames scale, borders keep their pixels."""
    if scale == 1.0:
        return entry["width"], entry["height"]
    if "frame" in entry:
        fw, fh = entry["frame"]
        b = entry.get("border", 0)
        across = entry["width"] // (fw + 2 * b)
        down = entry["height"] // (fh + 2 * b)
        return across * (round(fw * scale) + 2 * b), down * (round(fh * scale) + 2 * b)
    return round(entry["width"] * scale), round(entry["height"] * scale)


def load_manifest(path):
    with open(path) as f:
        return json.load(f)


def save_manifest(path, manifest):
    """One file a line, so a change to the content reads as a short diff."""
    sections = []
    for key in sorted(manifest):
        lines = ",\n".join("  " + json.dumps(e, sort_keys=True) for e in manifest[key])
        sections.append(f' "{key}": [\n{lines}\n ]')
    with open(path, "w") as f:
        f.write("{\n" + ",\n".join(sections) + "\n}\n")
