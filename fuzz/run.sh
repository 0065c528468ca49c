#!/bin/bash
# Builds a fuzz target with clang and runs it for the given seconds (default 300):
#   bash fuzz/run.sh [seconds] [tag_fuzzer|frame_fuzzer|registry_fuzzer|listing_fuzzer]
# Crashers land in fuzz/artifacts/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD:-$here/../build-fuzz}
seconds=${1:-300}
target=${2:-tag_fuzzer}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
ninja -C "$build" "$target"
corpus=$build/corpus/$target
mkdir -p "$corpus" "$here/artifacts"
python3 "$here/seeds.py" "$target" "$corpus"
export ASAN_OPTIONS=new_delete_type_mismatch=0 QT_QPA_PLATFORM=offscreen
options=()
[ -f "$here/${target%_fuzzer}.dict" ] && options+=(-dict="$here/${target%_fuzzer}.dict")
# The whole load and save reaches so many features that the entropic schedule's bookkeeping
# would take two runs in three.
[ "$target" = tag_fuzzer ] && options+=(-entropic=0)
"$build/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 "${options[@]}" \
  -artifact_prefix="$here/artifacts/" "$corpus"
