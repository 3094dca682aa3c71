#!/usr/bin/env bash
# Refresh the scene pictures embedded in the staff roll slides from the exported backgrounds.
#
#   art/staffroll/shots.sh        then: art/export.sh staffroll/slide1.jpg ... slide4.jpg (and the .en slides)
#
# librsvg loads no file outside the folder of the SVG, so each slide carries its pictures as data URIs.
# An embedded picture is an <image> with data-src="<picture under assets/>", optionally
# data-crop="WxH+X+Y" (cut before scaling, in the picture's pixels). It is embedded from the picture's 2x
# copy at twice the element's width and height, so that the slide's own 2x copy shows it at full detail
# (the 1x slide draws it halved). Run it after the pictures' export, then export the slides.
set -euo pipefail
CONVERT=/usr/bin/convert
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
dir=$root/art/staffroll
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for svg in "$dir"/slide*.svg; do
    out=$tmp/out.svg
    : >"$out"
    while IFS= read -r line || [[ -n $line ]]; do
        if [[ $line =~ data-src=\"([^\"]+)\" ]]; then
            src=${BASH_REMATCH[1]}
            src2=${src%.*}@2x.${src##*.}
            [[ -f $root/assets/$src2 ]] || { echo "shots.sh: ${svg#"$root"/}: assets/$src2 is missing" >&2; exit 1; }
            [[ $line =~ width=\"([0-9]+)\" ]] && w=${BASH_REMATCH[1]}
            [[ $line =~ height=\"([0-9]+)\" ]] && h=${BASH_REMATCH[1]}
            crop=()
            if [[ $line =~ data-crop=\"([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)\" ]]; then
                crop=(-crop "$((2 * BASH_REMATCH[1]))x$((2 * BASH_REMATCH[2]))+$((2 * BASH_REMATCH[3]))+$((2 * BASH_REMATCH[4]))" +repage)
            fi
            "$CONVERT" "$root/assets/$src2" "${crop[@]}" -resize "$((2 * w))x$((2 * h))!" -sampling-factor 1x1 -quality 90 \
                -strip "jpeg:$tmp/shot.jpg"
            data=$(base64 -w0 "$tmp/shot.jpg")
            line=$(sed -E "s#(xlink:)?href=\"[^\"]*\"#xlink:href=\"data:image/jpeg;base64,${data}\"#" <<<"$line")
        fi
        printf '%s\n' "$line" >>"$out"
    done <"$svg"
    if ! cmp -s "$out" "$svg"; then
        cp "$out" "$svg"
        echo "refreshed ${svg#"$root"/}"
    fi
done
