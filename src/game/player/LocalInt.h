#pragma once

#include <algorithm>
#include <cstdint>

#include "game/player/LocalRecord.h"

namespace QxTool {

// A record store of integers, stored as decimal texts.
template <class T, class E>
class LocalInt : public LocalRecord<T, E, int> {
  public:
    using Base = LocalRecord<T, E, int>;

    // The sum saturates at the int range instead of wrapping.
    virtual void AddData(E e, int n) {
        int64_t sum = static_cast<int64_t>(this->GetData(e)) + n;
        this->SetData(e, static_cast<int>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
    }
};

}  // namespace QxTool
