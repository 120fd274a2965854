#!/usr/bin/env python3
"""The layer check over a small tree of its own: a clean tree passes, and each kind of
wrong include, planted alone, fails it with the file and line named."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-layers.py")

# Three libraries over a bottom one: mid and side both use low, top uses all three;
# side is mid's sibling, which mid does not use.
TREE = {
    "CMakeLists.txt": """
        add_library(desk_options INTERFACE)
        target_include_directories(desk_options INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
        configure_file(low/Version.h.in ${CMAKE_BINARY_DIR}/generated/low/Version.h @ONLY)
        include(cmake/Library.cmake)
        add_subdirectory(low)   # 0
        add_subdirectory(mid)   # 1
        add_subdirectory(side)  # 1
        add_subdirectory(top)   # 2
        add_executable(program WIN32 top/Main.cpp)
        target_link_libraries(program PRIVATE desk_top)
        add_subdirectory(tools)
        add_subdirectory(tests)
    """,
    "cmake/Library.cmake": """
        function(desk_library target)
          add_library(${target} STATIC ${sources})
        endfunction()
    """,
    "low/CMakeLists.txt": "desk_library(desk_low USES user32)",
    "low/Text.h": "#pragma once\n#include <string>\n",
    "low/Text.cpp": '#include "Text.h"\n#include "low/Version.h"\n',
    "low/Version.h.in": "#define VERSION \"@DESK_VERSION@\"\n",
    "mid/CMakeLists.txt": "desk_library(desk_mid FOLDERS parts USES desk_low)",
    "mid/Store.h": '#pragma once\n#include "low/Text.h"\n',
    "mid/Store.cpp": '#include "mid/Store.h"\n#include "parts/Part.h"\n#include <low/Version.h>\n',
    "mid/parts/Part.h": "#pragma once\n",
    "mid/parts/Part.cpp": '#include "mid/parts/Part.h"\n#include "../Store.h"\n',
    "side/CMakeLists.txt": "desk_library(desk_side USES desk_low)",
    "side/Side.h": "#pragma once\n",
    "side/Side.cpp": '#include "side/Side.h"\n',
    "top/CMakeLists.txt": "desk_library(desk_top USES desk_mid desk_side desk_low)",
    "top/Window.h": '#pragma once\n#include "mid/Store.h"\n#include "side/Side.h"\n',
    "top/Window.cpp": '#include "top/Window.h"\n',
    "top/Main.cpp": '#include "top/Window.h"\n',
    "tools/CMakeLists.txt": """
        file(GLOB PROBE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/probe/*.cpp)
        add_executable(probe ${PROBE_SOURCES})
        target_link_libraries(probe PRIVATE desk_low)
    """,
    "tools/probe/Probe.cpp": '#include "low/Text.h"\n',
    "tests/CMakeLists.txt": """
        file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
        add_library(desk_test_support STATIC ${SUPPORT_SOURCES})
        target_link_libraries(desk_test_support PUBLIC desk_mid gtest)
        function(desk_test_program folder library)
          add_executable(${folder}_tests ${sources})
        endfunction()
        desk_test_program(low desk_low)
        desk_test_program(mid desk_mid)
    """,
    "tests/support/Scratch.h": "#pragma once\n",
    "tests/support/Scratch.cpp": '#include "tests/support/Scratch.h"\n#include "mid/Store.h"\n',
    "tests/low/TextTest.cpp": '#include "low/Text.h"\n#include "tests/support/Scratch.h"\n#include <gtest/gtest.h>\n',
    "tests/mid/StoreTest.cpp": '#include "mid/Store.h"\n#include "StoreTestSupport.h"\n',
    "tests/mid/StoreTestSupport.h": '#pragma once\n#include "low/Text.h"\n',
}

# (what, file, text put at its end, what the check must name)
PLANTS = [
    ("an angle-bracket include of a layer above",
     "low/Text.cpp", "#include <top/Window.h>", "low/Text.cpp:3: includes top/Window.h (desk_top)"),
    ("a relative include of a layer above",
     "mid/Store.cpp", '#include "../top/Window.h"', "mid/Store.cpp:4: includes top/Window.h (desk_top)"),
    ("a header including a layer above",
     "low/Text.h", '#include "mid/Store.h"', "low/Text.h:3: includes mid/Store.h (desk_mid)"),
    ("a sibling the library does not use",
     "mid/Store.cpp", '#include "side/Side.h"', "mid/Store.cpp:4: includes side/Side.h (desk_side)"),
    ("a test including above its library, though the test support may",
     "tests/low/TextTest.cpp", '#include "mid/Store.h"', "tests/low/TextTest.cpp:4: includes mid/Store.h (desk_mid)"),
    ("a test's own header including above its library",
     "tests/mid/StoreTestSupport.h", '#include "top/Window.h"',
     "tests/mid/StoreTestSupport.h:3: includes top/Window.h (desk_top)"),
    ("the program including the tests",
     "mid/Store.cpp", '#include "tests/support/Scratch.h"',
     "mid/Store.cpp:4: includes tests/support/Scratch.h (desk_test_support)"),
    ("a tool including a library it does not link",
     "tools/probe/Probe.cpp", '#include <side/Side.h>', "tools/probe/Probe.cpp:2: includes side/Side.h (desk_side)"),
]


def write(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as file:
            file.write(text)


def run(root):
    result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
    return result.returncode, result.stdout


class CheckLayersTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory()
        self.root = self.scratch.name
        write(self.root, TREE)

    def tearDown(self):
        self.scratch.cleanup()

    def test_clean_tree_passes(self):
        code, out = run(self.root)
        self.assertEqual(code, 0, out)
        self.assertIn("every include within its target's uses", out)

    def test_each_planted_include_fails_alone(self):
        for what, path, line, named in PLANTS:
            with self.subTest(what):
                write(self.root, TREE)
                write(self.root, {path: TREE[path] + line + "\n"})
                code, out = run(self.root)
                self.assertEqual(code, 1, out)
                self.assertIn(named, out)
                self.assertEqual(out.count(": includes "), 1, out)

    def test_file_no_target_claims_fails(self):
        for stray in ("mid/extra/Stray.cpp", "top/extra/Stray.h", "tests/mid/deeper/Stray.cpp"):
            with self.subTest(stray):
                write(self.root, {stray: "\n"})
                code, out = run(self.root)
                self.assertEqual(code, 1, out)
                self.assertIn(f"{stray}: no target builds it or owns its folder", out)
                os.remove(os.path.join(self.root, stray))

    def test_uses_that_go_round_fail(self):
        write(self.root, {"low/CMakeLists.txt": "desk_library(desk_low USES desk_top)"})
        code, out = run(self.root)
        self.assertEqual(code, 1, out)
        self.assertIn("low/CMakeLists.txt: desk_low uses itself through its uses", out)

    def test_include_of_a_header_from_outside_the_tree_passes(self):
        # Found in no include folder of the tree: a system or package header.
        write(self.root, {"low/Text.cpp": TREE["low/Text.cpp"] + '#include "Window.h"\n#include <zip.h>\n'})
        code, out = run(self.root)
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
