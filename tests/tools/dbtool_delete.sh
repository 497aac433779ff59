#!/usr/bin/env bash
# dbtool delete on a built database: clubs, teams, awards and people go through
# their cascades, a refused command leaves the folder as it was, and the folder
# saved in place loads and saves back byte for byte.
set -euo pipefail
dbtool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

count() { "$dbtool" info "$work/db" | awk -F': ' -v table="$1" '$1 == table { print $2 }'; }
sums() { (cd "$work/db" && sha256sum *); }

"$dbtool" make "$work/db" --people 300 --seed 4
# The description file the editor lists the database by, named after the folder.
grep -q '<string id="name" value="db"/>' "$work/db/db.xml"
clubs=$(count ClubTable)
teams=$(count TeamTable)

# A position given twice is deleted once; a club takes its teams with it.
"$dbtool" delete "$work/db" ClubTable 0 2 2
[ "$(count ClubTable)" -eq $((clubs - 2)) ]
[ "$(count TeamTable)" -le $((teams - 2)) ]

# The last team is a club's (clubs are built after the national teams).
teams=$(count TeamTable)
"$dbtool" delete "$work/db" TeamTable $((teams - 1))
[ "$(count TeamTable)" -eq $((teams - 1)) ]

# Awards take their history lines with them.
awards=$(count AwardTable)
histories=$(count AwardHistoryTable)
"$dbtool" delete "$work/db" AwardTable 0 $((awards - 1))
[ "$(count AwardTable)" -eq $((awards - 2)) ]
[ "$(count AwardHistoryTable)" -le "$histories" ]

# People: a save puts the retired first, so position 0 is a retired person
# and the last position a living one, whose data record goes with it.
people=$(count PersonTable)
data=$(count PersonDataTable)
"$dbtool" delete "$work/db" PersonTable 0 $((people - 1))
[ "$(count PersonTable)" -eq $((people - 2)) ]
[ "$(count PersonDataTable)" -le "$data" ]

before=$(sums)
for refused in "ClubTable 99999" "ClubTable -1" "ClubTable x" "NoSuchTable 0" "LanguageTable 0"; do
    # shellcheck disable=SC2086
    if "$dbtool" delete "$work/db" $refused 2>/dev/null; then
        echo "dbtool delete $refused should have been refused"
        exit 1
    fi
done
[ "$before" = "$(sums)" ]

mkdir "$work/copy"
"$dbtool" resave "$work/db" "$work/copy"
for file in "$work/db"/*.dat; do
    cmp "$file" "$work/copy/$(basename "$file")"
done
echo "dbtool delete: ok"
