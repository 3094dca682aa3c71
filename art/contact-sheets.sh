#!/bin/sh
# Contact sheets for review: one PNG per folder of assets/, every picture at 2x
# on a grey checker, labelled with its file name, pixel size and format.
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
  name=$(basename "$dir")
  set --
  maxw=1
  for f in "$dir"*.gif "$dir"*.jpg "$dir"*.png; do
    [ -f "$f" ] || continue
    info=$("$identify" -format '%wx%h %m' "$f[0]")
    w=${info%%x*}
    [ "$w" -gt "$maxw" ] && maxw=$w
    # every picture doubled with hard pixel edges, laid on the checker so that
    # its transparent pixels and its bounds both show
    "$convert" "$f[0]" -scale 200% \( +clone -tile "$tmp/checker.png" -draw 'color 0,0 reset' \) \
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
