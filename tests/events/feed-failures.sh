#!/usr/bin/env bash
# Runs inside desktop-session (private session bus, fresh XDG folders): an address whose server
# fails in every way after a good answer. Each failure keeps the last good copy, which is listed
# with one line naming the address and the failure, and status 0. An unchanged calendar (304) keeps
# the copy as it was; a password in the address is never sent nor written.
#   feed-failures.sh CLI
set -u
CLI=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../support/e2e-lib.sh"
for tool in python3 openssl curl; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/deps/)"
done
export TZ=UTC LANGUAGE=en LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen
# A server that never answers is given up after 2 s instead of 30.
export PD_FEED_TIMEOUT_MS=2000
T=$DSESSION_DIR/feeds
mkdir -p "$T/http" "$T/https"
cal() {
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n'
    printf 'BEGIN:VEVENT\r\nUID:a\r\nDTSTAMP:20261201T000000Z\r\nDTSTART:20261221T090000Z\r\nDURATION:PT1H\r\nSUMMARY:Stand-up\r\nEND:VEVENT\r\n'
    printf 'BEGIN:VEVENT\r\nUID:b\r\nDTSTAMP:20261201T000000Z\r\nDTSTART;VALUE=DATE:20261224\r\nSUMMARY:Eve\r\nEND:VEVENT\r\n'
    printf 'END:VCALENDAR\r\n'
}
WANT=$(printf '2026-12-21T09:00\t2026-12-21T10:00\tStand-up\n2026-12-24\t2026-12-25\tEve')
for d in http https; do
    cal >"$T/$d/calendar.ics"
    echo good >"$T/$d/mode"
done

# A self-signed certificate for 127.0.0.1; trusted only where SSL_CERT_FILE names it.
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 \
    -keyout "$T/key.pem" -out "$T/cert.pem" 2>"$T/openssl.log" || { bad "openssl req: $(cat "$T/openssl.log")"; exit 1; }
python3 "$here/feed-server.py" "$T/http" & HTTP=$!
python3 "$here/feed-server.py" "$T/https" "$T/cert.pem" "$T/key.pem" & HTTPS=$!
trap 'kill $HTTP $HTTPS 2>/dev/null' EXIT
wait_until test -s "$T/http/port" -a -s "$T/https/port" || { bad "the servers did not start"; exit 1; }
PLAIN="http://127.0.0.1:$(cat "$T/http/port")/cal.ics"
SECURE="https://127.0.0.1:$(cat "$T/https/port")/cal.ics"
curl -sf -o /dev/null "$PLAIN" || { bad "the server does not answer"; exit 1; }
COPIES=$XDG_CACHE_HOME/pellucarion-diri/calendars

# list ADDRESS: the events command; sets rc, out, err.
list() {
    "$CLI" events --from 2026-12-20 --days 7 --events "$1" >"$T/out" 2>"$T/err"
    rc=$?
    out=$(cat "$T/out")
    err=$(cat "$T/err")
}
# The copy of an address: the one file in the cache that is not the plain one's.
copies() { ls "$COPIES"/*.ics 2>/dev/null; }

# A good answer: the copy made, the events listed, nothing said.
list "$PLAIN"
[ "$rc" = 0 ] && [ "$out" = "$WANT" ] && [ -z "$err" ] && ok "good answer listed" \
    || { bad "good answer: rc $rc, '$out' / '$err'"; exit 1; }
PLAIN_COPY=$(copies)
[ "$(echo "$PLAIN_COPY" | wc -l)" = 1 ] && cmp -s "$PLAIN_COPY" "$T/http/calendar.ics" && ok "its copy is the server's calendar" \
    || { bad "copies: $PLAIN_COPY"; exit 1; }
PLAIN_STATE=${PLAIN_COPY%.ics}.json

# Unchanged on the server: asked with the ETag, answered 304; the copy and its time stay.
stamp=$(stat -c %Y.%N "$PLAIN_COPY")
changed=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["changed"])' "$PLAIN_STATE")
sleep 1.1
list "$PLAIN"
last_request=$(tail -1 "$T/http/requests")
[ "$(echo "$last_request" | cut -f3)" = '"v1"' ] && ok "asked again with the stored ETag" || bad "request: $last_request"
[ "$rc" = 0 ] && [ "$out" = "$WANT" ] && [ -z "$err" ] && ok "304: listed, nothing said" || bad "304: rc $rc, '$out' / '$err'"
[ "$(stat -c %Y.%N "$PLAIN_COPY")" = "$stamp" ] && ok "304: the copy is not written again" || bad "304: the copy was rewritten"
now_changed=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["changed"])' "$PLAIN_STATE")
[ "$now_changed" = "$changed" ] && ok "304: the copy's time stays ($changed)" || bad "304: changed $changed -> $now_changed"
cp "$PLAIN_COPY" "$T/good.ics"

# failing ADDRESS SERVER-DIR MODE WHAT PATTERN: with the server in MODE, the last copy is listed,
# status 0, and one line names the address and the failure (PATTERN, case-insensitive).
failing() {
    local address=$1 dir=$2 mode=$3 what=$4 pattern=$5 copy
    echo "$mode" >"$T/$dir/mode"
    list "$address"
    copy=$( [ "$dir" = http ] && echo "$PLAIN_COPY" || echo "$SECURE_COPY")
    if [ "$rc" = 0 ] && [ "$out" = "$WANT" ] && [ "$(printf '%s\n' "$err" | wc -l)" = 1 ] &&
        [[ $err == "pellucarion-diri-cli: $address: the last fetch failed ("*"); the copy of "*" is used" ]] &&
        grep -qiE -- "$pattern" <<<"$err" && cmp -s "$copy" "$T/good.ics"; then
        ok "$what: the last copy, said: ${err#pellucarion-diri-cli: }"
    else
        bad "$what: rc $rc, '$out' / '$err'$(cmp -s "$copy" "$T/good.ics" || echo ' (the copy changed)')"
    fi
}
failing "$PLAIN" http 404 "404" "HTTP 404"
failing "$PLAIN" http 401 "401" "HTTP 401"
failing "$PLAIN" http 500 "500" "HTTP 500"
failing "$PLAIN" http loop "redirect loop" "redirect"
failing "$PLAIN" http "to file://$T/good.ics" "redirect to file:" "redirect|protocol"
failing "$PLAIN" http big "50 MB answer" "larger than 32 MiB"
failing "$PLAIN" http html "HTML page" "not an iCalendar"
failing "$PLAIN" http hang "no answer" "no answer within 2 s"
failing "$PLAIN" http "to $SECURE" "redirect to a server with an untrusted certificate" "certificate|ssl|tls|handshake"
[ -z "$(find "$XDG_CACHE_HOME" -type f -size +1M)" ] && ok "nothing large is kept of the 50 MB answer" \
    || bad "large files: $(find "$XDG_CACHE_HOME" -type f -size +1M)"

# The server good again: the failure is no longer said.
echo good >"$T/http/mode"
list "$PLAIN"
requests_before_https=$(grep -c "" "$T/http/requests")
[ "$rc" = 0 ] && [ "$out" = "$WANT" ] && [ -z "$err" ] && ok "good again: nothing said" || bad "good again: rc $rc, '$out' / '$err'"

# https: a good copy while the certificate is trusted (the system's certificate folder replaced
# by one holding only ours, in a mount namespace of this test's own); then a redirect to http
# (less safe), and the certificate untrusted again.
mkdir -p "$T/certs" && cp "$T/cert.pem" "$T/certs/" && openssl rehash "$T/certs" 2>/dev/null
trusted() { unshare --user --map-root-user --mount bash -c 'mount --bind "$0" /etc/ssl/certs && exec "$@"' "$T/certs" "$@"; }
if ! trusted true 2>/dev/null; then
    [ "${CI:-}" = true ] && bad "no mount namespace here (unshare): https with a trusted certificate untested" \
        || echo "note: no mount namespace here (unshare): https with a trusted certificate untested"
else
    before=$(copies)
    trusted "$CLI" events --from 2026-12-20 --days 7 --events "$SECURE" >"$T/out" 2>"$T/err"
    rc=$? out=$(cat "$T/out") err=$(cat "$T/err")
    SECURE_COPY=$(copies | grep -vxF "$before")
    if [ "$rc" = 0 ] && [ "$out" = "$WANT" ] && [ -z "$err" ] && [ -n "$SECURE_COPY" ]; then
        ok "https, the certificate trusted: listed"
        echo "to $PLAIN" >"$T/https/mode"
        trusted "$CLI" events --from 2026-12-20 --days 7 --events "$SECURE" >"$T/out" 2>"$T/err"
        rc=$? out=$(cat "$T/out") err=$(cat "$T/err")
        [ "$rc" = 0 ] && [ "$out" = "$WANT" ] && grep -qi "insecure" <<<"$err" && [ "$(grep -c "" "$T/http/requests")" = "$requests_before_https" ] \
            && ok "redirect from https to http: not followed, the last copy, said: ${err#pellucarion-diri-cli: }" \
            || bad "redirect from https to http: rc $rc, '$out' / '$err'"
        failing "$SECURE" https good "self-signed certificate" "certificate|ssl|tls|handshake"
    else
        bad "https with a trusted certificate: rc $rc, '$out' / '$err'"
    fi
fi

# A password in the address: never sent, never written, never shown.
PASS=pw-Zq8xK3
WITH_PASS="http://u:$PASS@127.0.0.1:$(cat "$T/http/port")/cal.ics"
requests=$(wc -l <"$T/http/requests")
list "$WITH_PASS"
[ "$(wc -l <"$T/http/requests")" = "$requests" ] && ok "a password in the address: not fetched" \
    || bad "a password in the address was fetched: $(tail -1 "$T/http/requests")"
grep -qi "password" <<<"$err" && ok "said: ${err#pellucarion-diri-cli: }" || bad "a password in the address: '$err'"
grep -qF -- "$PASS" <<<"$out$err" && bad "the password is shown: $out$err" || ok "the password is not shown"
# Nor in an address of a scheme that is not read.
"$CLI" -v events --from 2026-12-20 --days 7 --events "ftp://u:$PASS@127.0.0.1/cal.ics" >/dev/null 2>"$T/verbose"
[ $? = 1 ] && grep -qF "ftp://u@127.0.0.1/cal.ics: only http, https and webcal addresses are read" "$T/verbose" &&
    ! grep -qF -- "$PASS" "$T/verbose" && ok "an ftp address: refused, without its password" || bad "an ftp address: $(cat "$T/verbose")"
"$CLI" -v events --from 2026-12-20 --days 7 --events "$WITH_PASS" >/dev/null 2>"$T/verbose"
grep -qF -- "$PASS" "$T/verbose" && bad "the password is in the verbose log: $(grep -F -- "$PASS" "$T/verbose")" \
    || ok "the password is not in the verbose log"
if grep -rqF -- "$PASS" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME" 2>/dev/null; then
    bad "the password is written in: $(grep -rlF -- "$PASS" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME")"
else
    ok "the password is in no file"
fi
# Saved in the settings by the user: doctor does not show it either.
CONF="$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
mkdir -p "$(dirname "$CONF")"
printf '[General]\nEventSources=%s, %s\n' "$PLAIN" "$WITH_PASS" >"$CONF"
"$CLI" doctor >"$T/doctor" 2>&1
grep -q "^events:" "$T/doctor" && ok "doctor lists the sources" || bad "doctor: $(cat "$T/doctor")"
grep -qF -- "$PASS" "$T/doctor" && bad "doctor shows the password: $(grep -F -- "$PASS" "$T/doctor")" \
    || ok "doctor does not show the password"
finish
