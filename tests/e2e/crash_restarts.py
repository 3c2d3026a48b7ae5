#!/usr/bin/env python3
"""Kills the app at random moments while it counts, saves chains, deletes them and imports,
over the default embedded backend and the real clock, and checks after each restart that it
shows the state of the last save it acknowledged (a "Guardado DataManager+UserData" line) or of
a later one, never an older one.

    crash_restarts.py GLINT SEED_CHAINS [KILLS] [SEED]
"""
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

GLINT, SEED_CHAINS = sys.argv[1], sys.argv[2]
KILLS = int(sys.argv[3]) if len(sys.argv) > 3 else 200
rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 2027)
ACK = "log info Guardado DataManager+UserData"
MAX_CHAINS = 5
IMPORTED = "Hunt 0"


def run(data, script, name):
    path = os.path.join(data, name + ".glint")
    with open(path, "w") as out:
        out.write(script)
    return subprocess.Popen([GLINT, "--headless", "--data-dir", data, "--script", path, "--log"],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def finish(process, what):
    out, err = process.communicate(timeout=120)
    if process.returncode != 0:
        sys.exit("%s: exit %d\n%s" % (what, process.returncode, err))
    return out


def shown_state(out):
    """The counter and the chain names, in the list's order, that a check script dumped."""
    count = re.search(r"/chain1 \| input \| (\d*) \|", out)
    names = re.findall(r"OpenClose/name \| text \| (.*?) \|", out)
    # A hunt at 0 shows an empty field.
    return (int(count.group(1) or 0) if count else None, tuple(names))


def unordered(state):
    return (state[0], tuple(sorted(state[1])))


# Boot ends within this much app time, after which the hunt shows its loaded state.
BOOT = "wait 1.5"
CHECK = BOOT + "\ndump chain1\ntap OpenChainMenu\nframes 2\ndump chainsParent\nquit\n"


class Model:
    """The state the app holds, and the script of one session with the state after each save."""

    def __init__(self, count, chains):
        self.count, self.chains, self.serial = count, list(chains), 0

    def state(self):
        return (self.count, tuple(sorted(self.chains)))

    def session(self):
        lines, saves = [BOOT], []
        for _ in range(rng.randint(6, 14)):
            action = rng.choice(["count", "count", "chain", "delete", "import"])
            if action == "chain" and self.count > 0 and len(self.chains) < MAX_CHAINS:
                self.serial += 1
                name = "C%d" % self.serial
                lines += ["tap EndChain", "type inputField " + name, "tap SaveChain", "wait 0.5",
                          "key back", "wait 0.5"]
                self.chains.append(name)
                self.count = 0
            elif action == "delete" and self.chains:
                # The delete control of the list's first row removes the oldest chain.
                lines += ["tap OpenChainMenu", "frames 2", "tap ChangeDeleteMode", "wait 0.5",
                          "tap DestroyChain", "wait 1.2", "key back", "wait 0.5"]
                self.chains.pop(0)
            elif action == "import" and self.count == 0 and len(self.chains) < MAX_CHAINS:
                # The archive's hunt, at 0, may replace one that is not running: at 0 either way.
                lines += ["tap OpenCloseOptions", "tap OpenDataPanel", "tap ImportArchive",
                          "tap ConfirmImport", "tap CloseCurrentPanel", "wait 0.5"]
                self.chains.append(IMPORTED)
            else:
                taps = rng.randint(1, 5)
                lines += ["tap IncreaseChain"] * taps
                self.count += taps
            lines.append("pause 0.1")
            saves.append(self.state())
        lines.append("quit")
        saves.append(self.state())
        return "\n".join(lines) + "\n", saves


def main():
    work = tempfile.mkdtemp()
    try:
        data = os.path.join(work, "data")
        seeded = os.path.join(work, "seeded")
        os.makedirs(data)
        os.makedirs(seeded)
        # The archive the sessions import: one chain.
        subprocess.run([SEED_CHAINS, seeded, "1", "0", "0"], check=True)
        subprocess.run([GLINT, "--data-dir", seeded, "--export",
                        os.path.join(data, "glint-hunts.json")], check=True,
                       stdout=subprocess.DEVNULL)
        # First start: the terms, the tutorial, and three chains so the rating prompt is done.
        setup = ["until 60 AcceptPrivacyPolicy", "tap AcceptPrivacyPolicy", "until 60 EndTutorial",
                 "tap EndTutorial"]
        for index in range(1, 4):
            setup += ["tap IncreaseChain", "tap EndChain", "type inputField S%d" % index,
                      "tap SaveChain", "wait 0.5"]
            setup += ["tap RatePanel/Card/RateApp", "wait 0.5"] if index == 3 else []
            setup += ["key back", "wait 0.5"]
        finish(run(data, "\n".join(setup + ["quit"]) + "\n", "setup"), "setup")
        state = shown_state(finish(run(data, CHECK, "check"), "first check"))
        if unordered(state) != (0, ("S1", "S2", "S3")):
            sys.exit("the first start left %r" % (state,))
        model = Model(*state)
        # When one session's first save lands and when it ends, so that kills fall all over
        # its saves, and some into its start.
        script, saves = model.session()
        began = time.monotonic()
        process = run(data, script, "timing")
        first_save = None
        for line in process.stdout:
            if first_save is None and line.startswith(ACK):
                first_save = time.monotonic() - began
        finish(process, "timing")
        longest = (time.monotonic() - began) * 1.2
        earliest = (first_save or 0) * 0.8
        state = shown_state(finish(run(data, CHECK, "check"), "timing check"))
        if unordered(state) != saves[-1]:
            sys.exit("a whole session left %r, not %r" % (state, saves[-1]))
        for kill in range(1, KILLS + 1):
            model = Model(*state)
            model.serial = kill * 100
            script, saves = model.session()
            process = run(data, script, "session")
            # Read as it comes, so that a full pipe never holds the app up.
            lines = []
            reader = threading.Thread(target=lambda: lines.extend(process.stdout))
            reader.start()
            time.sleep(rng.uniform(earliest, longest))
            process.send_signal(signal.SIGKILL)
            process.wait()
            reader.join()
            process.stderr.close()
            acknowledged = sum(line.startswith(ACK) for line in lines)
            before = [unordered(state)] + saves
            shown = shown_state(finish(run(data, CHECK, "check"), "check %d" % kill))
            # Any state from the last acknowledged save on; the save under way may have landed.
            allowed = before[acknowledged:]
            if unordered(shown) not in allowed:
                older = unordered(shown) in before[:acknowledged]
                sys.exit("kill %d after %d acknowledged saves: the app shows %r, %s; allowed %r" %
                         (kill, acknowledged, shown, "an older state" if older else "no state saved",
                          allowed))
            state = shown
        print("%d kills, every restart on the last acknowledged state or a later one" % KILLS)
    finally:
        shutil.rmtree(work)


main()
