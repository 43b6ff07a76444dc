#!/usr/bin/env python3
"""Counts the public members of every class and struct declared in the headers of src/.

A member is one declaration at the class's own level in a public section: a data member (each
name of `QLabel *a, *b;` counts), a function, a signal. Slots count as functions; nested types,
friends, using-declarations and Q_ macros do not. A public data member whose type is a struct
declared in src/ counts the pointers that struct holds (each a widget or part reached through the
class), or one when it holds none. Structs are counted only when they declare a function (a plain
record of values is no class with a surface to keep small). The catalogue's table declarations
(core/db/tables/) are exempt: one member per column is what they are.

Usage: scripts/public_members.py [--limit N] [--baseline FILE] [--top K] [folder ...]
  --limit N: exit 1 when a class has more than N public members (default: report only).
  --baseline FILE: with --limit, the classes listed in FILE ("Name count" a line, # comments) may
    keep up to their recorded count instead; exit 1 when one grows above it.
  --top K: list the K largest (default 15).
  folder: only headers under these folders of src/.
"""
import os
import re
import sys

HEAD = re.compile(r'\b(class|struct)\s+(?:[A-Z_]+_EXPORT\s+)?([A-Za-z_]\w*)\s*(?:final\s*)?(?::[^{;]*)?\{')
ACCESS = re.compile(r'^\s*(public|protected|private)\s*(?:Q_SLOTS|slots)?\s*:')
SIGNALS = re.compile(r'^\s*(?:Q_SIGNALS|signals)\s*:')
DATA = re.compile(r'^(?:(?:static|const|constexpr|inline|mutable)\s+)*([\w:]+)\s*(&?)\s*\w+\s*(?:=.*)?$', re.S)
POINTER = re.compile(r'\*|\b(?:QPointer|unique_ptr|shared_ptr)\s*<')
EXEMPT = ('core/db/tables/',)


def strip(text):
    text = re.sub(r'/\*.*?\*/', ' ', text, flags=re.S)
    text = re.sub(r'//[^\n]*', '', text)
    text = re.sub(r'"(?:\\.|[^"\\])*"', '""', text)
    # Qt's class macros end without a ';': gone, so that they do not swallow the next declaration.
    text = re.sub(r'\bQ_(?:OBJECT|GADGET)\b', ' ', text)
    text = re.sub(r'\bQ_(?:PROPERTY|ENUMS?|FLAGS?|CLASSINFO|INTERFACES|DISABLE_COPY\w*)\s*\((?:[^()]|\([^()]*\))*\)', ' ', text)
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
    out, depth, parens = [], 0, 0
    for ch in body:
        if ch == '{':
            if depth == 0:
                out.append('{}')
            depth += 1
        elif ch == '}':
            depth -= 1
            if depth == 0 and parens == 0:  # not a default argument's `= {}`
                out.append(';')
        elif depth == 0:
            parens += (ch == '(') - (ch == ')')
            out.append(ch)
    return ''.join(out)


def declarators(decl):
    """The declarators of a data member's declaration (`QLabel *a = nullptr, *b;`: two), split at
    the commas outside <>, () and the initialisers' braces."""
    parts, depth, current = [], 0, ''
    for ch in decl:
        depth += (ch in '<(') - (ch in '>)')
        if ch == ',' and depth == 0:
            parts.append(current)
            current = ''
        else:
            current += ch
    return parts + [current]


def data_weight(decl, structs, path):
    """What one public data member declaration counts: its declarators, or, for one whose type is a
    struct of src/, the pointers that struct holds."""
    m = DATA.match(decl.strip())
    if m:
        name = m.group(1).split('::')[-1]
        pointers = structs.get((path, name), structs.get(name))
        if pointers:
            return pointers
    return len(declarators(decl))


def pointer_members(body):
    """How many pointers a struct holds at its own level (each declarator of `QLabel *a, *b;`)."""
    count = 0
    for decl in flatten(body).replace('{}', ' ').split(';'):
        decl = decl.strip()
        if not decl or '(' in decl.split('=')[0] or 'operator' in decl or re.match(r'^(friend|using|typedef|enum|class|struct|static_assert)\b', decl):
            continue
        count += sum(1 for d in declarators(decl) if POINTER.search(d.split('=')[0]))
    return count


def members(kind, body, structs=None, path=None):
    structs = structs or {}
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
            is_function = '(' in decl.split('=')[0] or re.search(r'\boperator\b', decl) is not None
            has_function = has_function or is_function
            if not public:
                continue
            if is_function:
                count += 1
            else:
                count += data_weight(decl, structs, path)
    return count, has_function


def headers(root):
    for folder, _, names in os.walk(root):
        for n in sorted(names):
            if n.endswith('.h'):
                path = os.path.join(folder, n)
                with open(path, encoding='utf-8', errors='replace') as f:
                    yield os.path.relpath(path, root).replace(os.sep, '/'), strip(f.read())


def struct_pointers(files):
    """The pointers each struct of src/ holds, by name and by (header, name): a struct declared in
    the same header wins over one of the same name elsewhere."""
    structs = {}
    for path, text in files:
        for m in HEAD.finditer(text):
            if m.group(1) == 'struct':
                pointers = pointer_members(body_of(text, m.end() - 1))
                structs[(path, m.group(2))] = pointers
                structs[m.group(2)] = max(pointers, structs.get(m.group(2), 0))
    return structs


def scan(root, folders):
    files = list(headers(root))
    structs = struct_pointers(files)
    found = []
    for path, text in files:
        if path.startswith(EXEMPT):
            continue
        if folders and not any(path.startswith(f + '/') for f in folders):
            continue
        for m in HEAD.finditer(text):
            count, has_function = members(m.group(1), body_of(text, m.end() - 1), structs, path)
            if m.group(1) == 'struct' and not has_function:
                continue
            found.append((count, m.group(2), path))
    return sorted(found, reverse=True)


def read_baseline(path):
    baseline = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0].split()
            if len(line) == 2:
                baseline[line[0]] = int(line[1])
    return baseline


def main(argv):
    limit, top, folders, baseline = None, 15, [], {}
    args = iter(argv)
    for a in args:
        if a == '--limit':
            limit = int(next(args))
        elif a == '--baseline':
            baseline = read_baseline(next(args))
        elif a == '--top':
            top = int(next(args))
        else:
            folders.append(a.strip('/'))
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
    found = scan(root, folders)
    for count, name, path in found[:top]:
        print(f'{count:4d}  {name}  ({path})')
    if limit is not None:
        over = [f for f in found if f[0] > max(limit, baseline.get(f[1], limit))]
        for count, name, path in over:
            allowed = baseline.get(name, limit)
            print(f'{name} ({path}): {count} public members, above {allowed}', file=sys.stderr)
        if over:
            print(f'{len(over)} class(es) above {limit} public members', file=sys.stderr)
            return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
