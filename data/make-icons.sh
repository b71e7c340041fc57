#!/usr/bin/env bash
# Renders the program's SVG icon to the PNG sizes of the hicolor theme (needs rsvg-convert, from
# librsvg2-bin). The PNGs are committed; run this after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")/icons"
for s in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${s}x${s}/apps"
  rsvg-convert -w "$s" -h "$s" pellucarion-diri.svg -o "hicolor/${s}x${s}/apps/pellucarion-diri.png"
done
# The copy built into the program (window and tray icon).
cp hicolor/64x64/apps/pellucarion-diri.png pellucarion-diri.png
