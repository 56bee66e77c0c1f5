#!/usr/bin/env python3
"""Long runs of the real game through playtest, to show that nothing a player does can break it.

    soak.py monkey [--playtest P] [--runs N | --hours H] [--seconds S] [--jobs J] [--first-seed N] [--out DIR]
    soak.py kills  [--playtest P] [--count N] [--jobs J] [--first-seed N] [--out DIR]
    soak.py memory [--playtest P] [--fights N]

monkey: each run boots a new or a rich save with adverts and the store set to work, fail or be absent, lets random
fingers loose on it for S simulated seconds, then walks back to the main menu. After every minute and at the end it
checks: the game is alive, nothing was logged at error level, no balance is below zero, and the main menu can be
reached. A failed run keeps its save folder, its log and its commands under --out.

kills: each case plays one paid-for flow (a pack bought, a gift, a task or a chest claimed, the wheel spun, a fight
won) to its end on a copy of a prepared save, then plays it again and dies at a random step inside it. The next start
on that folder must boot, and what the player holds must be what they held before the flow or what the whole flow
gives, never a part of it nor more; a claim that went through cannot be claimed a second time.

memory: the resident memory of one process over N consecutive campaign fights played by the bot, through the first
chapter's levels in turn; once each has been fought, memory must stay flat.

Every subcommand prints one JSON line per run and a summary line, and exits 1 on any fault.
"""
import argparse
import concurrent.futures
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_PLAYTEST = os.path.join(HERE, "..", "..", "build", "playtest")
MENU = "MenuView"
# Buttons that lead away from a dialog or a screen without buying or confirming anything, most decisive first.
WAYS_OUT = ["btnCancel", "btnClose", "btnExit", "btnNo", "btnNoThank", "btnNoThanks", "btnBack", "btnHome",
            "btnContinue", "btnCollect", "btnOk", "btnRevealOk", "btnNext", "btnNextCard"]
HERO_KEYS = ["rivan", "sayelle", "gorrum", "kiln9", "torvash", "noctel", "imbra", "ombry", "veska", "brundt",
             "lumeva", "pyrrax", "tallowen", "quenna", "oskel", "zephine", "haldek", "mirren", "kazurei", "solvaar",
             "tembra", "iskaro", "voltrane", "nyreth", "corbel", "fenvara", "gristan", "ardenix", "mokkar",
             "seravelle", "jorvek", "ullamae", "xanthra", "bellwyn", "ruskeld", "tiamora", "okken"]


class Died(Exception):
    """The game ended when it should not have, or answered something that is not an answer."""


class Playtest:
    """One playtest process spoken to over its standard input, one JSON answer a command."""

    def __init__(self, binary, folder, seed, log_path, extra=()):
        self.log = open(log_path, "ab")
        self.sent = []
        self.process = subprocess.Popen([binary, "--data-dir", folder, "--seed", str(seed), *extra],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log)

    def __call__(self, line):
        self.sent.append(line)
        try:
            self.process.stdin.write((line + "\n").encode())
            self.process.stdin.flush()
        except BrokenPipeError:
            pass
        answer = self.process.stdout.readline()
        if not answer:
            raise Died(f"the game ended during '{line}' with status {self.process.wait()}")
        return json.loads(answer)

    def ok(self, line):
        answer = self(line)
        if not answer.get("ok"):
            raise Died(f"'{line}' failed: {answer.get('error')}")
        return answer

    def state(self):
        return self.ok("state")

    def close(self, command="quit"):
        try:
            if self.process.poll() is None:
                self(command)
        except Died:
            pass
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        status = self.process.wait()
        self.log.close()
        return status

    def rss_kib(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0


# ---------------------------------------------------------------- checks shared by every subcommand

def negatives(wallet):
    """Every balance of the wallet that is below zero, by name."""
    found = []
    for name, value in wallet.items():
        if name == "heroes":
            for hero, (_, level, rank_ups, fragments) in enumerate(value):
                if min(level, rank_ups, fragments) < 0:
                    found.append(f"hero {hero} {value[hero]}")
        elif isinstance(value, list):
            found += [f"{name}[{i}] {v}" for i, v in enumerate(value) if v < 0]
        elif isinstance(value, (int, float)) and value < 0:
            found.append(f"{name} {value}")
    return found


def faults_now(game, errors_seen):
    """What is wrong with the running game: new error lines and balances below zero."""
    state = game.state()
    faults = [f"logged: {line}" for line in state["errors"][errors_seen:]]
    faults += [f"below zero: {n}" for n in negatives(state["wallet"])]
    return faults, len(state["errors"])


def to_menu(game, rng, limit_s=240):
    """Walks back to the main menu as a player would: a way out of what is open, else Back; where neither changes
    anything (a guided step, a card to pick), one of the buttons on offer. Answers the state there, or raises Died
    when the menu cannot be reached."""
    same, last = 0, None
    for _ in range(limit_s * 2):
        state = game.state()
        scene, view, dialogs, buttons = state["scene"], state["view"], state["dialogs"], state["buttons"]
        if scene == "MenuScene" and view == MENU and not dialogs:
            return state
        now = (scene, view, tuple(dialogs), tuple(buttons))
        same = same + 1 if now == last else 0
        last = now
        way = next((b for b in WAYS_OUT if b in buttons), None)
        if "ExitGameDialog" in dialogs:
            game("tap btnCancel" if "btnCancel" in buttons else "back")
        elif scene in ("Battle", "Tutorial") and state["fighting"]:
            # A fight is left through its own end: the bot finishes it, the result screens lead home.
            game.ok("autoplay on")
            game("until fighting false 90")
            game.ok("autoplay off")
        elif same >= 3 and buttons:
            game(f"tap {rng.choice(buttons)}")
        else:
            game(f"tap {way}" if way and rng.random() < 0.7 else "back")
        game.ok("wait 0.5")
    state = game.state()
    raise Died(f"the main menu was not reached: scene {state['scene']}, view {state['view']}, "
               f"dialogs {state['dialogs']}, buttons {state['buttons'][:12]}")


# ---------------------------------------------------------------- saves

def prepare_rich(game, rng):
    """A player far into the game: every hero, levels, chapters cleared, and plenty of everything."""
    game.ok("set trund.first 1")
    for key in HERO_KEYS:
        if rng.random() < 0.8:
            game.ok(f"set hero.{key}.unlock 1")
            game.ok(f"set hero.{key}.level {rng.randint(0, 40)}")
    chapters = rng.randint(1, 9)
    for chapter in range(chapters):
        for level in range(15):
            game.ok(f"set campaign.complete.level.{level}.dif.0.map{chapter} 1")
            game.ok(f"set storymode.level.{level}.dif.0.map{chapter} 1")
    game.ok(f"set campaign.target.map {chapters}")
    game.ok("set campaign.target.level 0")
    game.ok("start")
    game.ok("until scene MenuScene 60")
    game.ok("wait 1")
    for kind, amount in (("coins", 5_000_000), ("gems", 80_000), ("tickets", 60), ("slots", 12)):
        game.ok(f"give {kind} {amount}")
    for tier in range(1, 7):
        game.ok(f"give stones 300 {tier}")
    for hero in rng.sample(range(len(HERO_KEYS)), 12):
        game.ok(f"give fragments 200 {hero}")
    game.ok("wait 1")


def prepare(kind, binary, folder, seed, log_path, rng):
    """new: a first start that skips nothing; plain: a player past the tutorial; rich: see prepare_rich."""
    if kind == "new":
        return
    game = Playtest(binary, folder, seed, log_path)
    try:
        if kind == "rich":
            prepare_rich(game, rng)
        else:
            game.ok("set trund.first 1")
            if rng.random() < 0.5:
                game.ok("set isCollectDailyGift 1")
    finally:
        game.close()


# ---------------------------------------------------------------- monkey

def monkey_run(args, seed):
    rng = random.Random(seed)
    kind = ["new", "plain", "rich"][seed % 3]
    ads = rng.choice(["reward", "skip", "none"])
    store = rng.choice(["buy", "cancel", "none"])
    folder = tempfile.mkdtemp(prefix=f"soak-monkey-{seed}-", dir=args.out)
    log_path = os.path.join(folder, "log.txt")
    result = {"seed": seed, "save": kind, "ads": ads, "store": store, "seconds": 0, "faults": []}
    began = time.time()
    game = None
    try:
        prepare(kind, args.playtest, folder, seed, log_path, rng)
        game = Playtest(args.playtest, folder, seed, log_path)
        game.ok("start")
        # A new save opens on the tutorial fight, any other on the menu.
        for _ in range(120):
            if game.state()["scene"] in ("MenuScene", "Tutorial"):
                break
            game.ok("wait 0.5")
        game.ok(f"ads {ads}")
        game.ok(f"store {store}")
        errors_seen = 0
        left = args.seconds
        while left > 0 and not result["faults"]:
            chunk = min(60, left)
            answer = game(f"monkey {chunk}")
            if not answer.get("ok"):
                result["faults"].append(f"monkey: {answer.get('error')}")
            left -= chunk
            result["seconds"] += chunk
            faults, errors_seen = faults_now(game, errors_seen)
            result["faults"] += faults
            if rng.random() < 0.1:  # now and then the player leaves for a while
                game.ok(f"away {rng.choice([5, 60, 900, 4000])}")
                faults, errors_seen = faults_now(game, errors_seen)
                result["faults"] += faults
        if not result["faults"]:
            to_menu(game, rng)
            faults, errors_seen = faults_now(game, errors_seen)
            result["faults"] += faults
    except (Died, json.JSONDecodeError) as error:
        result["faults"].append(str(error))
    finally:
        if game:
            status = game.close()
            if status != 0 and not result["faults"]:
                result["faults"].append(f"exit status {status}")
            if game.sent:
                with open(os.path.join(folder, "commands.txt"), "w") as sent:
                    sent.write("\n".join(game.sent) + "\n")
    if result["faults"]:
        result["faults"] += [f"log tail: {line}" for line in tail_of(log_path)]
        result["kept"] = folder
    else:
        shutil.rmtree(folder, ignore_errors=True)
    result["wall"] = round(time.time() - began, 1)
    return result


def tail_of(path, lines=12):
    try:
        with open(path, errors="replace") as log:
            text = log.read().splitlines()
    except OSError:
        return []
    important = [line for line in text if "ERROR" in line or "runtime error" in line or "AddressSanitizer" in line]
    return (important or text)[-lines:]


def run_many(args, one, seeds):
    """Runs `one` over the seeds, `--jobs` at once, printing each result as it comes; answers them all."""
    lock = threading.Lock()
    results = []
    deadline = time.time() + args.hours * 3600 / args.speed if getattr(args, "hours", None) else None
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {}
        seed_iter = iter(seeds)

        def submit():
            seed = next(seed_iter, None)
            if seed is not None:
                futures[pool.submit(one, args, seed)] = seed

        for _ in range(args.jobs):
            submit()
        while futures:
            done, _ = concurrent.futures.wait(futures, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                seed = futures.pop(future)
                try:
                    result = future.result()
                except Exception as error:  # a fault of this driver is reported as the run's, not hidden
                    result = {"seed": seed, "seconds": 0, "faults": [f"the driver failed: {error!r}"]}
                with lock:
                    results.append(result)
                    print(json.dumps(result), flush=True)
                if not stop_now(args, results, deadline):
                    submit()
    return results


def stop_now(args, results, deadline):
    if getattr(args, "hours", None):
        return sum(r["seconds"] for r in results) >= args.hours * 3600
    return False


def monkey(args):
    if args.hours:
        count = 10 ** 9
    else:
        count = args.runs
    results = run_many(args, monkey_run, range(args.first_seed, args.first_seed + count))
    failed = [r for r in results if r["faults"]]
    print(json.dumps({"runs": len(results), "simulatedHours": round(sum(r["seconds"] for r in results) / 3600, 2),
                      "failed": len(failed), "failedSeeds": [r["seed"] for r in failed]}), flush=True)
    return 1 if failed else 0


# ---------------------------------------------------------------- kills

def base_commands():
    return ["set trund.first 1", "set isCollectDailyGift 1"]


# Each flow: commands that set up its save (run once, then copied), and the commands of the flow itself from the main
# menu. `once` flows can be completed only one time: a second try must not pay again. `starts`: the flow begins with
# the start. `killFrom`: the kill falls in the flow from that command on. `checkpoints`: commands after which the
# flow has paid a whole part of what it gives, a state a restart may also hold. `stages`: the holdings that the flow
# pays one after the other, each group whole; a restart may hold the first groups paid and nothing else.
FLOWS = {
    "buy_pack": {
        "once": False,
        "prepare": [],
        "flow": ["store buy", "show PopupRemoveAds", "tap btnBuy1", "wait 2", "wait 3", "tap btnCollect", "wait 2"],
    },
    "buy_combo": {
        "once": False,
        "prepare": [],
        # A pack reveals up to three heroes, one card each, before its grant dialog pays the rest.
        "flow": ["store buy", "show PackCombo", "tap btnBuy", "wait 6", "tap btnRevealOk if-shown", "wait 4",
                 "tap btnRevealOk if-shown", "wait 4", "tap btnRevealOk if-shown", "wait 4",
                 "tap btnCollect if-shown", "wait 2"],
    },
    "daily_gift": {
        # The day's gift pays itself at the first start of the day: the start is inside the flow, and a restart on
        # a save killed before it was paid pays it then, so every restart must end holding what the whole flow gave.
        "once": True,
        "starts": True,
        "prepare": ["set trund.first 1"],
        "flow": ["start", "until scene MenuScene 60", "wait 6", "tap btnExit if-shown", "wait 2"],
    },
    "free_chest": {
        "once": True,
        "prepare": [],
        "flow": ["ads reward", "show PopupIAP", "tap tabChest", "tap commonBtnFree", "wait 8", "tap btnNextCard",
                 "wait 3", "tap btnNextCard", "wait 5", "tap btnNoThanks", "wait 3"],
    },
    "free_spin": {
        "once": True,
        "prepare": [],
        "flow": ["show CasinoView", "tap btnFreeSpin", "wait 8", "tap btnExit", "wait 2"],
    },
    "ticket_spin": {
        "once": False,
        "prepare": ["give tickets 5"],
        "flow": ["show CasinoView", "wait 1", "tap btnFreeSpin if-shown", "wait 8", "tap btnExit if-shown", "wait 2"],
    },
    "task_claim": {
        "once": True,
        "prepare": ["show CasinoView", "tap btnFreeSpin", "wait 8", "tap btnExit", "wait 2", "back", "wait 1"],
        # Both tasks done by then are claimed; claimed ones sink to the end of the list.
        "flow": ["show QuestsDialog", "wait 1", "tap BTN_CLAIM[1]", "wait 2", "tap BTN_CLAIM[1]", "wait 3"],
        "checkpoints": [3],
        "keys": ["mission.all"],
    },
    "win_fight": {
        "once": False,
        "prepare": ["set hero.gorrum.unlock 1", "set hero.kiln9.unlock 1"],
        # Killed from the knock-out on: the fight before it pays nothing. The win's coins and gems are the player's
        # from the knock-out on; the lucky card's fragments only once a card is picked.
        "killFrom": 4,
        "stages": [["coins", "gems"]],
        "flow": ["fight VERSUS 0 0 0", "until fighting true 30", "autoplay on", "until knockedOut computer 150",
                 "autoplay off", "until buttons \"btnFree[0]\" 30", "wait 1", "tap btnFree[0]",
                 "until texts \"Tap to close\" 10", "tap btnClose", "until dialogs [] 5", "wait 1", "tap btnContinue",
                 "until dialogs [\"PopupWin\"] 20", "until buttons \"btnX2\" 5", "wait 1", "tap btnNoThank",
                 "until buttons \"btnNext\" 10", "wait 1", "tap btnHome", "until scene MenuScene 20",
                 "until view MenuView 30"],
    },
}
# What the flows may change; a flow's first run says which ones it does change.
UNLOCKS = "heroes"


def boot(game):
    game.ok("start")
    game.ok("until scene MenuScene 60")
    game.ok("until view MenuView 30")
    game.ok("wait 1")


def play_flow(game, commands, strict=True):
    """Runs the flow; answers the number of steps it took (from the clock) and whether every command went."""
    for line in commands:
        answer = game(line)
        if not answer.get("ok") and strict:
            raise Died(f"the flow failed at '{line}': {answer.get('error')}")
        if not answer.get("ok"):
            return False
    return True


def holdings(game, flow):
    """What the player owns, and the stored marks the flow names (what was already claimed)."""
    wallet = game.ok("state")["wallet"]
    wallet.pop("lives", None)  # lives come back with time on their own
    for key in flow.get("keys", []):
        wallet[key] = game.ok(f"get {key}")["value"]
    return wallet


def prepared_save(args, name, flow, workdir):
    """The save a flow starts from, made once per flow."""
    folder = os.path.join(workdir, f"base-{name}")
    if os.path.isdir(folder):
        return folder
    os.makedirs(folder)
    game = Playtest(args.playtest, folder, 1, os.path.join(folder, "..", f"base-{name}.log"))
    try:
        if flow.get("starts"):  # set before the first start, which is the flow's own
            play_flow(game, flow["prepare"])
        else:
            play_flow(game, base_commands())
            boot(game)
            play_flow(game, flow["prepare"])
            to_menu(game, random.Random(0))
    finally:
        game.close()
    return folder


def start_of_flow(game, flow):
    """A flow starts from the menu, unless the start is a part of it."""
    if not flow.get("starts"):
        boot(game)


def kill_case(args, seed):
    rng = random.Random(seed)
    name = sorted(FLOWS)[seed % len(FLOWS)]
    flow = FLOWS[name]
    result = {"seed": seed, "flow": name, "faults": [], "seconds": 0}
    with args.base_lock:
        base = prepared_save(args, name, flow, args.workdir)
    folder = tempfile.mkdtemp(prefix=f"kill-{name}-{seed}-", dir=args.out)
    log_path = os.path.join(folder, "log.txt")
    try:
        # The whole flow, to know what it gives and how many steps it takes.
        whole = os.path.join(folder, "whole")
        shutil.copytree(base, whole)
        game = Playtest(args.playtest, whole, seed, log_path)
        start_of_flow(game, flow)
        before = holdings(game, flow) if not flow.get("starts") else None
        game.ok("stats")
        lead, between, marks, counted = 0, [], [], 0
        for index, line in enumerate(flow["flow"]):
            if index == flow.get("killFrom", 0):
                lead = counted
            play_flow(game, [line])
            counted += game.ok("stats")["steps"]
            marks.append(counted)
            if index in flow.get("checkpoints", []):
                between.append(holdings(game, flow))
        steps = counted - lead
        # What the flow gives is counted back on the menu, as after the restart: whatever it left open is closed.
        game.ok("wait 3")
        to_menu(game, random.Random(seed))
        after = holdings(game, flow)
        game.close()
        if before == after:
            result["faults"].append("the whole flow changed nothing")
            raise Died("nothing to compare")
        # The same again, dying at a random step inside the flow.
        cut = os.path.join(folder, "cut")
        shutil.copytree(base, cut)
        kill_at = lead + rng.randint(1, max(1, steps))
        result["killAt"] = kill_at
        result["steps"] = lead + steps
        # The command the kill falls in, for a failure to be read against the flow.
        result["killedIn"] = flow["flow"][next(i for i, mark in enumerate(marks) if mark >= kill_at)]
        game = Playtest(args.playtest, cut, seed, log_path)
        start_of_flow(game, flow)
        game.ok(f"kill {kill_at}")
        try:
            play_flow(game, flow["flow"])
            game.ok("wait 3")
            game.ok(f"wait {kill_at / 60 + 1}")
        except Died:
            pass
        status = game.process.wait()
        game.close()
        if status != 0:
            result["faults"].append(f"the killed run exited with {status}")
        # The restart must boot and hold the before or the after, nothing between and nothing more.
        game = Playtest(args.playtest, cut, seed + 1, log_path)
        try:
            game.ok("start")
            game.ok("until scene MenuScene 60")
            game.ok("wait 3")
            errors = game.state()["errors"]
            result["faults"] += [f"logged at restart: {e}" for e in errors]
            to_menu(game, rng)
            now = holdings(game, flow)
            if flow.get("starts"):
                result["outcome"] = "after" if now == after else "wrong"
                if now != after:
                    result["faults"].append("does not hold what the whole flow gave: " + differences(after, after, now))
            elif now == before:
                result["outcome"] = "before"
            elif now == after:
                result["outcome"] = "after"
            elif now in between:
                result["outcome"] = f"checkpoint{between.index(now)}"
            elif staged(flow, before, after, now) is not None:
                result["outcome"] = f"stage{staged(flow, before, after, now)}"
            else:
                result["outcome"] = "between"
                result["faults"].append("holds neither the before nor the after: " + differences(before, after, now))
            result["faults"] += [f"below zero: {n}" for n in negatives(now)]
            # A claim that went through cannot be taken twice.
            if flow["once"] and not flow.get("starts") and result["outcome"] == "after":
                game.ok("wait 1")
                play_flow(game, flow["flow"], strict=False)
                game.ok("wait 3")
                to_menu(game, rng)
                again = holdings(game, flow)
                if again != after:
                    result["faults"].append("paid twice: " + differences(before, after, again))
        finally:
            game.close()
    except (Died, json.JSONDecodeError) as error:
        if str(error) != "nothing to compare":
            result["faults"].append(str(error))
    if result["faults"]:
        result["faults"] += [f"log tail: {line}" for line in tail_of(log_path, 6)]
        result["kept"] = folder
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return result


def staged(flow, before, after, now):
    """The number of the flow's stages that `now` holds paid, when it holds the first ones paid and the rest not."""
    for count in range(1, len(flow.get("stages", [])) + 1):
        expected = dict(before)
        for keys in flow["stages"][:count]:
            expected.update({key: after[key] for key in keys})
        if now == expected:
            return count
    return None


def differences(before, after, now):
    out = []
    for key in after:
        if now.get(key) != after.get(key) or before.get(key) != after.get(key):
            if key == "heroes":
                for i, (b, a, n) in enumerate(zip(before[key], after[key], now[key])):
                    if n != a or b != a:
                        out.append(f"hero {i} {b}->{a} now {n}")
            else:
                out.append(f"{key} {before.get(key)}->{after.get(key)} now {now.get(key)}")
    return "; ".join(out)


def kills(args):
    args.workdir = tempfile.mkdtemp(prefix="kill-bases-", dir=args.out)
    args.base_lock = threading.Lock()
    # Every flow's save is made before the cases run side by side.
    for name in sorted(FLOWS):
        prepared_save(args, name, FLOWS[name], args.workdir)
    results = run_many(args, kill_case, range(args.first_seed, args.first_seed + args.count))
    shutil.rmtree(args.workdir, ignore_errors=True)
    failed = [r for r in results if r["faults"]]
    outcomes = {}
    for r in results:
        key = f"{r['flow']}:{r.get('outcome', 'none')}"
        outcomes[key] = outcomes.get(key, 0) + 1
    print(json.dumps({"kills": len(results), "failed": len(failed), "failedSeeds": [r["seed"] for r in failed],
                      "outcomes": dict(sorted(outcomes.items()))}), flush=True)
    return 1 if failed else 0


# ---------------------------------------------------------------- memory

def memory(args):
    folder = tempfile.mkdtemp(prefix="soak-memory-", dir=args.out)
    game = Playtest(args.playtest, folder, 7, os.path.join(folder, "log.txt"))
    curve, faults = [], []
    try:
        for line in base_commands() + ["set hero.gorrum.unlock 1", "set hero.kiln9.unlock 1"]:
            game.ok(line)
        boot(game)
        game.ok("ads none")
        for fight in range(args.fights):
            game.ok(f"fight VERSUS 0 {fight % args.levels} 0 2 3")
            game.ok("until fighting true 30")
            game.ok("autoplay on")
            # A fight is over when one side has no one left standing; the bot seldom loses, but may.
            won = game("until knockedOut computer 300").get("ok")
            game.ok("autoplay off")
            seconds = game.ok("stats")["steps"] / 60  # the step timings playtest keeps are let go too
            to_menu(game, random.Random(fight))
            game.ok("stats")
            curve.append(game.rss_kib())
            print(json.dumps({"fight": fight + 1, "won": won, "seconds": round(seconds), "rssKiB": curve[-1]}),
                  flush=True)
        errors = game.state()["errors"]
        faults += [f"logged: {e}" for e in errors]
    except Died as error:
        faults.append(str(error))
    finally:
        game.close()
    # Growth is judged once every level (its arena, its opponents) has been fought once, and the caches are full.
    warm = curve[args.levels:] if len(curve) > args.levels + 1 else curve
    growth = (warm[-1] - warm[0]) if len(warm) > 1 else 0
    per_fight = growth / max(1, len(warm) - 1)
    if per_fight > args.limit_kib:
        faults.append(f"memory grows {per_fight:.0f} KiB a fight once warm")
    print(json.dumps({"fights": len(curve), "firstKiB": curve[0] if curve else 0, "lastKiB": curve[-1] if curve else 0,
                      "peakKiB": max(curve, default=0), "growthPerFightKiB": round(per_fight, 1), "faults": faults}),
          flush=True)
    if not faults:
        shutil.rmtree(folder, ignore_errors=True)
    return 1 if faults else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="what", required=True)
    for name in ("monkey", "kills", "memory"):
        p = sub.add_parser(name)
        p.add_argument("--playtest", default=DEFAULT_PLAYTEST)
        p.add_argument("--jobs", type=int, default=1)
        p.add_argument("--first-seed", type=int, default=1)
        p.add_argument("--out", default=None, help="where failed runs are kept (a temporary folder by default)")
    m = sub.choices["monkey"]
    m.add_argument("--runs", type=int, default=4)
    m.add_argument("--hours", type=float, default=None, help="run until this many simulated hours, in total")
    m.add_argument("--seconds", type=int, default=600, help="simulated seconds of random fingers a run")
    sub.choices["kills"].add_argument("--count", type=int, default=16)
    me = sub.choices["memory"]
    me.add_argument("--fights", type=int, default=100)
    me.add_argument("--levels", type=int, default=15, help="how many of the first chapter's levels the fights cycle")
    me.add_argument("--limit-kib", type=float, default=64, help="the most a fight may add once warm")
    args = parser.parse_args()
    args.playtest = os.path.abspath(args.playtest)
    args.jobs = max(1, min(args.jobs, 6))
    if args.out:
        os.makedirs(args.out, exist_ok=True)
    args.speed = 1
    return {"monkey": monkey, "kills": kills, "memory": memory}[args.what](args)


if __name__ == "__main__":
    sys.exit(main())
