#!/usr/bin/env bash
# Runs a command on a virtual X display of its own with the real X11
# platform, whose scroll bars and window sizes the offscreen platform does not
# show. Exits 77 (skipped) where Xvfb is not installed.
# Usage: under-xvfb.sh PROGRAM [ARGUMENT...]
set -u
if ! command -v Xvfb >/dev/null; then
  echo "skipped: Xvfb is not installed"
  exit 77
fi

work="$(mktemp -d)"
server=""
stop() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT

# The server takes the first free display itself and writes its number to
# the file (-displayfd): claiming a display is one atomic step, so tests of
# several build folders at once never meet on one, as they did when a script
# looked for a free number and then started a server on it.
# -noreset: by default the server resets when its last client leaves, and a
# program connecting during that reset is refused. A script that polls for
# the window with short-lived clients (xwininfo, xdotool) made that happen to
# about one start in a hundred.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 100); do
  grep -q . "$work/display" 2>/dev/null && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "FAIL: Xvfb did not start:"
    cat "$work/server.log"
    exit 1
  fi
  sleep 0.1
done
display="$(head -n1 "$work/display")"
if [ -z "$display" ]; then
  echo "FAIL: Xvfb named no display within 10 s"
  exit 1
fi

# No session bus: without an address libdbus forks to launch one for the
# display, and a child forked from a multi-threaded sanitized program can
# hang on an allocator lock before it runs anything, leaving the window's
# menu bar waiting on it for good. An address that fails at once lets the
# program go on as it does on a desktop without a bus.
DISPLAY=":$display" QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus" "$@"
