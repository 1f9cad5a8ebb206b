"""What one generated picture is: its resource path, how to draw it and which levels get it."""
from dataclasses import dataclass
from typing import Callable

# Image folders of the graphics levels with the multiplier of full size each one holds
# (levels 0 and 1 share a multiplier, so level 0 is a copy of level 1).
LEVEL_FOLDERS = (("g/h/", 0.5), ("g/m/", 0.25), ("g/l/", 0.25))


@dataclass
class Picture:
    path: str                 # resource path of the full-size image, e.g. images/buttons/star.png
    draw: Callable            # () -> sheet.Sheet
    scaled: bool = True       # also written into the level folders
    sheet: bool = False       # a frame grid (its frame size and count go into the manifest)
    _sheet: object = None

    def get(self):
        if self._sheet is None:
            self._sheet = self.draw()
        return self._sheet

    def levels(self):
        return LEVEL_FOLDERS if self.scaled else ()

    def manifest_entry(self):
        s = self.get()
        w, h = s.size(1.0)
        entry = {"path": self.path, "width": w, "height": h}
        if self.sheet:
            entry["frame"] = [s.frame_w, s.frame_h]
            entry["frames"] = len(s.frames)
            if s.border:
                entry["border"] = s.border
        entry["levels"] = [folder.rstrip("/") for folder, _ in self.levels()]
        return entry
