#!/usr/bin/env bash
# Export the application icon to the PNG sizes the desktop uses (data/icons/<size>.png).
# 16 and 24 pixels come from their own drawings on the pixel grid; the larger sizes from taskstopper.svg.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out=$here/../../data/icons
mkdir -p "$out"
for size in 16 24 32 48 64 128 256; do
    src=$here/taskstopper.svg
    [[ -f $here/taskstopper-$size.svg ]] && src=$here/taskstopper-$size.svg
    rsvg-convert --width "$size" --height "$size" --format png "$src" |
        /usr/bin/convert png:- -strip -define png:exclude-chunks=date,time "png32:$out/$size.png"
    echo "$out/$size.png"
done
