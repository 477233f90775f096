#!/usr/bin/env python3
"""Tests of scripts/include_check.py over small trees written into a temporary folder.

Usage: include_check_test.py ROOT   (ROOT: the repository, for the script itself)
Exits 1 naming each case that failed, else 0.
"""

import importlib.util
import os
import sys
import tempfile

FLOORS = [
    ("base", "base", 0),
    ("rules", "rules", 1),
    ("wire", "wire", 1),
    ("screen", "screen", 2),
    ("screen/extra", "screen_extra", 4),
    ("net", "net", 3),
    ("tools/sim", None, 9),
]

# (name, {path: text}, known tangles, [pieces every expected fault holds, one list a fault])
CASES = [
    ("a clean tree passes",
     {"base/a.h": "", "rules/r.cpp": '#include "base/a.h"\n#include <vector>\n#include "gtest/gtest.h"\n',
      "screen/s.cpp": '#include "rules/r.h"\n#include "base/a.h"\n#include "screen/t.h"\n',
      "rules/CMakeLists.txt": "orvande_library(rules DEPS base Qt6::Core)\n"},
     [], []),
    ("an include of a higher floor names file and line",
     {"rules/r.cpp": '// the rules\n#include "screen/s.h"\n', "screen/s.h": ""},
     [], [["rules/r.cpp:2", "rules (floor 1) includes screen (floor 2)"]]),
    ("an include sideways on the same floor fails",
     {"wire/w.cpp": '#include "rules/r.h"\n', "rules/r.h": ""},
     [], [["wire/w.cpp:1", "rules (floor 1)", "not below"]]),
    ("a subfolder of its own floor is held to it",
     {"screen/s.cpp": '#include "screen/extra/x.h"\n'},
     [], [["screen/s.cpp:1", "screen (floor 2) includes screen/extra (floor 4)"]]),
    ("two top folders including each other fail even when each arrow points down",
     {"net/n.cpp": '#include "screen/s.h"\n', "screen/extra/x.cpp": '#include "net/n.h"\n'},
     [], [["net/n.cpp:1", "net/ and screen/ include each other", "back at screen/extra/x.cpp:1"]]),
    ("a known tangle is let through",
     {"net/n.cpp": '#include "screen/s.h"\n', "screen/extra/x.cpp": '#include "net/n.h"\n',
      "screen/s.cpp": '#include "net/n.h"\n'},
     [("screen", "net")], [["screen/s.cpp:1", "screen (floor 2) includes net (floor 3)"]]),
    ("a known tangle that is gone must be removed",
     {"net/n.cpp": '#include "screen/s.h"\n'},
     [("net", "screen")], [["net/ and screen/ no longer include each other", "KNOWN_TANGLES"]]),
    ("tools and production code never include the tests",
     {"tools/sim/main.cpp": '#include "rules/r.h"\n#include "tests/kit.h"\n',
      "base/b.cpp": '#include "bench/x.h"\n'},
     [], [["base/b.cpp:1", "never includes bench/"], ["tools/sim/main.cpp:2", "never includes tests/"]]),
    ("a folder outside the table fails, as includer and as included",
     {"screen/s.cpp": '#include "tools/gen/g.h"\n', "tools/gen/g.cpp": '#include "base/a.h"\n',
      "net/n.cpp": '#include "base/new/z.h"\n'},
     [], [["screen/s.cpp:1", "tools/gen/g.h is in no folder of the floors table"],
          ["tools/gen/g.cpp", "is in no folder of the floors table"]]),
    ("a library linking a higher floor fails, through a variable too",
     {"rules/CMakeLists.txt": "# links\nset(_d base)\nlist(APPEND _d net)\norvande_library(rules DEPS ${_d})\n",
      "screen/CMakeLists.txt": "orvande_library(screen\n  DEPS rules wire base)\n"
                               "target_link_libraries(screen PUBLIC screen_extra)\n"},
     [], [["rules/CMakeLists.txt", "rules (floor 1) links net of net (floor 3)"],
          ["screen/CMakeLists.txt", "screen (floor 2) links screen_extra of screen/extra (floor 4)"]]),
    ("a library the table does not know fails",
     {"wire/CMakeLists.txt": "orvande_library(wire_two DEPS base)\n"},
     [], [["wire/CMakeLists.txt", "library wire_two is not the library of wire"]]),
]


def load(root):
    found = importlib.util.spec_from_file_location("include_check",
                                                   os.path.join(root, "scripts", "include_check.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def run_case(module, files, known):
    with tempfile.TemporaryDirectory() as tree:
        for path, text in files.items():
            full = os.path.join(tree, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return module.check(tree, FLOORS, known)


def matches(faults, expected):
    """Each expected fault is one fault holding all its pieces; no fault is left over."""
    left = list(faults)
    for pieces in expected:
        hit = next((f for f in left if all(p in f for p in pieces)), None)
        if hit is None:
            return False
        left.remove(hit)
    return not left


def main(argv):
    module = load(argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(
        os.path.dirname(os.path.abspath(__file__)))))
    failed = 0
    for name, files, known, expected in CASES:
        faults = run_case(module, files, known)
        if not matches(faults, expected):
            failed += 1
            print("FAILED: %s\n  expected %s\n  got %s" % (name, expected, faults))
    print("%d case(s), %d failed" % (len(CASES), failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
