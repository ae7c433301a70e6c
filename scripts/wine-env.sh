# Sourced by the scripts that start Wine: exports the private prefix and the
# settings every Wine process of this project shares.
#   MV_BUILD_DIR      the build folder of this checkout (default: build)
#   MV_WINEPREFIX     the prefix (default: <build folder>/win/wineprefix)
#   MV_WINE_DISPLAY   the X display Wine may use; without it Wine gets none
mv_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX=${MV_WINEPREFIX:-$mv_repo/${MV_BUILD_DIR:-build}/win/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
# Wine keeps its desktop data and the recycle bin (the XDG trash) here, beside
# the prefix instead of in the user's home.
export XDG_DATA_HOME=$WINEPREFIX-xdg-data
if [ -n "${MV_WINE_DISPLAY:-}" ]; then
  export DISPLAY=$MV_WINE_DISPLAY
else
  unset DISPLAY
fi
unset WAYLAND_DISPLAY

# Creates the prefix on first use; later calls reuse it.
mv_ensure_prefix() {
  [ -f "$WINEPREFIX/.mirrovantica-ready" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.mirrovantica-ready" ]; then
      rm -rf "$WINEPREFIX"
      wine wineboot -i >/dev/null 2>&1
      wineserver -w
      touch "$WINEPREFIX/.mirrovantica-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
}

# Starts a private Xvfb on a free display and prints its name (":N").
mv_start_xvfb() {
  local n
  for n in $(seq 90 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    local pid=$!
    for _ in $(seq 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && { echo ":$n $pid"; return 0; }
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
  done
  echo "no free X display for Xvfb" >&2
  return 1
}

# Keeps one wineserver for a batch of Wine processes and starts Wine's own
# background services now, detached from the caller's output: services started
# by a later test would inherit CTest's pipes and hold them open.
mv_start_wineserver() {
  mv_ensure_prefix
  wineserver -p
  wine cmd /c exit </dev/null >/dev/null 2>&1
  mv_keep_desktop
}

# Keeps Wine's desktop open until the wineserver stops (once the test
# programs are built): Wine closes it shortly after the last process using it
# has gone, and a program starting during that close can fail to create its
# first window.
mv_keep_desktop() {
  local keeper=$mv_repo/${MV_BUILD_DIR:-build}/win/tests/desktop_keeper.exe
  [ -f "$keeper" ] || return 0
  wine "$keeper" </dev/null >/dev/null 2>&1 &
}
