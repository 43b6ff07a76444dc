#!/usr/bin/env python3
"""Counts the public members of every class and struct declared in the headers of src/.

A member is one declaration at the class's own level in a public section: a data member (each
name of `QLabel *a, *b;` counts), a function, a signal. Slots count as functions; nested types,
friends, using-declarations and Q_ macros do not. Structs are counted only when they declare a
function (a plain record of values is no class with a surface to keep small).

Usage: scripts/public_members.py [--limit N] [--top K] [folder ...]
  --limit N: exit 1 when a class has more than N public members (default: report only).
  --top K: list the K largest (default 15).
  folder: only headers under these folders of src/.
"""
import os
import re
import sys

HEAD = re.compile(r'\b(class|struct)\s+(?:[A-Z_]+_EXPORT\s+)?([A-Za-z_]\w*)\s*(?:final\s*)?(?::[^{;]*)?\{')
ACCESS = re.compile(r'^\s*(public|protected|private)\s*(?:Q_SLOTS|slots)?\s*:')
SIGNALS = re.compile(r'^\s*(?:Q_SIGNALS|signals)\s*:')


def strip(text):
    text = re.sub(r'/\*.*?\*/', ' ', text, flags=re.S)
    text = re.sub(r'//[^\n]*', '', text)
    text = re.sub(r'"(?:\\.|[^"\\])*"', '""', text)
    return text


def body_of(text, open_brace):
    depth = 0
    for i in range(open_brace, len(text)):
        if text[i] == '{':
            depth += 1
        elif text[i] == '}':
            depth -= 1
            if depth == 0:
                return text[open_brace + 1:i]
    return text[open_brace + 1:]


def flatten(body):
    """The body's own level: nested braces (function bodies, nested types, initialisers) become
    one token, so each top-level declaration ends at its ';' or at its body's '}'."""
    out, depth = [], 0
    for ch in body:
        if ch == '{':
            if depth == 0:
                out.append('{}')
            depth += 1
        elif ch == '}':
            depth -= 1
            if depth == 0:
                out.append(';')
        elif depth == 0:
            out.append(ch)
    return ''.join(out)


def members(kind, body):
    public = kind == 'struct'
    has_function = False
    count = 0
    statement = ''
    for line in flatten(body).split('\n'):
        if ACCESS.match(line):
            public = ACCESS.match(line).group(1) == 'public'
            line = line.split(':', 1)[1]
        elif SIGNALS.match(line):
            public = True
            line = line.split(':', 1)[1]
        statement += ' ' + line
        while ';' in statement:
            decl, statement = statement.split(';', 1)
            decl = decl.replace('{}', ' ').strip()
            if not decl or re.match(r'^(Q_\w+|friend|using|typedef|enum|class|struct|union|static_assert)\b', decl):
                continue
            if re.match(r'^(Q_OBJECT|Q_GADGET|Q_DISABLE_COPY\w*)', decl):
                continue
            is_function = '(' in decl.split('=')[0]
            has_function = has_function or is_function
            if not public:
                continue
            if is_function:
                count += 1
            else:
                count += decl.split('=')[0].count(',') + 1 if '<' not in decl else 1
    return count, has_function


def scan(root, folders):
    found = []
    for folder, _, names in os.walk(root):
        rel = os.path.relpath(folder, root).replace(os.sep, '/')
        if folders and not any(rel == f or rel.startswith(f + '/') for f in folders):
            continue
        for n in names:
            if not n.endswith('.h'):
                continue
            path = os.path.join(folder, n)
            with open(path, encoding='utf-8', errors='replace') as f:
                text = strip(f.read())
            for m in HEAD.finditer(text):
                count, has_function = members(m.group(1), body_of(text, m.end() - 1))
                if m.group(1) == 'struct' and not has_function:
                    continue
                found.append((count, m.group(2), os.path.relpath(path, root)))
    return sorted(found, reverse=True)


def main(argv):
    limit, top, folders = None, 15, []
    args = iter(argv)
    for a in args:
        if a == '--limit':
            limit = int(next(args))
        elif a == '--top':
            top = int(next(args))
        else:
            folders.append(a.strip('/'))
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
    found = scan(root, folders)
    for count, name, path in found[:top]:
        print(f'{count:4d}  {name}  ({path})')
    if limit is not None:
        over = [f for f in found if f[0] > limit]
        if over:
            print(f'{len(over)} class(es) above {limit} public members', file=sys.stderr)
            return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
