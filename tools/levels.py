#!/usr/bin/env python3
"""The level tool: drawings and level files, the level checker, proofs of a three-star win, the thumbnail
sheet and the table of levels. Run "tools/levels.py COMMAND --help" for each command."""

from __future__ import annotations

import argparse
import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from levelkit import check as checker  # noqa: E402
from levelkit import level as lv  # noqa: E402
from levelkit import proof as proofs  # noqa: E402
from levelkit import table  # noqa: E402

DEFAULT_GAME = os.path.join(table.ROOT, "build", "release", "src", "snakegame")
DEFAULT_DRIVER = os.path.join(table.ROOT, "build", "release", "tools", "snake_level_driver")


def say(*args):
    print(*args, file=sys.stderr)


def selected(names):
    rows = table.rows()
    if not names:
        return rows
    return [table.find(rows, n) for n in names]


# ---- drawings and level files ----


def cmd_build(args) -> int:
    """Writes the level file of each drawing."""
    failed = 0
    for row in selected(args.levels):
        if not os.path.exists(row.drawing_file):
            continue
        try:
            level = lv.read_drawing(row.drawing_file)
        except lv.LevelError as e:
            say(e)
            failed += 1
            continue
        text = lv.to_json(level)
        old = open(row.level_file, encoding="utf-8").read() if os.path.exists(row.level_file) else None
        if old != text:
            with open(row.level_file, "w", encoding="utf-8") as f:
                f.write(text)
            say(f"wrote {os.path.relpath(row.level_file, table.ROOT)}")
    return 1 if failed else 0


def cmd_draw(args) -> int:
    """Writes the drawing of each level file, keeping the notes of a drawing that exists."""
    failed = 0
    for row in selected(args.levels):
        if not os.path.exists(row.level_file):
            say(f"{row.res}: no level file")
            failed += 1
            continue
        try:
            level = lv.read_json(row.level_file)
            if os.path.exists(row.drawing_file):
                level.notes = lv.read_drawing(row.drawing_file).notes
            text = lv.to_drawing(level, row.level_file)
        except lv.LevelError as e:
            say(e)
            failed += 1
            continue
        with open(row.drawing_file, "w", encoding="utf-8") as f:
            f.write(text)
    return 1 if failed else 0


# ---- the checker ----


def same_level(a: lv.Level, b: lv.Level) -> bool:
    return lv.to_json(a) == lv.to_json(b)


def loads_in_game(game: str, row: table.Row, level: lv.Level) -> list[str]:
    """The game plays the level by its table id: it starts, and the board holds the file's bricks."""
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run(
            [game, "--headless", "--level", str(row.id), "--frames", "1", "--report", "--data-dir", data],
            capture_output=True,
            text=True,
        )
    if run.returncode != 0:
        return [f"{row.res}: the game does not start level {row.id} (exit {run.returncode}): {run.stderr.strip()}"]
    errors = [line for line in run.stderr.splitlines() if "error" in line.lower()]
    if errors:
        return [f"{row.res}: the game logs while loading it: {errors[0]}"]
    try:
        report = json.loads(run.stdout.strip().splitlines()[-1])
    except (json.JSONDecodeError, IndexError):
        return [f"{row.res}: the game printed no report"]
    if report.get("state") != "Play" or report.get("bricks") != len({(b.x, b.y) for b in level.bricks}):
        return [f"{row.res}: level {row.id} starts as {report.get('state')} with {report.get('bricks')} bricks"]
    return []


def cmd_check(args) -> int:
    findings = []
    rows = selected(args.levels)
    by_part = {}
    for row in rows:
        if not os.path.exists(row.level_file):
            findings.append(f"{row.res}: level {row.id} has no level file {row.res}.json")
            continue
        try:
            level = lv.read_json(row.level_file)
        except lv.LevelError as e:
            findings.append(str(e))
            continue
        found = checker.check(level, row.res)
        findings += found
        by_part.setdefault(row.part, []).append(level)
        if os.path.exists(row.drawing_file):
            try:
                drawn = lv.read_drawing(row.drawing_file)
                if not same_level(drawn, level):
                    findings.append(f"{row.res}: the drawing and the level file differ (run tools/levels.py build)")
            except lv.LevelError as e:
                findings.append(str(e))
        elif args.drawings:
            findings.append(f"{row.res}: no drawing {row.res}.txt beside the level file")
        # The game's hint replays the proof: a level needs one, readable and found for this very file.
        if (why := proofs.problem(row.res, row.level_file, row.proof_file)) is not None:
            findings.append(why)
        if args.game and not found:
            findings += loads_in_game(args.game, row, level)
    if not args.levels:
        findings += checker.curve(by_part)
    for f in findings:
        print(f)
    print(f"checked {len(rows)} levels: {len(findings)} findings", file=sys.stderr)
    return 1 if findings else 0


# ---- proofs ----


def cmd_solve(args) -> int:
    from levelkit import solver

    first, _, last = args.seeds.partition("-")
    seeds = range(int(first), int(last or first) + 1)
    failed = 0
    for row in selected(args.levels):
        proof = None
        for seed in seeds:
            proof = solver.solve(args.driver, row.id, seed, log=say if args.verbose else None)
            if proof:
                break
        if not proof:
            say(f"{row.res}: no three-star win found with seeds {args.seeds}")
            failed += 1
            continue
        table.write_proof(
            row,
            {
                "seed": proof.seed,
                "frames": proof.frames,
                "input": proof.input(),
                "levelDigest": proofs.level_digest(row.level_file),
            },
        )
        say(
            f"{row.res}: won with three stars in {proof.steps} steps ({proof.rams} rams, {proof.meals} meals), "
            f"{proof.frames} frames (seed {proof.seed})"
        )
    return 1 if failed else 0


def replay(game: str, row: table.Row, proof: dict) -> dict:
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run(
            [game, "--headless", "--level", str(row.id), "--seed", str(proof["seed"]), "--input", proof["input"],
             "--frames", str(proof["frames"]), "--report", "--data-dir", data],
            capture_output=True,
            text=True,
        )
    try:
        return json.loads(run.stdout.strip().splitlines()[-1])
    except (json.JSONDecodeError, IndexError):
        return {"state": f"no report (exit {run.returncode})"}


def cmd_replay(args) -> int:
    failed = 0
    for row in selected(args.levels):
        proof = table.read_proof(row)
        if proof is None:
            print(f"{row.res}: no proof")
            failed += 1
            continue
        report = replay(args.game, row, proof)
        ok = report.get("state") == "Success" and report.get("stars") == 3
        failed += not ok
        print(f"{row.id:2} {row.res:12} {report.get('state')} {report.get('stars')} stars")
    return 1 if failed else 0


# ---- the sheet and the table ----


def cmd_sheet(args) -> int:
    from levelkit import sheet

    sheet.render(args.game, table.rows(), args.out, log=say)
    return 0


def cmd_table(args) -> int:
    from levelkit import report

    text = report.tuning_note(table.rows(), args.driver)
    if args.readme:
        report.update_readme(args.readme, text)
    else:
        print(text)
    return 0


def main(argv=None) -> int:
    p = argparse.ArgumentParser(prog="levels.py", description=__doc__)
    sub = p.add_subparsers(dest="command", required=True)

    def add(name, fn, help_):
        c = sub.add_parser(name, help=help_, description=help_)
        c.set_defaults(fn=fn)
        c.add_argument("levels", nargs="*", help="level ids or file names (all levels when none)")
        return c

    add("build", cmd_build, "write each level file from its drawing")
    add("draw", cmd_draw, "write each drawing from its level file")
    c = add("check", cmd_check, "check every level file (and that its drawing and its proof agree with it)")
    c.add_argument("--game", help="the snakegame binary: also check that the game plays each level")
    c.add_argument("--drawings", action="store_true", help="also require a drawing beside every level file")
    c = add("solve", cmd_solve, "find a three-star win of each level and store it as its proof")
    c.add_argument("--driver", default=DEFAULT_DRIVER, help="the level driver binary")
    c.add_argument("--seeds", default="1-20", help="seeds to try in turn, as FIRST-LAST (default 1-20)")
    c.add_argument("--verbose", action="store_true")
    c = add("replay", cmd_replay, "replay each proof through the game")
    c.add_argument("--game", default=DEFAULT_GAME)
    c = sub.add_parser("sheet", help="render the thumbnail sheet of all levels")
    c.set_defaults(fn=cmd_sheet)
    c.add_argument("--game", default=DEFAULT_GAME)
    c.add_argument("--out", default=os.path.join(table.ROOT, "docs", "levels.png"))
    c = sub.add_parser("table", help="print the tuning note and the table of levels")
    c.set_defaults(fn=cmd_table)
    c.add_argument("--readme", help="replace the tuning note between its markers in this README")
    c.add_argument("--driver", default=DEFAULT_DRIVER, help="the level driver binary (it replays the proofs)")
    args = p.parse_args(argv)
    try:
        return args.fn(args)
    except (KeyError, RuntimeError, OSError) as e:
        say(f"levels.py: {e}")
        return 2


if __name__ == "__main__":
    sys.exit(main())
