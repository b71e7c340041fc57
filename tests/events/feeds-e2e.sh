#!/usr/bin/env bash
# Runs inside desktop-session (private session bus, fresh XDG folders): a calendar served by a real
# CalDAV server (Radicale, basic auth) read through its address, the password in GNOME Keyring in
# the session, never in a file of ours; then the server gone: the last copy serves.
#   feeds-e2e.sh CLI
set -u
CLI=$1
. "$(dirname "$0")/../support/e2e-lib.sh"
for tool in radicale gnome-keyring-daemon curl; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/deps/feeds.txt)"
done
export TZ=UTC LANGUAGE=en
R=$DSESSION_DIR/radicale
mkdir -p "$R/collections"
PASS='s3cret-Passw0rd'
printf 'alice:%s\n' "$PASS" >"$R/users"
PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat >"$R/config" <<CONF
[server]
hosts = 127.0.0.1:$PORT
[auth]
type = htpasswd
htpasswd_filename = $R/users
htpasswd_encryption = plain
[storage]
filesystem_folder = $R/collections
[rights]
type = owner_only
[logging]
level = warning
CONF
radicale --config "$R/config" >"$R/log" 2>&1 &
RADICALE=$!
trap 'kill $RADICALE 2>/dev/null' EXIT
up() { curl -s -o /dev/null "http://127.0.0.1:$PORT/"; }
wait_until up || { bad "Radicale did not start: $(cat "$R/log")"; exit 1; }
CAL="http://127.0.0.1:$PORT/alice/team/"
curl -sf -u "alice:$PASS" -X MKCALENDAR "$CAL" >/dev/null || bad "MKCALENDAR"
event() { # event UID DTSTART SUMMARY
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:%s\r\nDURATION:PT1H\r\nSUMMARY:%s\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' "$1" "$2" "$3" |
        curl -sf -u "alice:$PASS" -X PUT -H 'Content-Type: text/calendar' --data-binary @- "$CAL$1.ics" >/dev/null
}
event standup 20261221T090000Z "Stand-up" || bad "PUT an event"

# The keyring of the session, unlocked, holding the secrets.
eval "$(printf 'login-pw' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL
SOURCE="http://alice@127.0.0.1:$PORT/alice/team/"
list() { "$CLI" events --from 2026-12-20 --days 7 --events "$SOURCE" 2>"$DSESSION_DIR/err"; }

# Without the secret the server refuses, and the tool says so.
out=$(list)
[ -z "$out" ] && grep -q "401" "$DSESSION_DIR/err" && ok "without the secret: refused, and said ($(head -1 "$DSESSION_DIR/err"))" \
    || bad "without the secret: '$out' / $(cat "$DSESSION_DIR/err")"

printf '%s' "$PASS" | "$CLI" events --store-secret "$SOURCE" && ok "secret stored" || bad "--store-secret failed"
out=$(list)
[ "$out" = "$(printf '2026-12-21T09:00\t2026-12-21T10:00\tStand-up')" ] && ok "the server's event, with the stored password" \
    || bad "with the secret: '$out' / $(cat "$DSESSION_DIR/err")"

# A change on the server is seen at the next fetch.
event review 20261222T140000Z "Review" || bad "PUT a second event"
out=$(list)
[ "$(echo "$out" | cut -f3 | tr '\n' ,)" = "Stand-up,Review," ] && ok "a new event on the server is listed" \
    || bad "after a change: '$out'"

# doctor: the source, its events and its last fetch, and no password.
mkdir -p "$XDG_CONFIG_HOME/Brastelmark Group"
printf '[General]\nWallpaperCommand=true\nEventSources=%s\n' "$SOURCE" >"$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
"$CLI" doctor >"$DSESSION_DIR/doctor" 2>&1
grep -qF "$SOURCE: 2 events" "$DSESSION_DIR/doctor" && grep -qE "^events: +$SOURCE: fetched " "$DSESSION_DIR/doctor" \
    && ok "doctor: the address's events and its last fetch" || bad "doctor: $(grep events "$DSESSION_DIR/doctor")"
# A password written into the address is neither used nor shown.
"$CLI" events --from 2026-12-20 --days 7 --events "http://alice:$PASS@127.0.0.1:$PORT/alice/team/" >"$DSESSION_DIR/pw.out" 2>&1
! grep -qF -- "$PASS" "$DSESSION_DIR/pw.out" && grep -q "not used" "$DSESSION_DIR/pw.out" \
    && ok "a password in the address is not used and not shown" || bad "password in the address: $(cat "$DSESSION_DIR/pw.out")"

# The password is in no file of ours (the keyring's own file is encrypted).
if grep -rqF -- "$PASS" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME/pellucarion-diri" 2>/dev/null; then
    bad "the password is written in a file: $(grep -rlF -- "$PASS" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME")"
else
    ok "the password is in no file of the program's"
fi
[ -z "$(find "$XDG_CACHE_HOME/pellucarion-diri" -type f -perm /077)" ] && ok "the cached copies are the user's alone" \
    || bad "cache modes: $(ls -l "$XDG_CACHE_HOME/pellucarion-diri/calendars")"

# The server gone: the last copy serves, and the failure is said.
kill $RADICALE; wait $RADICALE 2>/dev/null
out=$(list)
[ "$(echo "$out" | cut -f3 | tr '\n' ,)" = "Stand-up,Review," ] && ok "offline: the last copy serves" || bad "offline: '$out'"
grep -qi "last copy\|refused\|connection" "$DSESSION_DIR/err" && ok "offline: said ($(head -1 "$DSESSION_DIR/err"))" \
    || bad "offline: nothing said: $(cat "$DSESSION_DIR/err")"

echo "$pass passed, $fail failed"
[ "$fail" = 0 ]
