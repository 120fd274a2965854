#!/usr/bin/env bash
# Saves screenshots of the main window, the partition editor and the configuration window
# as a person sees them, on a virtual display of their own, into docs/screenshots/ (the
# README shows them). `scripts/screenshots.sh 144` takes them at 144 DPI, in a copy of the
# prefix of its own, as NAME-144.png (the palette, whose geometry is fixed, only at 96).
# The program runs in a scratch program directory with a small sample desk.ini.
# The open colour palette is shot beside a colour edit and its button in a window of the
# picker host tool (tools/picker_host), with the pointer over a cell.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
bash "$HERE/setup.sh"
# shellcheck source=env.sh
source "$HERE/env.sh"
# shellcheck source=local-update.sh
source "$HERE/local-update.sh"
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
DPI=${1:-96}
SUFFIX=""
if [ "$DPI" != 96 ]; then
  use_dpi_prefix "$DPI"
  SUFFIX="-$DPI"
fi
OUT=$ROOT/docs/screenshots
DRIVER=$BUILD/bin/tools/ui_driver.exe
WORK=$(mktemp -d)

cleanup() {
  if [ -n "${APP_PID:-}" ]; then kill "$APP_PID" 2>/dev/null || true; fi
  if [ -n "${HOST_PID:-}" ]; then kill "$HOST_PID" 2>/dev/null || true; fi
  stop_update_server || true
  stop_started
  rm -rf "$WORK"
}
trap cleanup EXIT
unset DISPLAY
start_display
start_wineserver

# The program directory as the build lays it out, with three partitions to show; the
# first has the sections of the weather, notice, slogan, sticker and other pages.
cp -r "$BUILD/program/." "$WORK/"
rm -f "$WORK/desk.ini" "$WORK/desk_calls.log"
iconv -f UTF-8 -t GBK >"$WORK/desk.ini" <<'INI'
[全局配置]
天气城市=杭州市
网吧名称=西湖网吧
主页地址=http://www.home.example/
默认字体=微软雅黑
[分区配置]
智能分区=开|<192.168.1.1-192.168.1.80>游戏区|<192.168.1.81-192.168.1.200>普通区|<192.168.1.201-192.168.1.250>包间区
[天气配置_游戏区]
显示天气=开
显示坐标=Z|Z
对齐方式=-右
样式=#FFFFFF|14|-影
图标风格=天气黄色
天气背景=天气背景
日历背景=日历
[公告配置_游戏区]
显示公告=开
显示坐标=Z|Z
对齐方式=0
样式=#FFFFFF|14|-影
标题名称=开|〓最新网吧公告〓|#F6F735|24|影|-B
标题背景=标题黄色
正文背景=背景
分割线=分割线蓝色
显示NEW标签=开
[公共标语_游戏区]
显示标语=开
显示坐标=Z|-40
标语内容=★请自觉遵守国家法律、法规! ★请勿将贵重物品放在桌面上! ★下机记得点击结账哦★|#FFFFFF|20|-影|斜
背景=标语框
[节日贴图_游戏区]
是否开启=开
显示坐标=X|-80
节日图片=自动
开始时间=2011年7月6日
结束时间=2030年12月12日
[壁纸插图_游戏区]
是否开启=开
插图内容=提示牌1.png_-350_-230|提示牌2.png_-350_-130
[设分辨率_游戏区]
是否开启=-开
分辨率大小=1024-768-32-75
[其它功能_游戏区]
右键菜单=-开
开机启动=-开
标签透明=-开
桌面快捷=开|澜岳桌面
生成路径=C:\windows\desk.bmp
[图标效果_游戏区]
边栏效果=-开
边栏宽度=90
底图效果=开
底图背景=蓝色光晕.png
底图大小=78*95*0*-4
[图标排列_游戏区]
是否开启=开
图标数据=A1B2C3D4E5F6
排列次数=3
[同步桌面_游戏区]
是否开启=开
对比清理=-开
同步目录=游戏区
[桌面图标数据]
guid=A1B2C3D4E5F6
[桌面图标_A1B2C3D4E5F6]
guid=A1B2C3D4E5F6
名称=游戏区
个数=2
0=我的电脑|20|30
1=回收站|20|130
[桌面同步目录]
目录=游戏区|普通区
INI
# The start-up update check finds the directory's own digests: nothing to renew.
serve_update_info "$WORK"

(cd "$WORK" && exec wine "$WORK/配置程序.exe") >/dev/null 2>&1 &
APP_PID=$!

# One ui_driver command; its output in UTF-8. Its messages go to the terminal only when it
# fails (Wine helpers it starts would otherwise write there when the display goes).
drive() {
  if ! wine "$DRIVER" --timeout=30000 "$@" >"$WORK/driver.out" 2>"$WORK/driver.err"; then
    iconv -f GBK -t UTF-8 "$WORK/driver.err" >&2
    return 1
  fi
  iconv -f GBK -t UTF-8 "$WORK/driver.out"
}
field() { cut -f"$1"; }

# Saves one top-level window, its frame included, once it has been drawn.
shoot() { # caption file
  local id
  id=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
  sleep 1
  local file="${2%.png}$SUFFIX.png"
  import -window "$id" -strip "$OUT/$file"
  echo "saved $OUT/$file"
}

mkdir -p "$OUT"
MAIN=$(drive wait-window "澜岳桌面 - 配置程序" | field 2)
# The window may open under the pointer and show the list's tooltip: the pointer goes to
# the banner, and the tooltip's time runs out.
eval "$(xdotool search --onlyvisible --name '^澜岳桌面 - 配置程序$' getwindowgeometry --shell | head -n 5)"
xdotool mousemove $((X + 20)) $((Y + 50))
sleep 2.5
shoot "澜岳桌面 - 配置程序" main-window.png

# The editor as "修改分区" opens it on the second partition.
drive select-row "$MAIN" 1006 1 >/dev/null
drive command "$MAIN" 32782 >/dev/null
EDITOR=$(drive wait-window "增加分区" | field 2)
shoot "增加分区" partition-editor.png

drive click "$EDITOR" 2 >/dev/null
drive wait-gone "$EDITOR" >/dev/null

# The configuration window, as "配置分区" opens it on the first partition, on each page.
drive select-row "$MAIN" 1006 0 >/dev/null
drive command "$MAIN" 32783 >/dev/null
CONFIG=$(drive wait-window "当前配置分区：游戏区" | field 2)
shoot "当前配置分区：游戏区" config-global.png
# Tabs by index: 0 全局设置, 1 图标功能, 2 名称栏目, 3 天气栏目, 4 公告栏目, 5 标语栏目, 6 贴图插图,
# 7 其它功能.
for page in 1:config-icons 2:config-name 3:config-weather 4:config-notice 5:config-slogan 6:config-sticker 7:config-other; do
  drive select-tab "$CONFIG" 1011 "${page%%:*}" >/dev/null
  shoot "当前配置分区：游戏区" "${page#*:}.png"
done
drive close "$CONFIG" >/dev/null
drive wait-gone "$CONFIG" >/dev/null
drive wait-window "澜岳桌面 - 配置程序" >/dev/null
drive close "$MAIN" >/dev/null
wait "$APP_PID" || true
APP_PID=""

if [ "$DPI" != 96 ]; then
  exit 0
fi

# The palette, opened by a click on the colour button, the pointer over the cell in column
# 9, row 4; the shot spans the host window and the palette below it.
wine "$BUILD/bin/tools/picker_host.exe" --at=40,40 >/dev/null 2>&1 &
HOST_PID=$!
drive wait-window PickerHost >/dev/null
drive mouse PickerHost 1402 left >/dev/null
read -r _ HL HT HR HB < <(drive rect PickerHost .)
read -r _ PL PT PR PB < <(drive rect Palatte .)
xdotool mousemove $((PL + 95)) $((PT + 45))
sleep 1
L=$((HL < PL ? HL : PL)); T=$((HT < PT ? HT : PT))
R=$((HR > PR ? HR : PR)); B=$((HB > PB ? HB : PB))
M=6
import -window root -crop "$((R - L + 2 * M))x$((B - T + 2 * M))+$((L - M))+$((T - M))" +repage -strip \
  "$OUT/colour-palette.png"
echo "saved $OUT/colour-palette.png"
xdotool click 1
drive wait-gone Palatte >/dev/null
drive close PickerHost >/dev/null
wait "$HOST_PID" || true
HOST_PID=""
