/*
 * Keeps one model per id and finds them by linear scan.
 */
#include "data/StaticRes.h"

#include "platform/Log.h"

void StaticRes::Init() {
    // A repeated call starts afresh, which ends pointers handed out earlier.
    listModel.clear();
    for (const auto& id : allID())
        listModel.emplace_back(id);
}

ModelRes* StaticRes::GetModel(const std::string& id) {
    auto& models = instance()->listModel;
    for (auto& model : models)
        if (model.templateID() == id) return &model;
    engine::Log::Error("modlel is null id is " + id);
    return models.empty() ? nullptr : &models.front();
}
