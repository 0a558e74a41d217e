#!/usr/bin/env bash
# Installs the Debian packages that a task needs and are missing, then configures one build tree
# and builds a target in it ("all" for everything).
# Usage: scripts/prepare.sh TASK BUILD_DIR TARGET [CMAKE_OPTIONS...]
#   TASK is game, assets, tests or bench: what the packages are for.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
task=$1
build_dir=$2
target=$3
shift 3

# What building the game takes, then what each other task adds to it.
packages="cmake g++ make libsfml-dev libopenal-dev libx11-dev"
case "$task" in
  game) ;;
  assets) packages+=" fonts-dejavu-core xvfb" ;;
  tests) packages+=" libgtest-dev xvfb libxtst-dev pulseaudio pulseaudio-utils desktop-file-utils appstream dpkg-dev lintian man-db git" ;;
  bench) packages+=" libbenchmark-dev xvfb libxtst-dev libgl-dev" ;;
  *) echo "unknown task: $task (game, assets, tests or bench)" >&2; exit 2 ;;
esac

missing=()
for package in $packages; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$root/$build_dir" "$@" >/dev/null
cmake --build "$root/$build_dir" --target "$target" --parallel "$(nproc)"
