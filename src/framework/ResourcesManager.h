#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace QxTool {

// The registry of stored templates: maps a type's full name to the path its template loads from. It lives on
// the stored template "QxPrefab/ResourcesManager".
class ResourcesManager : public engine::Component {
  public:
    struct TemplateItem {
        std::string name;
        std::string path;
    };

    static constexpr const char* thisTemplate = "QxPrefab/ResourcesManager";

    std::vector<TemplateItem> templates;

    static ResourcesManager* instance();
    bool ContainsKey(const std::string& key) const;
    TemplateItem* GetTemplateItem(const std::string& key);
    void SetPath(const std::string& key, const std::string& path);
    void Add(const std::string& key, const std::string& path);
    static void AddItem(const std::string& key, const std::string& path);
    // The key itself when there is no registry template; the empty text when the registry lacks the key.
    static std::string GetPath(const std::string& key);
};

}  // namespace QxTool
