#!/bin/bash
# Draws the pictures shipped in assets/ (the program directory's 数据\… and 壁纸\…) with
# ImageMagick. The build copies assets/ as it is, so run this after changing a picture
# and commit the results. Usage: scripts/make-assets.sh [target directory]
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OUT=${1:-$ROOT/assets}
FONT=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc

BG=$OUT/数据/背景
WEATHER=$OUT/数据/天气
STICKER=$OUT/数据/贴图
ILLUSTRATION=$OUT/数据/插图
EFFECT=$OUT/数据/图标效果
WALLPAPER=$OUT/壁纸
mkdir -p "$BG" "$WEATHER" "$STICKER" "$ILLUSTRATION" "$EFFECT" "$WALLPAPER"

# Same bytes on every run: no time stamps or comments in the files.
# The last argument is the output file.
png() { local out=${!#}; convert "${@:1:$#-1}" -strip -define png:exclude-chunks=date,time "PNG32:$out"; }

# A rounded panel: vertical gradient top→bottom, corner radius, border colour.
panel() { # width height top bottom radius border out
  local w=$1 h=$2 top=$3 bottom=$4 r=$5 border=$6 out=$7
  png -size "${w}x${h}" "gradient:$top-$bottom" -alpha set \
    \( -size "${w}x${h}" xc:none -fill white -draw "roundrectangle 0,0 $((w-1)),$((h-1)) $r,$r" \) \
    -compose DstIn -composite -compose Over \
    -fill none -stroke "$border" -strokewidth 1 -draw "roundrectangle 0,0 $((w-1)),$((h-1)) $r,$r" "$out"
}

# Panel pictures of the name, weather, notice and slogan bars. The pages select a stored
# name by prefix, so no picture's name begins with another's (an alternative 背景2 could be
# selected for 背景); 背景, 天气背景 and 日历 therefore have no alternatives here.
panel 300 36 '#5AA0F0' '#0A3C8C' 8 'rgba(255,255,255,0.6)' "$BG/标题蓝色.png"
panel 300 36 '#FFD75A' '#C87F00' 8 'rgba(255,255,255,0.6)' "$BG/标题黄色.png"
panel 300 36 '#6FD69A' '#1F7A45' 8 'rgba(255,255,255,0.6)' "$BG/标题绿色.png"
panel 300 220 'rgba(0,0,0,0.35)' 'rgba(0,0,0,0.55)' 8 'rgba(255,255,255,0.35)' "$BG/背景.png"
panel 320 130 'rgba(20,60,120,0.45)' 'rgba(0,20,60,0.6)' 10 'rgba(255,255,255,0.4)' "$BG/天气背景.png"
panel 900 44 'rgba(0,0,0,0.3)' 'rgba(0,0,0,0.5)' 20 'rgba(255,215,90,0.8)' "$BG/标语框.png"
panel 900 44 'rgba(10,60,140,0.35)' 'rgba(10,60,140,0.6)' 4 'rgba(255,255,255,0.6)' "$BG/标语条.png"

# A calendar sheet: a dark translucent page (the default template writes the date in
# white), red header band, two binder rings.
png -size 110x120 xc:none \
  -fill 'rgba(16,28,52,0.78)' -stroke 'rgba(255,255,255,0.45)' -draw 'roundrectangle 0,6 109,119 8,8' \
  -fill '#D6322E' -stroke none -draw 'roundrectangle 1,7 108,36 7,7' -draw 'rectangle 1,28 108,36' \
  -fill '#606060' -draw 'roundrectangle 28,0 33,14 2,2' -draw 'roundrectangle 76,0 81,14 2,2' \
  "$BG/日历.png"

# Dividers between notice lines: the colour fades out towards both ends.
divider() { # colour out
  png -size 300x3 xc:"$1" \
    \( -size 3x150 gradient:white-black -rotate 90 \( +clone -flop \) +append \) \
    -alpha off -compose CopyOpacity -composite "$2"
}
divider '#4A9BFF' "$BG/分割线蓝色.png"
divider '#FFC83C' "$BG/分割线黄色.png"

# Weather icons, one directory per icon style: 64x64 drawings of each kind of weather.
# CLOUD gets the draw arguments of a cloud with an outline, low in the picture.
cloud() { # outline fill
  CLOUD=(-stroke none -fill "$1"
         -draw 'circle 22,38 22,24' -draw 'circle 38,30 38,14' -draw 'circle 49,40 49,28'
         -draw 'roundrectangle 8,36 58,52 8,8'
         -fill "$2"
         -draw 'circle 22,38 22,26' -draw 'circle 38,30 38,16' -draw 'circle 49,40 49,30'
         -draw 'roundrectangle 10,38 56,50 6,6')
}
weather_style() { # directory sun cloud-outline cloud-fill drop
  local dir=$WEATHER/$1 sun=$2 drop=$5
  mkdir -p "$dir"
  local rays=(-stroke "$sun" -strokewidth 3) a
  for a in 0 45 90 135 180 225 270 315; do
    rays+=(-draw "line $(awk -v a=$a 'BEGIN{r=a*3.14159265/180; printf "%d,%d %d,%d", 32+19*cos(r), 32+19*sin(r), 32+28*cos(r), 32+28*sin(r)}')")
  done
  cloud "$3" "$4"
  png -size 64x64 xc:none "${rays[@]}" -stroke none -fill "$sun" -draw 'circle 32,32 32,17' "$dir/晴.png"
  png -size 64x64 xc:none -fill "$sun" -draw 'circle 24,22 24,8' "${CLOUD[@]}" "$dir/多云.png"
  cloud "$3" "$4"
  png -size 64x64 xc:none "${CLOUD[@]}" "$dir/阴.png"
  cloud "$3" "$4"
  png -size 64x64 xc:none "${CLOUD[@]}" \
    -stroke "$drop" -strokewidth 3 -draw 'line 22,55 19,62' -draw 'line 34,55 31,62' -draw 'line 46,55 43,62' \
    "$dir/小雨.png"
  png -size 64x64 xc:none "${CLOUD[@]}" -stroke "$drop" -strokewidth 3 \
    -draw 'line 16,54 12,63' -draw 'line 26,54 22,63' -draw 'line 36,54 32,63' \
    -draw 'line 46,54 42,63' -draw 'line 56,54 52,63' "$dir/大雨.png"
  png -size 64x64 xc:none "${CLOUD[@]}" -stroke none -fill "$sun" \
    -draw 'polygon 34,44 24,56 31,56 26,64 40,51 33,51 38,44' "$dir/雷阵雨.png"
  png -size 64x64 xc:none "${CLOUD[@]}" -stroke none -fill white \
    -draw 'circle 20,58 20,55' -draw 'circle 32,60 32,57' -draw 'circle 44,58 44,55' "$dir/雪.png"
  png -size 64x64 xc:none -stroke "$4" -strokewidth 4 \
    -draw 'line 8,20 56,20' -draw 'line 14,30 50,30' -draw 'line 8,40 56,40' -draw 'line 14,50 50,50' \
    "$dir/雾.png"
}
weather_style 天气黄色 '#FFC400' '#C98A00' '#FFF1C4' '#FFB000'
weather_style 天气蓝色 '#7EC8FF' '#2F7FD0' '#E4F2FF' '#3A9BFF'

# Holiday stickers: a greeting on a rounded banner.
sticker() { # text top bottom border text-colour out
  png -size 220x90 "gradient:$2-$3" -alpha set \
    \( -size 220x90 xc:none -fill white -draw 'roundrectangle 0,0 219,89 18,18' \) \
    -compose DstIn -composite -compose Over \
    -fill none -stroke "$4" -strokewidth 3 -draw 'roundrectangle 3,3 216,86 15,15' \
    -stroke none -fill "$5" -font "$FONT" -pointsize 34 -gravity center -annotate +0+0 "$1" "$6"
}
sticker 春节快乐 '#E8382F' '#9E0F0F' '#FFD75A' '#FFE27A' "$STICKER/春节.png"
sticker 元旦快乐 '#3C8CE6' '#0C3F8C' '#FFFFFF' '#FFFFFF' "$STICKER/元旦.png"
sticker 中秋快乐 '#2B2F6B' '#10122E' '#FFD75A' '#FFE9A8' "$STICKER/中秋节.png"
sticker 国庆快乐 '#E03A2A' '#A8120C' '#FFD700' '#FFD700' "$STICKER/国庆节.png"
sticker 圣诞快乐 '#2E9E4F' '#14602B' '#E8382F' '#FFFFFF' "$STICKER/圣诞节.png"

# Illustrations: small sign boards placed on the wallpaper.
sign() { # text out
  png -size 300x80 xc:none \
    -fill '#8A5A2B' -stroke '#5C3A17' -strokewidth 3 -draw 'roundrectangle 2,2 297,77 10,10' \
    -fill '#A8743E' -stroke none -draw 'roundrectangle 10,10 289,69 6,6' \
    -fill '#FFF4D6' -font "$FONT" -pointsize 26 -gravity center -annotate +0+0 "$1" "$2"
}
sign "文明上网  健康生活" "$ILLUSTRATION/提示牌1.png"
sign 下机请记得结账哦 "$ILLUSTRATION/提示牌2.png"

# Base pictures drawn behind each desktop icon.
png -size 96x96 gradient:'rgba(255,255,255,0.55)-rgba(255,255,255,0.15)' -alpha set \
  \( -size 96x96 xc:none -fill white -draw 'roundrectangle 0,0 95,95 14,14' \) \
  -compose DstIn -composite -compose Over \
  -fill none -stroke 'rgba(255,255,255,0.8)' -draw 'roundrectangle 0,0 95,95 14,14' "$EFFECT/玻璃方块.png"
png -size 96x96 radial-gradient:'rgba(120,200,255,0.7)-rgba(120,200,255,0)' "$EFFECT/蓝色光晕.png"
png -size 96x96 xc:none -fill 'rgba(0,0,0,0.35)' -stroke 'rgba(255,215,90,0.9)' -strokewidth 2 \
  -draw 'roundrectangle 1,1 94,94 10,10' "$EFFECT/金色边框.png"

# Wallpapers: soft gradients with a glow.
wallpaper() { # top bottom glow out
  convert -size 1024x768 "gradient:$1-$2" \
    \( -size 1024x768 radial-gradient:"$3"-none \) -compose Screen -composite \
    -strip -quality 70 -sampling-factor 4:2:0 "$4"
}
wallpaper '#1C6FD0' '#062A5C' 'rgba(140,200,255,0.6)' "$WALLPAPER/07.jpg"
wallpaper '#2FA05A' '#0B3D20' 'rgba(200,255,200,0.5)' "$WALLPAPER/01.jpg"
wallpaper '#6A3CB0' '#1C0B3D' 'rgba(230,180,255,0.5)' "$WALLPAPER/02.jpg"
wallpaper '#E0782E' '#3D1405' 'rgba(255,220,150,0.5)' "$WALLPAPER/03.jpg"
