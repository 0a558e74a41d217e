#!/usr/bin/env bash
# Installs the Debian packages that a task needs and are missing, then configures one build tree
# and builds a target in it ("all" for everything).
# Usage: scripts/prepare.sh TASK BUILD_DIR TARGET [CMAKE_OPTIONS...]
#   TASK is game, assets, tests, bench, fuzz or windows-tests: what the packages are for.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
task=$1
build_dir=$2
target=$3
shift 3

# What building the game takes, then what each other task adds to it.
packages="cmake g++ make libsfml-dev libx11-dev zlib1g-dev"
case "$task" in
  game) ;;
  assets) packages+=" fonts-dejavu-core xvfb" ;;
  tests) packages+=" libgtest-dev xvfb weston xwayland libxtst-dev pulseaudio pulseaudio-utils desktop-file-utils appstream dpkg-dev lintian man-db git" ;;
  bench) packages+=" libbenchmark-dev xvfb libxtst-dev libgl-dev" ;;
  # clang's libFuzzer and sanitizer runtimes come with libclang-rt-dev, the symbolizer of their
  # reports with llvm; the fuzz targets use the tests' support library, which links XTest.
  fuzz) packages+=" clang libclang-rt-dev llvm libxtst-dev" ;;
  # The unit tests cross-built for Windows build GoogleTest from Debian's sources of it and run under Wine.
  windows-tests) packages+=" googletest xvfb wine wine64" ;;
  *) echo "unknown task: $task (game, assets, tests, bench, fuzz or windows-tests)" >&2; exit 2 ;;
esac

# shellcheck source=scripts/install-missing.sh
. "$root/scripts/install-missing.sh"
# shellcheck disable=SC2086 # one package per word
install_missing $packages
# SFML 2 plays through OpenAL, which the game also asks itself whether an audio output opens; SFML 3
# does not use OpenAL.
case "$(dpkg-query -W -f='${Version}' libsfml-dev)" in
  2.*) install_missing libopenal-dev ;;
esac

cmake -S "$root" -B "$root/$build_dir" "$@" >/dev/null
cmake --build "$root/$build_dir" --target "$target" --parallel "$(nproc)"
