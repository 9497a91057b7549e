"""A route search over the movement rules: every star, then the door.

The route goes leg by leg, one target at a time; each leg is a weighted A* over cell steps toward its target,
on distances where a brick costs the steps that ram it open. States that reach the same cell heading the same
way with the same bricks, stars, length and front of the body count as one. A state is dropped as soon as the
segments the snake has and can still gain cannot pay for the rams that remain.
"""

from __future__ import annotations

import heapq
import itertools
from dataclasses import replace

from . import rules


def _neighbours(board: rules.Board):
    w, h = board.width, board.height
    out = []
    for i in range(w * h):
        x, y = i % w, i // w
        out.append(tuple(j for j, ok in ((i + w, y + 1 < h), (i - 1, x > 0), (i + 1, x + 1 < w), (i - w, y > 0)) if ok))
    return out


def _field(neighbours, enter, target: int):
    """Least cost from every cell to `target`, where moving into a cell costs `enter[cell]`."""
    far = 1 << 30
    dist = [far] * len(neighbours)
    dist[target] = 0
    heap = [(0, target)]
    pop, push = heapq.heappop, heapq.heappush
    while heap:
        d, c = pop(heap)
        if d > dist[c]:
            continue
        nd = d + enter[c]
        for n in neighbours[c]:
            if nd < dist[n]:
                dist[n] = nd
                push(heap, (nd, n))
    return dist


class Estimate:
    """Distances to the targets (in steps, and in rams) and whether the segments the snake has and can still
    gain pay for the rams that remain.

    Distances are worked out once for each set of broken bricks, with the standing bricks at their numbers
    at the plan's start; the damage done since to bricks still standing is taken off the ram count, so that
    the count never exceeds what the snake truly needs."""

    def __init__(self, board, state):
        self.board = board
        self.w = board.width
        self.door = board.door
        self.targets = tuple(sorted(set(state.stars) | {board.door}))
        self.start_bricks = state.bricks
        self.neighbours = _neighbours(board)
        self.cache = {}
        # Items that make bricks cheaper later on would make the ram count too high: no pruning then.
        self.exact_rams = not any(i[2] in (rules.FORCE_POTION, rules.GLOBAL_CRASH) for i in state.items)

    def index(self, cell):
        return cell[1] * self.w + cell[0]

    def _for(self, s, ram_cost: float = 0.0):
        broken = tuple(b == 0 for b in s.bricks)
        key = (broken, s.atk, ram_cost)
        got = self.cache.get(key)
        if got is None:
            n = self.board.width * self.board.height
            rams = [0] * n
            for i, c in enumerate(self.board.brick_cells):
                if not broken[i]:
                    rams[self.index(c)] = -(-self.start_bricks[i] // (1 + s.atk))
            # A ram is a step that also costs `ram_cost`; entering the cell is one step more.
            steps = [r * (1 + ram_cost) + 1 for r in rams]
            got = self.cache[key] = (
                {t: _field(self.neighbours, steps, self.index(t)) for t in self.targets},
                {t: _field(self.neighbours, rams, self.index(t)) for t in self.targets},
            )
        return got

    def steps_to(self, s, target, ram_cost: float = 0.0) -> float:
        steps, _ = self._for(s, ram_cost)
        return steps[target][self.index(s.head)]

    def hopeless(self, s: rules.State) -> bool:
        if s.won or not self.exact_rams:
            return False
        _, rams = self._for(s)
        here = self.index(s.head)
        left = list(s.stars) + [self.door]
        damage = sum(a - b for a, b in zip(self.start_bricks, s.bricks) if b > 0)
        # The farthest target in rams, and the bricks that cover targets, each of which must break.
        need = max(rams[t][here] for t in left) - damage
        covered = 0
        for t in left:
            i = rules.brick_index(self.board, s, t)
            if i is not None:
                covered += -(-s.bricks[i] // (1 + s.atk))
        need = max(need, covered)
        growth = len(s.foods) * (1 + s.bonus) + sum(i[3] + s.bonus for i in s.items if i[2] == rules.SUPER_FOOD)
        return need > len(s.body) + s.extend + growth


def _key(s: rules.State, front: int):
    return (
        s.head,
        s.cur_dir,
        s.tmp_dir,
        len(s.body),
        s.extend,
        s.atk,
        s.bonus,
        s.bricks,
        s.stars,
        s.foods,
        s.items,
        tuple((x, y) for x, y, _ in s.body[:front]),
    )


def plan(
    board: rules.Board,
    start: rules.State,
    *,
    food_life=None,
    item_life=None,
    ram_cost: float = 4.0,
    weight: float = 1.3,
    limit: int = 25_000,
    front: int = 1,
    orders: int = 4,
):
    """The presses of a winning route from `start` (one entry per step: a direction or None) and the states
    after each step, or None when no route is found.

    The route is planned leg by leg, trying the `orders` best orders of the stars (by the length of their
    tour). A leg costs its steps plus `ram_cost` for each ram, so that segments are kept for later legs. When no
    order works, the search runs again with rams four times as dear, again telling apart more of the ways the
    body can lie, and last after eating the nearest meal. `food_life` and `item_life` give, by cell, the frames
    that the random food and the items on the board have left; no leg counts on one that will be gone before the
    head gets there."""
    estimate = Estimate(board, start)
    lives = (food_life or {}, item_life or {}, start.frames)
    if estimate.hopeless(start):
        return None
    found = _tours(board, start, estimate, lives, ram_cost, weight, limit, front, orders)
    if found is None:
        # Short of segments for the quick way: a way that saves rams, even if it is longer.
        found = _tours(board, start, estimate, lives, 4 * ram_cost, weight, limit, front, orders)
    if found is None:
        # Tight for the body: tell apart more of the ways the body can lie.
        found = _tours(board, start, estimate, lives, ram_cost, weight, limit, front + 3, orders)
    if found is None:
        # Short of length: eat the nearest meal first, then go round.
        meal = _meal(board, start, lives, limit)
        if meal is not None:
            rest = _tours(board, meal[1][-1], estimate, lives, ram_cost, weight, limit, front, orders)
            if rest is not None:
                found = (meal[0] + rest[0], meal[1] + rest[1])
    return found


def _tours(board, start, estimate, lives, ram_cost, weight, limit, front, orders):
    ranked = sorted(itertools.permutations(sorted(start.stars)), key=lambda o: _tour(estimate, start, o))
    legs = {}  # orders that begin alike share their first legs
    for order in ranked[:orders]:
        presses, states, s = [], [], start
        for target in list(order) + [board.door]:
            if target != board.door and target not in s.stars:
                continue  # taken on an earlier leg
            if (s, target) not in legs:
                legs[(s, target)] = _leg(board, s, target, estimate, lives, ram_cost, weight, limit, front)
            leg = legs[(s, target)]
            if leg is None:
                break
            presses += leg[0]
            states += leg[1]
            s = states[-1]
        else:
            return presses, states
    return None


def _meal(board, start, lives, limit):
    """The way to the nearest random food or super fruit that will still be there, or None."""
    meals = list(start.foods) + [(i[0], i[1]) for i in start.items if i[2] == rules.SUPER_FOOD]
    for cell in sorted(meals, key=lambda c: abs(c[0] - start.head[0]) + abs(c[1] - start.head[1])):
        estimate = Estimate(board, replace(start, stars=frozenset()))
        estimate.targets = tuple(sorted(set(estimate.targets) | {cell}))
        estimate.exact_rams = False
        leg = _leg(board, start, cell, estimate, lives, 2.0, 1.3, limit, 4, meal=True)
        if leg is not None:
            return leg
    return None


def grow(board: rules.Board, start: rules.State, *, food_life=None, item_life=None, limit: int = 20_000):
    """When no winning route is in reach: the way to the nearest random food or super fruit that will still
    be there, to gain length; None when there is none."""
    return _meal(board, start, (food_life or {}, item_life or {}, start.frames), limit)


def idle(board: rules.Board, start: rules.State, depth: int = 8):
    """One safe step when there is nothing to go for yet (no route, no meal in reach): a step after which the
    snake can go on for `depth` more steps without dying or taking the door too early, without ramming if it
    can (else with a ram: shut in, the only way on is through a brick). None when no such step exists."""

    def ok(s, n, rams):
        return n is not None and not n.won and (rams or len(n.body) + n.extend >= len(s.body) + s.extend)

    def safe(s, left, rams):
        if left == 0:
            return True
        return any(
            safe(n, left - 1, rams) for n in (rules.step(board, s, p) for p, _ in rules.options(s)) if ok(s, n, rams)
        )

    for rams in (False, True):
        for press, _ in rules.options(start):
            n = rules.step(board, start, press)
            if ok(start, n, rams) and safe(n, depth - 1, rams):
                return [press], [n]
    return None


def _tour(estimate: Estimate, s: rules.State, order) -> int:
    steps, _ = estimate._for(s)
    total, here = 0, estimate.index(s.head)
    for t in tuple(order) + (estimate.door,):
        total += steps[t][here]
        here = estimate.index(t)
    return total


def _leg(board, start, target, estimate, lives, ram_cost, weight, limit, front, meal=False):
    """The cheapest way found from `start` to taking `target` (a star, the door once every star is in, or
    with `meal` a food or super fruit)."""
    food_life, item_life, t0 = lives
    counter = itertools.count()

    def h(s):
        return estimate.steps_to(s, target, ram_cost)

    def done(s):
        if meal:
            reached = s.head == target
        else:
            reached = s.won if target == board.door else target not in s.stars
        # A target taken in a corner that the body then shuts is no help: the snake must have a way on.
        return reached and (s.won or (_way_on(board, s, 3) and _room(board, s)))

    heap = [(weight * h(start), 0.0, next(counter), start)]
    seen = {_key(start, front): 0.0}
    parents = {}
    expanded = 0
    while heap:
        _, g, ident, s = heapq.heappop(heap)
        if ident != 0 and done(s):
            presses, states = [], []
            while ident in parents:
                ident, press, st = parents[ident]
                presses.append(press)
                states.append(st)
            return presses[::-1], states[::-1]
        expanded += 1
        if expanded > limit:
            return None
        for press, _goes in rules.options(s):
            n = rules.step(board, s, press)
            if n is None or (n.won and (n.stars or meal or target != board.door)):
                # Blocked, dead, or through the door before every star is taken.
                continue
            n = _expire(n, t0, food_life, item_life)
            if estimate.hopeless(n):
                continue
            rammed = len(n.body) + n.extend < len(s.body) + s.extend
            ng = g + 1 + (ram_cost if rammed else 0)
            k = _key(n, front)
            if seen.get(k, 1 << 30) <= ng:
                continue
            seen[k] = ng
            nid = next(counter)
            parents[nid] = (ident, press, n)
            heapq.heappush(heap, (ng + weight * h(n), ng, nid, n))
    return None


def _way_on(board, s, depth):
    """True when the snake can take `depth` more steps from `s` without dying (rams allowed)."""
    if depth == 0:
        return True
    for press, _ in rules.options(s):
        n = rules.step(board, s, press)
        if n is not None and not n.won and _way_on(board, n, depth - 1):
            return True
    return False


def _room(board, s) -> bool:
    """True when the head is not shut in by its own body: the free cells it can reach hold the whole snake, or
    lead to its tail (which moves away), or to a brick it can ram."""
    body = {c[:2] for c in s.body}
    bricks = {c for i, c in enumerate(board.brick_cells) if s.bricks[i] > 0}
    tail = s.body[-1][:2] if s.body else None
    need = len(s.body) + s.extend
    seen, todo = {s.head}, [s.head]
    while todo:
        c = todo.pop()
        for d in rules.DIRS:
            n = rules.move(c, d)
            if not board.inside(n) or n in seen:
                continue
            if n == tail and s.extend == 0:
                return True
            if n in bricks and s.body:
                return True
            if n in body or n in bricks:
                continue
            seen.add(n)
            todo.append(n)
            if len(seen) > need:
                return True
    return False


SAFETY = 10  # frames of margin on a lifetime


def _expire(s: rules.State, start_frames: int, food_life, item_life) -> rules.State:
    age = s.frames - start_frames
    foods = frozenset(c for c in s.foods if food_life.get(c, 1 << 30) > age + SAFETY)
    items = frozenset(i for i in s.items if item_life.get((i[0], i[1]), 1 << 30) > age + SAFETY)
    if foods != s.foods or items != s.items:
        return replace(s, foods=foods, items=items)
    return s
