#!/usr/bin/env bash
# The C++ sources of src/, tests/ and bench/ keep the project's .clang-format layout. Prints the files
# that differ (and how, with --diff) and fails when there are any. Format them with
# `clang-format -i <file>`, or only the lines a change touched with `git clang-format`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed (scripts/deps.sh installs it)"
  exit 1
fi
mapfile -t files < <(find src tests bench -name '*.cpp' -o -name '*.h' | sort)
# One run over all files; each file that would change is named in a "code should be clang-formatted"
# warning.
mapfile -t bad < <(printf '%s\0' "${files[@]}" | xargs -0 -n 60 -P 4 sh -c \
  'clang-format --dry-run "$@" 2>&1 | sed -u -n "s/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p"' _ |
  sort -u)
if [ ${#bad[@]} -gt 0 ]; then
  echo "not in the project's format (${#bad[@]} of ${#files[@]} files):"
  printf '  %s\n' "${bad[@]}"
  if [ "${1:-}" = "--diff" ]; then
    for f in "${bad[@]}"; do diff -u "$f" <(clang-format "$f") || true; done
  fi
  exit 1
fi
