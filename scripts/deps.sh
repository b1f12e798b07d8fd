#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the checks need; only what is missing.
set -euo pipefail
pkgs=(build-essential cmake pkg-config git
      libgtest-dev libgmock-dev libbenchmark-dev
      qt6-base-dev qt6-svg-dev libgl1-mesa-dev qt6-translations-l10n
      libzip-dev libpugixml-dev nlohmann-json3-dev zlib1g-dev
      fonts-liberation2 xvfb xauth
      python3 python3-ezdxf python3-docx poppler-utils emf2svg
      lld)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
