#!/usr/bin/env python3
"""The include loop check on small app trees, with and without a loop."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                     "check_include_loops.py")

# Each case: the files of an app tree (path -> includes) and the loop the check must name, or
# None when it must pass.
CASES = {
    "two folders that include each other": (
        {"hunt/Hunt.h": ["persistence/Store.h"], "persistence/Store.h": [],
         "persistence/Store.cpp": ["hunt/Hunt.h"]},
        "hunt -> persistence -> hunt"),
    "a loop through a third folder": (
        {"a/A.h": ["b/B.h"], "b/B.h": [], "b/B.cpp": ["c/C.h"], "c/C.h": ["a/A.h"]},
        "a -> b -> c -> a"),
    "a loop through the composition root": (
        {"App.cpp": ["screens/Menu.h"], "screens/Menu.h": [], "screens/Menu.cpp": ["App.h"],
         "App.h": []},
        "App -> screens -> App"),
    "includes in one direction only": (
        {"chains/Chains.cpp": ["backend/Server.h", "chains/Chains.h"], "backend/Server.h": [],
         "chains/Chains.h": ["engine/Event.h"]},
        None),
    "an include beside the including file stays in its folder": (
        {"persistence/Store.cpp": ["legacy/Old.h"], "persistence/legacy/Old.h": [],
         "legacy/Old.h": [], "legacy/Old.cpp": ["persistence/Store.h"],
         "persistence/Store.h": []},
        None),
    "the program above the root it drives": (
        {"main.cpp": ["automation/Run.h"], "automation/Run.h": [], "automation/Run.cpp": ["App.h"],
         "App.h": []},
        None),
}


def write_tree(root, files):
    for path, includes in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as source:
            source.write("#pragma once\n#include <vector>\n")
            source.writelines(f'#include "{header}"\n' for header in includes)


class CheckIncludeLoopsTest(unittest.TestCase):
    def test_cases(self):
        for name, (files, loop) in CASES.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as app:
                write_tree(app, files)
                run = subprocess.run([sys.executable, CHECK, app], capture_output=True, text=True)
                if loop is None:
                    self.assertEqual(run.returncode, 0, run.stderr)
                else:
                    self.assertEqual(run.returncode, 1)
                    self.assertIn(loop, run.stderr)

    def test_names_the_include_behind_each_step(self):
        with tempfile.TemporaryDirectory() as app:
            write_tree(app, CASES["two folders that include each other"][0])
            run = subprocess.run([sys.executable, CHECK, app], capture_output=True, text=True)
            self.assertIn("hunt/Hunt.h:3 includes persistence/Store.h", run.stderr)
            self.assertIn("persistence/Store.cpp:3 includes hunt/Hunt.h", run.stderr)


if __name__ == "__main__":
    unittest.main()
