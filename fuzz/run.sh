#!/bin/bash
# Builds the tag fuzzer with clang and runs it for the given seconds (default 300). Crashers
# land in fuzz/artifacts/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${FUZZ_BUILD:-$here/../build-fuzz}
seconds=${1:-300}
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
ninja -C "$build" tag_fuzzer
mkdir -p "$build/corpus" "$here/artifacts"
python3 "$here/seeds.py" "$build/corpus"
export ASAN_OPTIONS=new_delete_type_mismatch=0:detect_leaks=0 QT_QPA_PLATFORM=offscreen
"$build/tag_fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
  -artifact_prefix="$here/artifacts/" "$build/corpus"
