#!/usr/bin/env python3
"""Keeps the arrows between the folders one-way.

Every production folder is one library at a floor (FLOORS below, the same picture as
DESIGN.md's "Libraries and the direction of their arrows"). A file may include its own
folder and folders on lower floors only; two folders never include each other; no
production file includes the tests or the benchmarks. The libraries' CMake links are held
to the same table, so the table stays what the build links.

Usage: include_check.py [ROOT]   (ROOT defaults to the repository holding this script)
Prints one line per fault ("file:line: ...") and exits 1 when there is one, else 0.
"""

import os
import re
import sys

# (folder, library, floor). A file belongs to the longest folder of this table that holds
# it. A folder may include folders of lower floors only. Programs stand on the top floor.
FLOORS = [
    ("engine/base", "engine_base", 0),
    ("lang", "lang", 0),
    ("cards", "cards_core", 1),
    ("engine/ui", "engine_ui", 1),
    ("catalog", "render_catalog", 1),
    ("duel/rules", "duel_rules", 2),
    ("protocol", "protocol", 3),
    ("modes", "modes_data", 2),
    ("cards/media", "cards_media", 2),
    ("kit", "ui_kit", 2),
    ("duel/ai", "duel_ai", 3),
    ("server", "server_lib", 4),
    ("core", "game_core", 3),
    ("fx", "render_fx", 3),
    ("online", "online_net", 4),
    ("online/account", "online_account", 4),
    ("online/local", "online_local", 5),
    ("render", "render", 4),
    ("online/ui", "online_ui", 5),
    ("customize", "render_customize", 5),
    ("duel/presentation", "duel_presentation", 5),
    ("shop", "shop", 5),
    ("duel/screen", "duel_screen", 6),
    ("online/trade", "online_trade", 6),
    ("online/duel", "online_duel", 7),
    ("duel/select", "duel_select", 7),
    ("menus", "menus", 7),
    ("online/lobby", "online_lobby", 8),
    ("mode_screens", "mode_screens", 8),
    ("app", "app_screens", 9),
    ("tools/artgen", "artgen_lib", 9),
    ("tools/checkdata", None, 9),
    ("tools/duelsim", None, 9),
    ("tools/audiogen", None, 9),
]

# Pairs of top folders known to include each other while a move is under way (none today).
# Each one goes when its move lands: the check then says so.
KNOWN_TANGLES = []

# Folders that are never included by production code.
NOT_PRODUCTION = ("tests", "bench")

SOURCE_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def owner(path, floors):
    """The folder of the table that holds a repository path, or None."""
    best = None
    for folder, _lib, _floor in floors:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def top_folder(folder):
    """The folder of the layout a table folder stands in: its first part (two for tools/)."""
    parts = folder.split("/")
    return "/".join(parts[:2]) if parts[0] == "tools" else parts[0]


def production_files(root, floors):
    """Every source file below the table's folders, as repository paths."""
    tops = sorted({folder.split("/")[0] for folder, _lib, _floor in floors})
    for top in tops:
        for here, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(here, name), root).replace(os.sep, "/")


def includes_of(root, path):
    """(line number, included path) of every quoted include of a file."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1)


def check_includes(root, floors, known):
    faults = []
    floor_of = {folder: floor for folder, _lib, floor in floors}
    tops = {folder.split("/")[0] for folder, _lib, _floor in floors}
    arrows = {}  # (from, to) -> first "file:line"
    for path in production_files(root, floors):
        src = owner(path, floors)
        if src is None:
            faults.append("%s: the file is in no folder of the floors table" % path)
            continue
        for number, target in includes_of(root, path):
            where = "%s:%d" % (path, number)
            top = target.split("/")[0]
            if top in NOT_PRODUCTION:
                faults.append("%s: %s includes %s: production code never includes %s/" %
                              (where, src, target, top))
                continue
            if "/" not in target or top not in tops:
                continue  # a system or library header
            dst = owner(target, floors)
            if dst is None:
                faults.append("%s: %s is in no folder of the floors table" % (where, target))
                continue
            if dst == src:
                continue
            arrows.setdefault((src, dst), where)
            if floor_of[dst] >= floor_of[src]:
                faults.append("%s: %s (floor %d) includes %s (floor %d), which is not below it" %
                              (where, src, floor_of[src], dst, floor_of[dst]))
    pairs = {}  # (from top folder, to top folder) -> first "file:line"
    for (a, b), where in arrows.items():
        ta, tb = top_folder(a), top_folder(b)
        if ta != tb:
            pairs.setdefault((ta, tb), where)
    for (a, b), where in sorted(pairs.items()):
        if a < b and (b, a) in pairs and frozenset((a, b)) not in known:
            faults.append("%s: %s/ and %s/ include each other (back at %s)" %
                          (where, a, b, pairs[(b, a)]))
    for pair in sorted(known, key=sorted):
        a, b = sorted(pair)
        if (a, b) not in pairs or (b, a) not in pairs:
            faults.append("scripts/include_check.py: %s/ and %s/ no longer include each other: "
                          "remove them from KNOWN_TANGLES" % (a, b))
    return faults


LIBRARY = re.compile(r"\b(orvande_library|target_link_libraries)\s*\(([^)]*)\)", re.S)
VARIABLE = re.compile(r"\b(set|list)\s*\(\s*(?:APPEND\s+)?(\w+)\s+([^)]*)\)")
KEYWORDS = {"DEPS", "SOURCES", "PUBLIC", "PRIVATE", "INTERFACE"}


def cmake_links(root, floors):
    """(CMakeLists path, target, [linked names]) of each library declared in the table's folders."""
    out = []
    for folder, _lib, _floor in floors:
        path = folder + "/CMakeLists.txt"
        full = os.path.join(root, path)
        if not os.path.exists(full):
            continue
        with open(full, encoding="utf-8") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        variables = {}
        for kind, name, body in VARIABLE.findall(text):
            variables.setdefault(name, [])
            if kind == "set":
                variables[name] = body.split()
            else:
                variables[name] += body.split()
        for kind, body in LIBRARY.findall(text):
            words = []
            for w in body.split():
                m = re.fullmatch(r"\$\{(\w+)\}", w)
                words += variables.get(m.group(1), []) if m else [w]
            if not words:
                continue
            name, rest = words[0], words[1:]
            if kind == "orvande_library":
                rest = rest[rest.index("DEPS") + 1:] if "DEPS" in rest else []
                rest = [w for w in rest if w not in KEYWORDS]
            else:
                rest = [w for w in rest if w not in KEYWORDS]
            out.append((path, kind, name, rest))
    return out


def check_links(root, floors):
    faults = []
    folder_of = {lib: folder for folder, lib, _floor in floors if lib}
    floor_of = {folder: floor for folder, _lib, floor in floors}
    for path, kind, name, deps in cmake_links(root, floors):
        here = owner(path, floors)
        if kind == "orvande_library" and folder_of.get(name) != here:
            faults.append("%s: library %s is not the library of %s in the floors table" %
                          (path, name, here))
            continue
        if name not in folder_of:
            continue  # a program's own links: programs stand on the top floor
        for dep in deps:
            dst = folder_of.get(dep)
            if dst is None or dst == here:
                continue  # an outside package
            if floor_of[dst] >= floor_of[here]:
                faults.append("%s: %s (floor %d) links %s of %s (floor %d), which is not below it" %
                              (path, name, floor_of[here], dep, dst, floor_of[dst]))
    return faults


def check(root, floors=FLOORS, known=KNOWN_TANGLES):
    """Every fault of the tree at root, one text each."""
    known = {frozenset(pair) for pair in known}
    return check_includes(root, floors, known) + check_links(root, floors)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print("%d fault(s); the floors are the table FLOORS in scripts/include_check.py" % len(faults))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
