/*
 * Looks up template paths by key in a list held by a component on a stored object. The static
 * calls load that object each time and then search the list from the front, so the first entry
 * with a key wins.
 */
#include "framework/ResourcesManager.h"

#include "platform/Assets.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace QxTool {

ResourcesManager* ResourcesManager::instance() {
    engine::GameObject* go = engine::Assets::LoadObject(thisTemplate);
    return go ? go->GetComponent<ResourcesManager>() : nullptr;
}

bool ResourcesManager::ContainsKey(const std::string& key) const {
    for (const auto& item : templates)
        if (item.name == key) return true;
    return false;
}

// The pointer refers into templates, so don't keep it across an Add, which may move the entries.
ResourcesManager::TemplateItem* ResourcesManager::GetTemplateItem(const std::string& key) {
    for (auto& item : templates)
        if (item.name == key) return &item;
    return nullptr;
}

// Changes existing entries only; an unknown key is ignored, whereas Add appends it.
void ResourcesManager::SetPath(const std::string& key, const std::string& path) {
    if (TemplateItem* item = GetTemplateItem(key)) item->path = path;
}

void ResourcesManager::Add(const std::string& key, const std::string& path) {
    if (TemplateItem* item = GetTemplateItem(key))
        item->path = path;
    else
        templates.push_back({key, path});
}

void ResourcesManager::AddItem(const std::string& key, const std::string& path) {
    if (ResourcesManager* r = instance()) r->Add(key, path);
    engine::Log::Info("add key " + key + " \npath:" + path);
}

std::string ResourcesManager::GetPath(const std::string& key) {
    engine::GameObject* go = engine::Assets::LoadObject(thisTemplate);
    if (!go) return key;
    ResourcesManager* r = go->GetComponent<ResourcesManager>();
    // A stored object without the registry component gives the empty text, as a missing key does.
    if (!r) return {};
    TemplateItem* item = r->GetTemplateItem(key);
    return item ? item->path : std::string();
}

}  // namespace QxTool
