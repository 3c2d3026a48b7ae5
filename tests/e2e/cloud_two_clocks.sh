#!/usr/bin/env bash
# Two installs of one device against glint-backend, one install's clock a day ahead of the
# server's and the other's a day behind: counts and saved chains made offline on either survive
# on both once they sync, merged where both changed, and the merge is told once.
set -u
glint="$1"
backend="$2"
work="$(mktemp -d)"

test_name="two clocks"
. "$(dirname "$0")/backend_sessions.sh"

ahead=$(date -u -d '+1 day' +%Y-%m-%dT%H:%M:%S)
behind=$(date -u -d '-1 day' +%Y-%m-%dT%H:%M:%S)

# Counts $1 times on the hunt screen, then ends the hunt as a chain named $2 and comes back.
count_and_save() {
  for _ in $(seq "$1"); do echo "tap IncreaseChain"; done
  printf 'tap EndChain\ntype inputField %s\ntap SaveChain\nwait 0.5\nkey back\nwait 0.5\n' "$2"
}

# Lists the saved chains of session $1 as "name count" lines, sorted.
chains_of() {
  awk -F' [|] ' '/OpenClose\/name \| text/ {name=$3} /OpenClose\/chain \| text/ {print name, $3}' \
    "$work/$1.out" | sort
}

expect_chains() {
  local got
  got=$(chains_of "$1")
  [ "$got" = "$2" ] || fail "$1: the chains are
$got
not
$2"
}

start_server 0

{
  printf 'until 60 AcceptPrivacyPolicy\ntap AcceptPrivacyPolicy\nuntil 60 EndTutorial\n'
  printf 'tap EndTutorial\n'
  count_and_save 3 Alpha
  printf 'tap IncreaseChain\nexpect chain1 1\n'
} | session ahead "$ahead" ahead_online

session behind "$behind" behind_first <<'SCRIPT'
until 60 AcceptPrivacyPolicy
tap AcceptPrivacyPolicy
until 60 chain1 1
SCRIPT

# Both go offline and each counts and saves a chain of its own.
{
  printf 'until 60 chain1 1\n'
  count_and_save 4 FromAhead
  printf 'tap IncreaseChain\ntap IncreaseChain\nexpect chain1 2\n'
} | session ahead "$ahead" ahead_offline offline
{
  printf 'until 60 chain1 1\n'
  count_and_save 5 FromBehind
  printf 'tap IncreaseChain\ntap IncreaseChain\ntap IncreaseChain\nexpect chain1 3\n'
} | session behind "$behind" behind_offline offline

# Back online, the install a day ahead finds the cloud as it left it: its own copy wins.
session ahead "$ahead" ahead_back <<'SCRIPT'
until 60 chain1 2
tap OpenChainMenu
frames 2
dump ChainScroll
SCRIPT
expect_chains ahead_back "Alpha 3
FromAhead 5"
grep -q "Notices/Notice" "$work/ahead_back.out" && fail "ahead_back: a notice for no merge"

# The install a day behind changed too: the two merge, its own hunt goes on and the other's
# becomes a chain.
session behind "$behind" behind_back <<'SCRIPT'
until 60 chain1 3
dump Notices
tap OpenChainMenu
frames 2
dump ChainScroll
SCRIPT
expect_chains behind_back "Alpha 3
FromAhead 5
FromBehind 6
Hunt from the backup 2"
grep -q "Notices/Notice/Card/Message | text | This device and the backup had both changed" \
  "$work/behind_back.out" || fail "behind_back: the merge was not told"

# Each install now shows all of it, and neither is told again.
for install in ahead behind; do
  now=$ahead
  [ "$install" = behind ] && now=$behind
  session "$install" "$now" "${install}_synced" <<'SCRIPT'
until 60 chain1 3
dump Notices
tap OpenChainMenu
frames 2
dump ChainScroll
SCRIPT
  expect_chains "${install}_synced" "Alpha 3
FromAhead 5
FromBehind 6
Hunt from the backup 2"
  grep -q "Notices/Notice" "$work/${install}_synced.out" && fail "${install}_synced: told again"
done
exit 0
