#!/bin/sh
# Installs the build into a temporary prefix, checks the installed files, then plays the first
# start headless from there with the source and build trees hidden behind empty mounts in a
# private mount namespace.
# usage: install_test.sh SOURCE_DIR BUILD_DIR SCRIPT WINDOW(ON|OFF) VERSION
set -eu
source=$1 build=$2 script=$3 window=$4 version=$5
skip_code=77

fail() {
  echo "$1" >&2
  exit 1
}
unshare --mount --map-root-user true 2>/dev/null ||
  { echo "cannot hide the source tree: no user and mount namespaces here" >&2; exit $skip_code; }

temp=$(mktemp -d "${TMPDIR:-/tmp}/furlong-install.XXXXXX")
trap 'rm -rf "$temp"' EXIT
prefix=$temp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

# The installed files, against what the install should hold.
(cd "$source/content" && find . -type f | sed 's|^\.|share/furlong|') >"$temp/expected"
{
  echo bin/furlong
  [ "$window" = ON ] && echo lib/furlong/furlong_window.so
  echo share/applications/furlong.desktop
  for size in 16 22 24 32 48 64 128 256; do
    echo "share/icons/hicolor/${size}x${size}/apps/furlong.png"
  done
} >>"$temp/expected"
(cd "$prefix" && find . -type f | sed 's|^\./||') | sort >"$temp/installed"
sort -o "$temp/expected" "$temp/expected"
diff "$temp/expected" "$temp/installed" >&2 || fail "the installed files differ from the expected"
desktop-file-validate "$prefix/share/applications/furlong.desktop" ||
  fail "the desktop entry does not validate"
for size in 16 22 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/furlong.png"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  set -- $(od -An -tu1 -j16 -N8 "$icon")
  width=$(($1 * 16777216 + $2 * 65536 + $3 * 256 + $4))
  height=$(($5 * 16777216 + $6 * 65536 + $7 * 256 + $8))
  [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] ||
    fail "$icon is ${width}x$height, not ${size}x$size"
done

cp "$script" "$temp/first_start.script"
# Runs the installed game with the trees out of reach and no content folder named.
hidden() {
  env -u FURLONG_CONTENT_DIR unshare --mount --map-root-user sh -c '
    mount -t tmpfs none "$1" && mount -t tmpfs none "$2" && shift 2 && cd / && exec "$@"' \
    sh "$build" "$source" "$@"
}
[ "$(hidden "$prefix/bin/furlong" --version)" = "furlong $version" ] ||
  fail "--version does not print furlong $version"
hidden "$prefix/bin/furlong" --headless --seed 1 --data-dir "$temp/data" \
  --script "$temp/first_start.script" || fail "the first start failed from the install"
if [ "$window" = ON ]; then
  # The window library loads from the install; only the display is missing.
  if hidden env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$prefix/bin/furlong" \
    --data-dir "$temp/data" 2>"$temp/stderr"; then
    fail "the window started with no display"
  fi
  cat "$temp/stderr" >&2
  grep -q '^furlong: no display found' "$temp/stderr" ||
    fail "the installed game did not load its window library"
fi
