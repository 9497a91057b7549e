"""A level's proof: the seed and the keys of a three-star win, stored beside the level as NAME.proof.json, with
the digest of the level file it was found for. The game reads proofs by the same rules (its hint replays them):
a proof that breaks one of them is no proof, and a level changed since its proof has none."""

from __future__ import annotations

import json
import os

# The highest frame a proof may name, as far as a scripted run's input goes.
MAX_FRAME = 100_000_000
MAX_SEED = 2**31 - 1
KEYS = ("W", "A", "S", "D")


class ProofError(Exception):
    pass


def digest(data: bytes) -> str:
    """FNV-1a of 64 bits over the bytes, as 16 lowercase hexadecimal digits (the game's LevelDigest)."""
    h = 0xCBF29CE484222325
    for b in data:
        h = ((h ^ b) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return f"{h:016x}"


def level_digest(level_file: str) -> str:
    with open(level_file, "rb") as f:
        return digest(f.read())


def _int(proof: dict, name: str, low: int, high: int) -> int:
    value = proof.get(name)
    if isinstance(value, bool) or not isinstance(value, int) or not low <= value <= high:
        raise ProofError(f'"{name}" must be a whole number from {low} to {high}')
    return value


def parse(text: str) -> dict:
    """The proof in `text`, checked as the game checks it; ProofError names what is wrong."""
    try:
        proof = json.loads(text)
    except json.JSONDecodeError as e:
        raise ProofError(f"not JSON ({e})") from None
    if not isinstance(proof, dict):
        raise ProofError("not a JSON object")
    _int(proof, "seed", 0, MAX_SEED)
    frames = _int(proof, "frames", 1, MAX_FRAME)
    script = proof.get("input")
    if not isinstance(script, str):
        raise ProofError('"input" must be a text of FRAME:KEY tokens')
    last = 0
    for token in script.split():
        frame, colon, key = token.partition(":")
        if not colon or not (frame.isascii() and frame.isdigit()) or key not in KEYS:
            raise ProofError(f'"input" holds "{token}", which is no FRAME:W, FRAME:A, FRAME:S or FRAME:D')
        if not last < int(frame) <= frames:
            raise ProofError(f'"input" holds "{token}" out of order: its frames rise from 1 to the win\'s {frames}')
        last = int(frame)
    if not isinstance(proof.get("levelDigest"), str):
        raise ProofError('"levelDigest" must be the text of the level file\'s digest')
    return proof


def problem(name: str, level_file: str, proof_file: str) -> str | None:
    """Why the level has no usable proof (missing, unreadable, or made for another version of its level file),
    or None."""
    if not os.path.exists(proof_file):
        return f"{name}: no proof {os.path.basename(proof_file)} (tools/levels.py solve {name} finds one)"
    try:
        with open(proof_file, encoding="utf-8") as f:
            proof = parse(f.read())
    except (OSError, UnicodeDecodeError, ProofError) as e:
        return f"{name}: the proof {os.path.basename(proof_file)} cannot be read: {e}"
    now = level_digest(level_file)
    if proof["levelDigest"] != now:
        return (
            f"{name}: the proof was found for another version of the level file (digest {proof['levelDigest']}, "
            f"the file's {now}); tools/levels.py solve {name} finds a new one"
        )
    return None
