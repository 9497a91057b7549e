"""A route search over the movement rules: every star, then the door.

Weighted A* over cell steps. The estimate of what is left is the cheapest tour over the stars still on the
board and then the door, on distances where a brick costs the steps that ram it open. States that reach the
same cell heading the same way with the same bricks, stars, length and front of the body count as one.
"""

from __future__ import annotations

import heapq
import itertools
from dataclasses import replace

from . import rules


def _distance_fields(board: rules.Board, state: rules.State, targets):
    """For each target cell: the steps from every cell to it, bricks counted at their ram cost."""
    cost = {}
    for i, c in enumerate(board.brick_cells):
        if state.bricks[i] > 0:
            per_hit = 1 + state.atk
            cost[c] = 1 + -(-state.bricks[i] // per_hit)
    fields = {}
    for t in targets:
        dist = {t: 0}
        heap = [(0, t)]
        while heap:
            d, c = heapq.heappop(heap)
            if d > dist.get(c, 1 << 30):
                continue
            # Moving from a neighbour n into c costs the price of entering c.
            enter = cost.get(c, 1)
            for dd in rules.DIRS:
                n = rules.move(c, dd)
                if not board.inside(n):
                    continue
                nd = d + enter
                if nd < dist.get(n, 1 << 30):
                    dist[n] = nd
                    heapq.heappush(heap, (nd, n))
        fields[t] = dist
    return fields


class Estimate:
    def __init__(self, board, state):
        self.door = board.door
        targets = set(state.stars) | {board.door}
        self.fields = _distance_fields(board, state, targets)

    def __call__(self, s: rules.State) -> int:
        if s.won:
            return 0
        best = None
        stars = sorted(s.stars)
        for order in itertools.permutations(stars):
            total, here = 0, s.head
            for t in order + (self.door,):
                total += self.fields[t].get(here, 999)
                here = t
            if best is None or total < best:
                best = total
        return best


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
    weight: float = 1.6,
    limit: int = 400_000,
    front: int = 6,
):
    """The presses of a winning route from `start` (one entry per step: a direction or None) and the states
    after each step, or None when the search finds none within `limit` expansions.

    `food_life` and `item_life` give, by cell, the frames that the random food and the items on the board
    have left; the route does not count on one that will be gone before the head gets there."""
    food_life = food_life or {}
    item_life = item_life or {}
    estimate = Estimate(board, start)
    counter = itertools.count()
    root = (weight * estimate(start), 0, next(counter), start, None)
    heap = [root]
    seen = {_key(start, front): 0}
    parents = {}
    expanded = 0
    while heap:
        _, g, ident, s, _ = heapq.heappop(heap)
        if s.won:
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
            if n is None or (n.won and n.stars):
                # Blocked, dead, or through the door before every star is taken.
                continue
            # Random food and items that will be gone before the head gets there are not counted on.
            n = _expire(n, start.frames, food_life, item_life)
            k = _key(n, front)
            ng = g + 1
            if seen.get(k, 1 << 30) <= ng:
                continue
            seen[k] = ng
            nid = next(counter)
            parents[nid] = (ident, press, n)
            heapq.heappush(heap, (ng + weight * estimate(n), ng, nid, n, None))
    return None


SAFETY = 10  # frames of margin on a lifetime


def _expire(s: rules.State, start_frames: int, food_life, item_life) -> rules.State:
    age = s.frames - start_frames
    foods = frozenset(c for c in s.foods if food_life.get(c, 1 << 30) > age + SAFETY)
    items = frozenset(i for i in s.items if item_life.get((i[0], i[1]), 1 << 30) > age + SAFETY)
    if foods != s.foods or items != s.items:
        return replace(s, foods=foods, items=items)
    return s
