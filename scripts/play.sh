#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game (e.g. --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
./scripts/build.sh release
exec ./build/release/fernland "$@"
