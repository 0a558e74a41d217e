# shellcheck shell=bash
# Sourced by the scripts that install what they need from Debian's archive. install_missing PACKAGE...
# installs those of the packages that are not installed yet, through sudo when not run as root, and
# reads the archive's lists once, before the first install.
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
apt_lists_read=
install_missing() {
  local missing=() package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "${0##*/}: installing missing packages: ${missing[*]}"
  if [ -z "$apt_lists_read" ]; then
    "${sudo_cmd[@]}" apt-get update -qq
    apt_lists_read=yes
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
