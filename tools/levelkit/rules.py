"""The game's movement rules, one cell step at a time, for planning routes.

A step is: at most one key press while the head crosses its cell, the cell boundary (where the press takes
effect), then the check step (the head enters its next cell or rams a brick, and meets what is there). The
rules follow the snake head of the game exactly for everything that does not depend on chance; lightning,
magnet and crosshair effects and the random food and items that appear later are not foreseen (the solver
plans again whenever the real run differs).
"""

from __future__ import annotations

from dataclasses import dataclass, replace

NONE, NORTH, WEST, EAST, SOUTH = 0, 1, 2, -2, -1
STEP = {NONE: (0, 0), NORTH: (0, 1), WEST: (-1, 0), EAST: (1, 0), SOUTH: (0, -1)}
KEY_OF = {NORTH: "W", WEST: "A", SOUTH: "S", EAST: "D"}
DIRS = (NORTH, WEST, EAST, SOUTH)

# Item codes whose effect the plan counts on.
SUPER_FOOD, FORCE_POTION, GLOBAL_CRASH, FOOD_EFFECT = 100005, 100002, 100008, 100010


def move(cell, d):
    dx, dy = STEP[d]
    return (cell[0] + dx, cell[1] + dy)


@dataclass(frozen=True)
class Params:
    max_frame: int = 12
    min_frame: int = 6
    check_frame: int = 2


@dataclass(frozen=True)
class Board:
    """What does not change during a plan."""

    width: int
    height: int
    door: tuple
    brick_cells: tuple  # cell of each brick index
    params: Params = Params()
    # Cells just left by the tail that a step must still keep clear of, as if the snake were this many segments
    # longer: food eaten that a plan did not foresee then cannot make its route run into the body.
    margin: int = 0

    def inside(self, c):
        return 0 <= c[0] < self.width and 0 <= c[1] < self.height


@dataclass(frozen=True)
class State:
    head: tuple
    cur_dir: int
    tmp_dir: int
    body: tuple  # ((x, y, dir), ...) from the first segment to the tail
    extend: int
    atk: int
    bonus: int  # extra growth per food
    bricks: tuple  # number left of each brick index, 0 when broken
    stars: frozenset  # cells of the stars still on the board
    foods: frozenset  # cells of random food the plan may eat
    items: frozenset  # (x, y, code, value)
    started: bool
    max_frame: int  # frame budget of the current cell
    frames: int  # frames from the plan's start to this check step
    won: bool = False
    trail: tuple = ()  # the cells the tail left last, newest first (kept clear with Board.margin)


def brick_index(board: Board, state: State, cell):
    """The index of a standing brick on `cell`, or None."""
    try:
        i = board.brick_cells.index(cell)
    except ValueError:
        return None
    return i if state.bricks[i] > 0 else None


def press_effect(state: State, d):
    """Applies a turn request made while the head crosses its cell (the queue is empty then).
    Returns (cur_dir, tmp_dir, queued) or None when the game ignores the request."""
    a = state.cur_dir
    if d + a == 0 and d != NONE:
        return None
    if d == a:
        return (a, NONE, None)
    if a != NONE:
        return (a, NONE, d)
    return (d, NONE, None)


def options(state: State):
    """The presses worth trying before the next step: None (no press) and the keys that change where the
    head goes. Returns [(press, direction of the step)]."""
    if not state.started:
        return [(d, d) for d in DIRS]
    natural = state.tmp_dir if state.tmp_dir != NONE else state.cur_dir
    out = [(None, natural)]
    for d in DIRS:
        if d == natural:
            continue
        eff = press_effect(state, d)
        if eff is None:
            continue
        cur, tmp, queued = eff
        goes = tmp if tmp != NONE else (queued if queued is not None else cur)
        if goes != natural:
            out.append((d, goes))
    return out


def _change_direction(body, new_dir):
    out, pass_dir = [], new_dir
    for x, y, d in body:
        previous = NONE if pass_dir == NONE else d
        out.append((x, y, pass_dir))
        pass_dir = previous
    return tuple(out)


def step(board: Board, state: State, press):
    """One cell step with the given press (a direction or None). Returns the new state, or None when the
    step is blocked (the game would start its death wait) or kills the snake."""
    p = board.params
    cur, tmp, queue = state.cur_dir, state.tmp_dir, None
    if press is not None:
        eff = press_effect(state, press)
        if eff is not None:
            cur, tmp, queue = eff
    body = state.body
    max_frame = state.max_frame
    frames = state.frames
    if state.started:
        # The boundary: the finished cell's direction passes down the body, then the head turns.
        body = _change_direction(body, cur)
        nxt = tmp if tmp != NONE else (queue if queue is not None else cur)
        if nxt != cur:
            cur = nxt
        frames += max_frame + 1
        max_frame = max(p.max_frame - len(body) // 3, p.min_frame)
    else:
        if cur == NONE:
            return None
        frames += p.check_frame
    target = move(state.head, cur)
    n = len(body)
    if not board.inside(target):
        return None
    bi = brick_index(board, state, target)
    if n == 0 and bi is not None:
        return None
    if n >= 4 and any((x, y) == target for x, y, _ in body[3:]):
        return None
    if board.margin and n + board.margin >= 4:
        # A longer snake would still lie on the cells its tail left, and would follow its tail in.
        if target in state.trail or (n >= 3 and target == body[-1][:2]):
            return None
    # The step: the head enters the cell, every segment moves along its own direction.
    moved = tuple((x + STEP[d][0], y + STEP[d][1], d) for x, y, d in body)
    if n >= 4 and any((x, y) == target for x, y, _ in moved[3:]):
        return None
    head = target
    extend, atk, bonus = state.extend, state.atk, state.bonus
    bricks, stars, foods, items = state.bricks, state.stars, state.foods, state.items
    won = False
    if bi is not None:
        # A ram: the head takes the first segment's place, the brick loses 1 + the extra attack.
        first = moved[0]
        before = cur
        head = (first[0], first[1])
        cur = first[2]
        moved = moved[1:]
        if before != cur:
            tmp = before
        left = list(bricks)
        left[bi] = max(0, left[bi] - (1 + atk))
        bricks = tuple(left)
    elif head == board.door and brick_index(board, state, head) is None:
        won = True
    elif head in stars:
        stars = stars - {head}
    elif head in foods:
        foods = foods - {head}
        extend += 1 + bonus
    else:
        for it in items:
            if (it[0], it[1]) == head:
                items = items - {it}
                code, value = it[2], it[3]
                if code == SUPER_FOOD:
                    extend += value + bonus
                elif code == FORCE_POTION:
                    atk += value
                elif code == FOOD_EFFECT:
                    bonus += value
                elif code == GLOBAL_CRASH:
                    bricks = tuple(max(0, b - value) for b in bricks)
                break
    trail = state.trail
    if board.margin and body:
        # The old tail cell, unless the body still covers it (a ram, or growth this step).
        left = body[-1][:2]
        if extend < 1 and all(c[:2] != left for c in moved):
            trail = ((left,) + trail)[: board.margin]
    if extend >= 1:
        if moved:
            tx, ty, td = moved[-1]
            dx, dy = STEP[td]
            moved = moved + ((tx - dx, ty - dy, NONE),)
        else:
            dx, dy = STEP[cur]
            moved = ((head[0] - dx, head[1] - dy, NONE),)
        extend -= 1
    return State(
        head=head,
        cur_dir=cur,
        tmp_dir=tmp,
        body=moved,
        extend=extend,
        atk=atk,
        bonus=bonus,
        bricks=bricks,
        stars=stars,
        foods=foods,
        items=items,
        started=True,
        max_frame=max_frame,
        frames=frames,
        won=won,
        trail=trail,
    )


def hidden_under_standing_brick(board: Board, state: State, cell) -> bool:
    return brick_index(board, state, cell) is not None


def with_frames(state: State, frames: int) -> State:
    return replace(state, frames=frames)
