#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds one build tree.
# Usage: scripts/prepare.sh BUILD_DIR "PACKAGES..." [CMAKE_OPTIONS...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$1
packages=$2
shift 2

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
cmake --build "$root/$build_dir" --parallel "$(nproc)"
