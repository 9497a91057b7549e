/*
 * Builds one model per catalogue row, finds models by id and gives each its picture on first use.
 */
#include "game/data/StaticRes.h"

#include "game/board/ResManager.h"
#include "platform/Log.h"

void StaticRes::Init() {
    // Clearing first keeps a repeated Init from doubling the rows, but it ends the life of the
    // pointers GetModel gave out.
    listModel.clear();
    for (const auto& id : allID())
        listModel.emplace_back(id);
}

ModelRes* StaticRes::GetModel(const std::string& id) {
    // A linear scan in row order: if an id occurred twice, the earlier row would win.
    auto& models = instance()->listModel;
    for (auto& model : models)
        if (model.templateID() == id) return &model;
    engine::Log::Error("modlel is null id is " + id);
    return models.empty() ? nullptr : &models.front();
}

const engine::Sprite* ModelRes::sprite() {
    if (mSpr) return mSpr;
    switch (intType()) {
        case 1:
            mSpr = ResManager::GetChar(res());
            break;
        case 2:
            mSpr = ResManager::SprBrick();
            break;
        case 3:
            mSpr = ResManager::SprFood();
            break;
        case 4:
            mSpr = ResManager::SprDoor();
            break;
        case 5:
            mSpr = ResManager::SprStone();
            break;
        default:
            break;
    }
    return mSpr;
}
