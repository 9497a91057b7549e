/*
 * Keeps the log's lines in one list shared by the whole program and answers searches over it.
 * Info, Warning and Error pass through Write, which turns the context into a name, echoes the line
 * if asked and then stores it. The echo settings sit beside the list in one state built on first
 * use.
 */
#include "platform/Log.h"

#include <cstdio>

#include "platform/GameObject.h"
#include "platform/Statics.h"

namespace engine {

namespace {
struct LogState {
    std::vector<LogEntry> entries;
    bool echo = false;
    LogLevel echoLevel = LogLevel::Info;
    size_t capacity = 20000;
};

LogState& State() {
    static LogState state;
    // The reset drops the lines only; the echo settings stay as they were.
    ENGINE_REGISTER_STATIC_RESET([] { State().entries.clear(); });
    return state;
}

// The entry gets its own copy of the name, so it stays readable after the object is destroyed. A
// component gives its game object's name; null gives an empty text.
std::string ContextName(const Object* context) {
    if (!context) return {};
    if (auto* go = dynamic_cast<const GameObject*>(context)) return go->name();
    if (auto* c = dynamic_cast<const Component*>(context)) return c->gameObject().name();
    return {};
}
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Info(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}
void Log::Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}
void Log::Error(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogState& s = State();
    LogEntry entry{level, std::string(message), ContextName(context)};
    if (s.echo && level >= s.echoLevel) {
        if (entry.context.empty())
            std::fprintf(stderr, "[%s] %s\n", ToString(level), entry.message.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", ToString(level), entry.message.c_str(),
                         entry.context.c_str());
    }
    // At 20000 lines the oldest 10000 go at once, so the costly shift to the front comes once per
    // 10000 writes, not with each one.
    if (s.entries.size() >= s.capacity)
        s.entries.erase(s.entries.begin(), s.entries.begin() + s.capacity / 2);
    s.entries.push_back(std::move(entry));
}

// This is the live list: a later Write may move or erase its elements.
const std::vector<LogEntry>& Log::Entries() {
    return State().entries;
}
void Log::Clear() {
    State().entries.clear();
}

// Counts only lines still kept; an empty `text` matches every line of the level.
int Log::Count(LogLevel level, std::string_view text) {
    int n = 0;
    for (const auto& e : State().entries)
        if (e.level == level && e.message.find(text) != std::string::npos) ++n;
    return n;
}

bool Log::Contains(std::string_view text) {
    for (const auto& e : State().entries)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

void Log::SetEcho(bool echo) {
    State().echo = echo;
}
void Log::SetEchoLevel(LogLevel level) {
    State().echoLevel = level;
}

}  // namespace engine
