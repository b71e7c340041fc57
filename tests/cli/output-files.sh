#!/usr/bin/env bash
# The files the tool writes where the user says (decode -o, compose -o, as PNG or as a bitmap):
# made as any tool makes
# files, with 0666 less the umask, or keeping the mode of the file they replace; an output path
# that is a symbolic link is written through, the link stays; no temporary is left.
#   output-files.sh CLI PICTURE
set -u
CLI=$1
PIC=$2
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
export XDG_CONFIG_HOME=$T/config XDG_DATA_HOME=$T/data QT_QPA_PLATFORM=offscreen HOME=$T
fail=0
bad() { echo "FAIL: $*"; fail=1; }
mode() { stat -c %a "$1"; }

# write KIND OUT: one output of each command that writes files.
write() {
    case $1 in
    decode) "$CLI" decode "$PIC" -o "$2" ;;
    compose | compose-bmp) "$CLI" compose "$PIC" --size 64x48 --screen 64x48 --date 2024-05-01 -o "$2" ;;
    esac >"$T/log" 2>&1 || bad "$1 -o $2 failed: $(cat "$T/log")"
}

for kind in decode compose compose-bmp; do
    ext=png
    [ $kind = compose-bmp ] && ext=bmp
    d=$T/$kind
    mkdir -p "$d"
    # New files: the umask decides.
    for mask in 022 002 077; do
        (umask $mask && write $kind "$d/new-$mask.$ext")
    done
    [ "$(mode "$d/new-022.$ext")" = 644 ] || bad "$kind: umask 022 gave $(mode "$d/new-022.$ext")"
    [ "$(mode "$d/new-002.$ext")" = 664 ] || bad "$kind: umask 002 gave $(mode "$d/new-002.$ext")"
    [ "$(mode "$d/new-077.$ext")" = 600 ] || bad "$kind: umask 077 gave $(mode "$d/new-077.$ext")"
    # A replaced file keeps its mode.
    echo old >"$d/kept.$ext"
    chmod 640 "$d/kept.$ext"
    (umask 022 && write $kind "$d/kept.$ext")
    [ "$(mode "$d/kept.$ext")" = 640 ] || bad "$kind: the replaced file's 640 became $(mode "$d/kept.$ext")"
    cmp -s "$d/kept.$ext" "$d/new-022.$ext" || bad "$kind: the replaced file does not hold the picture"
    # Through a symbolic link, also to a file not there yet.
    echo old >"$d/target.$ext"
    ln -s target.$ext "$d/link.$ext"
    ln -s made.$ext "$d/dangling.$ext"
    (umask 022 && write $kind "$d/link.$ext" && write $kind "$d/dangling.$ext")
    [ -L "$d/link.$ext" ] || bad "$kind: the link was replaced by a file"
    [ -L "$d/dangling.$ext" ] || bad "$kind: the dangling link was replaced by a file"
    cmp -s "$d/target.$ext" "$d/new-022.$ext" || bad "$kind: the file the link leads to was not written"
    cmp -s "$d/made.$ext" "$d/new-022.$ext" || bad "$kind: the file the dangling link names was not made"
    leftover=$(find "$d" -name "*.$ext.*")
    [ -z "$leftover" ] || bad "$kind: temporaries left: $leftover"
done
exit $fail
