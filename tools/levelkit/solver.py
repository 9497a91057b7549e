"""Finds a three-star win of a level in the real game and records it as an --input script.

The game runs in the level driver (the game's own code, stepped one cell at a time). Before each step the
solver compares the run with what its plan expected; whenever they differ (random food eaten, an item's
effect, a brick struck by lightning) or something new lies on the planned route, it plans again from the
state the game reports. The keys it pressed, with their frames, replay the same run in snakegame with the
same seed.
"""

from __future__ import annotations

import json
import subprocess
import tempfile

from . import planner, rules

FPS = 60


class Driver:
    def __init__(self, binary: str, level_id: int, seed: int, level_file: str | None = None, params=None):
        self.data = tempfile.TemporaryDirectory()
        args = [binary, "--level", str(level_id), "--seed", str(seed), "--data-dir", self.data.name]
        if level_file:
            args += ["--level-file", level_file]
        if params:
            args += ["--params", params]
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def ask(self, command: str) -> dict:
        self.proc.stdin.write(command + "\n")
        line = self.proc.stdout.readline()
        if not line:
            raise RuntimeError(f"the level driver stopped (exit {self.proc.wait()})")
        reply = json.loads(line)
        if "error" in reply:
            raise RuntimeError(reply["error"])
        return reply

    def press(self, key: str) -> None:
        self.proc.stdin.write(f"press {key}\n")

    def close(self) -> None:
        if self.proc.poll() is None:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.close()
            self.proc.wait()
        self.data.cleanup()


# Plans keep clear of the cells the tail left last, as if the snake were this much longer (see rules.Board).
MARGIN = 2


def board_of(st: dict) -> rules.Board:
    return rules.Board(
        width=st["width"],
        height=st["height"],
        door=tuple(st["door"]),
        brick_cells=tuple((b[0], b[1]) for b in st["bricks"]),
        margin=MARGIN,
    )


def state_of(st: dict, board: rules.Board) -> rules.State:
    counts = {(b[0], b[1]): b[2] for b in st["bricks"]}
    return rules.State(
        head=tuple(st["head"]),
        cur_dir=st["curDir"],
        tmp_dir=st["tmpDir"],
        body=tuple((b[0], b[1], b[2]) for b in st["body"]),
        extend=st["extendCount"],
        atk=st["extraAtk"],
        bonus=st["foodBonus"],
        bricks=tuple(counts.get(c, 0) for c in board.brick_cells),
        stars=frozenset(tuple(s) for s in st["starCells"]),
        foods=frozenset((f[0], f[1]) for f in st["foods"]),
        items=frozenset((i[0], i[1], i[2], i[3]) for i in st["items"]),
        started=st["moving"],
        max_frame=st["maxFrame"],
        frames=st["frame"],
    )


def lifetimes(st: dict):
    foods = {(f[0], f[1]): int(f[2] * FPS) for f in st["foods"]}
    # Items under a brick do not age until the brick breaks.
    items = {(i[0], i[1]): int(i[4] * FPS) for i in st["items"] if i[5]}
    return foods, items


def _same(predicted: rules.State, actual: rules.State, board: rules.Board) -> bool:
    return (
        predicted.head == actual.head
        and predicted.cur_dir == actual.cur_dir
        and predicted.tmp_dir == actual.tmp_dir
        and tuple(b[:2] for b in predicted.body) == tuple(b[:2] for b in actual.body)
        and predicted.extend == actual.extend
        and predicted.atk == actual.atk
        and predicted.stars == actual.stars
        and predicted.bricks == actual.bricks
    )


class Proof:
    """A won run: its seed and keys, and what it took (cell steps, rams among them, meals eaten)."""

    def __init__(self, seed: int, script: list[str], frames: int, steps: int, rams: int, meals: int, plans: int):
        self.seed, self.script, self.frames = seed, script, frames
        self.steps, self.rams, self.meals, self.plans = steps, rams, meals, plans

    def input(self) -> str:
        return " ".join(self.script)


def solve(
    binary: str,
    level_id: int,
    seed: int,
    *,
    level_file=None,
    params=None,
    log=None,
    max_steps=2000,
    max_idle=80,
    grow_by=12,
):
    """A Proof, or None when this seed's run could not be won (the snake died or no route was found)."""
    drv = Driver(binary, level_id, seed, level_file, params)
    try:
        st = drv.ask("state")
        script, steps, rams, meals, plans, idle_steps = [], 0, 0, 0, 0, 0
        # A snake grown this long is long enough: a longer one only gets in its own way.
        grown_enough = st["extendCount"] + grow_by
        route = []  # [(press, predicted state after the step)] still to come
        expected = None  # what the step just made should have led to
        while st["state"] == "Play" and steps < max_steps:
            if st["blocked"] or st["queue"]:
                if log:
                    log(f"seed {seed}: the run went off the rules' prediction at frame {st['frame']}")
                return None
            board = board_of(st) if not route else route_board
            actual = state_of(st, board)
            if expected is not None and not _same(expected, actual, board):
                route = []
            if route:
                # Something new on the cells still to come: the plan did not count on it.
                ahead = {s.head for _, s in route}
                known = set(expected.foods) | {(i[0], i[1]) for i in expected.items}
                fresh = {(f[0], f[1]) for f in st["foods"]} | {(i[0], i[1]) for i in st["items"]}
                if ahead & (fresh - known):
                    route = []
            if not route:
                route_board = board = board_of(st)
                actual = state_of(st, board)
                food_life, item_life = lifetimes(st)
                found = planner.plan(board, actual, food_life=food_life, item_life=item_life)
                if found is None and len(actual.body) + actual.extend >= grown_enough:
                    # Long enough by now: the way is hard to find, not too dear; look further.
                    found = planner.plan(
                        board, actual, food_life=food_life, item_life=item_life, limit=100_000, front=4
                    )
                if found is None and len(actual.body) + actual.extend < grown_enough:
                    # Out of reach with the length there is: eat first, then plan again.
                    found = planner.grow(board, actual, food_life=food_life, item_life=item_life)
                if found is None and idle_steps < max_idle:
                    # Nothing to eat in reach yet: keep moving safely while new food comes.
                    found = planner.idle(board, actual)
                    idle_steps += 1
                elif found is not None:
                    idle_steps = 0
                plans += 1
                if found is None:
                    if log:
                        log(f"seed {seed}: no route from frame {st['frame']}")
                    return None
                route = list(zip(*found))
            press, expected = route.pop(0)
            if press is not None:
                key = rules.KEY_OF[press]
                drv.press(key)
                script.append(f"{st['frame'] + 1}:{key}")
            before = st
            st = drv.ask("until_check")
            steps += 1
            # A ram leaves the head where it was; a meal lengthens what the snake has and is owed.
            rams += st["head"] == before["head"]
            meals += st["bodyCount"] + st["extendCount"] > before["bodyCount"] + before["extendCount"]
        if st["state"] == "Success" and st["stars"] == 3:
            return Proof(seed, script, st["frame"], steps, rams, meals, plans)
        if log:
            log(f"seed {seed}: the run ended {st['state']} with {st['stars']} stars at frame {st['frame']}")
        return None
    finally:
        drv.close()


def measure(binary: str, level_id: int, proof: dict) -> dict:
    """Replays a proof in the driver: its cell steps, the rams and meals among them, and how it ended."""
    presses = {}
    for token in proof["input"].split():
        frame, key = token.split(":")
        presses[int(frame)] = key
    drv = Driver(binary, level_id, proof["seed"])
    try:
        st = drv.ask("state")
        steps = rams = meals = pressed = 0
        while st["state"] == "Play" and st["frame"] < proof["frames"]:
            key = presses.get(st["frame"] + 1)
            if key:
                drv.press(key)
                pressed += 1
            before = st
            st = drv.ask("until_check")
            steps += 1
            rams += st["head"] == before["head"]
            meals += st["bodyCount"] + st["extendCount"] > before["bodyCount"] + before["extendCount"]
        if pressed != len(presses):
            raise RuntimeError(f"level {level_id}: the proof presses keys between cell steps; it cannot be measured")
        return {"steps": steps, "rams": rams, "meals": meals, "state": st["state"], "stars": st["stars"],
                "frames": st["frame"]}
    finally:
        drv.close()
