#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private X server, which ends with the command.
# -noreset: a server that resets whenever its last client leaves drops a client that connects meanwhile.
set -euo pipefail

scratch=$(mktemp -d)
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
[ -s "$scratch/display" ] || { cat "$scratch/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }

DISPLAY=":$(head -n1 "$scratch/display")" "$@"
