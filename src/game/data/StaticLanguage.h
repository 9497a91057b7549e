#pragma once

#include <optional>
#include <string>

#include "game/data/ModelBase.h"
#include "game/data/StaticCodeTable.h"
#include "platform/Event.h"

class StaticLanguage;

// One user-interface text in both languages.
class ModelLanguage : public ModelBase<StaticLanguage> {
  public:
    using ModelBase::ModelBase;

    const std::string& EN() const { return GetStr("EN"); }
    const std::string& CN() const { return GetStr("CN"); }
};

// The current language and the table of user-interface texts. The language comes from the stored choice, else
// from the device language; a run override (the command line) beats both without being stored.
class StaticLanguage : public StaticCodeTable<StaticLanguage, ModelLanguage> {
  public:
    enum class LangType : int { EN = 0, CN = 1 };

    // The preference key of the chosen language (an integer entry).
    static constexpr const char* SaveKey = "Language";

    using StaticCodeTable::ReadData;
    void ReadData() override;
    // Chooses the starting language.
    void Init() override;

    static LangType curLanguage();
    // Sets the language, stores it (and writes the store to disk), then raises eventOnChange.
    static void curLanguage(LangType type);
    static void SetLanguage(LangType type) { curLanguage(type); }
    static bool IsCn() { return curLanguage() == LangType::CN; }
    // The text of `key` in the current language; the empty text (with a warning) for a key the table lacks.
    const std::string& GetText(const std::string& key) const;
    static const std::string& GetTxt(const std::string& id) { return instance()->GetText(id); }
    // 1 (CN) when the device language is any Chinese, else 0 (EN).
    static int GetDefaultLang();

    // Raised after every change of the language.
    static engine::Event<>& eventOnChange();

    // While set, decides the starting language of the run instead of the stored choice and the device
    // language. It is run configuration (like the device language), so the reset point leaves it alone.
    static void SetRunOverride(std::optional<LangType> language);
    static std::optional<LangType> RunOverride();

  private:
    LangType mLanguage = LangType::EN;
};

// Whether a locale text ("zh_CN.UTF-8", "zh-Hant", "zh_TW", "Chinese_China.936") names a Chinese language.
bool IsChineseLocale(const std::string& locale);
