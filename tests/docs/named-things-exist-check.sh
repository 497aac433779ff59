#!/usr/bin/env bash
# What named-things-exist.sh finds, on a small tree of its own: a path and a
# member that exist pass, wherever a span breaks its line; a missing path, a
# member its class does not declare, each fail, named.
#   tests/docs/named-things-exist-check.sh
set -euo pipefail
checker="$(cd "$(dirname "$0")" && pwd)/named-things-exist.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/core" "$tree/docs"
: > "$tree/docs/NOTES.md"
printf 'class Stream\n{\n    bool Flush();\n};\n' > "$tree/core/Stream.h"
printf 'bool Stream::Rewind() { return true; }\n' > "$tree/core/StreamRewind.cpp"

fail=0
expect() { # expected exit, doc text, then the lines expected in what it says
  local want=$1 text=$2
  shift 2
  printf '%s\n' "$text" > "$tree/README.md"
  local said rc=0
  said=$(bash "$checker" "$tree" 2>&1) || rc=$?
  if [ "$rc" -ne "$want" ]; then
    echo "answered $rc, not $want, for: $text"$'\n'"$said"
    fail=1
  fi
  for line in "$@"; do
    grep -qxF -- "$line" <<<"$said" || { echo "did not say \"$line\" for: $text"$'\n'"$said"; fail=1; }
  done
}

expect 0 $'See `core/Stream.h`, `Stream::Flush` and\n`Stream::Rewind`, `Other::Thing`, `std::vector`.'
expect 1 $'Run `scripts/check\n--all`.' 'README.md names scripts/check, which does not exist'
expect 1 $'Call `Stream<int>::Flushed` or\n`Stream::Close()`.' \
  'README.md names Stream::Flushed, which core/Stream.h does not declare' \
  'README.md names Stream::Close, which core/Stream.h does not declare'
exit $fail
