#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {
struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
};
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

char Log::LevelLetter(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return 'I';
        case LogLevel::Warning:
            return 'W';
        case LogLevel::Error:
            return 'E';
    }
    return '?';
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    if (s.stderrEnabled) {
        std::fprintf(stderr, "%c %.*s\n", LevelLetter(level), static_cast<int>(message.size()),
                     message.data());
    }
    if (s.sinks.empty()) return;
    std::string text(message);
    // Copy so a sink may remove itself.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    State().sinks.erase(id);
}
void Log::SetStderrEnabled(bool enabled) {
    State().stderrEnabled = enabled;
}
bool Log::StderrEnabled() {
    return State().stderrEnabled;
}

LogCapture::LogCapture(bool silenceStderr) : _previousStderr(Log::StderrEnabled()) {
    _sinkId = Log::AddSink([this](LogLevel level, const std::string& m) { _entries.push_back({level, m}); });
    if (silenceStderr) Log::SetStderrEnabled(false);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_sinkId);
    Log::SetStderrEnabled(_previousStderr);
}

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    for (auto& e : _entries)
        if (e.level == level && e.message == message) return true;
    return false;
}

bool LogCapture::ContainsSubstring(LogLevel level, std::string_view part) const {
    for (auto& e : _entries)
        if (e.level == level && e.message.find(part) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& e : _entries)
        if (e.level == level) ++n;
    return n;
}

}  // namespace engine
