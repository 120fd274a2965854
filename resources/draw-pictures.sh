#!/bin/bash
# Draws the main window's pictures with ImageMagick: the window icon (desk.ico, 16, 32
# and 48 pixels) and the banner across the top of the main window (banner.bmp). The
# build takes the files as they are, so run this after changing a picture and commit
# the results.
set -euo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
FONT=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# The icon: a blue tile with a mountain (岳) over a wave (澜) on a white screen.
convert -size 256x256 xc:none \
  \( -size 240x240 gradient:'#3E8EF7-#0B3A8F' \) -geometry +8+8 -composite \
  \( -size 256x256 xc:none -fill white -draw 'roundrectangle 8,8 247,247 44,44' \) \
  -compose DstIn -composite -compose Over \
  -fill white -draw 'roundrectangle 40,52 215,178 12,12' \
  -fill '#1E6FE0' -draw 'polygon 52,166 104,86 130,124 154,94 204,166' \
  -fill '#FFFFFF' -draw 'polygon 104,86 118,108 104,104 92,106' \
  -fill '#3CC8E6' -draw 'path "M 52,166 C 84,140 112,184 144,160 C 168,142 188,156 204,150 L 204,166 Z"' \
  -fill white -draw 'rectangle 112,178 143,200' -draw 'roundrectangle 80,198 175,212 6,6' \
  "$WORK/icon.png"
for size in 48 32 16; do
  convert "$WORK/icon.png" -filter Lanczos -resize ${size}x${size} -strip "PNG32:$WORK/icon$size.png"
done
convert "$WORK/icon48.png" "$WORK/icon32.png" "$WORK/icon16.png" -strip "$HERE/desk.ico"

# The banner: 590 by 60 pixels, the 393 by 37 dialog units of the main window's top at
# the usual dialog font.
convert -size 60x590 gradient:'#0B3A8F-#2FA4D8' -rotate -90 \
  -fill 'rgba(255,255,255,0.12)' -draw 'polygon 380,60 450,14 490,40 520,20 590,60' \
  -fill 'rgba(255,255,255,0.20)' -draw 'path "M 360,60 C 420,40 470,62 530,46 C 560,38 580,44 590,42 L 590,60 Z"' \
  -font "$FONT" -fill white -pointsize 26 -annotate +20+38 '澜岳桌面' \
  -fill '#D8ECFF' -pointsize 14 -annotate +150+37 '网吧桌面 · 配置程序' \
  -fill 'rgba(255,255,255,0.8)' -pointsize 11 -annotate +20+54 '公共配置 · 智能分区 · 测试效果' \
  -alpha off -strip -type TrueColor "BMP3:$HERE/banner.bmp"
