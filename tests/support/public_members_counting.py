#!/usr/bin/env python3
"""Checks scripts/public_members.py on a small tree of headers: what a declarator, a struct of
pointers, a plain record and a catalogue table count, and when --limit with a baseline fails."""
import os
import shutil
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'public_members.py')

HEADERS = {
    'ui/parts.h': '''
struct PanelParts {
  QLabel *a = nullptr, *b = nullptr;  // two pointers, initialised
  QPointer<QWidget> c;
  int count = 0;                      // no pointer
};
struct Sizes {                        // a plain record: uncounted, and one member where it is used
  int width = 0, height = 0;
};
''',
    'ui/panel.h': '''
class Panel : public QWidget {
  Q_OBJECT
 public:
  explicit Panel(QWidget *parent = nullptr);
  void show(const Options &o = {}, int flags = 0);  // a default argument's braces
  QLineEdit *x = nullptr, *y = nullptr, *z;
  PanelParts parts;                   // three pointers
  Sizes sizes;
  Panel &operator=(const Panel &) = delete;
 signals:
  void changed();
 private:
  QLabel *hidden = nullptr;
};
''',
    'core/db/tables/some_table.h': '''
class QSomeTable : public TableDecl {
 public:
  Column a, b, c, d;
};
''',
}


def run(root, *args):
    out = subprocess.run([sys.executable, os.path.join(root, 'scripts', 'public_members.py'), '--top', '50', *args],
                         capture_output=True, text=True)
    counts = {line.split()[1]: int(line.split()[0]) for line in out.stdout.splitlines() if line.strip()}
    return out.returncode, counts


def main():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, 'scripts'))
        shutil.copy(SCRIPT, os.path.join(root, 'scripts'))
        for path, text in HEADERS.items():
            os.makedirs(os.path.join(root, 'src', os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, 'src', path), 'w', encoding='utf-8') as f:
                f.write(text)
        rc, counts = run(root)
        # ctor, show, x y z, parts (3), sizes (1), operator=, changed.
        expected = {'Panel': 1 + 1 + 3 + 3 + 1 + 1 + 1}
        if counts != expected:
            failures.append(f'counts {counts}, expected {expected}')
        baseline = os.path.join(root, 'baseline.txt')
        cases = [  # (limit, baseline text, exit code)
            ('11', '', 0),
            ('10', '', 1),
            ('10', '# a comment\nPanel 11\n', 0),
            ('10', 'Panel 10\n', 1),
            ('5', 'Other 50\n', 1),
        ]
        for limit, text, code in cases:
            with open(baseline, 'w', encoding='utf-8') as f:
                f.write(text)
            rc, _ = run(root, '--limit', limit, '--baseline', baseline)
            if rc != code:
                failures.append(f'--limit {limit} with baseline {text!r}: exit {rc}, expected {code}')
    for f in failures:
        print(f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
