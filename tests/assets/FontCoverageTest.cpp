#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/render/FontLibrary.h"
#include "engine/text/Utf8.h"

using namespace engine;
namespace fs = std::filesystem;

// Every character a translation can show has a glyph in the game's font: no empty boxes in any
// language the game offers.
TEST(FontCoverage, EveryTermCharacterHasAGlyph) {
    ASSERT_TRUE(FontLibrary::Available()) << FontLibrary::FontPath();
    // The shared words of the UI itself, checked even before translations exist.
    std::set<std::string> missing;
    auto check = [&](const std::string& where, const std::string& text) {
        bool valid = true;
        for (char32_t c : Utf8::Decode(text, &valid)) {
            if (c == '\n' || c == '\r' || c == '\t') continue;
            if (!FontLibrary::HasGlyph(c)) {
                std::string ch;
                Utf8::Append(ch, c);
                missing.insert(where + ": U+" + std::to_string(static_cast<uint32_t>(c)) + " '" + ch + "'");
            }
        }
        if (!valid) missing.insert(where + ": malformed UTF-8");
    };
    check("sample", "设置 Settings 設定 설정 せってい 0123456789 +-×%:/.,!?");

    fs::path root = fs::path(CASTLE_SOURCE_DIR) / "assets" / "i18n";
    int terms = 0;
    if (fs::exists(root)) {
        std::vector<fs::path> files;
        for (auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            std::ifstream in(f);
            auto j = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(j.is_discarded()) << f << " is not valid JSON";
            ASSERT_TRUE(j.is_object()) << f;
            for (auto& [key, value] : j.items()) {
                if (!value.is_string()) continue;
                ++terms;
                check(fs::relative(f, root).string() + " " + key, value.get<std::string>());
            }
        }
    }
    std::string report;
    for (auto& m : missing) report += m + "\n";
    EXPECT_TRUE(missing.empty()) << report;
    RecordProperty("terms", terms);
}
