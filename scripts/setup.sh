#!/usr/bin/env bash
# Installs what the build needs on a Debian machine, clang-format for formatting a change, and the X
# server and window manager that the window manager's test starts (Xvfb, openbox), then configures
# and builds one preset.
# Usage: scripts/setup.sh [preset]   (preset: default or asan)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"

packages=(g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev qt6-translations-l10n
          fonts-arphic-uming fonts-arphic-ukai fonts-noto-cjk clang-format xvfb openbox)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
