"""The fifty levels as the game's level table lists them, and the files that belong to each."""

from __future__ import annotations

import json
import os
import re
from dataclasses import dataclass

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LEVELS_DIR = os.path.join(ROOT, "assets", "Levels")
TABLE_SOURCE = os.path.join(ROOT, "src", "game", "data", "StaticResLevel.cpp")
PARAMS = os.path.join(ROOT, "assets", "GlobalParms", "GlobalParms.json")


@dataclass(frozen=True)
class Row:
    id: int
    res: str

    @property
    def part(self) -> int:
        return (self.id - 1) // 10 + 1

    def path(self, suffix: str, folder: str = LEVELS_DIR) -> str:
        return os.path.join(folder, self.res + suffix)

    @property
    def level_file(self) -> str:
        return self.path(".json")

    @property
    def drawing_file(self) -> str:
        return self.path(".txt")

    @property
    def proof_file(self) -> str:
        return self.path(".proof.json")


def rows(source: str = TABLE_SOURCE) -> list[Row]:
    """The rows of the level table, by id. The table is built in code; its rows are {"id", "res"} pairs."""
    with open(source, encoding="utf-8") as f:
        text = f.read()
    found = [Row(int(i), res) for i, res in re.findall(r'\{"(\d+)",\s*"([^"]+)"\}', text)]
    if not found:
        raise RuntimeError(f"{source}: no level rows found")
    return sorted(found, key=lambda r: r.id)


def find(rows_: list[Row], name: str) -> Row:
    """A row by its id or, failing that, its file name (the level named "27" is level 4; "27" alone is the
    level of id 27)."""
    for r in rows_:
        if name == str(r.id):
            return r
    for r in rows_:
        if name == r.res:
            return r
    raise KeyError(f"no level {name!r} in the level table")


def read_proof(row: Row) -> dict | None:
    try:
        with open(row.proof_file, encoding="utf-8") as f:
            return json.load(f)
    except FileNotFoundError:
        return None


def write_proof(row: Row, proof: dict) -> None:
    with open(row.proof_file, "w", encoding="utf-8") as f:
        json.dump(proof, f, indent=1)
        f.write("\n")


def shipped_int_params(path: str = PARAMS) -> dict:
    with open(path, encoding="utf-8") as f:
        root = json.load(f)
    out = {}
    for kind in ("intParmAssets", "floatParmAssets"):
        for group in root.get(kind, []):
            for p in group["listParms"]:
                out[p["name"]] = p["value"]
    return out
