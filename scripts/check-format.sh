#!/usr/bin/env bash
# Checks that the C++ files of the formatted folders are as clang-format
# (14, with .clang-format) would write them, and names those that are not.
# With --fix it formats them in place. The rest of the tree joins the list as
# it is formatted.
set -euo pipefail
cd "$(dirname "$0")/.."
FOLDERS=(src/main_screen src/solver src/util tools/playtest)
CF=${CLANG_FORMAT:-$(command -v clang-format-14 || command -v clang-format || true)}
if [ -z "$CF" ]; then
  echo "check-format: no clang-format (install clang-format-14)" >&2
  exit 2
fi
patterns=()
for d in "${FOLDERS[@]}"; do patterns+=("$d/*.cpp" "$d/*.h"); done
mapfile -t files < <(git ls-files -- "${patterns[@]}")
if [ "${1:-}" = --fix ]; then
  "$CF" -i "${files[@]}"
  exit 0
fi
bad=0
for f in "${files[@]}"; do
  if ! "$CF" "$f" | cmp -s - "$f"; then
    echo "check-format: $f is not formatted (scripts/check-format.sh --fix)"
    bad=1
  fi
done
exit $bad
