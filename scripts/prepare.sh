#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures one build tree and builds a target
# in it ("all" for everything).
# Usage: scripts/prepare.sh BUILD_DIR TARGET "PACKAGES..." [CMAKE_OPTIONS...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1
target=$2
packages=$3
shift 3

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
