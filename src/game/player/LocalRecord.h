#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/EnumTools.h"
#include "framework/TypeName.h"
#include "game/data/TextNumber.h"
#include "game/player/LocalTools.h"
#include "game/player/RecordText.h"
#include "platform/Event.h"
#include "platform/Log.h"
#include "platform/Statics.h"

namespace QxTool {

// A record store: a singleton whose fields are the members of enumeration E, each holding one value of type
// V, saved as one JSON text under the preference key named after T. T derives from it (through LocalString or
// LocalInt). E describes itself through EnumInfo<E>: `values` lists its members in order and `Name(e)` gives
// each member's stored name.
template <class T, class E, class V>
class LocalRecord {
  public:
    using DelOnValue = std::function<void(E key, V value)>;

    LocalRecord() = default;
    virtual ~LocalRecord() = default;
    LocalRecord(const LocalRecord&) = delete;
    LocalRecord& operator=(const LocalRecord&) = delete;

    // The store, created and loaded on first use, then listed for SaveAllData and ResetAllData.
    static T* instance() {
        std::unique_ptr<T>& slot = Slot();
        if (!slot) {
            slot = std::make_unique<T>();
            slot->isInit = false;
            slot->LoadData();
            LocalTools::eventSaveData() += [] {
                if (Slot()) Slot()->PrivateSaveData();
            };
            LocalTools::eventDelData() += [] {
                if (Slot()) Slot()->ClearData();
            };
            slot->isInit = true;
        }
        return slot.get();
    }

    // Called after every change once the store has loaded.
    static engine::Event<E, V>& eventOnValue() {
        static engine::Event<E, V> event;
        ENGINE_REGISTER_STATIC_RESET([] { event.Clear(); });
        return event;
    }

    // The preference key: the record class's type name.
    virtual std::string Key() const { return ShortTypeName<T>(); }
    std::string key() const { return Key(); }

    // Sets a member in memory (nothing is written to the preference store) and tells the subscribers.
    virtual void SetData(E e, V value) {
        dict[e] = value;
        if (isInit && !eventOnValue().Empty()) eventOnValue().Raise(e, std::move(value));
    }
    const V& GetData(E e) const {
        static const V kNone{};
        auto it = dict.find(e);
        return it == dict.end() ? kNone : it->second;
    }

    // Loads the stored text, or the defaults when nothing is stored yet.
    virtual void LoadData() {
        if (LocalTools::HasKey(key()))
            LoadData(LocalTools::GetString(key()));
        else
            CreateDefaultData();
    }
    // Loads a record text. Members missing from the text get their defaults; unknown members are ignored. A
    // text that is no JSON object (or nests too deep) is kept aside (LocalTools::KeepDamaged) and the record
    // starts from its defaults; a member that cannot be read alone takes its default, and the text as it was
    // is kept aside too.
    void LoadData(const std::string& jsonText) {
        std::string why;
        std::vector<std::string> mended;
        auto members = ReadRecordText(jsonText, why, mended);
        if (!members) {
            std::string kept = jsonText.empty() ? std::string() : LocalTools::KeepDamaged(key(), jsonText);
            engine::Log::Error(key() + ": the stored record " +
                               (why.rfind("nests", 0) == 0 ? why : std::string("is not a JSON object")) +
                               (kept.empty() ? std::string() : "; it is kept under \"" + kept + "\"") +
                               " and the defaults are used");
            CreateDefaultData();
            return;
        }
        if (!mended.empty()) {
            const std::string kept = LocalTools::KeepDamaged(key(), jsonText);
            for (const auto& line : mended)
                engine::Log::Error(key() + ": the stored record: " + line +
                                   " (the record as it was is kept under \"" + kept + "\")");
        }
        for (E e : EnumInfo<E>::values) {
            auto it = members->find(EnumInfo<E>::Name(e));
            SetData(e, it == members->end() ? GetDefaultValue(e) : FromStored(e, it->second));
        }
    }
    // Loads a record handed in from elsewhere.
    virtual void ExternalLoad(const std::string& jsonText) { LoadData(jsonText); }

    // Stores the record's text under key() and returns it.
    virtual std::string SaveData() {
        std::string text = GetSaveString();
        LocalTools::SetString(key(), text);
        return text;
    }
    void PrivateSaveData() { SaveData(); }
    // The record's text, without storing it.
    std::string GetSaveString() const {
        std::vector<std::pair<std::string, std::string>> members;
        for (E e : EnumInfo<E>::values)
            members.emplace_back(EnumInfo<E>::Name(e), ToStored(GetData(e)));
        return WriteRecordText(members);
    }

    virtual void CreateDefaultData() {
        for (E e : EnumInfo<E>::values)
            SetData(e, GetDefaultValue(e));
    }
    virtual V GetDefaultValue(E) const { return V{}; }
    const std::map<E, V>& GetDict() const { return dict; }
    // Back to the defaults, saved.
    virtual void ClearData() {
        CreateDefaultData();
        SaveData();
    }

    void RefreshEvent() {
        if (eventOnValue().Empty()) return;
        for (E e : EnumInfo<E>::values)
            eventOnValue().Raise(e, GetData(e));
    }
    void RefreshEvent(const DelOnValue& handler) {
        if (!handler) return;
        for (E e : EnumInfo<E>::values)
            handler(e, GetData(e));
    }

  protected:
    // False while the store is being created and loaded.
    bool isInit = false;
    std::map<E, V> dict;

  private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        ENGINE_REGISTER_STATIC_RESET([] { Slot().reset(); });
        return slot;
    }

    static std::string ToStored(const V& value) {
        if constexpr (std::is_same_v<V, std::string>)
            return value;
        else
            return std::to_string(value);
    }
    V FromStored(E e, const std::string& text) const {
        if constexpr (std::is_same_v<V, std::string>) {
            (void)e;
            return text;
        } else {
            if (auto n = ParseDecimalInt(text)) return *n;
            engine::Log::Error("Parse error ! " + text);
            return GetDefaultValue(e);
        }
    }
};

}  // namespace QxTool
