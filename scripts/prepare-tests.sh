#!/usr/bin/env bash
# Installs what the tests need and builds the game and its tests into build-tests/, warnings as errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exec "$root/scripts/prepare.sh" build-tests all \
  "cmake g++ make libsfml-dev libopenal-dev libgtest-dev xvfb libx11-dev libxtst-dev desktop-file-utils appstream dpkg-dev lintian man-db git" \
  -DTAVORIN_TESTS=ON -DTAVORIN_WERROR=ON
