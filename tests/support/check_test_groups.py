#!/usr/bin/env python3
"""The tests of one folder are linked into one executable. A class or inline function that two test
files define outside an anonymous namespace under the same name would be merged by the linker
without a word, and one test would run the other's code. This lists every such name, from the
objects of each test executable (nm): a name defined in two test sources of one executable fails.
Usage: check_test_groups.py <build folder>"""
import collections
import concurrent.futures
import glob
import os
import re
import subprocess
import sys

# Namespaces of the program and of the libraries, whose inline code every test may share.
SHARED = {'std', 'drav', 'QTest', 'qxp', 'QtPrivate', 'QtMetaContainerPrivate', 'QtMocHelpers',
          'QtSharedPointer', 'QMetaTypeId', 'QMetaTypeIdQObject', 'QHashPrivate', 'QtGlobalStatic',
          'QtStringBuilder', 'QtMetaTypePrivate', 'QtTestPrivate', '__gnu_cxx', '__cxxabiv1'}


def outer_name(symbol):
    """The outermost name of a mangled C++ symbol ('std' for the standard library)."""
    if not symbol.startswith('_Z'):
        return None
    s = re.sub(r'^(TV|TI|TS|GV|GR|Th[n0-9_]*|Tv[n0-9_]*)', '', symbol[2:])
    if re.match(r'N?[KVr]*St', s):
        return 'std'
    s = re.sub(r'^N[KVr]*', '', s)
    m = re.match(r'(\d+)', s)
    if not m:
        return None
    length = int(m.group(1))
    return s[len(m.group(1)):len(m.group(1)) + length]


def defined_symbols(obj):
    return subprocess.run(['nm', '--defined-only', obj], capture_output=True, text=True, check=True).stdout


def main():
    build = sys.argv[1]
    failed = False
    folders = sorted(glob.glob(os.path.join(build, 'tests', '**', 'CMakeFiles', 'tests_*.dir'), recursive=True))
    objects = {folder: glob.glob(os.path.join(folder, '*.o')) for folder in folders}
    # The objects are listed side by side: one nm after the other takes minutes on a busy machine.
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        listings = dict(zip([o for f in folders for o in objects[f]],
                            pool.map(defined_symbols, [o for f in folders for o in objects[f]])))
    for folder in folders:
        owners = collections.defaultdict(set)
        for obj in objects[folder]:
            for line in listings[obj].splitlines():
                parts = line.split()
                if len(parts) < 3 or parts[1] not in 'WVTDBR':
                    continue
                name = outer_name(parts[2])
                if not name or name in SHARED or re.match(r'[Qq][A-Z]', name):
                    continue
                owners[parts[2]].add(os.path.basename(obj))
        for symbol, objs in sorted(owners.items()):
            if len(objs) > 1:
                readable = subprocess.run(['c++filt', symbol], capture_output=True, text=True).stdout.strip()
                print(f'{os.path.basename(folder)}: {readable} is defined in {", ".join(sorted(objs))}')
                failed = True
    if failed:
        print('Give each its own name, or put it in an anonymous namespace.')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
