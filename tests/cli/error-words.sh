#!/usr/bin/env bash
# What the tool says when it fails, and what -v says when it works: the very line a user reads,
# naming the picture or folder and the system's reason; -v before or after the command alike.
#   error-words.sh CLI PICTURE
set -u
CLI=$1
PIC=$2
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
export XDG_CONFIG_HOME=$T/config XDG_DATA_HOME=$T/data XDG_STATE_HOME=$T/state QT_QPA_PLATFORM=offscreen HOME=$T
export LANGUAGE=en LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$XDG_CONFIG_HOME/Brastelmark Group" "$T/pics" "$T/empty"
printf '[General]\nWallpaperCommand=cp %%f %s\n' "$T/shown.bmp" >"$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
cp "$PIC" "$T/pics/only.png"
printf 'not a picture' >"$T/notapic.jpg"
cd "$T" || exit 1
pass=0 fail=0
ok() { pass=$((pass + 1)); }
bad() { echo "FAIL: $*"; fail=$((fail + 1)); }

# says STATUS LINE ARGS...: exits with STATUS and stderr holds LINE as a whole line.
says() {
    local want=$1 line=$2
    shift 2
    "$CLI" "$@" >"$T/out" 2>"$T/err"
    local rc=$?
    if [ "$rc" = "$want" ] && grep -qxF -- "$line" "$T/err"; then ok; else bad "$* -> $rc: $(cat "$T/err") (want $want, '$line')"; fi
}

NOENT="No such file or directory"
says 1 "pellucarion-diri-cli: Cannot make a wallpaper of $T/nosuch.jpg: Decoder error: Opening $T/nosuch.jpg failed: $NOENT" \
    install nosuch.jpg --screen 64x48
says 1 "pellucarion-diri-cli: Cannot make a wallpaper of nosuch.jpg: Decoder error: Opening nosuch.jpg failed: $NOENT" \
    compose nosuch.jpg -o "$T/w.bmp" --size 64x48
says 1 "pellucarion-diri-cli: Cannot make a wallpaper of notapic.jpg: Decoder error: Unknown file type." \
    compose notapic.jpg -o "$T/w.png" --size 64x48
says 1 "pellucarion-diri-cli: Opening nosuch.jpg failed: $NOENT" decode nosuch.jpg -o "$T/d.png"
says 1 "pellucarion-diri-cli: no such directory 'nosuchdir'" random nosuchdir --screen 64x48
says 1 "pellucarion-diri-cli: 'notapic.jpg' is not a directory" random notapic.jpg --screen 64x48
says 1 "pellucarion-diri-cli: no pictures in 'empty'" random empty --screen 64x48
says 2 "pellucarion-diri-cli help: unknown command 'frob'" help frob
[ ! -e "$T/w.bmp" ] && [ ! -e "$T/w.png" ] && [ ! -e "$T/shown.bmp" ] && ok || bad "a failure wrote a file"

# -v before or after: the picture on stdout, and on stderr what was done, by whom, which picture,
# with the desktop's way said once.
for form in before after; do
    for cmd in "install $T/pics/only.png" "random $T/pics" "redraw"; do
        set -- $cmd
        if [ $form = before ]; then "$CLI" -v "$@" --screen 64x48 >"$T/out" 2>"$T/err"
        else "$CLI" "$@" -v --screen 64x48 >"$T/out" 2>"$T/err"; fi
        rc=$?
        done_word=installed
        [ "$1" = redraw ] && done_word=redrawn
        if [ $rc = 0 ] && [ "$(cat "$T/out")" = "$T/pics/only.png" ] \
            && grep -qxF "pd.cli: $done_word by this process: $T/pics/only.png" "$T/err" \
            && [ "$(grep -c 'backend command' "$T/err")" = 1 ]; then ok
        else bad "-v $form $cmd -> $rc: out '$(cat "$T/out")' err: $(cat "$T/err")"; fi
    done
done

echo "$pass passed, $fail failed"
[ "$fail" = 0 ]
