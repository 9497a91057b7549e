#pragma once
// TEMPORARY STUB until the data branch lands.
#include <optional>
#include <string>
class StaticLanguage {
public:
    enum class LangType { EN = 0, CN = 1 };
    static void SetRunOverride(std::optional<LangType>) {}
    static bool IsCn() { return false; }
    static std::string GetTxt(const std::string& k) { return k; }
};
