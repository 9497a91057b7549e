#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/ParmTables.h"

// The registry of tuning numbers, read by name at the moment of use. It is the content asset
// "GlobalParms/GlobalParms": three lists of parameter tables in priority order (the first table in a list and
// the first row within a table win for a name), merged into three maps by Init.
class GlobalParms {
  public:
    static constexpr const char* PATH = "GlobalParms/GlobalParms";

    std::vector<std::shared_ptr<QxTool::IntParmsAsset>> intParmAssets;
    std::vector<std::shared_ptr<QxTool::FloatParmsAsset>> floatParmAssets;
    std::vector<std::shared_ptr<QxTool::StringParmsAsset>> stringParmAssets;
    std::unordered_map<std::string, float> floatParms;
    std::unordered_map<std::string, int> intParms;
    std::unordered_map<std::string, std::string> stringParms;

    // The registry, loaded and initialised on first use (unless Load came first); null when the asset cannot
    // be loaded. The asset is read once: a failed load is reported once and not tried again, so lookups never
    // touch the disk.
    static GlobalParms* instance();
    // Reads the asset now (the game does so at start) and keeps it as the registry; false with `error`
    // naming the file and the field when it is missing, broken or lacks a parameter the game reads (the first
    // in the order of IntRange, then FloatRange), and then there is no registry.
    static bool Load(std::string& error);
    // The first parameter the game reads that the merged tables lack (after Init), or nothing.
    std::optional<std::string> FirstMissing() const;
    // The range each parameter the game reads must lie in (a file beyond it is refused): counts that size a
    // pool or a loop, frame counts and times. Nothing for a name the game does not read.
    struct Range {
        double min;
        double max;
    };
    static std::optional<Range> IntRange(const std::string& name);
    static std::optional<Range> FloatRange(const std::string& name);
    static int GetInt(const std::string& name);
    static float GetFloat(const std::string& name);
    static std::string GetString(const std::string& name);
    static double GetDouble(const std::string& name);
    static void AddIntObj(const std::shared_ptr<QxTool::IntParmsAsset>& asset);
    static void AddFloatObj(const std::shared_ptr<QxTool::FloatParmsAsset>& asset);
    static void AddStringObj(const std::shared_ptr<QxTool::StringParmsAsset>& asset);
    static void RemoveIntObj(const std::shared_ptr<QxTool::IntParmsAsset>& asset);
    static void RemoveFloatObj(const std::shared_ptr<QxTool::FloatParmsAsset>& asset);
    static void RemoveStringObj(const std::shared_ptr<QxTool::StringParmsAsset>& asset);
    static void RefreshRes();

    void Init();
    int GetIntParm(const std::string& name) const;
    float GetFloatParm(const std::string& name) const;
    std::string GetStringParm(const std::string& name) const;
    void AddIntFile(const std::shared_ptr<QxTool::IntParmsAsset>& asset);
    void AddFloatFile(const std::shared_ptr<QxTool::FloatParmsAsset>& asset);
    void AddStringFile(const std::shared_ptr<QxTool::StringParmsAsset>& asset);
    void RemoveIntFile(const std::shared_ptr<QxTool::IntParmsAsset>& asset);
    void RemoveFloatFile(const std::shared_ptr<QxTool::FloatParmsAsset>& asset);
    void RemoveStringFile(const std::shared_ptr<QxTool::StringParmsAsset>& asset);
    void Refresh();

    // Reads the registry's stored form; nothing (with `error` naming the file and the field) when it is
    // broken.
    static std::unique_ptr<GlobalParms> Parse(const std::string& text, const std::string& source,
                                              std::string& error);
    // Loads the asset at PATH without keeping it; for checking a file given on the command line.
    static std::unique_ptr<GlobalParms> LoadAsset(std::string& error);
};
