#!/usr/bin/env python3
"""Fails when a file of the program includes a header of a layer above its own.

The layers, bottom to top, are the table below; a folder belongs to the longest entry
that its path starts with. A file may include its own layer and those beneath it.
Usage: check-layers.py [source-root]
"""
import os
import re
import sys

# (folder, layer): the same order as the libraries in the top-level CMakeLists.txt.
LAYERS = [
    ("framework", 0),
    ("program", 1),
    ("system", 1),
    ("ini", 1),
    ("storage", 2),
    ("runtime", 3),
    ("update", 3),
    ("editor/pagekit", 4),
    ("updater", 4),
    ("resources", 4),
    ("icons", 5),
    ("themes", 5),
    ("editor", 6),
    ("app", 7),
]
# Project folders that the program must never include from.
OUTSIDE = ("tests", "tools", "bench")
SOURCES = (".h", ".cpp", ".rc")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def layer_of(path):
    best = None
    for folder, layer in LAYERS:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best[0]):
                best = (folder, layer)
    return best


def resolve(root, including, name):
    """The include as a path from the root, or None for a header from outside the tree."""
    beside = os.path.normpath(os.path.join(os.path.dirname(including), name)).replace(os.sep, "/")
    if os.path.exists(os.path.join(root, beside)):
        return beside
    top = name.split("/")[0]
    if layer_of(name) or top in OUTSIDE:
        return name
    return None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = []
    checked = 0
    for folder, _ in LAYERS:
        for directory, _, files in os.walk(os.path.join(root, folder)):
            for file in sorted(files):
                if not file.endswith(SOURCES):
                    continue
                path = os.path.relpath(os.path.join(directory, file), root).replace(os.sep, "/")
                own = layer_of(path)
                if own[0] != folder:
                    continue  # a sub-folder with a layer of its own; walked under its entry
                checked += 1
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = resolve(root, path, match.group(1))
                        if target is None:
                            continue
                        if target.split("/")[0] in OUTSIDE:
                            faults.append(f"{path}:{number}: includes {target}, which is not part of the program")
                            continue
                        theirs = layer_of(target)
                        if theirs and theirs[1] > own[1]:
                            faults.append(f"{path}:{number}: includes {target} ({theirs[0]}, layer {theirs[1]}) "
                                          f"above its own layer ({own[0]}, layer {own[1]})")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) go up a layer")
        return 1
    print(f"{checked} files, every include within its layer or below")
    return 0


if __name__ == "__main__":
    sys.exit(main())
