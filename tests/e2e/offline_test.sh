#!/bin/sh
# Runs every other end-to-end test again in a new network namespace that has only loopback, with
# each process's connection attempts traced, and fails on any attempt to reach an address that
# is not loopback or to ask a name server. Canary runs that reach for a documentation address and
# look up a name must be caught, so the check is seen to work. Skips (exit 77) with a message
# where new network namespaces or tracing are not allowed.
# usage: offline_test.sh WORK_DIR BUILD_DIR FURLONG
set -u
work=$1 build=$2 furlong=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1

skip() { echo "skipped: $1" >&2; exit 77; }
unshare --net true 2>/dev/null || skip "new network namespaces are not allowed here"
strace -f -qq -o /dev/null true 2>/dev/null || skip "processes cannot be traced here"
command -v ip >/dev/null || skip "ip is missing to bring up loopback in the namespace"

# Leak checking cannot run under a tracer; the suites check leaks on their own.
ASAN_OPTIONS=detect_leaks=0
export ASAN_OPTIONS

# traced TRACE COMMAND...: runs the command in a fresh namespace with loopback up.
traced() {
  trace=$1
  shift
  unshare --net sh -c 'ip link set lo up && exec "$@"' sh \
    strace -f -qq --seccomp-bpf -o "$trace" -e trace=connect,sendto,sendmsg,sendmmsg,execve "$@"
}

# The attempts of a trace that leave the machine or ask a name server, loopback ones included.
outside() {
  grep -E 'sin_addr=inet_addr\("' "$1" | grep -Ev 'inet_addr\("127\.'
  grep -E 'inet_pton\(AF_INET6, "' "$1" | grep -Ev 'inet_pton\(AF_INET6, "(::1|::ffff:127\.[0-9.]+)"'
  grep -E 'sin6?_port=htons\(53\)' "$1"
}

# canary NAME COMMAND...: a traced run that tries to leave the machine must be caught.
canary() {
  name=$1
  shift
  traced "$work/$name.trace" "$@" >/dev/null 2>&1
  if [ -z "$(outside "$work/$name.trace")" ]; then
    echo "the check missed the canary $name" >&2
    exit 1
  fi
}
canary address bash -c 'exec 3<>/dev/tcp/192.0.2.1/80'
# A name is looked up through a name server only where the system's hosts lookup asks one.
if grep -Eq '^hosts:.*dns' /etc/nsswitch.conf 2>/dev/null; then
  canary name getent hosts furlong-canary.invalid
fi

traced "$work/e2e.trace" ctest --test-dir "$build" -R '^e2e\.' -E '^e2e\.offline$' -j 4 \
  --output-on-failure >"$work/ctest.txt" 2>&1
code=$?
cat "$work/ctest.txt" >&2
[ "$code" -eq 0 ] || { echo "the end-to-end tests failed inside the namespace" >&2; exit 1; }
grep -Eq 'tests passed, 0 tests failed out of [1-9]' "$work/ctest.txt" ||
  { echo "no end-to-end test ran inside the namespace" >&2; exit 1; }
grep -Fq "execve(\"$furlong\"" "$work/e2e.trace" ||
  { echo "the trace did not follow the game's runs" >&2; exit 1; }
found=$(outside "$work/e2e.trace")
if [ -n "$found" ]; then
  echo "the end-to-end tests tried to leave the machine $(echo "$found" | wc -l) times:" >&2
  echo "$found" | head -n 20 >&2
  exit 1
fi
