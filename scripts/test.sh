#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite headless,
# once on the release build and once on the address+undefined-behaviour sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
# A comma-decimal locale, so the files' number format is checked under one.
locale_dir=build/locales
if [ ! -d "$locale_dir/de_DE.UTF-8" ]; then
  mkdir -p "$locale_dir"
  localedef -i de_DE -f UTF-8 "$locale_dir/de_DE.UTF-8" >/dev/null 2>&1 || true
fi
[ -d "$locale_dir/de_DE.UTF-8" ] && export LOCPATH="$PWD/$locale_dir"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for preset in release asan; do
  echo "== $preset: build"
  ./scripts/build.sh "$preset"
  echo "== $preset: test"
  ctest --preset "$preset"
done
