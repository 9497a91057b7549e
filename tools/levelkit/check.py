"""The rules every shipped level keeps. Each finding is one line that names the level and what is wrong."""

from __future__ import annotations

import heapq

from .level import ITEM_CODES, MAX_BRICK, Level

# The board fits a phone held upright: narrow enough for numbers to stay readable, taller than wide.
MIN_WIDTH, MAX_WIDTH = 7, 12
MIN_HEIGHT, MAX_HEIGHT = 9, 18

# Item codes that the game has an item object for; a level item of another code is skipped with an error.
PLACEABLE_ITEMS = {100001, 100002, 100005, 100007, 100008, 100009, 100010, 100011, 100012, 100013}
SUPER_FOOD, HAMMER, QUAKE = 100005, 100002, 100008
# What the placed items give before any upgrade: a super fruit grows the snake by 3, a hammer adds 1 to every
# hit, a quake takes 1 off every brick.
SUPER_FOOD_GROWTH = 3


def _neighbours(c):
    x, y = c
    return ((x, y + 1), (x - 1, y), (x + 1, y), (x, y - 1))


def cheapest_break(level: Level, goal) -> int | None:
    """The fewest rams on a way from the start to `goal` (the goal's own brick included), or None when nothing
    leads there. The placed hammers and quakes count as taken before the first ram."""
    items = [o.parm for o in level.others if o.kind == "Item"]
    hit, quake = 1 + items.count(HAMMER), items.count(QUAKE)
    bricks = {c: -(-max(0, n - quake) // hit) for c, n in level.brick_at().items()}
    inside = lambda c: 0 <= c[0] < level.width and 0 <= c[1] < level.height  # noqa: E731
    best = {level.start: 0}
    heap = [(0, level.start)]
    while heap:
        d, c = heapq.heappop(heap)
        if c == goal:
            return d
        if d > best[c]:
            continue
        for n in _neighbours(c):
            # The door ends the level: no way leads through it to anything else.
            if not inside(n) or (n == level.door and n != goal):
                continue
            nd = d + bricks.get(n, 0)
            if nd < best.get(n, 1 << 30):
                best[n] = nd
                heapq.heappush(heap, (nd, n))
    return None


def _unfolds(level: Level) -> bool:
    """True when a path of `length` free cells leads away from the start: room for the body to come out."""
    bricks = level.brick_at()
    need = level.length
    inside = lambda c: 0 <= c[0] < level.width and 0 <= c[1] < level.height  # noqa: E731

    def free(c):
        return inside(c) and c not in bricks and c != level.door

    def walk(c, seen, left):
        if left == 0:
            return True
        for n in _neighbours(c):
            if free(n) and n not in seen:
                seen.add(n)
                if walk(n, seen, left - 1):
                    return True
                seen.discard(n)
        return False

    return walk(level.start, {level.start}, need)


def check(level: Level, name: str) -> list[str]:
    out = []

    def bad(what):
        out.append(f"{name}: {what}")

    w, h = level.width, level.height
    if not (MIN_WIDTH <= w <= MAX_WIDTH and MIN_HEIGHT <= h <= MAX_HEIGHT and w < h):
        bad(
            f"the {w} x {h} board does not fit a phone in portrait "
            f"({MIN_WIDTH} to {MAX_WIDTH} wide, {MIN_HEIGHT} to {MAX_HEIGHT} high, taller than wide)"
        )
    if level.length < 0:
        bad(f"the start length {level.length} is negative")

    def on_board(c, what):
        if not (0 <= c[0] < w and 0 <= c[1] < h):
            bad(f"{what} at {c} lies outside the {w} x {h} board")
            return False
        return True

    pieces = {}  # cell -> what stands there (one piece a cell)

    def place(c, what):
        if not on_board(c, what):
            return
        if c in pieces:
            bad(f"{what} and {pieces[c]} share the cell {c}")
        else:
            pieces[c] = what

    place(level.start, "the snake's start")
    place(level.door, "the door")
    for i, s in enumerate(level.stars):
        place(s, f"star {i + 1}")
    for o in level.others:
        c = (o.x, o.y)
        if o.kind == "Food":
            place(c, "a placed food")
        elif o.kind == "Item":
            if o.parm not in PLACEABLE_ITEMS:
                bad(f"the item at {c} has the code {o.parm}, which the game cannot place")
            place(c, f"the {ITEM_CODES.get(o.parm, 'unknown item')}")
        else:
            bad(f"the others list holds a {o.kind} at {c} (only food and items belong there)")

    bricks = {}
    for b in level.bricks:
        c = (b.x, b.y)
        if b.kind != "Brick":
            bad(f"the bricks list holds a {b.kind} at {c}")
            continue
        if not on_board(c, "a brick"):
            continue
        if not 1 <= b.parm <= MAX_BRICK:
            bad(f"the brick at {c} has the number {b.parm} (1 to {MAX_BRICK})")
        if c in bricks:
            bad(f"two bricks on the cell {c}")
        bricks[c] = b.parm
    if level.start in bricks:
        bad(f"a brick covers the snake's start {level.start}")
    if out:
        return out

    # Nothing of the body is out at the start: a first move into a brick has no segment to pay the ram with
    # and kills the snake at once.
    for n in _neighbours(level.start):
        if n in bricks:
            bad(
                f"a brick at {n} stands next to the snake's start {level.start}: "
                "a first move into it has no body to ram with"
            )
    if not _unfolds(level):
        bad(f"the start length {level.length} finds no free path out of the start {level.start}")
    budget = level.length + SUPER_FOOD_GROWTH * sum(
        1 for o in level.others if o.kind == "Item" and o.parm == SUPER_FOOD
    )
    goals = [("the door", level.door)] + [(f"star {i + 1}", s) for i, s in enumerate(level.stars)]
    for what, cell in goals:
        cost = cheapest_break(level, cell)
        if cost is None:
            bad(f"{what} at {cell} cannot be reached")
        elif cost > budget:
            bad(
                f"{what} at {cell} lies behind {cost} rams, more than the {budget} segments that the start length "
                "and the placed super fruits give"
            )
    return out


def curve(levels_by_part: dict[int, list[Level]]) -> list[str]:
    """Difficulty rises from part to part: on average each part's boards are at least as big as the last
    part's, and its bricks stronger in all."""
    out = []
    parts = sorted(levels_by_part)
    mean = lambda values: sum(values) / len(values)  # noqa: E731
    for before, after in zip(parts, parts[1:]):
        a, b = levels_by_part[before], levels_by_part[after]
        if not a or not b:
            continue
        cells_a, cells_b = mean([l.width * l.height for l in a]), mean([l.width * l.height for l in b])
        life_a, life_b = mean([l.brick_life() for l in a]), mean([l.brick_life() for l in b])
        if cells_b < cells_a:
            out.append(f"part {after}: its boards ({cells_b:.0f} cells on average) are smaller than part {before}'s ({cells_a:.0f})")
        if life_b <= life_a:
            out.append(f"part {after}: its bricks ({life_b:.0f} in all on average) are no stronger than part {before}'s ({life_a:.0f})")
    return out
