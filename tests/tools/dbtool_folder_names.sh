#!/usr/bin/env bash
# dbtool works on the folder whose bytes it is given, or on none: a folder
# name that is not UTF-8 is refused, saying so, and no other folder (the
# bytes read as Latin-1 and written back as UTF-8) is read or written.
set -euo pipefail
dbtool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

people() { "$dbtool" info "$1" | awk -F': ' '$1 == "PersonTable" { print $2 }'; }
listing() { ls -A | od -An -tx1 | tr -d ' \n'; }

# Refused with exactly this message, and nothing in the work folder changed.
refused() {
    local shown=$1
    shift
    local before told
    before=$(listing)
    if told=$("$dbtool" "$@" 2>&1 >/dev/null); then
        echo "dbtool $* should have failed"
        exit 1
    fi
    if [ "$told" != "dbtool: the folder name $shown is not valid UTF-8" ]; then
        echo "dbtool $* told: $told"
        exit 1
    fi
    [ "$before" = "$(listing)" ] || { echo "dbtool $* changed the folder"; exit 1; }
}

# Two databases whose names differ only in how their é is written.
"$dbtool" make latin1 --people 60 --seed 3
"$dbtool" make 'Xé' --people 20 --seed 3
mv latin1 $'X\xe9'
[ "$(people 'Xé')" -eq 20 ]

refused 'X\xe9' info $'X\xe9'
refused '\xff\xfe' info $'\xff\xfe'
refused 'Y\xe9' resave 'Xé' $'Y\xe9'
refused 'X\xe9' resave $'X\xe9' 'Z'
refused 'MK-\xff\xfe' make $'MK-\xff\xfe' --people 5
refused 'X\xe9' delete $'X\xe9' PersonTable 0
refused 'a\xc3' info $'a\xc3'
# An encoded surrogate passes the toolkit's own check.
refused 'S\xed\xa0\x80' make $'S\xed\xa0\x80' --people 5

# A name in UTF-8 works as before, on its own folder.
"$dbtool" resave 'Xé' 'Yé'
[ "$(people 'Yé')" -eq 20 ]
[ ! -e $'Y\xe9' ]
echo "dbtool folder names: ok"
