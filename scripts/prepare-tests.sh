#!/usr/bin/env bash
# Installs what the tests need and builds the game and its tests into build-tests/, warnings as errors.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exec "$root/scripts/prepare.sh" tests build-tests all \
  -DTAVORIN_TESTS=ON -DTAVORIN_WERROR=ON
