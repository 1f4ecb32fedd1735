#!/bin/sh
# Fails when a tracked C++ source differs from what the committed .clang-format makes of it,
# so the look of the code holds without anyone remembering to format. Exits 77 (skipped) when
# the pinned formatter or git is missing, or the sources are not a git checkout.
# Usage: check-format.sh <source folder> [clang-format program]
cd "$1" || exit 1
formatter=${2:-clang-format}
if ! command -v "$formatter" >/dev/null 2>&1 || ! command -v git >/dev/null 2>&1; then
  echo "SKIPPED: clang-format or git is not installed, the format is not checked"
  exit 77
fi
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "SKIPPED: not a git checkout, the format is not checked"
  exit 77
fi
git ls-files -z -- '*.cpp' '*.h' | xargs -0 "$formatter" --dry-run --Werror --style=file || {
  echo "These sources differ from .clang-format: build the 'format' target."
  exit 1
}
