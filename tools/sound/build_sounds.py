#!/usr/bin/env python3
"""Synthesises every sound of the game with sox from its recipe and encodes it for each build.

  build_sounds.py --recipes content/sound/recipes.json --out build/res --work build/content/sound

A recipe is either `layers` (sox effect lines after `sox -n`, mixed together; `pad` in a line
delays it) or a `tune` (voices of notes at a tempo, for the looping streams). Every sound is
brought to the same loudness, effects and streams each to their own level, without clipping.
Streams are cut to a whole number of beats and start and end at silence, so they loop cleanly.
"""
import argparse
import hashlib
import json
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

RATE = 44100
FORMATS = (("ogg", ".ogg"), ("mp3", ".mp3"))  # Android, desktop
FOLDERS = {"sfx": "sounds/sfx", "stream": "sounds/streams"}
LOUDNESS = {"sfx": -16.0, "stream": -19.0}    # RMS dBFS aimed at
PEAK = -1.0
RECIPE_VERSION = "2"

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def sox(*args):
    r = subprocess.run(["sox", *args], capture_output=True, text=True)
    if r.returncode != 0:
        raise RuntimeError("sox " + " ".join(args) + "\n" + r.stderr)
    return r.stderr


def stats(path):
    out = sox(path, "-n", "stats")
    rms = float(re.search(r"RMS lev dB\s+(-?[\d.]+|-inf)", out).group(1))
    peak = float(re.search(r"Pk lev dB\s+(-?[\d.]+)", out).group(1))
    return rms, peak


def duration(path):
    r = subprocess.run(["soxi", "-D", path], capture_output=True, text=True, check=True)
    return float(r.stdout.strip())


def note_freq(name):
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    if not m:
        raise ValueError(f"bad note {name!r}")
    n = NOTE_INDEX[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)] + 12 * (int(m.group(3)) + 1)
    return 440.0 * 2 ** ((n - 69) / 12)


def parse_notes(text):
    """'C4 E4/2 G4*2 - |' : a note per beat, /n shortens, *n lengthens, '-' rests, '|' is a bar line."""
    out = []
    for tok in text.split():
        if tok == "|":
            continue
        m = re.fullmatch(r"([^/*]+)(?:([/*])(\d+(?:\.\d+)?))?", tok)
        name, op, k = m.group(1), m.group(2), float(m.group(3) or 1)
        beats = 1 / k if op == "/" else (k if op == "*" else 1)
        out.append((None if name == "-" else name, beats))
    return out


def render_voice(voice, bpm, path):
    beat = 60.0 / bpm
    chains = []
    for name, beats in parse_notes(voice["notes"]):
        d = beats * beat
        if name is None:
            chains.append(f"synth {d:.5f} sine 0 gain -100")
        else:
            freqs = [note_freq(n) for n in name.split("+")]
            waves = " ".join(f"{voice.get('wave', 'pluck')} {f:.3f}" for f in freqs)
            rel = min(voice.get("release", 0.08), d * 0.5)
            chains.append(f"synth {d:.5f} {waves} fade q 0.004 {d:.5f} {rel:.4f}")
    args = ["-n", "-r", str(RATE), "-c", "1", "-b", "16", path]
    for i, c in enumerate(chains):
        if i:
            args.append(":")
        args += c.split()
    sox(*args)
    return sum(b for _, b in parse_notes(voice["notes"])) * beat


def synthesise(name, recipe, work):
    """Writes the sound's raw mix to a WAV in the work folder and returns its path."""
    base = os.path.join(work, re.sub(r"[^\w-]", "_", name))
    parts = []
    if "tune" in recipe:
        tune = recipe["tune"]
        length = 0.0
        for i, voice in enumerate(tune["voices"]):
            p = f"{base}.v{i}.wav"
            length = max(length, render_voice(voice, tune["bpm"], p))
            if voice.get("effects"):
                sox(p, p + ".fx.wav", *voice["effects"].split())
                os.replace(p + ".fx.wav", p)
            sox(p, p + ".g.wav", "gain", str(voice.get("gain", 0)))
            os.replace(p + ".g.wav", p)
            parts.append(p)
        mix = base + ".mix.wav"
        sox(*(["-m"] if len(parts) > 1 else []), *parts, mix, "trim", "0", f"{length:.5f}", "fade", "t", "0.01", f"{length:.5f}", "0.01")
    else:
        for i, layer in enumerate(recipe["layers"]):
            p = f"{base}.l{i}.wav"
            sox("-n", "-r", str(RATE), "-c", "1", "-b", "16", p, *layer.split())
            parts.append(p)
        mix = base + ".mix.wav"
        sox(*(["-m"] if len(parts) > 1 else []), *parts, mix, *recipe.get("effects", "").split())
    for p in parts:
        os.remove(p)
    return mix


def level(mix, kind, out):
    rms, peak = stats(mix)
    gain = LOUDNESS[kind] - rms
    gain = min(gain, PEAK - peak)  # never clip: a peaky sound ends up a little quieter
    sox(mix, out, "gain", f"{gain:.2f}")


def build_one(name, recipe, out_dir, work):
    kind = recipe["kind"]
    os.makedirs(work, exist_ok=True)
    mix = synthesise(name, recipe, work)
    levelled = mix.replace(".mix.wav", ".wav")
    level(mix, kind, levelled)
    os.remove(mix)
    for sub, ext in FORMATS:
        target = os.path.join(out_dir, FOLDERS[kind], sub, name + ext)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        extra = ["-C", "4"] if ext == ".ogg" else ["-C", "128"]
        sox(levelled, *extra, target + ".tmp" + ext)
        os.replace(target + ".tmp" + ext, target)
    os.remove(levelled)


def targets(name, recipe, out_dir):
    return [os.path.join(out_dir, FOLDERS[recipe["kind"]], sub, name + ext) for sub, ext in FORMATS]


def manifest_entries(recipes):
    entries = []
    for name, recipe in sorted(recipes.items()):
        for sub, ext in FORMATS:
            entries.append({"path": f"{FOLDERS[recipe['kind']]}/{sub}/{name}{ext}", "kind": recipe["kind"],
                            "duration": recipe["range"]})
    return entries


def build(recipes, out_dir, work, threads=None):
    todo = []
    for name, recipe in recipes.items():
        digest = hashlib.sha1((RECIPE_VERSION + json.dumps(recipe, sort_keys=True)).encode()).hexdigest()
        stamp = os.path.join(work, "stamps", re.sub(r"[^\w-]", "_", name) + ".sha1")
        fresh = os.path.exists(stamp) and open(stamp).read() == digest and \
            all(os.path.exists(t) for t in targets(name, recipe, out_dir))
        if not fresh:
            todo.append((name, recipe, stamp, digest))

    def one(item):
        name, recipe, stamp, digest = item
        build_one(name, recipe, out_dir, work)
        os.makedirs(os.path.dirname(stamp), exist_ok=True)
        with open(stamp, "w") as f:
            f.write(digest)

    with ThreadPoolExecutor(max_workers=threads or os.cpu_count() or 4) as pool:
        list(pool.map(one, todo))
    return len(todo)


def check(entries, out_dir):
    """Problems where a written sound is missing or lasts outside its recipe's range."""
    problems = []
    for e in entries:
        path = os.path.join(out_dir, e["path"])
        if not os.path.exists(path):
            problems.append(f"{e['path']}: missing")
            continue
        d = duration(path)
        lo, hi = e["duration"]
        if not lo <= d <= hi:
            problems.append(f"{e['path']}: lasts {d:.3f}s, the recipe allows {lo}..{hi}")
    return problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--recipes", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--threads", type=int)
    args = ap.parse_args()
    with open(args.recipes) as f:
        recipes = json.load(f)
    made = build(recipes, args.out, args.work, args.threads)
    problems = check(manifest_entries(recipes), args.out)
    print(f"sound: {len(recipes)} recipes; synthesised {made}")
    if problems:
        sys.exit("sound: " + "\n  ".join(problems))


if __name__ == "__main__":
    main()
