#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine: the native packages and the page's npm packages.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(libwebkit2gtk-4.1-dev libgtk-3-dev libcurl4-openssl-dev nlohmann-json3-dev libpcre2-dev
  libasio-dev libbrotli-dev libssl-dev libcpp-httplib-dev libgtest-dev pkg-config cmake g++ ninja-build
  xvfb xauth webkit2gtk-driver chromium imagemagick fonts-dejavu-core fonts-noto-cjk fonts-lohit-deva fonts-noto-color-emoji poppler-utils xdotool
  clang libclang-rt-14-dev nodejs npm)

missing=()
for p in "${packages[@]}"; do
  # nodejs/npm may come from elsewhere on the machine; only install them when absent.
  if [[ $p == nodejs ]] && command -v node >/dev/null; then continue; fi
  if [[ $p == npm ]] && command -v npm >/dev/null; then continue; fi
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "[setup] installing: ${missing[*]}"
  SUDO=""; [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi

# The page's packages, from the committed lockfile; skipped when nothing changed.
stamp="$here/web/node_modules/.vantrel-lock-stamp"
if [[ ! -f $stamp ]] || ! cmp -s "$here/web/package-lock.json" "$stamp"; then
  echo "[setup] npm ci"
  (cd "$here/web" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$here/web/package-lock.json" "$stamp"
fi
