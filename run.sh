#!/usr/bin/env bash
# Installs what is missing, builds, and starts Vantrel.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/tools/install_deps.sh"
"$here/tools/build.sh"
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "No display found. To start Vantrel on a virtual display:"
  echo "  xvfb-run -s '-screen 0 1920x1080x24' $here/build/vantrel"
  exit 0
fi
exec "$here/build/vantrel"
