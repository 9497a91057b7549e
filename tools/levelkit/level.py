"""A level as the game stores it, and its text drawing.

The drawing shows the board as two pictures side by side, one character per cell, the top row first:

    # heart: the star in the middle hides under a 3
    length 8

    bricks            | pieces
    . . . . . . . . . | D . . . . . . . .
    . . . . . . . . . | . . . . . . . . *
    . . 2 2 . 2 2 . . | . . . . . . . . .

The left picture holds the bricks (1 to 9, then a = 10 ... z = 35, "." for none); the right one everything else
(see PIECES). A piece under a brick is hidden until the brick breaks. Lines starting with "#" are notes, kept
as they are when a drawing is rewritten from its level file.
"""

from __future__ import annotations

import json
from dataclasses import dataclass, field

# Brick numbers drawn as one character.
BRICK_CHARS = "123456789abcdefghijklmnopqrstuvwxyz"
MAX_BRICK = len(BRICK_CHARS)

# Items by their code in the level file (the item table's key).
ITEM_CODES = {
    100001: "CrossHair",
    100002: "ForcePotion",
    100003: "BombPotion",
    100004: "Cross",
    100005: "SuperFood",
    100006: "Shiled",
    100007: "Lightning",
    100008: "GlobalCrash",
    100009: "Magnet",
    100010: "FoodEffectMultiple",
    100011: "ItemLimitCount",
    100012: "CollectAll",
    100013: "BigCoin",
}

# Marks of the pieces picture: the snake's start, the door, the stars, placed food and the items.
START, DOOR, STAR, FOOD = "@", "D", "*", "o"
ITEM_MARKS = {
    "C": 100001,  # crosshair
    "H": 100002,  # hammer (force potion)
    "P": 100003,  # bomb potion
    "X": 100004,  # cross
    "F": 100005,  # super fruit
    "U": 100006,  # shield
    "L": 100007,  # lightning
    "G": 100008,  # global crash
    "M": 100009,  # magnet
    "K": 100010,  # clover (food effect)
    "R": 100011,  # drip (more random food)
    "W": 100012,  # windmill (collect all)
    "$": 100013,  # big coin
}
ITEM_MARK_OF = {code: mark for mark, code in ITEM_MARKS.items()}
EMPTY = "."


class LevelError(ValueError):
    """A level file or drawing that cannot be read; the message names the file and the place."""


@dataclass
class Element:
    x: int
    y: int
    kind: str  # "Brick", "Food" or "Item" (other kinds are kept so that the checker can report them)
    parm: int


@dataclass
class Level:
    width: int
    height: int
    start: tuple[int, int]
    length: int
    door: tuple[int, int]
    stars: list[tuple[int, int]]
    bricks: list[Element] = field(default_factory=list)
    others: list[Element] = field(default_factory=list)
    notes: list[str] = field(default_factory=list)

    # Figures that shape difficulty.
    def brick_life(self) -> int:
        return sum(b.parm for b in self.bricks)

    def brick_at(self) -> dict[tuple[int, int], int]:
        return {(b.x, b.y): b.parm for b in self.bricks}

    def hidden(self) -> list[str]:
        """What hides under a brick: "door", "star" or an item's name, one entry each."""
        cells = {(b.x, b.y) for b in self.bricks}
        out = ["door"] if self.door in cells else []
        out += ["star" for s in self.stars if s in cells]
        out += [ITEM_CODES.get(o.parm, "item") for o in self.others if o.kind == "Item" and (o.x, o.y) in cells]
        return out


def _row_major(e: Element) -> tuple[int, int]:
    return (-e.y, e.x)


# ---- the level file ----


def _int(obj: dict, key: str, where: str) -> int:
    if key not in obj:
        raise LevelError(f'{where}: field "{key}" is missing')
    v = obj[key]
    if not isinstance(v, int) or isinstance(v, bool):
        raise LevelError(f'{where}: field "{key}" must be an integer')
    return v


def _pos(obj: dict, key: str, where: str) -> tuple[int, int]:
    if key not in obj or not isinstance(obj[key], dict):
        raise LevelError(f'{where}: field "{key}" must be an object with xPos and yPos')
    return (_int(obj[key], "xPos", f"{where}: {key}"), _int(obj[key], "yPos", f"{where}: {key}"))


def parse_json(text: str, source: str) -> Level:
    try:
        root = json.loads(text)
    except json.JSONDecodeError as e:
        raise LevelError(f"{source}: not JSON ({e})") from None
    if not isinstance(root, dict):
        raise LevelError(f"{source}: not a JSON object")
    lists = {}
    for key in ("bricks", "others"):
        items = root.get(key)
        if not isinstance(items, list):
            raise LevelError(f'{source}: field "{key}" must be an array')
        out = []
        for i, e in enumerate(items):
            where = f"{source}: {key}[{i}]"
            if not isinstance(e, dict):
                raise LevelError(f"{where} must be an object")
            x, y = _pos(e, "pos", where)
            kind = e.get("resType")
            if not isinstance(kind, str):
                raise LevelError(f'{where}: field "resType" must be a text')
            out.append(Element(x, y, kind, _int(e, "parm", where)))
        lists[key] = out
    return Level(
        width=_int(root, "width", source),
        height=_int(root, "height", source),
        start=_pos(root, "charPos", source),
        length=_int(root, "charLen", source),
        door=_pos(root, "doorPos", source),
        stars=[_pos(root, k, source) for k in ("star01", "star02", "star03")],
        bricks=lists["bricks"],
        others=lists["others"],
    )


def read_json(path: str) -> Level:
    with open(path, encoding="utf-8") as f:
        return parse_json(f.read(), path)


def to_json(level: Level) -> str:
    """The level file in the repository's layout: the header on two lines, then one element a line."""

    def pos(p):
        return json.dumps({"xPos": p[0], "yPos": p[1]}, separators=(",", ":"))

    def elements(items):
        if not items:
            return "[]"
        rows = [
            '  {"pos":%s,"resType":%s,"parm":%d}' % (pos((e.x, e.y)), json.dumps(e.kind), e.parm)
            for e in sorted(items, key=_row_major)
        ]
        return "[\n" + ",\n".join(rows) + "]"

    s1, s2, s3 = level.stars
    return (
        f'{{"width":{level.width},"height":{level.height},"charPos":{pos(level.start)},'
        f'"charLen":{level.length},"doorPos":{pos(level.door)},\n'
        f' "star01":{pos(s1)},"star02":{pos(s2)},"star03":{pos(s3)},\n'
        f' "bricks":{elements(level.bricks)},\n'
        f' "others":{elements(level.others)}}}\n'
    )


# ---- the drawing ----


def brick_char(n: int) -> str:
    if not 1 <= n <= MAX_BRICK:
        raise LevelError(f"a brick of {n} cannot be drawn (1 to {MAX_BRICK})")
    return BRICK_CHARS[n - 1]


def to_drawing(level: Level, source: str = "level") -> str:
    """The drawing of a level; fails on what a drawing cannot show (two things on one cell of one picture)."""
    w, h = level.width, level.height
    bricks = [[EMPTY] * w for _ in range(h)]
    pieces = [[EMPTY] * w for _ in range(h)]

    def put(grid, x, y, mark, what):
        if not (0 <= x < w and 0 <= y < h):
            raise LevelError(f"{source}: {what} at ({x}, {y}) lies outside the {w} x {h} board")
        row = h - 1 - y
        if grid[row][x] != EMPTY:
            raise LevelError(f"{source}: {what} at ({x}, {y}) shares its cell with another")
        grid[row][x] = mark

    for b in level.bricks:
        if b.kind != "Brick":
            raise LevelError(f"{source}: the bricks list holds a {b.kind} at ({b.x}, {b.y})")
        try:
            put(bricks, b.x, b.y, brick_char(b.parm), "a brick")
        except LevelError as e:
            raise LevelError(f"{source}: ({b.x}, {b.y}): {e}") from None
    put(pieces, *level.start, START, "the snake's start")
    put(pieces, *level.door, DOOR, "the door")
    for i, s in enumerate(level.stars):
        put(pieces, *s, STAR, f"star {i + 1}")
    for o in level.others:
        if o.kind == "Food" and o.parm == 1:
            mark = FOOD
        elif o.kind == "Item" and o.parm in ITEM_MARK_OF:
            mark = ITEM_MARK_OF[o.parm]
        else:
            raise LevelError(f"{source}: ({o.x}, {o.y}): a {o.kind} of {o.parm} has no mark in a drawing")
        put(pieces, o.x, o.y, mark, f"the {o.kind.lower()}")
    lines = list(level.notes)
    lines.append(f"length {level.length}")
    lines.append("")
    left = 2 * w - 1
    lines.append("bricks".ljust(left) + " | pieces")
    for r in range(h):
        lines.append(" ".join(bricks[r]) + " | " + " ".join(pieces[r]))
    return "\n".join(lines) + "\n"


def parse_drawing(text: str, source: str) -> Level:
    notes, length, rows, seen_header = [], None, [], False
    for number, raw in enumerate(text.splitlines(), 1):
        where = f"{source}:{number}"
        line = raw.rstrip()
        if line.startswith("#"):
            if rows:
                raise LevelError(f"{where}: notes belong above the pictures")
            notes.append(line)
            continue
        if not line.strip():
            continue
        if line.startswith("length"):
            parts = line.split()
            if len(parts) != 2 or not parts[1].isdigit():
                raise LevelError(f'{where}: write the start length as "length N"')
            length = int(parts[1])
            continue
        if not seen_header:
            if line.split() != ["bricks", "|", "pieces"]:
                raise LevelError(f'{where}: expected the header "bricks | pieces"')
            seen_header = True
            continue
        if line.count("|") != 1:
            raise LevelError(f'{where}: a row is the bricks, "|", then the pieces')
        left, right = (part.split() for part in line.split("|"))
        for cells in (left, right):
            for c in cells:
                if len(c) != 1:
                    raise LevelError(f'{where}: "{c}" is not one character (cells are separated by blanks)')
        rows.append((where, left, right))
    if length is None:
        raise LevelError(f'{source}: the start length is missing ("length N")')
    if not rows:
        raise LevelError(f"{source}: no board rows")
    width, height = len(rows[0][1]), len(rows)
    for where, left, right in rows:
        if len(left) != width or len(right) != width:
            raise LevelError(f"{where}: every row of both pictures needs {width} cells")
    if width < 1:
        raise LevelError(f"{source}: the board has no columns")

    bricks, others, stars, start, door = [], [], [], None, None
    for r, (where, left, right) in enumerate(rows):
        y = height - 1 - r
        for x, c in enumerate(left):
            if c == EMPTY:
                continue
            if c not in BRICK_CHARS:
                raise LevelError(f'{where}: "{c}" at ({x}, {y}) is no brick number (1-9, a-z)')
            bricks.append(Element(x, y, "Brick", BRICK_CHARS.index(c) + 1))
        for x, c in enumerate(right):
            if c == EMPTY:
                continue
            if c == START:
                if start:
                    raise LevelError(f"{where}: a second snake start at ({x}, {y})")
                start = (x, y)
            elif c == DOOR:
                if door:
                    raise LevelError(f"{where}: a second door at ({x}, {y})")
                door = (x, y)
            elif c == STAR:
                stars.append((x, y))
            elif c == FOOD:
                others.append(Element(x, y, "Food", 1))
            elif c in ITEM_MARKS:
                others.append(Element(x, y, "Item", ITEM_MARKS[c]))
            else:
                raise LevelError(f'{where}: "{c}" at ({x}, {y}) marks no piece')
    if start is None:
        raise LevelError(f"{source}: no snake start ({START})")
    if door is None:
        raise LevelError(f"{source}: no door ({DOOR})")
    if len(stars) != 3:
        raise LevelError(f"{source}: a level has three stars ({STAR}), this one {len(stars)}")
    return Level(width, height, start, length, door, stars, bricks, others, notes)


def read_drawing(path: str) -> Level:
    with open(path, encoding="utf-8") as f:
        return parse_drawing(f.read(), path)
