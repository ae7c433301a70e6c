#!/usr/bin/env python3
"""The layer check on small trees: each case is one include and whether the check lets it pass."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers"

# (file that includes, what it includes, expected to pass)
CASES = [
    ("app/run/a.cpp", '"app/fs/b.h"', True),            # down the folder order
    ("app/fs/a.cpp", '"app/run/b.h"', False),           # up the folder order
    ("common/a.h", '"app/jobs/b.h"', False),
    ("app/report/a.h", '"app/jobs/b.h"', True),
    ("app/jobs/a.h", '"app/report/b.h"', False),
    ("app/shell/a_win.cpp", '"app/automation/b_win.h"', True),
    ("app/fs/a.cpp", '"app/fs/b_win.h"', False),        # portable on Win32
    ("app/fs/a_win.cpp", '"app/fs/ui/b.h"', False),     # Win32 on a window
    ("app/jobs/ui/a.cpp", '"common/ui/b.h"', True),
    ("app/jobs/ui/a.cpp", '"app/shell/ui/b.h"', False),  # ui folders in the same order
    ("app/shell/a_main.cpp", '"app/shell/ui/b.h"', True),
    ("app/fs/a.h", "<windows.h>", False),               # portable header on the platform
    ("app/fs/a_win.h", "<windows.h>", True),
    ("app/fs/ui/a.h", "<windows.h>", True),
    ("app/fs/a.h", '"tests/support/b.h"', True),        # outside the layered tree
    ("app/fs/a.h", '"app/elsewhere/b.h"', False),       # a folder the order does not name
]


def run_check(root):
    return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


class CheckLayers(unittest.TestCase):
    def test_each_include_against_the_order(self):
        for source, target, passes in CASES:
            with self.subTest(source=source, target=target), tempfile.TemporaryDirectory() as folder:
                root = pathlib.Path(folder)
                (root / "common").mkdir()
                (root / "app").mkdir()
                file = root / source
                file.parent.mkdir(parents=True, exist_ok=True)
                file.write_text(f"#pragma once\n\n#include {target}\n", encoding="utf-8")
                result = run_check(root)
                self.assertEqual(result.returncode == 0, passes, result.stdout)
                if not passes:
                    self.assertIn(f"{source}:3:", result.stdout)

    def test_the_tree_itself_keeps_the_order(self):
        result = run_check(CHECK.parents[1])
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
