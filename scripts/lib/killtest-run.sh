#!/usr/bin/env bash
# killtest-run.sh SAVER N: starts the saver N times in one data folder, kills it (SIGKILL) at a random moment
# each time, then starts the store as the game would and checks that the profile is whole: the old one or the
# new one, nothing moved aside, no temporary file left. Exit 0 when every round held. It says how many kills
# landed on a running saver (the saver ended by that SIGKILL), and how many of those while a save was being
# written: its temporary file made but not yet renamed over the profile.
set -uo pipefail
saver="$1"
rounds="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/snake-killtest.XXXXXX")"
trap 'rm -rf "$work"' EXIT
data="$work/data"
last=0
failed=0
landed=0
midsave=0
for ((i = 1; i <= rounds; i++)); do
    "$saver" "$data" >"$work/out" 2>"$work/err" &
    pid=$!
    # 3 to 60 ms: past the start, inside the run of saves.
    sleep "0.$(printf '%03d' $((3 + RANDOM % 58)))"
    kill -KILL "$pid" 2>/dev/null
    status=0
    wait "$pid" 2>/dev/null || status=$?
    saved="$(sed -n 's/^saved \([0-9]*\)$/\1/p' "$work/out" | tail -n1)"
    [[ -n "$saved" ]] && last="$saved"
    # 128 + 9: the saver was still running when the kill came, so the kill is what ended it.
    if ((status == 137)); then
        landed=$((landed + 1))
        compgen -G "$data/prefs.json.tmp-*" >/dev/null && midsave=$((midsave + 1))
    fi
    if result="$("$saver" --check "$data" "$last" 2>>"$work/err")"; then
        last="${result#whole }"
    else
        failed=$((failed + 1))
        echo "round $i:" >&2
        cat "$work/err" >&2
        break
    fi
done
echo "killtest: $rounds kills, $landed of them on a running saver, $midsave of those in the middle of writing" \
    "the file; profile whole after $((i > rounds ? rounds : i - 1)) rounds (last save $last)"
# Twenty kills and none during a write would prove nothing about what the test is for.
if ((failed == 0 && rounds >= 20 && midsave == 0)); then
    echo "killtest: no kill landed while a save was being written" >&2
    failed=1
fi
if ((failed > 0)); then
    echo "killtest: FAILED" >&2
    exit 1
fi
