#!/usr/bin/env bash
# The program's start to its first paint against a minimal Qt window built the same way, both
# offscreen, each run N times (default 20); prints the medians and their ratio.
# Usage: bench/gui_start.sh [build-dir] [runs]
set -euo pipefail
dir=$(cd "${1:-build}" && pwd)
runs=${2:-20}
data=$(cd "$(dirname "$0")/../data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data"/. "$work"
export QT_QPA_PLATFORM=offscreen KV40_HOME="$work/home"

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
first_paint() {  # runs the command; prints its "erstes Bild nach N ms" number (tenths of a millisecond)
  "$@" 2>&1 >/dev/null | sed -n 's/.*erstes Bild nach \([0-9.]*\) ms.*/\1/p'
}

kv40=() minimal=()
cd "$work"
for ((i = 0; i < runs; i++)); do
  minimal+=("$(first_paint "$dir/minimal_window")")
  kv40+=("$(first_paint env KV40_QUIT_AFTER_PAINT=1 "$dir/kv40")")
done
m=$(printf '%s\n' "${minimal[@]}" | median)
k=$(printf '%s\n' "${kv40[@]}" | median)
echo "first paint, median of $runs runs: minimal Qt window $m ms, kv40 $k ms"
awk -v k="$k" -v m="$m" 'BEGIN { if (m > 0) printf "ratio %.2f (target at most 1.3)\n", k / m }'
