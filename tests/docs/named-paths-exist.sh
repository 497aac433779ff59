#!/usr/bin/env bash
# Every path of the source tree that the README and docs/*.md name in
# backquotes exists: a file or folder moved without its mention fails here.
# A path counts when it starts with a top folder of the tree (a command's
# first word too); "*" matches as in the shell, and a path with a
# placeholder ("<Panel>") is not checked.
#   tests/docs/named-paths-exist.sh SOURCE_DIR
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"
tops='core|people|world|filters|database|editor|panels|app|tools|bench|fuzz|tests|scripts|resources|docs|cmake|\.ci'
missing=0
for doc in README.md docs/*.md; do
  while IFS= read -r path; do
    case "$path" in *'<'*|*'>'*|*'%'*) continue ;; esac
    if [[ "$path" == *'*'* ]]; then
      compgen -G "$path" > /dev/null && continue
    elif [ -e "$path" ]; then
      continue
    fi
    {
      echo "$doc names $path, which does not exist"
      missing=1
    }
  done < <(grep -o '`[^`]*`' "$doc" | tr -d '`' | cut -d' ' -f1 | grep -E "^($tops)/" | sed -E 's#[.,:;)]+$##' | sort -u)
done
exit $missing
