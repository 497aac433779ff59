#!/usr/bin/env bash
# dbtool make builds only where no database is, and leaves none behind when
# it fails; --help after a command prints its usage, and an argument that
# looks like an option but is none is refused rather than taken for a folder.
set -euo pipefail
dbtool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

listing() { ls -A; }
sums() { (cd "$1" && find . -type f -exec sha256sum {} + | sort); }

# Runs dbtool, which must exit with code and say exactly told on stderr,
# changing nothing in the work folder.
refused() {
    local code=$1 told=$2
    shift 2
    local before said status
    before=$(listing)
    set +e
    said=$("$dbtool" "$@" 2>&1 >/dev/null)
    status=$?
    set -e
    if [ "$status" -ne "$code" ] || [ "$said" != "$told" ]; then
        echo "dbtool $*: exit $status, told: $said"
        echo "  expected exit $code, told: $told"
        exit 1
    fi
    [ "$before" = "$(listing)" ] || { echo "dbtool $* changed the work folder"; exit 1; }
}

"$dbtool" make db --people 40 --seed 2
before=$(sums db)

# Over a database, or over any one of its files: refused, the folder as it was.
refused 1 "dbtool: could not build db: db: the folder already holds a database (client_db.dat); a new one is made only in a folder without one." \
    make db --people 40
[ "$before" = "$(sums db)" ]
mkdir part
: > part/pl_hist_index.dat
refused 1 "dbtool: could not build part: part: the folder already holds a database (pl_hist_index.dat); a new one is made only in a folder without one." \
    make part --people 5

# Under a file-size limit the make fails naming the file, and the folder it
# made is gone; one that was there is left as it was.
for target in new db; do
    set +e
    told=$(ulimit -f 40; "$dbtool" make "$target" --people 400 2>&1 >/dev/null)
    code=$?
    set -e
    if [ "$target" = new ]; then
        if [ "$code" -ne 1 ] || ! [[ "$told" =~ ^"dbtool: could not build new: "[a-z_]+\.dat.*"File too large" ]]; then
            echo "dbtool make under a file-size limit: exit $code, told: $told"
            exit 1
        fi
        [ ! -e new ]
    else
        [ "$code" -eq 1 ]
        [ "$before" = "$(sums db)" ]
    fi
done

# --help after any command: that command's usage, and nothing made.
for command in make resave info delete; do
    for args in "--help" "x --help"; do
        # shellcheck disable=SC2086
        out=$("$dbtool" "$command" $args)
        [[ "$out" =~ ^"usage: dbtool $command " ]] || { echo "dbtool $command $args printed: $out"; exit 1; }
    done
done
out=$("$dbtool" --help)
[[ "$out" =~ ^"usage: dbtool make OUT" ]]
[ ! -e x ] && [ ! -e ./--help ]

# An argument that looks like an option but is none of the command's.
refused 1 "dbtool: make has no option --peple (dbtool make --help shows its usage)" make x --peple 5
refused 1 "dbtool: make has no option -h (dbtool make --help shows its usage)" make -h
refused 1 "dbtool: info has no option --people (dbtool info --help shows its usage)" info --people 5
refused 1 "dbtool: resave has no option -x (dbtool resave --help shows its usage)" resave db -x
refused 1 "dbtool: delete has no option --all (dbtool delete --help shows its usage)" delete db PersonTable --all
# The options in any place, the folder named once.
"$dbtool" make --people 20 --seed 2 small
[ -f small/server_db.dat ] && [ -f small/small.xml ]
refused 2 "$("$dbtool" 2>&1 || true)" make --people 20 one two
echo "dbtool make: ok"
