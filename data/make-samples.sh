#!/usr/bin/env bash
# Generates the sample pictures shipped in data/Images with ImageMagick. Everything is drawn here
# (gradients, seeded plasma, shapes), so the pictures are reproducible and ours.
#   bash data/make-samples.sh
set -euo pipefail
cd "$(dirname "$0")"
out=Images
mkdir -p "$out"
W=1920 H=1200
jpeg=(-strip -sampling-factor 4:2:0 -quality 82 -interlace Plane)

# Dusk over layered hills.
convert -size ${W}x${H} gradient:'#1b2f6b'-'#f0a060' \
  \( -size ${W}x${H} xc:none -fill '#ffe7a0' -draw 'circle 560,760 560,650' -blur 0x18 \) -composite \
  -fill '#5a3b5c' -draw "polygon 0,880 300,760 620,860 980,700 1380,840 1920,720 1920,1200 0,1200" \
  -fill '#3a2746' -draw "polygon 0,980 420,880 820,990 1240,890 1620,990 1920,930 1920,1200 0,1200" \
  -fill '#1c1326' -draw "polygon 0,1080 520,1010 1000,1090 1500,1020 1920,1080 1920,1200 0,1200" \
  "${jpeg[@]}" "$out/dusk-hills.jpg"

# Soft coloured clouds from a seeded plasma, blurred so they compress well.
convert -seed 4711 -size 480x300 plasma:'#12305a'-'#6fb0c8' -blur 0x14 -resize ${W}x${H}! \
  -modulate 100,90,100 "${jpeg[@]}" "$out/plasma-clouds.jpg"

# Warm plasma, a second seed.
convert -seed 20251 -size 480x300 plasma:'#7a2a10'-'#f6c35b' -blur 0x16 -modulate 100,80,100 -resize ${W}x${H}! \
  "${jpeg[@]}" "$out/amber-plasma.jpg"

# Sea at night: a radial glow, a moon and its reflection.
convert -size ${W}x${H} radial-gradient:'#2b4f7e'-'#050b18' \
  -fill '#f4f1d8' -draw 'circle 1380,330 1380,250' \
  -fill '#0a1a30' -draw "rectangle 0,760 1920,1200" \
  \( -size ${W}x${H} xc:none -fill '#f4f1d860' -draw 'ellipse 1380,900 70,110 0,360' \
     -fill '#f4f1d830' -draw 'ellipse 1380,1060 40,90 0,360' -blur 0x25 \) -composite \
  "${jpeg[@]}" "$out/night-sea.jpg"

# Geometric circles on a diagonal gradient, as PNG with few colours.
convert -size ${W}x${H} -define gradient:angle=135 gradient:'#0f3d3e'-'#1d6b5f' \
  -fill '#ffb30080' -draw 'circle 500,600 500,260' \
  -fill '#00ffff50' -draw 'circle 900,520 900,300' \
  -fill '#ffffff30' -draw 'circle 1320,760 1320,420' \
  -fill '#80400090' -draw 'circle 1600,360 1600,230' \
  -colors 64 -strip "PNG8:$out/circles.png"

ls -l "$out"
