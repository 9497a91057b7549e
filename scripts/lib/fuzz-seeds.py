#!/usr/bin/env python3
"""fuzz-seeds.py NAME DIR: writes the seeds of fuzz target NAME into DIR.

The fuzzer grows its inputs a few bytes at a time and stays under 5 KB, so it never meets a text nested deeper
than the readers allow, nor a long list. These seeds bring both: nesting at the limit, one level beyond and
far beyond it (objects and arrays), and each reader's own file with long lists, from the game's own files.
They are made afresh on every run; what of them adds coverage is merged into the target's corpus.
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")
LIMIT = 64  # the readers' deepest nesting


def asset(path):
    with open(os.path.join(ASSETS, path), encoding="utf-8") as f:
        return json.load(f)


def nested(depth, objects=False):
    """An object whose first member is nested `depth` deep in all (the object counts as one level)."""
    if objects:
        return '{"deep": ' + '{"a": ' * (depth - 2) + "{}" + "}" * (depth - 2) + "}"
    return '{"deep": ' + "[" * (depth - 1) + "]" * (depth - 1) + "}"


def deep_seeds():
    return {
        "deep-at-limit.json": nested(LIMIT),
        "deep-beyond-limit.json": nested(LIMIT + 1),
        "deep-objects-beyond-limit.json": nested(LIMIT + 1, objects=True),
        "deep-20000.json": nested(20000),
    }


def level():
    base = asset("Levels/Level1_1.json")
    base.update(width=60, height=60, charPos={"xPos": 0, "yPos": 0}, doorPos={"xPos": 59, "yPos": 59})
    base["bricks"] = [{"pos": {"xPos": x, "yPos": y}, "parm": 1 + (x * y) % 9999}
                      for x in range(1, 59) for y in range(1, 59, 2)]
    base["others"] = [{"pos": {"xPos": x, "yPos": y}, "resType": "Food", "parm": 1 + x}
                      for x in range(1, 59) for y in range(2, 59, 2)]
    return base


def parameters():
    base = asset("GlobalParms/GlobalParms.json")
    rows = [{"name": "extra%d" % i, "value": i} for i in range(3000)]
    base["intParmAssets"].append({"name": "long", "listParms": rows})
    return base


def characters():
    base = asset("Config/Char Config.json")
    first = base["listParms"][0]
    base["listParms"] = [dict(first, name="char%d" % i) for i in range(1000)]
    return base


def pictures():
    base = asset("Config/ResManager.json")
    base["sprsChar"] = base["sprsChar"] * 200
    base["colsLevels"] = base["colsLevels"] * 200
    return base


def table():
    return {str(100000 + i): {"type": i % 7, "res": "Brick01", "note": "x" * (i % 5)} for i in range(3000)}


def profile_record():
    return {
        "CurLevelName": "7",
        "LevelStars": ",".join("%d:%d" % (i, i % 4) for i in range(1, 5001)),
        "Coin": "2147483647",
        "CurCharName": "fog",
        "UnlockChar": ",".join("char%d" % i for i in range(1000)),
        "LastBigLevel": "3",
        "ItemLevels": ",".join("%d:%d" % (100001 + i, i % 7 - 1) for i in range(1000)),
        "FeverInfo": ",".join("%d:True" % i for i in range(1, 2001)),
        "ShowUICtrl": "1",
    }


def preferences():
    return {
        "strings": dict({"PlayerData": json.dumps(profile_record())}, **{"s%d" % i: "v" for i in range(1000)}),
        "ints": {"i%d" % i: i for i in range(1000)},
        "floats": {"f%d" % i: i / 7 for i in range(1000)},
        "cloud": {"saves": list(range(1000))},
    }


def seeds(name):
    json_files = {
        "LevelFile": level,
        "ParameterFile": parameters,
        "CharConfig": characters,
        "PictureLibrary": pictures,
        "JsonTable": table,
        "PreferenceFile": preferences,
        "StoredProfile": profile_record,
        "AdSettings": lambda: asset("Config/Ads.json"),
    }
    if name in json_files:
        out = deep_seeds()
        out["long-lists.json"] = json.dumps(json_files[name](), ensure_ascii=False)
        if name == "StoredProfile":
            # The record as the store keeps it: a member nested far beyond the limit, the rest readable.
            out["deep-member.json"] = json.dumps(profile_record())[:-1] + ', "Skin": ' + "[" * 20000 + "]" * 20000 + "}"
        return out
    if name == "CommandLine":
        return {"long.txt": "\n".join(["--headless", "--frames", "600"] * 700 + ["--input", "1:W " * 500])}
    if name == "InputScript":
        return {"long.txt": " ".join("%d:%s" % (i, "WASD"[i % 4]) for i in range(1, 5001))}
    return {}


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: fuzz-seeds.py NAME DIR")
    name, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    for file, text in seeds(name).items():
        with open(os.path.join(folder, file), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
