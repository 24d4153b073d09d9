#!/bin/sh
# Runs headless and expects none of the window's shared libraries (SDL, X11, Wayland, sound,
# Dear ImGui's font rasteriser) among those the dynamic loader brought in, nor libcurl while the
# services are off.
# usage: headless_libraries_test.sh WORK_DIR FURLONG
set -eu
work=$1 furlong=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work"
LD_DEBUG=libs "$furlong" --headless --frames 5 --data-dir data 2>loader.txt

fail() {
  echo "$1" >&2
  exit 1
}
grep -q 'calling init: .*/libc\.so' loader.txt || fail "the loader listed no libraries"
window='lib(SDL2|X11|xcb|Xext|wayland|asound|pulse|sndfile|decor|stb|GL|EGL|epoxy)[^/]*\.so'
if grep -E "calling init: .*/$window" loader.txt >window.txt; then
  cat window.txt >&2
  fail "a headless run loaded the window's libraries"
fi
if grep -E 'calling init: .*/libcurl[^/]*\.so' loader.txt >curl.txt; then
  cat curl.txt >&2
  fail "a run with its services off loaded libcurl"
fi
