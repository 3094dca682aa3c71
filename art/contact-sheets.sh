#!/bin/sh
# Contact sheets for review: one PNG per folder of assets/, every picture at 2x
# on a grey checker, labelled with its file name, pixel size and format; and one
# per folder of the 2x copies (<folder>@2x.png) at their own size, so both sheets
# show every picture at the same scale, blown up and drawn at density.
# Usage: art/contact-sheets.sh [output-folder]   (default /tmp/contact-sheets)
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-/tmp/contact-sheets}
convert=/usr/bin/convert
montage=/usr/bin/montage
identify=/usr/bin/identify
font=/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf

mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# 16x16 grey checker tile with 8-pixel squares
"$convert" -size 16x16 xc:'#8c8c8c' -fill '#b4b4b4' \
  -draw 'rectangle 0,0 7,7' -draw 'rectangle 8,8 15,15' "$tmp/checker.png"

for dir in "$here"/assets/*/; do
  for kind in 1x 2x; do
  name=$(basename "$dir")
  scale=200%
  if [ $kind = 2x ]; then name=$name@2x; scale=100%; fi
  set --
  maxw=1
  for f in "$dir"*.gif "$dir"*.jpg "$dir"*.png; do
    [ -f "$f" ] || continue
    case $f in *@2x.*) [ $kind = 2x ] || continue ;; *) [ $kind = 1x ] || continue ;; esac
    info=$("$identify" -format '%wx%h %m' "$f[0]")
    w=${info%%x*}
    [ $kind = 2x ] && w=$((w / 2))
    [ "$w" -gt "$maxw" ] && maxw=$w
    # every picture at the sheet's scale with hard pixel edges, laid on the checker
    # so that its transparent pixels and its bounds both show
    "$convert" "$f[0]" -scale $scale \( +clone -tile "$tmp/checker.png" -draw 'color 0,0 reset' \) \
      +swap -compose over -composite -set label "$(basename "$f")
$info" "$tmp/$name-$#.miff"
    set -- "$@" "$tmp/$name-$#.miff"
  done
  [ $# -gt 0 ] || continue
  # as many columns as keep the sheet about 2600 pixels wide, at most 6
  cols=$(( 2600 / (2 * maxw + 20) ))
  [ "$cols" -gt 6 ] && cols=6
  [ "$cols" -lt 1 ] && cols=1
  [ "$cols" -gt $# ] && cols=$#
  "$montage" "$@" -font "$font" -pointsize 14 -fill '#101010' \
    -background '#d8d8d8' -geometry '+10+10' -tile "${cols}x" \
    "$out/$name.png"
  echo "$out/$name.png"
  done
done
