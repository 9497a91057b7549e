#pragma once

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <string>

#include "game/data/TextNumber.h"
#include "game/player/LocalRecord.h"
#include "platform/Log.h"

namespace QxTool {

// A record store of texts (the player profile is one).
template <class T, class E>
class LocalString : public LocalRecord<T, E, std::string> {
  public:
    using Base = LocalRecord<T, E, std::string>;

    // 0 for an empty value; a value that is no number logs "Parse error ! " and reads 0.
    int GetInt(E e) const {
        const std::string& v = this->GetData(e);
        if (v.empty()) return 0;
        if (auto n = ParseDecimalInt(v)) return *n;
        engine::Log::Error("Parse error ! " + v);
        return 0;
    }
    float GetFloat(E e) const {
        const std::string& v = this->GetData(e);
        if (v.empty()) return 0.0f;
        if (auto n = ParseDecimalFloat(v)) return *n;
        engine::Log::Error("Parse error ! " + v);
        return 0.0f;
    }
    // The sum saturates at the int range instead of wrapping.
    virtual void AddInt(E e, int n) {
        int64_t sum = static_cast<int64_t>(GetInt(e)) + n;
        sum = std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX);
        this->SetData(e, std::to_string(sum));
    }
    // The sum saturates at the float range, so that it always reads back.
    virtual void AddFloat(E e, float x) {
        this->SetData(e, FloatText(std::clamp(GetFloat(e) + x, -FLT_MAX, FLT_MAX)));
    }
};

}  // namespace QxTool
