#!/usr/bin/env bash
# Installs what is missing, builds and starts Trabion.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# The build speaks only when it fails: then the end of its log.
mkdir -p build
[ -x build/bin/trabion-cli ] || echo "Building Trabion (the first build takes a few minutes)..."
if ! scripts/build.sh >build/build.log 2>&1; then
  tail -n 40 build/build.log >&2
  echo "The build failed; the whole log is in build/build.log." >&2
  exit 1
fi
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
if [ -x build/bin/trabion ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/bin/trabion "$@"
fi
if [ -x build/bin/trabion ]; then
  echo "No display found: start the window on a desktop, or here under Xvfb:"
  echo '  XDG_RUNTIME_DIR=$(mktemp -d) xvfb-run -a build/bin/trabion'
  echo "Meanwhile, the design of the default beam from build/bin/trabion-cli:"
  echo
fi
exec build/bin/trabion-cli "$@"
