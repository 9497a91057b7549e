"""Tests of the level tool: drawings and level files, the checker, the movement rules and the route search."""

import copy
import json
import os
import struct
import sys
import tempfile
import unittest
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))

from levelkit import check, planner, png, proof, rules, table  # noqa: E402
from levelkit import level as lv  # noqa: E402

# A small level with something of every kind: a star and the door hidden in bricks, a brick above 9, food and
# two items. Drawn the way the tool writes it.
DRAWING = """\
# a test board
length 11

bricks        | pieces
. . . . . . . | . . . . . . .
. . a . . . . | . . D . . . .
. . . . . . . | . . . . . . .
. 3 . . . 2 . | . * . . . . .
. . . . . . . | . . . . . * .
. . . . . . . | . o . . . F .
. . . . . . . | * . . . . . .
. . . . . . . | . . . . . . L
. . . . . . . | . . . @ . . .
"""


def base_level():
    return lv.parse_drawing(DRAWING, "test")


class DrawingTest(unittest.TestCase):
    def test_a_drawing_and_its_level_file_say_the_same(self):
        level = base_level()
        self.assertEqual((level.width, level.height, level.length), (7, 9, 11))
        self.assertEqual(level.start, (3, 0))
        self.assertEqual(level.door, (2, 7))
        self.assertEqual(level.stars, [(1, 5), (5, 4), (0, 2)])  # row by row from the top
        self.assertEqual(level.brick_at(), {(2, 7): 10, (1, 5): 3, (5, 5): 2})
        self.assertEqual(sorted(level.hidden()), ["door", "star"])
        kinds = sorted((o.kind, o.parm, o.x, o.y) for o in level.others)
        self.assertEqual(kinds, [("Food", 1, 1, 3), ("Item", 100005, 5, 3), ("Item", 100007, 6, 1)])

        text = lv.to_json(level)
        again = lv.parse_json(text, "test.json")
        self.assertEqual(lv.to_json(again), text)
        again.notes = level.notes
        self.assertEqual(lv.to_drawing(again), DRAWING)

    def test_the_level_file_lists_elements_row_by_row_from_the_top(self):
        text = lv.to_json(base_level())
        bricks = text[text.index('"bricks"') : text.index('"others"')]
        self.assertLess(bricks.index('"xPos":2,"yPos":7'), bricks.index('"xPos":1,"yPos":5'))
        self.assertLess(bricks.index('"xPos":1,"yPos":5'), bricks.index('"xPos":5,"yPos":5'))

    def test_broken_drawings_name_what_is_wrong(self):
        cases = [
            ("length 11\n", "", "start length is missing"),
            ("length 11\n", "length four\n", 'write the start length as "length N"'),
            ("bricks        | pieces", "bricks pieces", 'expected the header "bricks | pieces"'),
            (". . a . . . . | . . D", ". . a . . . . . . D", 'a row is the bricks, "|", then the pieces'),
            (". . a . . . . | . . D", ". . a . . . | . . D", "needs 7 cells"),
            (". . a . . . .", ". . ! . . . .", '"!" at (2, 7) is no brick number'),
            (". . D . . . .", ". . D . . D .", "a second door"),
            (". . D . . . .", ". . . . . . .", "no door"),
            (". . . @ . . .", ". . . . . . .", "no snake start"),
            ("| * . . . . . .", "| . . . . . . .", "three stars"),
            ("| . . . . . . L", "| . . . . . . ?", '"?" at (6, 1) marks no piece'),
            ("| . . . . . . L", "| . . . . . . LL", "is not one character"),
        ]
        for old, new, message in cases:
            with self.subTest(new=new):
                self.assertIn(old, DRAWING)
                text = DRAWING.replace(old, new, 1)
                with self.assertRaises(lv.LevelError) as e:
                    lv.parse_drawing(text, "t")
                self.assertIn(message, str(e.exception))

    def test_what_a_drawing_cannot_show_is_refused(self):
        level = base_level()
        strong = copy.deepcopy(level)
        strong.bricks[0].parm = 36
        crowded = copy.deepcopy(level)
        crowded.others.append(lv.Element(3, 0, "Food", 1))
        odd_food = copy.deepcopy(level)
        odd_food.others.append(lv.Element(4, 4, "Food", 5))
        for broken, message in [
            (strong, "cannot be drawn"),
            (crowded, "shares its cell"),
            (odd_food, "has no mark"),
        ]:
            with self.subTest(message=message), self.assertRaises(lv.LevelError) as e:
                lv.to_drawing(broken)
            self.assertIn(message, str(e.exception))

    def test_broken_level_files_name_the_field(self):
        good = lv.to_json(base_level())
        for old, new, message in [
            ('"width":7', '"width":"7"', 'field "width" must be an integer'),
            ('"charLen":11,', "", 'field "charLen" is missing'),
            ('"resType":"Brick"', '"resType":3', 'bricks[0]: field "resType" must be a text'),
            ("{", "[", "not JSON"),
        ]:
            with self.subTest(new=new), self.assertRaises(lv.LevelError) as e:
                lv.parse_json(good.replace(old, new, 1), "f.json")
            self.assertIn(message, str(e.exception))


def mutated(change):
    level = base_level()
    change(level)
    return level


class CheckerTest(unittest.TestCase):
    def test_a_sound_level_passes(self):
        self.assertEqual(check.check(base_level(), "test"), [])

    def test_each_broken_rule_is_reported(self):
        def boxed(level):
            level.bricks += [lv.Element(x, y, "Brick", 1) for x, y in [(2, 0), (4, 0), (3, 1)]]

        def behind_bricks(level):
            # The door walled in on every side by bricks of 5 (its own brick is 10): 15 > 11 + 3.
            level.bricks += [lv.Element(x, y, "Brick", 5) for x, y in [(1, 7), (3, 7), (2, 8), (2, 6)]]

        cases = [
            (lambda l: setattr(l, "width", 13), "does not fit a phone in portrait"),
            (lambda l: (setattr(l, "width", 9), setattr(l, "height", 9)), "does not fit a phone in portrait"),
            (lambda l: setattr(l, "stars", [(1, 5), (5, 4), (0, 9)]), "star 3 at (0, 9) lies outside"),
            (lambda l: setattr(l, "door", (5, 4)), "star 2 and the door share the cell"),
            (lambda l: l.bricks.append(lv.Element(1, 5, "Brick", 1)), "two bricks on the cell (1, 5)"),
            (lambda l: l.bricks.append(lv.Element(3, 0, "Brick", 1)), "covers the snake's start"),
            (lambda l: l.bricks.append(lv.Element(4, 4, "Brick", 0)), "has the number 0"),
            (lambda l: l.bricks.append(lv.Element(4, 4, "Food", 1)), "the bricks list holds a Food"),
            (lambda l: l.others.append(lv.Element(4, 4, "Item", 100003)), "the game cannot place"),
            (lambda l: l.others.append(lv.Element(4, 4, "Coin", 1)), "only food and items"),
            (lambda l: l.others.append(lv.Element(3, 0, "Item", 100002)), "share the cell (3, 0)"),
            (lambda l: setattr(l, "length", -1), "negative"),
            (boxed, "finds no free path out of the start"),
            (behind_bricks, "the door at (2, 7) lies behind 15 rams, more than the 14 segments"),
        ]
        for change, message in cases:
            with self.subTest(message=message):
                findings = check.check(mutated(change), "test")
                self.assertTrue(any(message in f for f in findings), findings)

    def test_no_brick_stands_next_to_the_start(self):
        # The snake starts with no body out: a first move into a brick there cannot ram. Each of the four cells
        # next to a start in the open is refused; a brick one cell further, or across a corner, is not.
        def start_at(x, y):
            return lambda l: setattr(l, "start", (x, y))

        self.assertEqual(check.check(mutated(start_at(3, 2)), "test"), [])
        for cell, refused in [
            ((3, 3), True),
            ((2, 2), True),
            ((4, 2), True),
            ((3, 1), True),
            ((4, 3), False),
            ((2, 1), False),
            ((3, 4), False),
            ((5, 2), False),
        ]:
            with self.subTest(cell=cell):
                level = mutated(start_at(3, 2))
                level.bricks.append(lv.Element(*cell, "Brick", 1))
                findings = check.check(level, "test")
                named = f"test: a brick at {cell} stands next to the snake's start (3, 2)"
                self.assertEqual([f.startswith(named) for f in findings], [True] if refused else [], findings)

    def test_the_start_length_and_super_fruits_pay_for_the_bricks(self):
        def wall(level, n):
            level.bricks += [lv.Element(x, y, "Brick", n) for x, y in [(1, 7), (3, 7), (2, 8), (2, 6)]]

        # The door's own brick of 10 and one brick of 1 in front: 11 segments are needed.
        self.assertEqual(check.cheapest_break(mutated(lambda l: wall(l, 1)), (2, 7)), 11)
        without = mutated(lambda l: (wall(l, 1), setattr(l, "length", 10), setattr(l, "others", [])))
        self.assertTrue(any("the door" in f for f in check.check(without, "t")))
        two_fruits = mutated(
            lambda l: (
                wall(l, 1),
                setattr(l, "length", 5),
                setattr(l, "others", [lv.Element(4, 4, "Item", 100005), lv.Element(4, 3, "Item", 100005)]),
            )
        )
        self.assertEqual(check.check(two_fruits, "t"), [])
        # A hammer makes every hit count twice and a quake takes one off each brick: 10 -> 5 and 1 -> 1, or
        # with the quake as well 9 -> 5 and 1 -> 0.
        hammer = mutated(lambda l: (wall(l, 1), l.others.append(lv.Element(4, 4, "Item", 100002))))
        self.assertEqual(check.cheapest_break(hammer, (2, 7)), 6)
        both = mutated(
            lambda l: (wall(l, 1), l.others.extend([lv.Element(4, 4, "Item", 100002), lv.Element(4, 5, "Item", 100008)]))
        )
        self.assertEqual(check.cheapest_break(both, (2, 7)), 5)

    def test_the_door_is_no_way_through(self):
        # A star reachable only across the door's cell cannot be reached: the level ends there.
        level = base_level()
        level.bricks = [lv.Element(x, y, "Brick", 9) for x in range(7) for y in range(3, 9) if (x, y) != (2, 7)]
        level.door, level.stars = (3, 2), [(3, 3), (0, 0), (6, 0)]
        level.bricks = [b for b in level.bricks if (b.x, b.y) != (3, 3)]
        level.bricks += [lv.Element(x, 2, "Brick", 9) for x in range(7) if x != 3]
        level.others = []
        findings = check.check(level, "t")
        self.assertTrue(any("star 1 at (3, 3) lies behind" in f for f in findings), findings)

    def test_the_curve_rises_from_part_to_part(self):
        small, big = base_level(), mutated(lambda l: setattr(l, "height", 12))
        strong = mutated(lambda l: l.bricks.append(lv.Element(4, 4, "Brick", 9)))
        self.assertEqual(check.curve({1: [small], 2: [strong]}), [])
        self.assertIn("no stronger", " ".join(check.curve({1: [small], 2: [small]})))
        self.assertIn("smaller", " ".join(check.curve({1: [big], 2: [strong]})))


def snake(head, body, cur, extend=0, bricks=(), brick_counts=(), tmp=rules.NONE, started=True, stars=()):
    board = rules.Board(width=7, height=9, door=(6, 8), brick_cells=tuple(bricks))
    state = rules.State(
        head=head,
        cur_dir=cur,
        tmp_dir=tmp,
        body=tuple(body),
        extend=extend,
        atk=0,
        bonus=0,
        bricks=tuple(brick_counts),
        stars=frozenset(stars),
        foods=frozenset(),
        items=frozenset(),
        started=started,
        max_frame=12,
        frames=0,
    )
    return board, state


N, W, E, S = rules.NORTH, rules.WEST, rules.EAST, rules.SOUTH


class RulesTest(unittest.TestCase):
    def test_a_ram_costs_a_segment_and_the_head_keeps_its_cell(self):
        board, s = snake((3, 3), [(3, 2, N), (3, 1, N)], N, bricks=[(3, 4)], brick_counts=[2])
        s = rules.step(board, s, None)
        self.assertEqual((s.head, len(s.body), s.bricks), ((3, 3), 1, (1,)))
        s = rules.step(board, s, None)
        self.assertEqual((s.head, len(s.body), s.bricks), ((3, 3), 0, (0,)))
        s = rules.step(board, s, None)
        self.assertEqual(s.head, (3, 4), "the broken brick's cell is free")

    def test_after_a_turn_into_a_brick_the_head_turns_back_to_it(self):
        # Heading north, the player turns east into a brick: the head keeps facing north but rams east again.
        board, s = snake((3, 3), [(3, 2, N), (3, 1, N), (3, 0, N)], N, bricks=[(4, 3)], brick_counts=[3])
        s = rules.step(board, s, E)
        self.assertEqual((s.cur_dir, s.tmp_dir, s.bricks), (N, E, (2,)))
        self.assertEqual([o for o, _ in rules.options(s)], [None, N, W])
        s = rules.step(board, s, None)
        self.assertEqual((s.head, s.bricks), ((3, 3), (1,)))

    def test_blocked_and_deadly_steps_are_refused(self):
        # Each segment holds the direction of its last move; the head came north from (3, 2).
        loop = [(3, 2, W), (4, 2, W), (5, 2, S), (5, 3, E), (4, 3, E)]  # (4, 3), east of the head, is the fifth
        square = [(3, 2, W), (4, 2, S), (4, 3, S), (4, 4, S)]  # (4, 3) is the third, a fourth follows it
        cases = [
            ("into the edge", snake((3, 8), [(3, 7, N)], N), None, False),
            ("a brick without body", snake((3, 3), [], N, bricks=[(3, 4)], brick_counts=[1]), None, False),
            ("a brick with body", snake((3, 3), [(3, 2, N)], N, bricks=[(3, 4)], brick_counts=[1]), None, True),
            ("a segment from the fourth on", snake((3, 3), loop, N), E, False),
            ("the third segment's cell, a fourth behind it", snake((3, 3), square, N), E, False),
            ("the tail of three segments, which moves away", snake((3, 3), square[:3], N), E, True),
        ]
        for name, (board, s), press, allowed in cases:
            with self.subTest(name):
                self.assertEqual(rules.step(board, s, press) is not None, allowed)

    def test_a_margin_keeps_the_route_clear_of_where_a_longer_tail_would_be(self):
        # Three segments round a square: the head may follow its tail into the tail's cell, unless the plan
        # must allow for two more segments than the snake has.
        square = [(3, 2, W), (4, 2, S), (4, 3, S)]
        board, s = snake((3, 3), square, N)
        self.assertIsNotNone(rules.step(board, s, E))
        careful = rules.Board(board.width, board.height, board.door, board.brick_cells, margin=2)
        self.assertIsNone(rules.step(careful, s, E))
        # Cells the tail leaves are kept clear as well, for as many steps as the margin.
        straight = snake((3, 4), [(3, 3, N), (3, 2, N), (3, 1, N), (3, 0, N)], N)[1]
        after = rules.step(careful, rules.step(careful, straight, None), None)
        self.assertEqual(after.trail, ((3, 1), (3, 0)))

    def test_a_reversal_is_ignored(self):
        board, s = snake((3, 3), [(3, 2, N)], N)
        self.assertEqual(rules.step(board, s, S).head, (3, 4))
        self.assertNotIn(S, [o for o, _ in rules.options(s)])

    def test_the_snake_grows_one_segment_a_step_and_slows_for_length(self):
        board, s = snake((3, 0), [], rules.NONE, extend=4, started=False)
        frames = []
        for _ in range(5):
            s = rules.step(board, s, N if not s.started else None)
            frames.append(s.frames)
        self.assertEqual(len(s.body), 4)
        self.assertEqual([c[:2] for c in s.body], [(3, 4), (3, 3), (3, 2), (3, 1)])
        # The first check comes on frame 2; a cell takes maxFrame + 1 frames, one frame less from 3 segments.
        self.assertEqual(frames, [2, 15, 28, 41, 53])


def start_of(level, items=frozenset()):
    board = rules.Board(level.width, level.height, level.door, tuple((b.x, b.y) for b in level.bricks))
    start = rules.State(
        head=level.start,
        cur_dir=rules.NONE,
        tmp_dir=rules.NONE,
        body=(),
        extend=level.length,
        atk=0,
        bonus=0,
        bricks=tuple(b.parm for b in level.bricks),
        stars=frozenset(level.stars),
        foods=frozenset(),
        items=frozenset(items),
        started=False,
        max_frame=12,
        frames=0,
    )
    return board, start


class PlannerTest(unittest.TestCase):
    def replay(self, board, start, presses):
        s = start
        for press in presses:
            s = rules.step(board, s, press)
            self.assertIsNotNone(s)
            self.assertFalse(s.won and s.stars, "through the door before the last star")
        self.assertTrue(s.won)
        self.assertEqual(s.stars, frozenset())
        return s

    def test_the_route_takes_every_star_before_the_door(self):
        board, start = start_of(base_level(), {(5, 3, rules.SUPER_FOOD, 3)})
        presses, states = planner.plan(board, start)
        self.assertEqual(self.replay(board, start, presses), states[-1])
        # The door hides in a brick of 10 and one star in a 3: the super fruit pays for what the length lacks.
        self.assertTrue(any(st.head == (5, 3) for st in states))

    def test_a_leg_does_not_end_where_the_body_shuts_the_head_in(self):
        # A long snake curled in a corner round a pocket of three cells: a step into the pocket keeps it alive for a
        # while but leaves no way out.
        body = [(1, 8, W), (2, 8, W), (3, 8, N), (3, 7, N), (3, 6, W), (2, 6, W), (1, 6, W), (0, 6, S)]
        body += [(0, y, S) for y in range(5, -1, -1)]
        board, s = snake((1, 7), body, S)
        self.assertFalse(planner._room(board, s))
        self.assertTrue(planner._room(board, rules.State(**{**s.__dict__, "body": tuple(body[:5])})))

    def test_the_door_on_the_way_is_walked_round(self):
        # An open board with the door straight ahead of the start and every star beyond it.
        level = lv.Level(7, 9, (3, 0), 3, (3, 4), [(3, 8), (0, 8), (6, 8)])
        board, start = start_of(level)
        presses, _ = planner.plan(board, start)
        self.replay(board, start, presses)


class TableTest(unittest.TestCase):
    def test_rows_come_from_the_level_table_in_id_order(self):
        with tempfile.NamedTemporaryFile("w", suffix=".cpp", delete=False) as f:
            f.write('BuildRows({"res"}, {\n {"2", "Level1_3"}, {"11", "clock"},\n {"1", "Model 5"}, {"4", "11"},\n});\n')
        try:
            rows = table.rows(f.name)
        finally:
            os.unlink(f.name)
        self.assertEqual(
            [(r.id, r.res, r.part) for r in rows],
            [(1, "Model 5", 1), (2, "Level1_3", 1), (4, "11", 1), (11, "clock", 2)],
        )
        self.assertTrue(rows[0].proof_file.endswith("Model 5.proof.json"))
        # An id wins over a file name that reads like one.
        self.assertEqual(table.find(rows, "11").res, "clock")
        self.assertEqual(table.find(rows, "Level1_3").id, 2)


class ProofTest(unittest.TestCase):
    def test_the_digest_is_fnv1a_of_64_bits_as_the_game_computes_it(self):
        self.assertEqual(proof.digest(b""), "cbf29ce484222325")
        self.assertEqual(proof.digest(b"a"), "af63dc4c8601ec8c")
        self.assertEqual(proof.digest(b"foobar"), "85944171f73967e8")

    def test_a_level_needs_a_readable_proof_found_for_its_very_file(self):
        with tempfile.TemporaryDirectory() as d:
            level = os.path.join(d, "heart.json")
            with open(level, "w", encoding="utf-8") as f:
                f.write('{"width": 9}')
            now = proof.level_digest(level)
            good = {"seed": 1, "frames": 100, "input": "1:W 16:A 100:D", "levelDigest": now}
            cases = [
                ("a proof of this file", good, None),
                ("no proof", None, "no proof heart.proof.json"),
                ("no JSON", "{seed", "cannot be read: not JSON"),
                ("no seed", {k: v for k, v in good.items() if k != "seed"}, '"seed" must be a whole number'),
                ("frames of no number", dict(good, frames="100"), '"frames" must be a whole number'),
                ("a key of another game", dict(good, input="1:W 5:X"), 'holds "5:X"'),
                ("a frame of another script", dict(good, input="1:W ٣:A"), 'holds "٣:A"'),
                ("keys out of order", dict(good, input="20:W 10:A"), 'holds "10:A" out of order'),
                ("a key after the win", dict(good, input="101:W"), 'holds "101:W" out of order'),
                ("no digest", {k: v for k, v in good.items() if k != "levelDigest"}, '"levelDigest" must be'),
                ("the level changed since", dict(good, levelDigest=proof.digest(b"older")),
                 "found for another version of the level file"),
            ]
            for what, content, finding in cases:
                with self.subTest(what):
                    path = os.path.join(d, "heart.proof.json")
                    if os.path.exists(path):
                        os.unlink(path)
                    if content is not None:
                        with open(path, "w", encoding="utf-8") as f:
                            f.write(content if isinstance(content, str) else json.dumps(content))
                    why = proof.problem("heart", level, path)
                    if finding is None:
                        self.assertIsNone(why)
                    else:
                        self.assertIsNotNone(why)
                        self.assertIn(finding, why)
                        self.assertTrue(why.startswith("heart: "), why)

    def test_every_shipped_level_has_a_proof_of_its_file(self):
        for row in table.rows():
            self.assertIsNone(proof.problem(row.res, row.level_file, row.proof_file))


def encode_png(width, rows_rgba, filters):
    """A PNG whose rows use the given filter types (the decoder must undo each)."""
    raw, prev = bytearray(), bytearray(width * 4)
    for row, kind in zip(rows_rgba, filters):
        row = bytearray(row)
        out = bytearray(len(row))
        for i, x in enumerate(row):
            a = row[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if kind == 0:
                pred = 0
            elif kind == 1:
                pred = a
            elif kind == 2:
                pred = b
            elif kind == 3:
                pred = (a + b) >> 1
            else:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
            out[i] = (x - pred) & 255
        raw += bytes([kind]) + out
        prev = row

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, len(rows_rgba), 8, 6, 0, 0, 0)
    return png.SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw))) + chunk(b"IEND", b"")


class PngTest(unittest.TestCase):
    def test_every_row_filter_is_undone_and_the_sheet_writes_back(self):
        width = 3
        rows = [bytes((7 * y * y + 31 * x + 5 * c * x) % 256 for x in range(width) for c in range(4)) for y in range(5)]
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "in.png")
            with open(path, "wb") as f:
                f.write(encode_png(width, rows, [0, 1, 2, 3, 4]))
            img = png.read(path)
            expected = bytearray()
            for row in rows:
                for x in range(width):
                    expected += row[x * 4 : x * 4 + 3]
            self.assertEqual(bytes(img.pixels), bytes(expected))
            out = os.path.join(d, "out.png")
            png.write(img, out)
            self.assertEqual(bytes(png.read(out).pixels), bytes(expected))

    def test_a_paeth_row_can_predict_from_the_upper_left(self):
        # Left 100, above 120, upper left 110: the upper left is nearest to 100 + 120 - 110.
        rows = [bytes([110] * 4 + [120] * 4), bytes([100] * 4 + [7] * 4)]
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "p.png")
            with open(path, "wb") as f:
                f.write(encode_png(2, rows, [0, 4]))
            self.assertEqual(bytes(png.read(path).pixels[-3:]), bytes([7, 7, 7]))

    def test_shrinking_averages_each_block(self):
        img = png.Image(2, 2, bytearray([0, 0, 0, 100, 100, 100, 200, 200, 200, 100, 100, 100]))
        self.assertEqual(bytes(png.shrink(img, 2).pixels), bytes([100, 100, 100]))


if __name__ == "__main__":
    unittest.main()
