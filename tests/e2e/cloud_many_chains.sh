#!/usr/bin/env bash
# COUNT saved chains back up from one install through glint-backend and come back whole on a
# second install of the same device.
#   cloud_many_chains.sh GLINT BACKEND SEED_CHAINS COUNT
set -u
glint="$1"
backend="$2"
seed="$3"
count="$4"
work="$(mktemp -d)"

test_name="$count chains"
. "$(dirname "$0")/backend_sessions.sh"

# The number of chains in the cloud copy's chain record, as the server's database holds it.
cloud_chains() {
  python3 - "$work/service.db" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
rows = db.execute("SELECT value FROM player_data WHERE data_key = 'ChainManager+UserData'")
print(sum(len(json.loads(value)["chains"]) for (value,) in rows))
PY
}

start_server 0
mkdir -p "$work/first"
"$seed" "$work/first" "$count" 0 0 || fail "seeding failed"
cat >"$work/first.glint" <<'SCRIPT'
until 60 AcceptPrivacyPolicy
tap AcceptPrivacyPolicy
until 60 EndTutorial
tap EndTutorial
pause 1
until 600 NoSuchControl
SCRIPT
"$glint" --headless --data-dir "$work/first" --device-id phone-1 \
  --backend "http://127.0.0.1:$port" --script "$work/first.glint" --log \
  >"$work/first.out" 2>"$work/first.err" &
app_pid=$!
wait_for "[ \"\$(cloud_chains 2>/dev/null)\" = $count ]" 300 ||
  fail "the cloud copy holds $(cloud_chains) chains, not $count"
kill "$app_pid"
wait "$app_pid" 2>/dev/null
app_pid=""
grep -q "^log error" "$work/first.out" && { grep "^log error" "$work/first.out"; fail "errors"; }

session second "2026-03-01T10:00:00" second <<'SCRIPT'
until 60 AcceptPrivacyPolicy
tap AcceptPrivacyPolicy
until 60 OpenChainMenu
quit
SCRIPT
"$glint" --data-dir "$work/second" --export "$work/restored.json" >"$work/export.out" 2>&1 ||
  { cat "$work/export.out"; fail "the export failed"; }
python3 - "$work/restored.json" "$count" <<'PY' || fail "the second install lacks chains"
import json, sys
chains = json.load(open(sys.argv[1]))["chains"]
count = int(sys.argv[2])
names = sorted(chain["name"] for chain in chains)
want = sorted("Hunt %d" % i for i in range(count))
if names != want:
    print("restored %d chains, %d expected" % (len(names), count))
    sys.exit(1)
PY
exit 0
