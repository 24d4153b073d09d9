#!/bin/sh
# Opens the window under a virtual X server with a stand-in browser first on PATH: an xdg-open
# that writes down each address it is given. Each link the script taps must start it once, with
# that link as its one argument.
# usage: browser_links_test.sh WORK_DIR FURLONG SCRIPT FRONTEND_JSON
set -eu
work=$1 furlong=$2 script=$3 frontend=$4
rm -rf "$work" && mkdir -p "$work/bin" && cd "$work"
cat >"$work/bin/xdg-open" <<SH
#!/bin/sh
printf '%s %s\n' "\$#" "\$1" >>"$work/opened.txt"
SH
chmod +x "$work/bin/xdg-open"

PATH="$work/bin:$PATH" xvfb-run -a "$furlong" --data-dir "$work/data" --seed 1 --script "$script"

link() { sed -n "s/.*\"$1\": \"\([^\"]*\)\".*/\1/p" "$frontend"; }
{
  for name in rateusLink moregamesLink privacyLink; do echo "1 $(link "$name")"; done
} | sort >"$work/expected.txt"
store='^1 https://play\.google\.com/store/apps/details\?id=com\.furlong\.(derbydash|stablestars|cupchase|ponypals)$'
[ -s "$work/opened.txt" ] || { echo "the stand-in browser was never started" >&2; exit 1; }
grep -Ev "$store" "$work/opened.txt" | sort >"$work/menu.txt"
if ! diff -u "$work/expected.txt" "$work/menu.txt" >&2; then
  echo "the main menu's links did not each open once" >&2
  exit 1
fi
if [ "$(grep -Ec "$store" "$work/opened.txt")" -ne 1 ]; then
  echo "the banner's store page did not open exactly once:" >&2
  cat "$work/opened.txt" >&2
  exit 1
fi
