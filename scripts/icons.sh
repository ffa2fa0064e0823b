#!/usr/bin/env bash
# Renders the program icon's PNG sizes from its SVG drawing. The PNGs are committed, so the build
# needs no SVG renderer; run this again after changing data/icons/de.varneko.Varneko.svg.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"

if ! command -v rsvg-convert >/dev/null; then
  als_root=()
  [ "$(id -u)" -ne 0 ] && als_root=(sudo)
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y librsvg2-bin
fi

for n in 48 128 256; do
  mkdir -p "${n}x${n}"
  rsvg-convert -w "$n" -h "$n" de.varneko.Varneko.svg -o "${n}x${n}/de.varneko.Varneko.png"
done
