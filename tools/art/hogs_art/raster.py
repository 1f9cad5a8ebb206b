"""Rasterises SVG documents with rsvg-convert, many at once, skipping what has not changed."""
import hashlib
import os
import shutil
import subprocess
from concurrent.futures import ThreadPoolExecutor


def _stamp_path(work, target):
    return os.path.join(work, "stamps", target + ".sha1")


def plan(jobs, work):
    """Keep the jobs (svg_text, target_png) whose target is missing or was drawn from other SVG."""
    todo = []
    for text, target in jobs:
        digest = hashlib.sha1(text.encode()).hexdigest()
        stamp = _stamp_path(work, target)
        try:
            with open(stamp) as f:
                fresh = f.read() == digest and os.path.exists(target)
        except OSError:
            fresh = False
        if not fresh:
            todo.append((text, target, digest))
    return todo


def run(todo, work, threads=None):
    """Writes each SVG beside the work folder and converts it; returns the targets made."""
    def one(item):
        text, target, digest = item
        src = os.path.join(work, "svg", target.lstrip("/") + ".svg")
        os.makedirs(os.path.dirname(src), exist_ok=True)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(src, "w") as f:
            f.write(text)
        tmp = target + ".tmp.png"
        r = subprocess.run(["rsvg-convert", "-f", "png", "-o", tmp, src], capture_output=True, text=True)
        if r.returncode != 0:
            raise RuntimeError(f"rsvg-convert failed for {target}: {r.stderr.strip()}")
        os.replace(tmp, target)
        stamp = _stamp_path(work, target)
        os.makedirs(os.path.dirname(stamp), exist_ok=True)
        with open(stamp, "w") as f:
            f.write(digest)
        return target

    with ThreadPoolExecutor(max_workers=threads or os.cpu_count() or 4) as pool:
        return list(pool.map(one, todo))


def copy_if_changed(src, dst):
    if os.path.exists(dst) and os.path.getmtime(dst) >= os.path.getmtime(src) and \
            os.path.getsize(dst) == os.path.getsize(src):
        return False
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    shutil.copyfile(src, dst)
    return True
