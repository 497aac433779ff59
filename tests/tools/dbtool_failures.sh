#!/usr/bin/env bash
# dbtool says why a load or a save failed: the folder, then the file and
# what was wrong with it, and the folder is left as it was.
set -euo pipefail
dbtool=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

# Runs dbtool, which must fail with exactly the message given on stderr.
fails_with() {
    local expected=$1
    shift
    local told
    if told=$("$dbtool" "$@" 2>&1 >/dev/null); then
        echo "dbtool $* should have failed"
        exit 1
    fi
    if [ "$told" != "$expected" ]; then
        echo "dbtool $*"
        echo "  told:     $told"
        echo "  expected: $expected"
        exit 1
    fi
}

"$dbtool" make "$work/db" --people 40 --seed 9
cp -r "$work/db" "$work/good"

# Loads: a file missing, a compressed body cut short.
rm "$work/db/lang_db.dat"
fails_with "dbtool: could not load $work/db: lang_db.dat: the file is missing." info "$work/db"
cp "$work/good/lang_db.dat" "$work/db/"
head -c 20 "$work/good/people_db.dat" > "$work/db/people_db.dat"
fails_with "dbtool: could not load $work/db: people_db.dat: the compressed data ends too early." info "$work/db"

# A save refused by a read-only file changes nothing.
mkdir "$work/out"
cp "$work/good/server_db.dat" "$work/out/"
chmod a-w "$work/out/server_db.dat"
before=$(cd "$work/out" && sha256sum ./*)
fails_with "dbtool: could not save $work/out: server_db.dat: the file is read only." resave "$work/good" "$work/out"
[ "$before" = "$(cd "$work/out" && sha256sum ./*)" ]
# Under a file-size limit the save fails naming the file, instead of the
# signal ending dbtool without a word, and the folder is left as it was.
mkdir "$work/limited"
cp "$work/good/"*.xml "$work/limited/"
before=$(cd "$work/limited" && sha256sum ./*)
set +e
told=$(ulimit -f 8; "$dbtool" resave "$work/good" "$work/limited" 2>&1 >/dev/null)
code=$?
set -e
if [ "$code" -ne 1 ] || ! [[ "$told" =~ ^"dbtool: could not save $work/limited: "[a-z_]+\.dat.*"File too large" ]]; then
    echo "dbtool resave under a file-size limit: exit $code, told: $told"
    exit 1
fi
[ "$before" = "$(cd "$work/limited" && sha256sum ./*)" ]
[ -z "$(ls -A "$work/limited" | grep -v '\.xml$')" ]
echo "dbtool failures: ok"
