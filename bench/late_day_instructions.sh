#!/bin/bash
# Instructions a late-game day of the balance simulator costs, counted by callgrind: unlike the
# wall clock, the count does not move with the machine's load, so two builds compare exactly.
#
#   bench/late_day_instructions.sh STRATEGY [CROWN_CLI] [OUTDIR]
#
# Plays seed 1 of STRATEGY for 365 and for 965 days with the game's checks off and prints the
# instructions of days 366 to 965 divided by 600. The two profiles stay in OUTDIR (a fresh
# temporary folder by default) for `callgrind_annotate`.
set -euo pipefail
strategy=${1:?usage: $0 STRATEGY [CROWN_CLI] [OUTDIR]}
cli=${2:-build/default/tools/crown-cli/crown-cli}
out=${3:-$(mktemp -d)}
command -v valgrind >/dev/null || { echo "valgrind is needed" >&2; exit 1; }
[ -x "$cli" ] || { echo "no crown-cli at $cli (build the default preset first)" >&2; exit 1; }
cli=$(readlink -f "$cli")
mkdir -p "$out"
play() {
    valgrind --tool=callgrind --callgrind-out-file="$out/cg.$strategy.$1" \
        --toggle-collect='crown::sim::Simulation::Step()' \
        "$cli" simulate --strategy "$strategy" --days "$1" --seed 1 --no-check >/dev/null 2>&1
}
total() { callgrind_annotate "$out/cg.$strategy.$1" 2>/dev/null | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'; }
play 365 &
play 965
wait
echo "$strategy $(( ($(total 965) - $(total 365)) / 600 )) instructions a late day ($out)"
