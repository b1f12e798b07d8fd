#!/usr/bin/env bash
# Installs what is missing, builds and starts Trabion.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
if [ -x build/bin/trabion ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/bin/trabion "$@"
fi
if [ -x build/bin/trabion ]; then
  echo "No display found: start the window with 'xvfb-run build/bin/trabion' or on a desktop."
  echo "Meanwhile, the design of the default beam from build/bin/trabion-cli:"
  echo
fi
exec build/bin/trabion-cli "$@"
