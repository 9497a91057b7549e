#pragma once

#include "game/board/AxisPos.h"
#include "game/board/ResType.h"

namespace engine {
struct Sprite;
}

// One placed element of a level: its cell, its kind and a kind-specific value (a brick's number, the number a
// food shows, an item's type code).
struct ElementInfo {
    AxisPos pos{0, 0};
    ResType resType = ResType::None;
    int parm = 1;

    void SetInfo(ResType type, int value) {
        resType = type;
        parm = value;
    }
    void SetPos(int x, int y) { pos.SetPos(x, y); }
    void AddPos(int x, int y) { pos.AddPos(x, y); }
    // The picture of its kind (for the content editor and tools); null for kinds that keep their template's.
    const engine::Sprite* sprite() const;
    bool operator==(const ElementInfo&) const = default;
};
