#!/usr/bin/env bash
# Takes the picture of the options window in another language for the README, from the build in
# build/, on a throw-away X desktop without a notification area (the window then opens by itself):
#   docs/images/options-window-language.sh [LANGUAGE]    (default de: docs/images/options-window-de.png)
# The collection is a copy of the bundled samples under a relative installation directory, so the
# picture shows no path of the machine it was taken on.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
language=${1:-de}
export PD_SHOT_PROGRAM=$root/build/bin/pellucarion-diri
export PD_SHOT_SAMPLES=$root/data/Images
export PD_SHOT_OUT=$root/docs/images/options-window-$language.png
export PD_SHOT_LANGUAGE=$language
[ -x "$PD_SHOT_PROGRAM" ] || { echo "build the program first (cmake --build build)" >&2; exit 1; }
exec bash "$root/tests/support/desktop-session" --tray none --fresh-home -- bash -c '
    set -eu
    mkdir -p "$DSESSION_DIR/work/Pellucarion Diri/Images" "$XDG_CONFIG_HOME/Brastelmark Group"
    cp "$PD_SHOT_SAMPLES"/* "$DSESSION_DIR/work/Pellucarion Diri/Images/"
    printf "[General]\nInstalledDir=Pellucarion Diri\n" >"$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
    cd "$DSESSION_DIR/work"
    LANGUAGE=$PD_SHOT_LANGUAGE "$PD_SHOT_PROGRAM" >"$DSESSION_DIR/program.log" 2>&1 &
    program=$!
    window=$(xdotool search --sync --onlyvisible --name "^Pellucarion Diri 1\\.0\$" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # Once two pictures in a row agree, the window has finished drawing.
    previous=""
    for i in $(seq 100); do
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$DSESSION_DIR/shot.png"
        sum=$(md5sum <"$DSESSION_DIR/shot.png")
        [ "$sum" = "$previous" ] && break
        previous=$sum
        sleep 0.2
    done
    cp "$DSESSION_DIR/shot.png" "$PD_SHOT_OUT"
    kill "$program"
    echo "wrote $PD_SHOT_OUT"
'
