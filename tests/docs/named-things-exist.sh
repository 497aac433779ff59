#!/usr/bin/env bash
# What the README and docs/*.md name in backquotes exists, so that a file
# moved or a function renamed without its mention fails here:
# - a path of the source tree: a span (or a command's first word) that
#   starts with a top folder; "*" matches as in the shell, and a path with a
#   placeholder ("<Panel>") is not checked;
# - a member named with its class, "Class::Member" (template arguments
#   dropped): where the tree has a header Class.h, the member is named in it
#   or in a Class*.cpp beside it. A name whose first part has no header of
#   its own (a namespace, an example's new class) is not checked.
# A span may run over two lines.
#   tests/docs/named-things-exist.sh SOURCE_DIR
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"
tops='core|people|world|filters|database|editor|panels|app|tools|bench|fuzz|tests|scripts|resources|docs|cmake|\.ci'
missing=0
all_headers=$(find $(echo "$tops" | tr -d '\\' | tr '|' ' ') -name '*.h' 2>/dev/null || true)
spans() { tr '\n' ' ' < "$1" | grep -o '`[^`]*`' | tr -d '`' | tr -s ' ' | sed 's/^ //'; }
for doc in README.md docs/*.md; do
  while IFS= read -r path; do
    case "$path" in *'<'*|*'>'*|*'%'*) continue ;; esac
    if [[ "$path" == *'*'* ]]; then
      compgen -G "$path" > /dev/null && continue
    elif [ -e "$path" ]; then
      continue
    fi
    echo "$doc names $path, which does not exist"
    missing=1
  done < <(spans "$doc" | cut -d' ' -f1 | grep -E "^($tops)/" | sed -E 's#[.,:;)]+$##' | sort -u)
  while IFS= read -r name; do
    class=${name%%::*}
    member=${name##*::}
    headers=$(grep -E "(^|/)$class\.h$" <<<"$all_headers" || true)
    [ -n "$headers" ] || continue
    found=0
    for header in $headers; do
      grep -qw -- "$member" "$header" $(dirname "$header")/"$class"*.cpp 2>/dev/null && found=1
    done
    [ $found -eq 1 ] && continue
    echo "$doc names $name, which $headers does not declare"
    missing=1
  done < <(spans "$doc" | sed -E 's/<[^<>]*>//g' | grep -oE '\b[A-Z][A-Za-z0-9_]*::~?[A-Za-z_][A-Za-z0-9_]*' | sort -u)
done
exit $missing
