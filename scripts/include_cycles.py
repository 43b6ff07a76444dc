#!/usr/bin/env python3
"""Prints the circles of the #include graph of src/ and exits 1 when there is one.

A unit is a header with the source that implements it (name.h and name.cpp): a unit whose source
includes the header of a second unit whose source includes the first one's header is a circle,
though no header includes itself. With --files every file is a unit of its own (a circle of
headers). Only quoted includes that name a file under src/ count (the include path is src/);
system and Qt headers are outside the graph.

Usage: scripts/include_cycles.py [--files] [folder ...]
  folder: report only the circles through a unit under these folders of src/ (e.g. orderentry);
  none: every circle.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SUFFIXES = ('.h', '.hpp', '.cpp', '.cc')


def unit_of(path):
    return os.path.splitext(path)[0]


def read_graph(root, unit=unit_of):
    files = []
    for folder, _, names in os.walk(root):
        for n in names:
            if n.endswith(SUFFIXES):
                files.append(os.path.relpath(os.path.join(folder, n), root).replace(os.sep, '/'))
    known = set(files)
    graph = {unit(f): set() for f in files}
    for f in files:
        with open(os.path.join(root, f), encoding='utf-8', errors='replace') as text:
            for target in INCLUDE.findall(text.read()):
                # An include names a path under src/, or one beside the including file.
                beside = os.path.normpath(os.path.join(os.path.dirname(f), target)).replace(os.sep, '/')
                for c in (target, beside):
                    if c in known:
                        if unit(c) != unit(f):
                            graph[unit(f)].add(unit(c))
                        break
    return graph


def strongly_connected(graph):
    """Tarjan's algorithm without recursion: the components of more than one unit."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        work = [(start, iter(sorted(graph[start])))]
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    found.append(sorted(component))
    return found


def one_circle(graph, component):
    """A shortest circle through the component's first unit, for the report."""
    members = set(component)
    first = component[0]
    paths = {first: [first]}
    queue = [first]
    while queue:
        node = queue.pop(0)
        for child in sorted(graph[node]):
            if child == first:
                return paths[node] + [first]
            if child in members and child not in paths:
                paths[child] = paths[node] + [child]
                queue.append(child)
    return component


def main(argv):
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
    files = '--files' in argv
    folders = [a.strip('/') + '/' for a in argv if a != '--files']
    graph = read_graph(root, (lambda path: path) if files else unit_of)
    components = [c for c in strongly_connected(graph)
                  if not folders or any(u.startswith(f) for u in c for f in folders)]
    for c in components:
        print('circle of %d units: %s' % (len(c), ' -> '.join(one_circle(graph, c))))
    print('%d circle%s in the include graph of %d %s%s' % (
        len(components), '' if len(components) == 1 else 's', len(graph), 'files' if files else 'units',
        ' (through ' + ', '.join(folders) + ')' if folders else ''))
    return 1 if components else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
