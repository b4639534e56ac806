# Sourced by the scripts that drive the real program under under-xvfb.sh.
# window_of: waits up to 30 s for the window of the program started as $pid,
# sets $window to it and gives it the keyboard; fails the script when the
# program ends first or shows no window.
window_of() {
  window=""
  for _ in $(seq 300); do
    window="$(xdotool search --name "^Torvel Translator$" 2>/dev/null | head -n1)"
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended"; exit 1; }
    sleep 0.1
  done
  [ -n "$window" ] || { echo "FAIL: no window named Torvel Translator"; kill "$pid"; exit 1; }
  sleep 0.5
  xdotool windowfocus --sync "$window"
}
