#!/usr/bin/env bash
# panelxrc on a copy of the field lists and resources: --check names every
# resource that differs and changes nothing, writing brings them back to
# what the sources hold, and lists it cannot use are named with the reason.
#   panelxrc_command.sh PANELXRC SOURCE_FOLDER
set -euo pipefail
panelxrc=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs panelxrc, which must exit with the status given and tell exactly the
# lines given on stderr.
tells() {
    local status=$1 expected=$2
    shift 2
    local told code=0
    told=$("$panelxrc" "$@" 2>&1 >/dev/null) || code=$?
    if [ "$code" != "$status" ] || [ "$told" != "$expected" ]; then
        echo "panelxrc $*"
        echo "  exit $code, told:"
        echo "$told"
        echo "  expected exit $status:"
        echo "$expected"
        exit 1
    fi
}

fingerprint() { (cd "$work" && find resources panels -type f -exec sha256sum {} + | sort); }

res=$work/resources
panels=$work/panels
cp -r "$source/resources" "$res"
(cd "$source" && find panels -name '*.fields' -exec cp --parents {} "$work" \;)
tells 0 "" --check "$res" "$panels"

# A resource edited, one missing, a list changed: all three named, in the
# order of their lists, and nothing written.
echo "<!-- by hand -->" >> "$res/ClubDetailsPanel.xrc"
rm "$res/CityPanel.xrc"
sed -i 's/"Name"/"Full Name"/' "$panels/weather/WeatherPanel.fields"
before=$(fingerprint)
tells 1 "panelxrc: $res/ClubDetailsPanel.xrc is not what panels/clubs/ClubDetailsPanel.fields gives
panelxrc: $res/CityPanel.xrc is not what panels/single/CityPanel.fields gives
panelxrc: $res/WeatherPanel.xrc is not what panels/weather/WeatherPanel.fields gives
panelxrc: run \"$panelxrc $res $panels\" and commit the result" --check "$res" "$panels"
[ "$(fingerprint)" = "$before" ] || { echo "--check changed files"; exit 1; }

# Writing mends them; the others stay as the sources have them.
tells 0 "" "$res" "$panels"
tells 0 "" --check "$res" "$panels"
grep -q "<label>Full Name</label>" "$res/WeatherPanel.xrc"
diff -r -x WeatherPanel.xrc "$source/resources" "$res"

# A resource the tool wrote whose list is gone is named, then removed;
# resources written by hand are not its business.
cp "$res/CityPanel.xrc" "$res/GonePanel.xrc"
tells 1 "panelxrc: $res/GonePanel.xrc has no field list under $panels any more
panelxrc: run \"$panelxrc $res $panels\" and commit the result" --check "$res" "$panels"
tells 0 "" "$res" "$panels"
[ ! -e "$res/GonePanel.xrc" ] && [ -e "$res/MainFrame.xrc" ]

# Lists it cannot use: each named with the reason, the rest still written.
cp "$panels/single/CityPanel.fields" "$panels/CityPanel.fields"
printf 'panel StageNamePanel\nwheel X "X"\n' > "$panels/single/StageNamePanel.fields"
printf 'panel InjuryPanel\n\xff\n' > "$panels/single/InjuryPanel.fields"
rm "$res/WeatherPanel.xrc"
tells 1 "panelxrc: $panels/single/CityPanel.fields: gives CityPanel.xrc as panels/CityPanel.fields does
panelxrc: $panels/single/InjuryPanel.fields: it is not UTF-8 text
panelxrc: $panels/single/StageNamePanel.fields: line 2: unknown item \"wheel\"" "$res" "$panels"
[ -e "$res/WeatherPanel.xrc" ]

# No lists at all, and the command line.
mkdir "$work/empty"
tells 1 "panelxrc: no field lists under $work/empty" --check "$res" "$work/empty"
usage="usage: panelxrc RESOURCES PANELS
       panelxrc --check RESOURCES PANELS"
tells 2 "$usage" "$res"
tells 2 "$usage" --check "$res" "$panels" extra
tells 2 "$usage" --check "$res"
