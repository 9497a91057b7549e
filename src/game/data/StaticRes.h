#pragma once

#include <deque>
#include <string>

#include "game/board/ResType.h"
#include "game/data/ModelBase.h"
#include "game/data/StaticJson.h"

class StaticRes;
namespace engine {
struct Sprite;
}

// One record of the resource catalogue: an element kind and its picture name.
class ModelRes : public ModelBase<StaticRes> {
  public:
    using ModelBase::ModelBase;

    int intType() const { return GetInt("type"); }
    ResType resType() const { return static_cast<ResType>(intType()); }
    const std::string& res() const { return GetStr("res"); }
    // The record's picture by its kind: the character picture named by "res" for the player, else the picture
    // library's brick, food, door or edge picture. Found once and kept; other kinds have none (and are looked
    // up again next time).
    const engine::Sprite* sprite();

  private:
    const engine::Sprite* mSpr = nullptr;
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
