#!/usr/bin/env bash
# scripts/install-packages against stand-ins for apt-get, sudo and id that only record their
# calls: with everything installed (the real list, twice) nothing is called; a missing
# package is installed after one update, through sudo when not root and directly as root.
set -euo pipefail
script="$1/scripts/install-packages"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
cat >"$tmp/bin/apt-get" <<'END'
#!/usr/bin/env bash
echo "apt-get $* [DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-}]" >>"$CALLS"
END
cat >"$tmp/bin/sudo" <<'END'
#!/usr/bin/env bash
echo "sudo" >>"$CALLS"
exec "$@"
END
cat >"$tmp/bin/id" <<'END'
#!/usr/bin/env bash
echo "$FAKE_UID"
END
chmod +x "$tmp/bin/"*
export PATH="$tmp/bin:$PATH" CALLS="$tmp/calls"
fail() { echo "FAIL: $*"; echo "calls:"; cat "$CALLS" 2>/dev/null || true; exit 1; }

for uid in 0 1000; do
  for run in 1 2; do
    : >"$CALLS"
    FAKE_UID=$uid "$script" || fail "uid $uid run $run: exit $?"
    [ ! -s "$CALLS" ] || fail "uid $uid run $run: the package manager was called with everything installed"
  done
done

# A name dpkg does not know as installed (here a virtual one) is missing.
printf '# a comment\ncmake\n\nlibqt6websockets6-dev  # virtual\n' >"$tmp/list"
: >"$CALLS"
FAKE_UID=1000 "$script" "$tmp/list" 2>/dev/null || fail "sudo install: exit $?"
expected="sudo
apt-get update [DEBIAN_FRONTEND=noninteractive]
sudo
apt-get install -y --no-install-recommends libqt6websockets6-dev [DEBIAN_FRONTEND=noninteractive]"
[ "$(cat "$CALLS")" = "$expected" ] || fail "sudo install: unexpected calls"
: >"$CALLS"
FAKE_UID=0 "$script" "$tmp/list" 2>/dev/null || fail "root install: exit $?"
grep -q sudo "$CALLS" && fail "root install went through sudo"
[ "$(wc -l <"$CALLS")" -eq 2 ] || fail "root install: unexpected calls"
echo "install-packages: all cases pass"
