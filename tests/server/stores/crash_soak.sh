#!/bin/sh
# The long crash run: the crash test with many rounds (default 1000) against the servidor
# of a build folder. Usage: crash_soak.sh [rounds] [build folder]
set -eu
rounds="${1:-1000}"
here="$(cd "$(dirname "$0")" && pwd)"
src="$(cd "$here/../../.." && pwd)"
build="${2:-$src/build}"
export ORVANDE_SOURCE_DIR="$src" ORVANDE_BUILD_DIR="$build" ORVANDE_CRASH_ROUNDS="$rounds"
export QT_QPA_PLATFORM=offscreen
exec "$build/tests/server/stores/server_store_tests" --gtest_filter='CrashTest.*'
