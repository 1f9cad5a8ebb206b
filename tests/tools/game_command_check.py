"""The game's command line as a player and a reviewer meet it: without a display (none set, or
one that cannot be reached) it stops at once with a reason; a run prints only warnings and errors unless --log asks for more; --help
answers; a script with an unknown event type is refused by name."""
import argparse
import os
import subprocess
import sys
import tempfile
import unittest

GAME = None
RES = None
SOURCE = None


def without_display():
    return {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "HOGS_HEADLESS")}


def run(args, timeout=60):
    env = without_display()
    with tempfile.TemporaryDirectory() as documents:
        env["HOGS_DOCUMENTS_ROOT"] = documents
        env["HOGS_RESOURCE_ROOT"] = RES
        return subprocess.run([GAME] + args, env=env, capture_output=True, text=True, timeout=timeout)


class GameCommand(unittest.TestCase):
    def test_without_a_display_it_says_so_and_stops(self):
        done = run([], timeout=20)
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("no display", done.stderr)
        self.assertIn("--headless", done.stderr)

    def test_a_display_that_cannot_be_reached_is_refused_too(self):
        env = without_display()
        env.pop("SDL_VIDEODRIVER", None)
        with tempfile.TemporaryDirectory() as empty:
            env.update(DISPLAY=":987654", XDG_RUNTIME_DIR=empty, HOGS_DOCUMENTS_ROOT=empty, HOGS_RESOURCE_ROOT=RES)
            done = subprocess.run([GAME], env=env, capture_output=True, text=True, timeout=20)
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("no display could be opened", done.stderr)

    def test_tools_run_without_a_display_stops_before_building(self):
        done = subprocess.run([os.path.join(SOURCE, "tools", "run")], env=without_display(), capture_output=True,
                              text=True, timeout=20)
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("no display", done.stderr)
        self.assertIn("tools/playtest", done.stderr)

    def test_a_run_prints_only_warnings_and_errors_by_default(self):
        done = run(["--headless", "--frames", "10"])
        self.assertEqual(done.returncode, 0, done.stderr)
        quiet = [line for line in done.stdout.splitlines() if line.startswith(("debug", "info", "trace"))]
        self.assertEqual(quiet, [])

    def test_log_debug_prints_the_debug_lines(self):
        done = run(["--headless", "--frames", "10", "--log", "debug"])
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("Scene (scripts.scenes.splash) Started", done.stdout)

    def test_an_unknown_log_level_is_refused(self):
        done = run(["--headless", "--log", "loud"])
        self.assertEqual(done.returncode, 2)
        self.assertIn('"loud" is not a log level', done.stderr)

    def test_an_unknown_level_is_refused_with_the_level_scenes_listed(self):
        done = run(["--headless", "--frames", "3", "--level", "r/worlds/testering/levels/nowhere/nowhere"])
        self.assertEqual(done.returncode, 2, done.stderr)
        self.assertIn("[r/worlds/testering/levels/nowhere/nowhere]", done.stderr)
        self.assertIn("r/worlds/testering/levels/switch_test/switch_test", done.stderr)

    def test_a_level_by_its_scene_name_starts_on_its_equip_overlay(self):
        done = run(["--headless", "--frames", "30", "--log", "debug", "--level", "r/worlds/testering/levels/x-1/x-1"])
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("Before Level Created", done.stdout)
        self.assertNotIn("Scene (scripts.scenes.splash) Started", done.stdout)

    def test_help_lists_the_options(self):
        done = run(["--help"])
        self.assertEqual(done.returncode, 0)
        for option in ("--headless", "--frames", "--script", "--level", "--log", "--debug-flag"):
            self.assertIn(option, done.stdout)

    def test_an_unknown_event_type_in_a_script_is_named(self):
        with tempfile.NamedTemporaryFile("w", suffix=".jsonl", delete=False) as script:
            script.write('{"frame": 2, "event": {"type": "wheel", "delta": 1}}\n')
        try:
            done = run(["--headless", "--frames", "3", "--script", script.name])
        finally:
            os.unlink(script.name)
        self.assertEqual(done.returncode, 1)
        self.assertIn(script.name + ' line 1: event type "wheel" is not touch, key, mouse, pad, padButton or padAxis', done.stderr)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--res", required=True)
    parser.add_argument("--source", required=True)
    options, rest = parser.parse_known_args()
    GAME, RES, SOURCE = options.game, options.res, options.source
    unittest.main(argv=[sys.argv[0]] + rest)
