# Starts a headless sway (as user nobody when we are root: sway refuses to run as root) and
# stops it at exit. Sets SWAY (pid), SWAY_RUN (its runtime dir), SWAYSOCK.
start_sway() {
  need sway swaybg grim
  [ "$(id -u)" != 0 ] || need setpriv
  make_work_dir
  SWAY_RUN="$WORK/run"
  mkdir -m 700 "$SWAY_RUN"
  local as=()
  if [ "$(id -u)" = 0 ]; then
    chown nobody:nogroup "$SWAY_RUN"
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  # Variables that a careless quoting would let sway substitute into the path.
  printf 'set $mod Mod4\nset $HOME /nowhere\noutput HEADLESS-1 resolution 1280x800\n' >"$WORK/config"
  chmod 644 "$WORK/config"
  env -u DISPLAY -u WAYLAND_DISPLAY -u SWAYSOCK XDG_RUNTIME_DIR="$SWAY_RUN" HOME="$SWAY_RUN" \
    WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS=1 WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    "${as[@]}" sway -c "$WORK/config" >"$WORK/sway.log" 2>&1 &
  SWAY=$!
  trap 'set +e; kill $SWAY 2>/dev/null; wait $SWAY 2>/dev/null; rm -rf "$WORK"; true' EXIT
  local _
  for _ in $(seq 200); do
    ls "$SWAY_RUN"/sway-ipc.*.sock >/dev/null 2>&1 && ls "$SWAY_RUN"/wayland-1 >/dev/null 2>&1 && break
    kill -0 $SWAY 2>/dev/null || { cat "$WORK/sway.log"; fail "sway did not start"; }
    sleep 0.05
  done
  SWAYSOCK=$(ls "$SWAY_RUN"/sway-ipc.*.sock) || fail "sway's IPC socket did not appear"
  export SWAYSOCK
}

shoot() { XDG_RUNTIME_DIR="$SWAY_RUN" WAYLAND_DISPLAY=wayland-1 grim "$1"; }
