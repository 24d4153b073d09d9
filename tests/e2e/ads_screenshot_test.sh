#!/bin/sh
# Opens the window under a virtual X server three times over a loopback promotion server: a
# network interstitial, the in-house fall-back when the network fills nothing, and the banner
# after start-up. Fails when a run's script fails or a picture is blank or one colour.
# usage: ads_screenshot_test.sh WORK_DIR FURLONG PNG_CHECK PROMO_SERVER PROMO_FOLDER SCRIPT_DIR
set -eu
work=$1 furlong=$2 check=$3 server=$4 promo=$5 scripts=$6
rm -rf "$work" && mkdir -p "$work" && cd "$work"

"$server" "$promo" "$work/port.txt" &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true' EXIT
tries=0
until [ -s "$work/port.txt" ]; do
  tries=$((tries + 1))
  [ "$tries" -le 100 ] || { echo "the promotion server did not start" >&2; exit 1; }
  sleep 0.05
done
base="http://127.0.0.1:$(cat "$work/port.txt")"

# run NAME FILL_RATE SCRIPT [FURLONG_ARGS...]: every web address of the run is the loopback one.
run() {
  name=$1 fill=$2 script=$3
  shift 3
  mkdir -p "$work/$name/data"
  cat >"$work/$name/data/services.json" <<JSON
{"crossPromoDescriptorUrl": "$base/crosspromo.json", "WebAnalyticsHost": "$base",
 "IpEchoUrl": "$base/ip", "GeolocationUrl": "$base/geo/",
 "adNetwork": {"initSeconds": 0.2, "fillRate": $fill, "loadSeconds": 0.5,
               "displayFailureRate": 0, "closeAfterSeconds": 2}}
JSON
  (cd "$work/$name" && xvfb-run -a "$furlong" --data-dir "$work/$name/data" --seed 1 "$@" \
    --script "$scripts/$script")
}

run network 1 ads_network.script --scene AdsTest
run fallback 0 ads_fallback.script --scene AdsTest
run banner 1 ads_banner.script
for picture in "$work"/network/*.png "$work"/fallback/*.png "$work"/banner/*.png; do
  "$check" "$picture"
done
