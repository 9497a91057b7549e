"""The tuning note of the README: the parameters that shape difficulty, the curve across the parts and the
table of every level, all worked out from the level files, their proofs and the shipped parameters."""

from __future__ import annotations

from . import level as lv
from . import solver, table

BEGIN = "<!-- levels:begin (made by tools/levels.py table) -->"
END = "<!-- levels:end -->"

# The shipped parameters that decide how hard a level plays, with what each does.
PARAMETERS = [
    ("charMaxFrame", "frames a cell takes for a short snake (slowest pace)"),
    ("charMinFrame", "frames a cell takes at the fastest pace; every 3 segments take one frame off"),
    ("deadWaitTime", "seconds a blocked snake waits before it dies"),
    ("randomFoodCount", "random foods on the board at the start, kept up as they are eaten"),
    ("foodLifeMinTime", "shortest life of a random food, seconds"),
    ("foodLifeMaxTime", "longest life of a random food, seconds"),
    ("itemCreateMinTime", "shortest wait between waves of items, seconds"),
    ("itemCreateMaxTime", "longest wait between waves of items, seconds"),
    ("ItemCount", "items in each of the first waves"),
    ("itemLifeMinTime", "shortest life of an item on the board, placed ones included, seconds"),
    ("itemLifeMaxTime", "longest life of an item, seconds"),
]


def figures(row: table.Row, driver: str) -> dict:
    level = lv.read_json(row.level_file)
    items = [lv.ITEM_CODES.get(o.parm, str(o.parm)) for o in level.others if o.kind == "Item"]
    out = {
        "row": row,
        "board": f"{level.width} x {level.height}",
        "cells": level.width * level.height,
        "bricks": len(level.bricks),
        "life": level.brick_life(),
        "strongest": max((b.parm for b in level.bricks), default=0),
        "hidden": level.hidden(),
        "length": level.length,
        "items": items,
    }
    proof = table.read_proof(row)
    if proof:
        run = solver.measure(driver, row.id, proof)
        if run["state"] != "Success" or run["stars"] != 3:
            raise RuntimeError(f"{row.res}: its proof ends {run['state']} with {run['stars']} stars")
        out.update(steps=run["steps"], rams=run["rams"], meals=run["meals"], seconds=proof["frames"] / 60)
    return out


def _hidden(h: list[str]) -> str:
    if not h:
        return "-"
    parts = []
    for what in ("door", "star"):
        n = h.count(what)
        if n:
            parts.append(what if n == 1 else f"{n} stars")
    rest = [x for x in h if x not in ("door", "star")]
    return ", ".join(parts + rest)


def tuning_note(rows: list[table.Row], driver: str) -> str:
    params = table.shipped_int_params()
    all_figures = [figures(r, driver) for r in rows]
    lines = [BEGIN, "", "### What shapes difficulty", ""]
    lines += ["| parameter | value | what it does |", "| --- | --- | --- |"]
    for name, what in PARAMETERS:
        lines.append(f"| `{name}` | {params.get(name, '?')} | {what} |")
    lines += [
        "",
        "A ram costs one body segment and takes 1 off the brick (a hammer adds 1 to every hit; a quake takes 1",
        "off every brick); a super fruit grows the snake by 3, a random food by 1. A level's start length,",
        "its bricks on the way to the door and the stars, and the food in reach set how tight it is.",
        "",
        "### The curve",
        "",
        "| part | levels | board cells (mean) | brick strength in all (mean) | start length (mean) "
        "| proof steps (mean) | rams in the proof (mean) |",
        "| --- | --- | --- | --- | --- | --- | --- |",
    ]
    for part in sorted({r.part for r in rows}):
        fs = [f for f in all_figures if f["row"].part == part]
        mean = lambda k: sum(f.get(k, 0) for f in fs) / len(fs)  # noqa: E731
        lines.append(
            f"| {part} | {fs[0]['row'].id}-{fs[-1]['row'].id} | {mean('cells'):.0f} | {mean('life'):.0f} "
            f"| {mean('length'):.1f} | {mean('steps'):.0f} | {mean('rams'):.0f} |"
        )
    lines += [
        "",
        "### The fifty levels",
        "",
        "Steps, rams, meals and time are those of the level's proof: the seeded run, stored beside the level,",
        "that the test suite replays to show a three-star win.",
        "",
        "| id | level | board | bricks | strength | strongest | hidden | length | items | steps | rams | meals | time |",
        "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |",
    ]
    for f in all_figures:
        r = f["row"]
        items = ", ".join(f["items"]) or "-"
        proof = (
            f"{f['steps']} | {f['rams']} | {f['meals']} | {f['seconds']:.0f} s" if "steps" in f else "- | - | - | -"
        )
        lines.append(
            f"| {r.id} | {r.res} | {f['board']} | {f['bricks']} | {f['life']} | {f['strongest']} "
            f"| {_hidden(f['hidden'])} | {f['length']} | {items} | {proof} |"
        )
    lines += ["", END]
    return "\n".join(lines)


def update_readme(path: str, text: str) -> None:
    with open(path, encoding="utf-8") as f:
        readme = f.read()
    if BEGIN not in readme or END not in readme:
        raise RuntimeError(f"{path}: no tuning note markers ({BEGIN} ... {END})")
    head, rest = readme.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    with open(path, "w", encoding="utf-8") as f:
        f.write(head + text + tail)
