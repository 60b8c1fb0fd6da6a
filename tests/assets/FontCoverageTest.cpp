#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/render/FontLibrary.h"
#include "engine/text/UnicodeScript.h"
#include "engine/text/Utf8.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Every language with term files, enabled or still being prepared, with its table.
struct LanguageTerms {
    std::string code;
    const Localization::TermTable* terms;
};

std::vector<LanguageTerms> ShippedLanguages(const Localization& loc) {
    std::vector<LanguageTerms> out;
    for (const auto& lang : Localization::KnownLanguages())
        if (fs::is_directory(fs::path(CASTLE_SOURCE_DIR) / "assets" / "i18n" / lang.code))
            out.push_back({lang.code, loc.Terms(lang.code)});
    return out;
}

// "{0}", "{1:0.#}": what a text is formatted with, counted.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex item(R"(\{\d+(,-?\d+)?(:[^}]*)?\})");
    std::multiset<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it)
        out.insert(it->str());
    return out;
}

// The English terms a language must carry: all of them once it is enabled; while it is being
// prepared, those of the English term files it already has, so a new English file does not hold
// up the screen it belongs to until its translations come.
std::set<std::string> RequiredTerms(const LanguageInfo& lang) {
    const fs::path root = fs::path(CASTLE_SOURCE_DIR) / "assets" / "i18n";
    std::set<std::string> keys;
    for (const auto& e : fs::directory_iterator(root / "en")) {
        if (e.path().extension() != ".json") continue;
        if (!lang.enabled && !fs::exists(root / lang.code / e.path().filename())) continue;
        std::ifstream in(e.path());
        auto j = nlohmann::json::parse(in, nullptr, false);
        if (!j.is_object()) continue;
        for (auto& [key, value] : j.items()) keys.insert(key);
    }
    return keys;
}

std::string Report(const std::vector<std::string>& problems) {
    std::string r;
    for (size_t i = 0; i < problems.size() && i < 60; ++i) r += problems[i] + "\n";
    if (problems.size() > 60) r += "... and " + std::to_string(problems.size() - 60) + " more\n";
    return r;
}

}  // namespace

// Every character a translation can show has a glyph in the face chosen for it in its language:
// no empty boxes in any language the game offers or prepares.
TEST(FontCoverage, EveryTermCharacterHasAGlyph) {
    ASSERT_TRUE(FontLibrary::Available()) << FontLibrary::FontPath();
    std::set<std::string> missing;
    auto check = [&](const std::string& where, const std::string& text, const std::string& language) {
        bool valid = true;
        Script letter = Script::Common;
        for (char32_t c : Utf8::Decode(text, &valid)) {
            if (c == '\n' || c == '\r' || c == '\t' || UnicodeScript::IsBidiControl(c) || c == 0x200C ||
                c == 0x200D)
                continue;
            // Marks, digits and punctuation are drawn with the face of the letters around them.
            Script script = UnicodeScript::Of(c);
            if (script == Script::Inherited || script == Script::Common) script = letter;
            letter = script;
            if (FontLibrary::FaceFor(c, script, language) < 0) {
                std::string ch;
                Utf8::Append(ch, c);
                missing.insert(where + ": U+" + std::to_string(static_cast<uint32_t>(c)) + " '" + ch + "'");
            }
        }
        if (!valid) missing.insert(where + ": malformed UTF-8");
    };
    // The shared words of the UI itself, checked even before translations exist.
    check("sample", "设置 Settings 設定 설정 せってい सेटिंग्स การตั้งค่า الإعدادات 0123456789 +-×%:/.,!?", "en");

    LogCapture log;
    Localization loc;
    loc.LoadFromDirectory(std::string(CASTLE_SOURCE_DIR) + "/assets/i18n");
    int terms = 0;
    for (const auto& [code, table] : ShippedLanguages(loc)) {
        ASSERT_TRUE(table) << code;
        for (const auto& [key, text] : *table) {
            ++terms;
            check(code + " " + key, text, code);
        }
    }
    std::string report;
    for (auto& m : missing) report += m + "\n";
    EXPECT_TRUE(missing.empty()) << report;
    RecordProperty("terms", terms);
}

// Every language with term files has the English terms it needs (all of them once enabled), none
// empty, none that English lacks, and each formatted with the same placeholders as in English.
TEST(TermContent, EveryLanguageMatchesEnglish) {
    LogCapture log;
    Localization loc;
    loc.LoadFromDirectory(std::string(CASTLE_SOURCE_DIR) + "/assets/i18n");
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    const auto* english = loc.Terms("en");
    ASSERT_TRUE(english && !english->empty());
    for (const auto& [code, table] : ShippedLanguages(loc)) {
        ASSERT_TRUE(table) << code;
        std::vector<std::string> problems;
        const auto& info =
            *std::find_if(Localization::KnownLanguages().begin(), Localization::KnownLanguages().end(),
                          [&](const LanguageInfo& l) { return l.code == code; });
        const std::set<std::string> required = RequiredTerms(info);
        for (const auto& [key, text] : *english) {
            auto it = table->find(key);
            if (it == table->end() && !required.count(key)) continue;
            if (it == table->end() || it->second.empty()) {
                problems.push_back(key + " is missing");
                continue;
            }
            if (Placeholders(it->second) != Placeholders(text))
                problems.push_back(key + " \"" + it->second + "\" is not formatted like \"" + text + "\"");
        }
        for (const auto& [key, text] : *table)
            if (!english->count(key)) problems.push_back(key + " is not an English term");
        EXPECT_TRUE(problems.empty()) << code << ":\n" << Report(problems);
    }
}
