#pragma once

#include <deque>
#include <string>

#include "board/ResType.h"
#include "data/ModelBase.h"
#include "data/StaticJson.h"

class StaticRes;

// One record of the resource catalogue: an element kind and its picture name.
class ModelRes : public ModelBase<StaticRes> {
  public:
    using ModelBase::ModelBase;

    int intType() const { return GetInt("type"); }
    ResType resType() const { return static_cast<ResType>(intType()); }
    const std::string& res() const { return GetStr("res"); }
};

// The resource catalogue, read from the JSON text asset "Json/StaticRes".
class StaticRes : public StaticJson<StaticRes> {
  public:
    // One model per record, in row order.
    void Init() override;
    // The model of `id`; when there is none, an error line and the first model (null for an empty table).
    static ModelRes* GetModel(const std::string& id);

    std::deque<ModelRes> listModel;
};
