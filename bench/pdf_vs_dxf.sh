#!/usr/bin/env bash
# A production sheet as PDF against the same sheet as DXF, whole runs of the program on a copy
# of the bundled data, interleaved round by round (build/interleave); prints the medians and the
# median of the per-round ratio (the figure to reach: at most 3). A second build directory is
# measured beside the first, for a before and after from one sitting.
# Usage: bench/pdf_vs_dxf.sh [build-dir] [rounds] [other-build-dir]
set -euo pipefail
dir=$(cd "${1:-build}" && pwd)
rounds=${2:-300}
other=
if [[ -n ${3:-} ]]; then other=$(cd "$3" && pwd); fi
data=$(cd "$(dirname "$0")/../data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$data"/. "$work"
export KV40_HOME="$work/home"
cd "$work"
runs=()
if [[ -n $other ]]; then runs+=("$other/kv40" beispiel1.k40 /CAD6:5 /NOGUI ';;'); fi
runs+=("$dir/kv40" beispiel1.k40 /CAD6:5 /NOGUI ';;' "$dir/kv40" beispiel1.k40 /CAD1:5 /NOGUI)
"$dir/interleave" "$rounds" 20 "${runs[@]}"
