#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The engine log. Lines go to stderr as "<I|W|E> <message>" and to any extra sinks.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Tests switch stderr off so expected errors do not clutter the output.
    static void SetStderrEnabled(bool enabled);
    static bool StderrEnabled();

    static char LevelLetter(LogLevel level);

    // Text from outside the game (host messages, stored names) made safe for one log line:
    // control characters escaped, at most maxBytes of it kept (never cutting a UTF-8 sequence),
    // with the full length noted when cut.
    static std::string Outside(std::string_view text, size_t maxBytes = 160);
};

// Collects every line written while it lives.
class LogCapture {
public:
    explicit LogCapture(bool silenceStderr = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }
    bool Contains(LogLevel level, std::string_view message) const;
    bool ContainsSubstring(LogLevel level, std::string_view part) const;
    int Count(LogLevel level) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<LogEntry> _entries;
    int _sinkId;
    bool _previousStderr;
};

}  // namespace engine
