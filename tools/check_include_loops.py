#!/usr/bin/env python3
"""Fails when the folders of app/ include each other in a loop.

Each top-level folder of app/ is one node; a quoted #include that resolves to a header in
another folder is an edge. Headers are resolved the way the compiler does for quoted includes:
the including file's own folder first, then app/ itself. Includes that resolve outside app/
(the platform, libraries) are not part of the graph. A file directly in app/ is a node of its
own, named without its extension: App.h and App.cpp are the composition root "App", main.cpp
the program "main" that drives it.
Run: python3 tools/check_include_loops.py [APP_DIR]
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")


def folder_of(app_dir, path):
    parts = os.path.relpath(path, app_dir).split(os.sep)
    return parts[0] if len(parts) > 1 else os.path.splitext(parts[0])[0]


def resolve(app_dir, including_file, header):
    for base in (os.path.dirname(including_file), app_dir):
        candidate = os.path.normpath(os.path.join(base, header))
        if os.path.isfile(candidate):
            return candidate
    return None


def source_files(app_dir):
    for folder, _, names in os.walk(app_dir):
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(folder, name)


def include_edges(app_dir):
    """Maps (from folder, to folder) to the first include line that makes the edge."""
    edges = {}
    for path in source_files(app_dir):
        source = folder_of(app_dir, path)
        with open(path, encoding="utf-8") as lines:
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(app_dir, path, match.group(1))
                if target is None:
                    continue
                destination = folder_of(app_dir, target)
                if destination != source:
                    where = f"{os.path.relpath(path, app_dir)}:{number} includes {match.group(1)}"
                    edges.setdefault((source, destination), where)
    return edges


def find_cycle(edges):
    """One cycle of the folder graph as a list of folders (first == last), or None."""
    graph = {}
    for source, destination in sorted(edges):
        graph.setdefault(source, []).append(destination)
    state = {}  # folder -> "open" while on the path, "done" once fully explored
    path = []

    def visit(folder):
        state[folder] = "open"
        path.append(folder)
        for neighbour in graph.get(folder, []):
            if state.get(neighbour) == "open":
                return path[path.index(neighbour):] + [neighbour]
            if neighbour not in state:
                cycle = visit(neighbour)
                if cycle:
                    return cycle
        path.pop()
        state[folder] = "done"
        return None

    for folder in sorted(graph):
        if folder not in state:
            cycle = visit(folder)
            if cycle:
                return cycle
    return None


def main(argv):
    default_app = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app")
    app_dir = os.path.abspath(argv[1] if len(argv) > 1 else default_app)
    if not os.path.isdir(app_dir):
        print(f"include loop check: no folder {app_dir}", file=sys.stderr)
        return 2
    edges = include_edges(app_dir)
    cycle = find_cycle(edges)
    if cycle is None:
        print(f"No include loop between the folders of {app_dir}")
        return 0
    print("Include loop between app folders: " + " -> ".join(cycle), file=sys.stderr)
    for source, destination in zip(cycle, cycle[1:]):
        print(f"  {source} -> {destination}: {edges[(source, destination)]}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
