#pragma once

#include <memory>
#include <string>

#include "platform/Statics.h"

// One record of table T as an object: it remembers the record's id and reads its fields from the table on
// each access, so it owns nothing but the id.
template <class T>
class ModelBase {
  public:
    ModelBase() = default;
    explicit ModelBase(const std::string& id) { mTemplateID = id; }
    virtual ~ModelBase() = default;

    // The table the model reads from.
    static T* datas() { return T::instance(); }

    const std::string& templateID() const { return mTemplateID; }
    void templateID(std::string id) { mTemplateID = std::move(id); }
    virtual void SetTemplateID(const std::string& id) { mTemplateID = id; }

    const std::string& operator[](const std::string& name) const { return GetStr(name); }
    const std::string& GetStr(const std::string& name) const { return datas()->GetStr(mTemplateID, name); }
    int GetInt(const std::string& name) const { return datas()->GetInt(mTemplateID, name); }
    float GetFloat(const std::string& name) const { return datas()->GetFloat(mTemplateID, name); }

    // One shared scratch model re-pointed at `id`: every call returns the same object, so do not hold it
    // across another call for the same table.
    static ModelBase& GetData(const std::string& id) {
        static std::unique_ptr<ModelBase> scratch;
        ENGINE_REGISTER_STATIC_RESET([] { scratch.reset(); });
        if (!scratch) scratch = std::make_unique<ModelBase>();
        scratch->SetTemplateID(id);
        return *scratch;
    }

  private:
    std::string mTemplateID;
};
