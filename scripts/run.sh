#!/usr/bin/env bash
# Installs what is missing, builds, and starts the music manager.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-packages.sh"
bash "$here/scripts/build.sh" build -DTUNEWRIGHT_TESTS=OFF -DTUNEWRIGHT_BENCH=OFF
exec "$here/build/tunewright/tunewright" "$@"
