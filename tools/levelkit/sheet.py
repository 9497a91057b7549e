"""The thumbnail sheet: every level as the game draws it at its start, one row per part."""

from __future__ import annotations

import json
import os
import subprocess
import tempfile

from . import png, table

SHRINK = 5  # 720 x 1280 screenshots become 144 x 256 thumbnails
GAP = 8
LABEL = 26
BACKGROUND = (238, 242, 236)
INK = (60, 70, 60)

# Digits three cells wide and five high, drawn at SCALE pixels a cell.
DIGITS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
}
SCALE = 3


def quiet_params(folder: str) -> str:
    """The shipped parameters without random food or item waves, so that each thumbnail shows the level alone."""
    with open(table.PARAMS, encoding="utf-8") as f:
        root = json.load(f)
    for group in root.get("intParmAssets", []):
        for p in group["listParms"]:
            if p["name"] in ("randomFoodCount", "ItemCount"):
                p["value"] = 0
            if p["name"] == "extraItemCount":
                p["value"] = 1_000_000
    path = os.path.join(folder, "quiet.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(root, f)
    return path


def draw_number(img: png.Image, text: str, x: int, y: int) -> None:
    for i, ch in enumerate(text):
        for row, bits in enumerate(DIGITS[ch]):
            for col, bit in enumerate(bits):
                if bit == "#":
                    img.fill_rect(x + (i * 4 + col) * SCALE, y + row * SCALE, SCALE, SCALE, INK)


def screenshot(game: str, row: table.Row, params: str, folder: str) -> png.Image:
    shot = os.path.join(folder, f"{row.id}.png")
    run = subprocess.run(
        [game, "--headless", "--level", str(row.id), "--seed", "1", "--frames", "1", "--params", params,
         "--screenshot", shot, "--data-dir", folder],
        capture_output=True,
        text=True,
    )
    if run.returncode != 0:
        raise RuntimeError(f"{row.res}: the game could not draw level {row.id}: {run.stderr.strip()}")
    return png.shrink(png.read(shot), SHRINK)


def render(game: str, rows: list[table.Row], out: str, log=None) -> None:
    with tempfile.TemporaryDirectory() as folder:
        params = quiet_params(folder)
        thumbs = {}
        for row in rows:
            thumbs[row.id] = screenshot(game, row, params, folder)
            if log:
                log(f"drew level {row.id} ({row.res})")
    w = max(t.width for t in thumbs.values())
    h = max(t.height for t in thumbs.values())
    parts = sorted({r.part for r in rows})
    columns = max(sum(1 for r in rows if r.part == p) for p in parts)
    sheet = png.Image(GAP + columns * (w + GAP), GAP + len(parts) * (h + LABEL + GAP), fill=BACKGROUND)
    for pi, part in enumerate(parts):
        for ci, row in enumerate(r for r in rows if r.part == part):
            x = GAP + ci * (w + GAP)
            y = GAP + pi * (h + LABEL + GAP)
            sheet.blit(thumbs[row.id], x, y)
            label = str(row.id)
            width = (len(label) * 4 - 1) * SCALE
            draw_number(sheet, label, x + (w - width) // 2, y + h + (LABEL - 5 * SCALE) // 2)
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    png.write(sheet, out)
