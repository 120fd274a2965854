#!/usr/bin/env bash
# Renders the README's example desktops with desk-render from the shipped assets: the
# default partition of a fresh desk.ini and a configured one, into docs/renders/. Builds
# first; runs under the project's Wine prefix. Usage: scripts/render-examples.sh
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bash "$HERE/setup.sh"
# shellcheck source=env.sh
source "$HERE/env.sh"
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

WORK=$(mktemp -d "$BUILD/examples.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
cp -r "$ROOT/assets/." "$WORK/"

# The file a first start writes, and a second partition configured on every page.
{
  sed -e 's/{WEATHER_GUID}/3F2A9C1D7E41/g' -e 's/{NOTICE_GUID}/8B0E5D2C4A96/g' \
      -e 's/{BASE_IMAGE_SIZE}/78*95*0*-4/g' \
      -e 's/^智能分区=.*/智能分区=开|<192.168.1.1-192.168.1.99>默认区域|<192.168.1.100-192.168.1.200>网游区/' \
      -e 's/^网吧名称=北京市某某网吧/网吧名称=澜岳网吧/' \
      "$ROOT/tests/storage/fixtures/fresh_desk.ini"
  cat <<'INI'
[Desk_网游区]
皮肤设置=默认风格
风格宽度=340
阴影颜色=#102040
阴影透明=200
文字特效=描边
[壁纸配置_网游区]
随机壁纸=-开
指定目录=
固定壁纸=02.jpg
[名称配置_网游区]
显示坐标=20|20
网吧名称=开|#FFE27A|30|影|B
显示背景=开
显示机号=开|$Q · $ID3号机|#FFFFFF|18|影|B
机号偏移=0
收费标准=开|会员5元/时 包夜25元|#A8F0C0|16|影|-B
标题背景=标题绿色
正文背景=背景
[天气配置_网游区]
显示天气=开
显示坐标=-20|20
对齐方式=右
天气模板=3F2A9C1D7E41
样式=#FFFFFF|14|影
图标风格=天气蓝色
天气背景=天气背景
日历背景=日历
[公告配置_网游区]
显示公告=开
显示坐标=Z|Z
公告模板=5C7D1E9A0B23
对齐方式=1
样式=#FFFFFF|15|影
标题名称=开|本周活动|#FFFFFF|20|影|B
标题背景=标题蓝色
正文背景=背景
分割线=分割线黄色
显示NEW标签=开
[公共标语_网游区]
显示标语=开
显示坐标=X|-30
标语内容=★文明上网 ★爱护设备 ★下机请结账|#FFFFFF|22|影|-斜
背景=标语条
[节日贴图_网游区]
是否开启=开
显示坐标=20|-90
节日图片=国庆节.png
开始时间=2024年9月20日
结束时间=2024年10月7日
[壁纸插图_网游区]
是否开启=开
插图内容=提示牌1.png_X_-140
[公告模板_5C7D1E9A0B23]
名称=网游区公告
行数=7
guid=5C7D1E9A0B23
第0行=<行间距>|8
第1行=周末包夜八折|#FFE27A|18|B
第2行=<行间距>|6
第3行=新到电竞椅二十台|16
第4行=<分割线>|20
第5行=今天是$MM月$DD日 $nuli|14
第6行=<行间距>|8
INI
} | iconv -f UTF-8 -t GBK > "$WORK/desk.ini"
# The notice template of 网游区 is listed beside the default one.
sed -i "s/^guid=8B0E5D2C4A96\r\?$/guid=8B0E5D2C4A96|5C7D1E9A0B23/" "$WORK/desk.ini"

mkdir -p "$ROOT/docs/renders"
wine "$BUILD/bin/desk-render.exe" "$WORK/desk.ini" 默认区域 "$ROOT/docs/renders/default.png" 1920x1080 \
  --date=2024-02-10 --seed=3
wine "$BUILD/bin/desk-render.exe" "$WORK/desk.ini" 网游区 "$ROOT/docs/renders/configured.png" 1920x1080 --date=2024-09-30
