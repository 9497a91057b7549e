#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;  // name of the scene object the line is about, if any
};

// The engine's log. Every line is kept in memory (tests read it) and echoed to standard error when echo is
// on.
class Log {
  public:
    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    static const std::vector<LogEntry>& Entries();
    static void Clear();
    // Number of lines of `level` whose message contains `text`.
    static int Count(LogLevel level, std::string_view text);
    static bool Contains(std::string_view text);

    static void SetEcho(bool echo);
    // Lines below this level are not echoed (they are still kept).
    static void SetEchoLevel(LogLevel level);
};

const char* ToString(LogLevel level);

}  // namespace engine
