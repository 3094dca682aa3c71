#!/usr/bin/env bash
# Export the drawings under art/ to the pictures under assets/, as assets/manifest.tsv names them, each
# twice from the same drawing: at the listed size (assets/<dir>/<name>.<ext>) and at twice that size for
# high-density screens (assets/<dir>/<name>@2x.<ext>).
#
#   art/export.sh                      every manifest row whose drawing exists (others: warning, skipped)
#   art/export.sh range/balloon0.gif   only the named rows (a missing drawing is an error)
#
# Drawing of assets/<dir>/<name>.<ext>:
#   art/<dir>/<name>.svg    SVG whose width, height and viewBox equal the picture's size, or
#   art/<dir>/<name>.crop   one line "<source under assets/> <x> <y> <w> <h>": an exact pixel rectangle
#                           of another exported picture (exported first when it has a drawing itself);
#                           its 2x copy is cut from the source's 2x copy at twice the offsets.
# A drawing may draw another drawing of its folder with <use xlink:href="other.svg#id"/>: librsvg draws it
# as vectors at either size (an <image> of an SVG would be drawn at 1x and blown up).
# A picture with text in it has its English edition's counterpart beside it, <name>.en.<ext> from the drawing
# <name>.en.svg (the same drawing, its text in English), listed in the manifest as any other picture; the
# game shows it in place of <name>.<ext> while it speaks English.
# Manifest columns: path, format (GIF/JPEG), width, height, transparent (yes/no/checker), screens, role.
#   yes      one transparent colour, alpha thresholded at 50%, no dithering, at most 63 colours + transparent
#   checker  as yes, with every other pixel (a one-pixel checker) made transparent: see-through panels
#            (the 2x copy keeps the one-pixel pitch: finer, not coarser)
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

# at2x <path>: the name of a picture's 2x copy, e.g. range/sky@2x.jpg
at2x() { echo "${1%.*}@2x.${1##*.}"; }

# encode <png-in> <path> <out> <w> <h>: turn a rendered PNG of w x h pixels into the stored format
encode() {
    local in=$1 path=$2 out=$3 w=$4 h=$5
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

# verify <path> <file> <scale>: the written picture has the manifest's format and size (times scale)
verify() {
    local path=$1 file=$2 scale=$3 got want
    got=$("$IDENTIFY" -format '%m %w %h %[interlace]\n' "$file" 2>/dev/null | head -n 1) ||
        die "$path: identify cannot read the result"
    want="${fmt[$path]} $((width[$path] * scale)) $((height[$path] * scale)) None"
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

# render <path> <src> <scale> <png>: draw a picture's drawing at scale (1 or 2) into a PNG of its size
render() {
    local path=$1 src=$2 scale=$3 png=$4
    local w=$((width[$path] * scale)) h=$((height[$path] * scale))
    if [[ $src == *.svg ]]; then
        rsvg-convert --zoom "$scale" --format png "$src" >"$png" || die "$path: rsvg-convert failed on ${src#"$root"/}"
        local natural
        natural=$("$IDENTIFY" -format '%w %h' "$png")
        [[ $natural == "$w $h" ]] ||
            die "$path: ${src#"$root"/} at ${scale}x is $natural, want $w $h (set width, height and viewBox)"
    else
        local cfile=$root/assets/$csrc
        ((scale == 2)) && cfile=$root/assets/$(at2x "$csrc")
        [[ -f $cfile ]] || die "$path: crop source ${cfile#"$root"/} does not exist"
        local sw sh
        read -r sw sh <<<"$("$IDENTIFY" -format '%w %h\n' "$cfile" | head -n 1)"
        local cx=$((ccx * scale)) cy=$((ccy * scale))
        ((cx + w <= sw && cy + h <= sh)) || die "$path: crop ${w}x$h+$cx+$cy leaves ${cfile#"$root"/} (${sw}x$sh)"
        "$CONVERT" "$cfile[0]" -crop "${w}x${h}+${cx}+${cy}" +repage "png:$png" ||
            die "$path: cutting from ${cfile#"$root"/} failed"
    fi
}

# export_one <path>: export one picture at both sizes, or (only when run without arguments) skip it with a
# warning. Returns 0 either way and is never called in a condition, so errexit stays in force inside.
skipped=0 exported=0
export_one() {
    local path=$1
    [[ -n ${done_[$path]+x} ]] && return 0
    [[ -n ${busy[$path]+x} ]] && die "$path: crop sources form a loop"
    busy[$path]=1
    local src w=${width[$path]} h=${height[$path]}
    src=$(drawing "$path")
    if [[ -z $src ]]; then
        ((explicit)) && die "$path: no drawing (art/${path%.*}.svg or .crop)"
        warn "$path: no drawing yet, skipped"
        unset 'busy[$path]'
        done_[$path]=skipped skipped=$((skipped + 1))
        return 0
    fi
    csrc='' ccx=0 ccy=0
    if [[ $src == *.crop ]]; then
        local cline cw ch extra
        cline=$(grep -v '^[[:space:]]*\(#\|$\)' "$src" | head -n 1)
        read -r csrc ccx ccy cw ch extra <<<"$cline" || true
        [[ -n $csrc && -z $extra && $ccx =~ ^[0-9]+$ && $ccy =~ ^[0-9]+$ && $cw =~ ^[0-9]+$ && $ch =~ ^[0-9]+$ ]] ||
            die "$path: ${src#"$root"/} must hold one line '<source under assets/> <x> <y> <w> <h>'"
        csrc=${csrc#assets/}
        [[ $cw == "$w" && $ch == "$h" ]] || die "$path: crop is ${cw}x$ch, manifest wants ${w}x$h"
        if [[ -n ${fmt[$csrc]+x} && -n $(drawing "$csrc") ]]; then
            local keep=$csrc kx=$ccx ky=$ccy
            export_one "$csrc"
            csrc=$keep ccx=$kx ccy=$ky
        fi
        if [[ ! -f $root/assets/$csrc ]]; then
            ((explicit)) && die "$path: crop source assets/$csrc does not exist"
            warn "$path: crop source assets/$csrc does not exist yet, skipped"
            unset 'busy[$path]'
            done_[$path]=skipped skipped=$((skipped + 1))
            return 0
        fi
    fi
    local scale out png=$tmp/render.png part=$tmp/out.${path##*.}
    for scale in 1 2; do
        out=$root/assets/$path
        ((scale == 2)) && out=$root/assets/$(at2x "$path")
        render "$path" "$src" "$scale" "$png"
        encode "$png" "$path" "$part" $((w * scale)) $((h * scale))
        verify "$path" "$part" "$scale"
        mkdir -p "$(dirname "$out")"
        mv "$part" "$out"
        echo "exported ${out#"$root"/} (${fmt[$path]} $((w * scale))x$((h * scale)), transparent ${transp[$path]})"
    done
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
    echo "exported $exported pictures at both sizes, skipped $skipped without a drawing"
fi
