#!/usr/bin/env bash
# Draws the application icons (white "V" on a dark-blue rounded square) with ImageMagick.
# Run after changing the artwork; the PNGs are committed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
convert=/usr/bin/convert  # the real ImageMagick, not a stand-in earlier on PATH

"$convert" -size 512x512 xc:none \
  -fill '#0B3468' -draw 'roundrectangle 0,0 511,511 96,96' \
  -draw "fill none stroke white stroke-width 72 stroke-linecap round stroke-linejoin round polyline 144,128 256,392 368,128" \
  -depth 8 -strip "PNG32:$here/icon.png"

for size in 32 128 256; do
  name="${size}x${size}.png"
  [[ $size == 256 ]] && name="128x128@2x.png"
  "$convert" "$here/icon.png" -filter Lanczos -resize "${size}x${size}" -strip "PNG32:$here/$name"
done
