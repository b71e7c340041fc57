#!/usr/bin/env bash
# Renders the program's SVG icon to the PNG sizes of the hicolor theme (needs rsvg-convert, from
# librsvg2-bin). The PNGs are committed; run this after changing the SVG. Icons are named by the
# application id, as the desktop entry and the metainfo name them.
set -euo pipefail
cd "$(dirname "$0")/icons"
id=net.brastelmark.PellucarionDiri
for s in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${s}x${s}/apps"
  rsvg-convert -w "$s" -h "$s" "$id.svg" -o "hicolor/${s}x${s}/apps/$id.png"
done
# The copy built into the program (window and tray icon).
cp "hicolor/64x64/apps/$id.png" pellucarion-diri.png
