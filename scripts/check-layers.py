#!/usr/bin/env python3
"""Fails when a file includes a header that its target may not use.

The dependency graph comes from the CMake files themselves, read from the top-level
CMakeLists.txt down through add_subdirectory and include: desk_library (its folder and
FOLDERS, its USES), add_library and add_executable with their sources, file(GLOB) of the
current folder, target_link_libraries, target_include_directories, configure_file, and
desk_test_program(folder library) for the tests. Every source file belongs to the target
that builds it; a header to the target of its same-stem .cpp or of its folder. A file may
include a file of its own target or of a target its target uses, directly or through
others; a test program may include its library's, what that uses, and the test support.
Every include is checked, quoted, angle-bracket and relative, wherever the file lies.
A file of a source folder that no target claims is a fault too, and so is a cycle of uses.
Usage: check-layers.py [source-root]
"""
import fnmatch
import os
import re
import sys

SOURCES = (".h", ".hpp", ".c", ".cpp", ".rc")
TEST_SUPPORT = "desk_test_support"
KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "SYSTEM", "BEFORE", "AFTER", "STATIC", "SHARED",
            "MODULE", "OBJECT", "WIN32", "EXCLUDE_FROM_ALL", "CONFIGURE_DEPENDS", "GLOB",
            "GLOB_RECURSE", "LINK_PUBLIC", "LINK_PRIVATE"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
VARIABLE = re.compile(r"\$\{([A-Za-z0-9_]+)\}")
# Where the build writes configure_file's output; includes of it name the template.
GENERATED = "<generated>"


def commands(text):
    """The (name, arguments) of every command call in a CMake file, in order."""
    calls = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "#":
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif c.isalpha() or c == "_":
            match = re.compile(r"([A-Za-z_][A-Za-z0-9_]*)\s*\(").match(text, i)
            if not match:
                i += 1
                continue
            i = match.end()
            args, depth, word = [], 0, None
            while i < n:
                c = text[i]
                if c == '"':
                    end = text.index('"', i + 1)
                    word = (word or "") + text[i + 1:end]
                    i = end + 1
                    continue
                if c == "#" and word is None:
                    i = text.find("\n", i)
                    i = n if i < 0 else i
                    continue
                if c == "(":
                    depth += 1
                elif c == ")":
                    if depth == 0:
                        break
                    depth -= 1
                if c.isspace() or c in "()":
                    if word is not None:
                        args.append(word)
                        word = None
                else:
                    word = (word or "") + c
                i += 1
            if word is not None:
                args.append(word)
            calls.append((match.group(1).lower(), args))
            i += 1
        else:
            i += 1
    return calls


class Target:
    def __init__(self, name, where):
        self.name = name
        self.where = where          # the CMake file that declares it
        self.sources = set()        # paths from the root
        self.folders = set()        # folders whose every file it owns (desk_library)
        self.uses = []
        self.include_dirs = set()   # paths from the root, or GENERATED
        self.test_of = None         # the library a test program tests


class Graph:
    def __init__(self, root):
        self.root = root
        self.targets = {}
        self.generated = {}         # path under the generated folder -> its template
        self.read(".", "CMakeLists.txt", {})

    def target(self, name, where):
        if name not in self.targets:
            self.targets[name] = Target(name, where)
        return self.targets[name]

    def expand(self, word, here, variables):
        """A word with the variables we know put in; None when one is unknown."""
        known = dict(variables)
        known.update(CMAKE_SOURCE_DIR=self.root, CMAKE_CURRENT_SOURCE_DIR=os.path.join(self.root, here),
                     CMAKE_CURRENT_LIST_DIR=os.path.join(self.root, here), CMAKE_BINARY_DIR=GENERATED_ROOT)
        missing = [name for name in VARIABLE.findall(word) if name not in known]
        if missing:
            return None
        return VARIABLE.sub(lambda m: known[m.group(1)], word)

    def path(self, word, here, variables):
        """A path word as a path from the root, GENERATED+rest for the build's, or None."""
        value = self.expand(word, here, variables)
        if not value:
            return None
        if value.startswith(GENERATED_ROOT):
            return GENERATED + value[len(GENERATED_ROOT):]
        full = value if os.path.isabs(value) else os.path.join(self.root, here, value)
        relative = os.path.relpath(os.path.normpath(full), self.root).replace(os.sep, "/")
        return None if relative.startswith("..") else relative

    def glob(self, folder, pattern):
        directory = os.path.join(self.root, folder)
        if not os.path.isdir(directory):
            return []
        return sorted(name if folder == "." else f"{folder}/{name}"
                      for name in os.listdir(directory)
                      if fnmatch.fnmatchcase(name, pattern) and os.path.isfile(os.path.join(directory, name)))

    def words(self, args, here, variables):
        out = []
        for arg in args:
            value = self.expand(arg, here, variables)
            if value is None:
                continue
            out.extend(part for part in value.split(";") if part)
        return out

    def sources(self, args, here, variables):
        paths = []
        for arg in args:
            if arg in KEYWORDS:
                continue
            value = self.expand(arg, here, variables)
            if value is None:
                continue
            for part in value.split(";"):
                path = self.path(part, here, {}) if part else None
                if path and not path.startswith(GENERATED):
                    paths.append(path)
        return paths

    def read(self, here, name, variables):
        where = os.path.normpath(os.path.join(here, name)).replace(os.sep, "/")
        with open(os.path.join(self.root, where), encoding="utf-8") as file:
            calls = commands(file.read())
        skipping = 0
        for command, args in calls:
            if command in ("function", "macro"):
                skipping += 1
                continue
            if command in ("endfunction", "endmacro"):
                skipping -= 1
                continue
            if skipping or not args:
                continue
            if command == "add_subdirectory":
                folder = self.path(args[0], here, variables)
                if folder and os.path.isfile(os.path.join(self.root, folder, "CMakeLists.txt")):
                    self.read(folder, "CMakeLists.txt", dict(variables))
            elif command == "include":
                path = self.path(args[0], here, variables)
                if path and os.path.isfile(os.path.join(self.root, path)):
                    self.read(here, os.path.relpath(path, here), variables)
            elif command == "file" and args[0] in ("GLOB", "GLOB_RECURSE") and len(args) > 1:
                found = []
                for pattern in args[2:]:
                    if pattern in KEYWORDS:
                        continue
                    path = self.path(pattern, here, variables)
                    if path:
                        found.extend(self.glob(os.path.dirname(path) or ".", os.path.basename(path)))
                # CMake's GLOB gives full paths.
                variables[args[1]] = ";".join(os.path.join(self.root, f) for f in found)
            elif command == "set" and len(args) > 1:
                # A cache entry is the user's to set, and a value with an unknown part is
                # unknown: neither may stand for a folder of the tree.
                values = [self.expand(arg, here, variables) for arg in args[1:]]
                if "CACHE" in args or None in values:
                    variables.pop(args[0], None)
                else:
                    variables[args[0]] = ";".join(v for v in values if v and v != "PARENT_SCOPE")
            elif command == "desk_library":
                self.desk_library(args, here, where)
            elif command in ("add_library", "add_executable"):
                if args[0] in KEYWORDS or len(args) > 1 and args[1] in ("IMPORTED", "ALIAS"):
                    continue
                target = self.target(args[0], where)
                target.sources.update(self.sources(args[1:], here, variables))
            elif command == "target_link_libraries":
                target = self.target(args[0], where)
                target.uses.extend(w for w in self.words(args[1:], here, variables) if w not in KEYWORDS)
            elif command == "target_include_directories":
                target = self.target(args[0], where)
                for arg in args[1:]:
                    if arg not in KEYWORDS:
                        path = self.path(arg, here, variables)
                        if path:
                            target.include_dirs.add(path)
            elif command == "configure_file" and len(args) > 1:
                source = self.path(args[0], here, variables)
                output = self.path(args[1], here, variables)
                if source and output and output.startswith(GENERATED):
                    self.generated[output] = source
            elif command == "desk_test_program" and len(args) > 1:
                folder = f"{here}/{args[0]}" if here != "." else args[0]
                target = self.target(f"{args[0]}_tests", where)
                target.sources.update(self.glob(folder, "*.cpp"))
                target.sources.update(self.glob(folder, "*.rc"))
                target.folders.add(folder)
                target.uses.extend([args[1], TEST_SUPPORT])
                target.test_of = args[1]

    def desk_library(self, args, here, where):
        target = self.target(args[0], where)
        folders, uses, mode = [here], [], None
        for arg in args[1:]:
            if arg in ("FOLDERS", "USES"):
                mode = arg
            elif mode == "FOLDERS":
                folders.append(f"{here}/{arg}" if here != "." else arg)
            elif mode == "USES":
                uses.append(arg)
        for folder in folders:
            target.folders.add(folder)
            target.sources.update(s for s in self.glob(folder, "*.cpp") if not s.endswith("/Main.cpp"))
        target.uses.extend(["desk_options"] + uses)

    def closure(self, name):
        seen, stack = set(), [name]
        while stack:
            current = stack.pop()
            for used in self.targets.get(current, Target(current, "")).uses:
                if used not in seen:
                    seen.add(used)
                    stack.append(used)
        return seen

    def allowed(self, name):
        """The targets whose files a file of this target may include."""
        target = self.targets[name]
        if target.test_of:
            return {name, target.test_of, TEST_SUPPORT} | self.closure(target.test_of)
        return {name} | self.closure(name)

    def cycles(self):
        faults = []
        for name in sorted(self.targets):
            if name in self.closure(name):
                faults.append(f"{self.targets[name].where}: {name} uses itself through its uses")
        return faults


GENERATED_ROOT = "\0build"


class Owners:
    """Which targets a file of the tree belongs to."""

    def __init__(self, graph):
        self.graph = graph
        self.by_source = {}
        self.by_folder = {}
        for target in graph.targets.values():
            for source in target.sources:
                self.by_source.setdefault(source, set()).add(target.name)
            for folder in target.folders:
                self.by_folder.setdefault(folder, set()).add(target.name)
        # A folder without a library of its own belongs to its one target, if it has one.
        sharing = {}
        for source, names in self.by_source.items():
            sharing.setdefault(os.path.dirname(source) or ".", set()).update(names)
        for folder, names in sharing.items():
            if folder not in self.by_folder and len(names) == 1:
                self.by_folder[folder] = set(names)

    def of(self, path):
        if path in self.by_source:
            return self.by_source[path]
        stem, extension = os.path.splitext(path)
        if extension in (".h", ".hpp", ".in"):
            for cpp in (stem + ".cpp", stem + ".c", os.path.splitext(stem)[0] + ".cpp"):
                if cpp in self.by_source:
                    return self.by_source[cpp]
        return self.by_folder.get(os.path.dirname(path) or ".", set())

    def source_folders(self):
        return sorted({os.path.dirname(p) or "." for p in self.by_source} | set(self.by_folder))


def resolve(graph, path, owners, name, quoted):
    """The tree's file that an include names, or None for one from outside the tree."""
    candidates = []
    if quoted:
        candidates.append(os.path.join(os.path.dirname(path), name))
    directories = set()
    for owner in owners:
        for target in {owner} | graph.closure(owner):
            if target in graph.targets:
                directories |= graph.targets[target].include_dirs
    for directory in sorted(directories):
        if directory.startswith(GENERATED):
            generated = graph.generated.get(os.path.normpath(os.path.join(directory, name)).replace(os.sep, "/"))
            if generated:
                candidates.append(generated)
        else:
            candidates.append(os.path.join(directory, name))
    for candidate in candidates:
        relative = os.path.normpath(candidate).replace(os.sep, "/")
        if relative.startswith("..") or os.path.isabs(relative):
            continue
        if os.path.isfile(os.path.join(graph.root, relative)):
            return relative
    return None


def check(root):
    """The faults of the tree at root, and the number of files checked."""
    graph = Graph(root)
    owners = Owners(graph)
    faults = graph.cycles()
    walked = set()
    for folder in owners.source_folders():
        for directory, subfolders, files in os.walk(os.path.join(root, folder)):
            subfolders[:] = sorted(d for d in subfolders if not d.startswith(".") and d != "build")
            for file in sorted(files):
                path = os.path.relpath(os.path.join(directory, file), root).replace(os.sep, "/")
                if path.endswith(SOURCES) or path in graph.generated.values():
                    walked.add(path)
    for path in sorted(walked):
        mine = owners.of(path)
        if not mine:
            faults.append(f"{path}: no target builds it or owns its folder")
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = resolve(graph, path, mine, match.group(2), match.group(1) == '"')
                if included is None or included == path:
                    continue
                theirs = owners.of(included)
                for owner in sorted(mine):
                    if not theirs & graph.allowed(owner):
                        what = ", ".join(sorted(theirs)) or "no target"
                        faults.append(f"{path}:{number}: includes {included} ({what}), "
                                      f"which {owner} does not use")
    return faults, len(walked)


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults, checked = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) against the targets' declared uses")
        return 1
    print(f"{checked} files, every include within its target's uses")
    return 0


if __name__ == "__main__":
    sys.exit(main())
