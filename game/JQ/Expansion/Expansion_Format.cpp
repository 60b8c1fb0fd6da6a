#include "JQ/Expansion/Expansion_Format.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/crypto/Base64.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "engine/text/HtmlColor.h"
#include "engine/text/NumberFormat.h"

namespace JQ {
namespace Expansion {

std::string FormatNumber(int64_t n) {
    if (n < 1000) return std::to_string(n);
    // The suffix is picked on n before rounding, so 999 999 stays "1000K".
    double x;
    const char* suffix;
    if (n >= 1'000'000'000) {
        x = static_cast<double>(n) / 1'000'000'000.0;
        suffix = "G";
    } else if (n >= 1'000'000) {
        x = static_cast<double>(n) / 1'000'000.0;
        suffix = "M";
    } else {
        x = static_cast<double>(n) / 1000.0;
        suffix = "K";
    }
    return engine::FormatDouble(x, x >= 10 ? "0.#" : "0.##") + suffix;
}

std::string FormatArgs(std::string_view text, std::span<const engine::FormatArg> args) {
    try {
        return engine::FormatArgs(text, args);
    } catch (const engine::FormatError&) {
        engine::Log::Warning("No placeholders " + std::string(text));
        return std::string(text);
    }
}

namespace {
std::string ChangeFirst(std::string_view text, bool upper) {
    std::string s(text);
    if (s.empty()) return s;
    char& c = s[0];
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}
}  // namespace

std::string ToUpperFirst(std::string_view text) {
    return ChangeFirst(text, true);
}
std::string ToLowerFirst(std::string_view text) {
    return ChangeFirst(text, false);
}

engine::Color HexToColor(std::string_view text) {
    std::string s(text);
    if (s.find('#') == std::string::npos) s.insert(0, "#");
    engine::Color c;
    if (!engine::TryParseHtmlColor(s, c)) {
        engine::Log::Warning("[Expansion] Not a colour: \"" + std::string(text) + "\"");
        return engine::Color::White();
    }
    return c;
}

std::string ColorToHex(engine::Color color) {
    auto channel = [](float v) { return static_cast<int32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    return engine::Format("#{0:X2}{1:X2}{2:X2}", channel(color.r), channel(color.g), channel(color.b));
}

void Log(std::string_view text) {
    engine::Log::Info(engine::DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.fff") + ": " + std::string(text));
}

std::string GetPlusString(int32_t v) {
    return v >= 1 ? "+" + std::to_string(v) : std::to_string(v);
}

double RoundHalfEven(double v) {
    double f = std::floor(v);
    double diff = v - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

int32_t GetRatioResult(int32_t value, int32_t ratio, bool isResult, std::string_view type) {
    float b = static_cast<float>(isResult ? value : 0) +
              static_cast<float>(value) / 100.0f * static_cast<float>(ratio);
    if (type == "f") return static_cast<int32_t>(std::floor(b));
    if (type == "c") return static_cast<int32_t>(std::ceil(b));
    if (type == "r") return static_cast<int32_t>(RoundHalfEven(b));
    return -1;
}

std::string Base64Encode(std::string_view text) {
    return engine::Base64::Encode(text);
}
std::string Base64Decode(std::string_view text) {
    engine::Bytes bytes = engine::Base64::Decode(text);
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace Expansion
}  // namespace JQ
