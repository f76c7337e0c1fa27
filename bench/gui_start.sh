#!/usr/bin/env bash
# The program's start to its first paint against a minimal Qt window built the same way, both
# offscreen, each run N times (default 20); prints the medians and their ratio. With a second
# build directory, its program is measured beside the first, for a before and after from one
# sitting; each round runs all of them in an order that rotates, so that a machine that
# changes its speed weighs on all alike.
# Usage: bench/gui_start.sh [build-dir] [runs] [other-build-dir]
set -euo pipefail
dir=$(cd "${1:-build}" && pwd)
runs=${2:-20}
programs=("$dir")
if [[ -n ${3:-} ]]; then programs+=("$(cd "$3" && pwd)"); fi
data=$(cd "$(dirname "$0")/../data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data"/. "$work"
export QT_QPA_PLATFORM=offscreen KV40_HOME="$work/home"

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
first_paint() {  # runs the command; prints its "erstes Bild nach N ms" number (tenths of a millisecond)
  "$@" 2>&1 >/dev/null | sed -n 's/.*erstes Bild nach \([0-9.]*\) ms.*/\1/p'
}

items=(minimal "${programs[@]}")
declare -A times
cd "$work"
for ((i = 0; i < runs; i++)); do
  for ((j = 0; j < ${#items[@]}; j++)); do
    item=${items[$(((i + j) % ${#items[@]}))]}
    if [[ $item == minimal ]]; then
      times[minimal]+="$(first_paint "$dir/minimal_window") "
    else
      times[$item]+="$(first_paint env KV40_QUIT_AFTER_PAINT=1 "$item/kv40") "
    fi
  done
done
m=$(printf '%s\n' ${times[minimal]} | median)
echo "first paint, median of $runs runs: minimal Qt window $m ms"
for program in "${programs[@]}"; do
  k=$(printf '%s\n' ${times[$program]} | median)
  awk -v k="$k" -v m="$m" -v p="$program" \
    'BEGIN { if (m > 0) printf "%s/kv40 %s ms, ratio %.2f (target at most 1.3)\n", p, k, k / m }'
done
