/*
 * Sends each message to stderr, if that is enabled, and then to the registered sinks. Stderr gets
 * control characters escaped so an entry stays on one line, while sinks get the raw text. The
 * sinks, the next id and the stderr switch live in one shared state reached through State().
 * LogCapture is itself a sink: it registers on construction, and on destruction it unregisters and
 * puts the stderr switch back.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace engine {
namespace {
struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool stderrEnabled = true;
};
// Built on first use, so code that logs while other static objects are being constructed finds it
// ready.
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
        // One entry is one line, whatever a message carries.
        const bool plain = std::none_of(message.begin(), message.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        });
        // Passing the full size as the limit makes Outside escape without cutting; a plain message
        // skips this copy.
        const std::string escaped = plain ? std::string() : Outside(message, message.size());
        const std::string_view line = plain ? message : std::string_view(escaped);
        std::fprintf(stderr, "%c %.*s\n", LevelLetter(level), static_cast<int>(line.size()), line.data());
    }
    if (s.sinks.empty()) return;
    std::string text(message);
    // Copy so a sink may remove itself.
    auto sinks = s.sinks;
    // Sinks run in the order they were added, as the map is sorted by id. One removed by an
    // earlier sink during this loop still gets the current message.
    for (auto& [id, sink] : sinks) sink(level, text);
}

std::string Log::Outside(std::string_view text, size_t maxBytes) {
    // The limit counts bytes before escaping. The loop below steps back while the first dropped
    // byte is a UTF-8 continuation byte (10xxxxxx): for "aé", 3 bytes, with maxBytes 2, keep drops
    // to 1 and the result is "a...(3 bytes)".
    size_t keep = std::min(text.size(), maxBytes);
    while (keep > 0 && keep < text.size() && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    std::string out;
    out.reserve(keep + 16);
    static const char* hex = "0123456789abcdef";
    for (size_t i = 0; i < keep; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\x";
                    // High nibble first, so byte 0x1B is written as \x1b.
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    if (keep < text.size()) out += "...(" + std::to_string(text.size()) + " bytes)";
    return out;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    // Ids count up and are not handed out again after a removal, so a stale id cannot remove a
    // later sink.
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
    // The sink captures this, so the capture must stay at one address and unregister before it
    // dies.
    _sinkId = Log::AddSink([this](LogLevel level, const std::string& m) { _entries.push_back({level, m}); });
    if (silenceStderr) Log::SetStderrEnabled(false);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_sinkId);
    // Restores what was seen at construction, so nested captures must end in reverse order.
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
