#!/usr/bin/env bash
# Batch runs map only what they use: the program needs no Qt, spreadsheet writer, cairo or
# Open CASCADE library, and a report, JSON or DXF run loads none of them at run time either.
# Usage: batch_libraries_test.sh <kv40 program> <shipped data folder>
set -euo pipefail
kv40=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
heavy='Qt6|xlsxwriter|crypto|minizip|cairo|pango|harfbuzz|libTK'

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export KV40_HOME=$work/home XDG_RUNTIME_DIR=$work/run HOME=$work/home
mkdir -p "$work/run" "$work/home"
chmod 700 "$work/run"
cp "$data/beispiel1.k40" "$work/"
cd "$work"

if ldd "$kv40" | grep -E "$heavy"; then fail "the program itself needs a heavy library"; fi
for run in "/I /NOGUI" "/JSON /NOGUI" "/CAD1:1 /NOGUI"; do
  # shellcheck disable=SC2086 # the switches are separate words
  LD_DEBUG=files "$kv40" beispiel1.k40 $run 2>"$work/loads" || fail "$run failed"
  grep -q 'file=libc.so' "$work/loads" || fail "$run: the loader's list is empty"
  if grep -E "file=.*($heavy)" "$work/loads"; then fail "$run loaded a heavy library"; fi
done
echo ok
