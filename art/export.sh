#!/usr/bin/env bash
# Export the drawings under art/ to the pictures under assets/, as assets/manifest.tsv names them.
#
#   art/export.sh                      every manifest row whose drawing exists (others: warning, skipped)
#   art/export.sh range/balloon0.gif   only the named rows (a missing drawing is an error)
#
# Drawing of assets/<dir>/<name>.<ext>:
#   art/<dir>/<name>.svg    SVG whose width, height and viewBox equal the picture's size, or
#   art/<dir>/<name>.crop   one line "<source under assets/> <x> <y> <w> <h>": an exact pixel rectangle
#                           of another exported picture (exported first when it has a drawing itself).
# Manifest columns: path, format (GIF/JPEG), width, height, transparent (yes/no/checker), screens, role.
#   yes      one transparent colour, alpha thresholded at 50%, no dithering, at most 63 colours + transparent
#   checker  as yes, with every other pixel (a one-pixel checker) made transparent: see-through panels
#   no       GIF flattened on white; JPEG always no: baseline, 4:4:4, quality 85
# Every written picture is checked for size, format and interlace; any mismatch stops the script.
set -euo pipefail

CONVERT=/usr/bin/convert
IDENTIFY=/usr/bin/identify

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
manifest=$root/assets/manifest.tsv
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

die() { echo "export.sh: error: $*" >&2; exit 1; }
warn() { echo "export.sh: warning: $*" >&2; }

for tool in rsvg-convert gifsicle "$CONVERT" "$IDENTIFY"; do
    command -v "$tool" >/dev/null || die "$tool is not installed"
done
[[ -f $manifest ]] || die "no manifest at $manifest"

declare -A fmt width height transp
order=()
lineno=0
while IFS=$'\t' read -r path f w h t _rest || [[ -n $path ]]; do
    lineno=$((lineno + 1))
    [[ -z $path || $path == \#* ]] && continue
    [[ $f == GIF || $f == JPEG ]] || die "manifest line $lineno ($path): format '$f' is not GIF or JPEG"
    [[ $w =~ ^[1-9][0-9]*$ && $h =~ ^[1-9][0-9]*$ ]] || die "manifest line $lineno ($path): bad size '$w x $h'"
    case $t in yes | no | checker) ;; *) die "manifest line $lineno ($path): transparent '$t' is not yes/no/checker" ;; esac
    [[ $f == JPEG && $t != no ]] && die "manifest line $lineno ($path): a JPEG cannot be transparent"
    ext=${path##*.}
    case $f:$ext in GIF:gif | JPEG:jpg | JPEG:jpeg) ;; *) die "manifest line $lineno ($path): extension does not match $f" ;; esac
    [[ -n ${fmt[$path]+x} ]] && die "manifest line $lineno: $path listed twice"
    fmt[$path]=$f width[$path]=$w height[$path]=$h transp[$path]=$t
    order+=("$path")
done <"$manifest"

declare -A done_ busy
explicit=0

# drawing <path>: prints the art file for a picture, or nothing
drawing() {
    local stem=$root/art/${1%.*}
    if [[ -f $stem.svg ]]; then echo "$stem.svg"
    elif [[ -f $stem.crop ]]; then echo "$stem.crop"
    fi
}

# encode <png-in> <path> <out>: turn a rendered PNG of the right size into the stored format
encode() {
    local in=$1 path=$2 out=$3
    local w=${width[$path]} h=${height[$path]}
    case ${fmt[$path]}:${transp[$path]} in
    GIF:yes)
        "$CONVERT" "$in" -channel A -threshold 50% +channel -background '#ff00ff' -alpha background \
            +dither -colors 63 -interlace none -strip "gif:$out" ;;
    GIF:checker)
        "$CONVERT" "$in" -alpha set \
            \( +clone -alpha extract \( -size "${w}x${h}" pattern:gray50 \) -compose multiply -composite \) \
            -alpha off -compose copy_opacity -composite -compose over \
            -channel A -threshold 50% +channel -background '#ff00ff' -alpha background \
            +dither -colors 63 -interlace none -strip "gif:$out" ;;
    GIF:no)
        "$CONVERT" "$in" -background white -alpha remove -alpha off \
            +dither -colors 255 -interlace none -strip "gif:$out" ;;
    JPEG:no)
        "$CONVERT" "$in" -background white -alpha remove -alpha off -colorspace sRGB -type TrueColor \
            -sampling-factor 1x1 -quality 85 -interlace none -strip "jpeg:$out" ;;
    esac
}

# verify <path> <file>: the written picture has the manifest's size and format
verify() {
    local path=$1 file=$2 got want
    got=$("$IDENTIFY" -format '%m %w %h %[interlace]\n' "$file" 2>/dev/null | head -n 1) ||
        die "$path: identify cannot read the result"
    want="${fmt[$path]} ${width[$path]} ${height[$path]} None"
    [[ $got == "$want" ]] || die "$path: wrote '$got', manifest wants '$want'"
    local frames
    frames=$("$IDENTIFY" -format '%s\n' "$file" | wc -l)
    [[ $frames == 1 ]] || die "$path: $frames frames, want one"
    if [[ ${fmt[$path]} == GIF ]]; then
        local info
        info=$(gifsicle --info "$file")
        if [[ ${transp[$path]} == no ]]; then
            ! grep -q 'transparent' <<<"$info" || die "$path: opaque picture has a transparent colour"
        else
            grep -q 'transparent' <<<"$info" || die "$path: no transparent colour"
        fi
    else
        local sampling
        sampling=$("$IDENTIFY" -format '%[jpeg:sampling-factor]' "$file")
        [[ $sampling == 1x1,1x1,1x1 ]] || die "$path: JPEG sampling $sampling, want 4:4:4 (1x1)"
    fi
}

# export_one <path>: export one picture, or (only when run without arguments) skip it with a warning.
# Returns 0 either way and is never called in a condition, so errexit stays in force inside.
skipped=0 exported=0
export_one() {
    local path=$1
    [[ -n ${done_[$path]+x} ]] && return 0
    [[ -n ${busy[$path]+x} ]] && die "$path: crop sources form a loop"
    busy[$path]=1
    local src out w=${width[$path]} h=${height[$path]}
    src=$(drawing "$path")
    out=$root/assets/$path
    if [[ -z $src ]]; then
        ((explicit)) && die "$path: no drawing (art/${path%.*}.svg or .crop)"
        warn "$path: no drawing yet, skipped"
        unset 'busy[$path]'
        done_[$path]=skipped skipped=$((skipped + 1))
        return 0
    fi
    local png=$tmp/render.png
    if [[ $src == *.svg ]]; then
        rsvg-convert --format png "$src" >"$png" || die "$path: rsvg-convert failed on ${src#"$root"/}"
        local natural
        natural=$("$IDENTIFY" -format '%w %h' "$png")
        [[ $natural == "$w $h" ]] ||
            die "$path: ${src#"$root"/} is $natural, manifest wants $w $h (set width, height and viewBox)"
    else
        local cline csrc cx cy cw ch extra
        cline=$(grep -v '^[[:space:]]*\(#\|$\)' "$src" | head -n 1)
        read -r csrc cx cy cw ch extra <<<"$cline" || true
        [[ -n $csrc && -z $extra && $cx =~ ^[0-9]+$ && $cy =~ ^[0-9]+$ && $cw =~ ^[0-9]+$ && $ch =~ ^[0-9]+$ ]] ||
            die "$path: ${src#"$root"/} must hold one line '<source under assets/> <x> <y> <w> <h>'"
        csrc=${csrc#assets/}
        [[ $cw == "$w" && $ch == "$h" ]] || die "$path: crop is ${cw}x$ch, manifest wants ${w}x$h"
        if [[ -n ${fmt[$csrc]+x} && -n $(drawing "$csrc") ]]; then
            export_one "$csrc"
        fi
        if [[ ! -f $root/assets/$csrc ]]; then
            ((explicit)) && die "$path: crop source assets/$csrc does not exist"
            warn "$path: crop source assets/$csrc does not exist yet, skipped"
            unset 'busy[$path]'
            done_[$path]=skipped skipped=$((skipped + 1))
            return 0
        fi
        local sw sh
        read -r sw sh <<<"$("$IDENTIFY" -format '%w %h\n' "$root/assets/$csrc" | head -n 1)"
        ((cx + cw <= sw && cy + ch <= sh)) ||
            die "$path: crop ${cw}x$ch+$cx+$cy leaves assets/$csrc (${sw}x$sh)"
        "$CONVERT" "$root/assets/$csrc[0]" -crop "${cw}x${ch}+${cx}+${cy}" +repage "png:$png" ||
            die "$path: cutting from assets/$csrc failed"
    fi
    local part=$tmp/out.${path##*.}
    encode "$png" "$path" "$part"
    verify "$path" "$part"
    mkdir -p "$(dirname "$out")"
    mv "$part" "$out"
    echo "exported assets/$path (${fmt[$path]} ${w}x$h, transparent ${transp[$path]})"
    done_[$path]=exported exported=$((exported + 1))
    unset 'busy[$path]'
    return 0
}

if (($#)); then
    explicit=1
    for arg in "$@"; do
        p=${arg#assets/}
        [[ -n ${fmt[$p]+x} ]] || die "$arg is not in the manifest"
        export_one "$p"
    done
else
    for p in "${order[@]}"; do
        export_one "$p"
    done
    echo "exported $exported pictures, skipped $skipped without a drawing"
fi
