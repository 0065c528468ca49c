#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite offscreen.
# --sanitize builds into build-asan with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=build
# Whatever an earlier build left in the cache (the start command builds no tests), the whole
# suite is built.
options=(-DTUNEWRIGHT_TESTS=ON -DTUNEWRIGHT_BENCH=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  options=(-DTUNEWRIGHT_SANITIZE=ON -DTUNEWRIGHT_TESTS=ON -DTUNEWRIGHT_BENCH=OFF)
fi
bash "$here/scripts/install-packages.sh"
bash "$here/scripts/build.sh" "$dir" "${options[@]}"
export QT_QPA_PLATFORM=offscreen
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
export ASAN_OPTIONS=${ASAN_OPTIONS:-new_delete_type_mismatch=0}
ctest --test-dir "$here/$dir" --no-tests=error --output-on-failure --parallel "$(nproc)" --timeout 300
