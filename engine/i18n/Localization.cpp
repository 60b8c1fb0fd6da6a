#include "engine/i18n/Localization.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/FontLibrary.h"
#include "engine/text/Bidi.h"
#include "engine/text/Format.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads one flat table in file order, so duplicates inside a file are seen too.
class TableReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    struct Entry {
        std::string key;
        std::optional<std::string> text;  // empty when the value is not a text
    };
    std::vector<Entry> entries;
    bool topIsObject = false;
    std::string error;

    bool null() override { return Scalar(std::nullopt); }
    bool boolean(bool) override { return Scalar(std::nullopt); }
    bool number_integer(number_integer_t) override { return Scalar(std::nullopt); }
    bool number_unsigned(number_unsigned_t) override { return Scalar(std::nullopt); }
    bool number_float(number_float_t, const string_t&) override { return Scalar(std::nullopt); }
    bool string(string_t& val) override { return Scalar(val); }
    bool binary(binary_t&) override { return Scalar(std::nullopt); }
    bool start_object(std::size_t) override {
        if (_depth == 0) topIsObject = true;
        if (_depth == 1) entries.push_back({_key, std::nullopt});
        ++_depth;
        return true;
    }
    bool key(string_t& val) override {
        if (_depth == 1) _key = val;
        return true;
    }
    bool end_object() override {
        --_depth;
        return true;
    }
    bool start_array(std::size_t) override {
        if (_depth == 1) entries.push_back({_key, std::nullopt});
        ++_depth;
        return true;
    }
    bool end_array() override {
        --_depth;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        error = ex.what();
        return false;
    }

private:
    bool Scalar(std::optional<std::string> v) {
        if (_depth == 1) entries.push_back({_key, std::move(v)});
        return true;
    }
    int _depth = 0;
    std::string _key;
};

std::unique_ptr<Localization>& Instance() {
    static std::unique_ptr<Localization> instance;
    return instance;
}

}  // namespace

Localization& Localization::Get() {
    auto& p = Instance();
    if (!p) {
        p = std::make_unique<Localization>();
        FontLibrary::SetLanguage(KnownLanguages()[0].code);
        p->UseDirectory((fs::path(Application::AssetsDir()) / "i18n").string());
    }
    return *p;
}

void Localization::Reset() {
    Instance().reset();
}

const std::vector<LanguageInfo>& Localization::KnownLanguages() {
    static const std::vector<LanguageInfo> languages = {
        {"en", "English", false, true},
        {"pt", "Portuguese", false, true},
        {"hi", "Hindi", false, true},
        {"id", "Indonesia", false, true},
        {"es", "Spanish", false, true},
        {"tl", "Tagalog", false, true},
        {"af", "Afrikaans", false, true},
        {"de", "German", false, true},
        {"fr", "French", false, true},
        {"zh-Hans", "Chinese(Simplified)", false, true},
        {"zh-Hant", "Chinese(Traditional)", false, true},
        {"tr", "Turkish", false, true},
        {"ru", "Russian", false, true},
        {"vi", "Vietnamese", false, true},
        {"ja", "Japanese", false, true},
        {"ko", "Korean", false, true},
        {"ar", "Arabic", true, true},
        {"th", "Thai", false, true},
        {"it", "Italian", false, true},
    };
    return languages;
}

const std::vector<LanguageInfo>& Localization::EnabledLanguages() {
    static const std::vector<LanguageInfo> languages = [] {
        std::vector<LanguageInfo> on;
        for (const auto& l : KnownLanguages())
            if (l.enabled) on.push_back(l);
        return on;
    }();
    return languages;
}

void Localization::LoadFromDirectory(const std::string& i18nDir) {
    _tables.clear();
    _dir.clear();
    for (const auto& lang : KnownLanguages()) LoadLanguage(i18nDir, lang);
}

void Localization::UseDirectory(const std::string& i18nDir) {
    _tables.clear();
    _dir = i18nDir;
}

void Localization::LoadLanguage(const std::string& i18nDir, const LanguageInfo& lang) const {
    fs::path dir = fs::path(i18nDir) / lang.code;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        if (lang.enabled) {
            _tables[lang.code];
            Log::Warning("[Localization] No term tables for " + lang.code + " in " + i18nDir);
        }
        return;
    }
    auto& table = _tables[lang.code];
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());

    std::map<std::string, std::string> origin;
    for (const auto& file : files) {
        const std::string where = lang.code + "/" + file.filename().string();
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) {
            Log::Error("[Localization] " + where + ": cannot be read; file skipped");
            continue;
        }
        TableReader reader;
        bool ok = nlohmann::json::sax_parse(text.str(), &reader);
        if (!ok || !reader.topIsObject) {
            Log::Error("[Localization] " + where + ": " +
                       (reader.error.empty() ? std::string("not a JSON object") : reader.error) +
                       "; file skipped");
            continue;
        }
        for (auto& entry : reader.entries) {
            if (!entry.text) {
                Log::Warning("[Localization] " + where + ": term \"" + entry.key +
                             "\" is not a text; skipped");
                continue;
            }
            auto [it, inserted] = origin.emplace(entry.key, where);
            if (!inserted) {
                Log::Warning("[Localization] Duplicate term \"" + entry.key + "\" in " + where +
                             "; keeping the text from " + it->second);
                continue;
            }
            table.emplace(entry.key, std::move(*entry.text));
        }
    }
}

std::vector<std::string> Localization::GetAllLanguages() const {
    std::vector<std::string> names;
    for (const auto& l : EnabledLanguages()) names.push_back(l.name);
    return names;
}

const std::string& Localization::CurrentLanguage() const {
    return KnownLanguages()[_current].name;
}
const std::string& Localization::CurrentLanguageCode() const {
    return KnownLanguages()[_current].code;
}
bool Localization::CurrentIsRightToLeft() const {
    return KnownLanguages()[_current].rightToLeft;
}

void Localization::Select(size_t known) {
    _current = known;
    FontLibrary::SetLanguage(KnownLanguages()[known].code);
}

bool Localization::SetCurrentLanguage(std::string_view nameOrCode) {
    const auto& langs = KnownLanguages();
    for (size_t i = 0; i < langs.size(); ++i) {
        if (!langs[i].enabled || (langs[i].name != nameOrCode && langs[i].code != nameOrCode)) continue;
        if (i == _current) return true;
        Select(i);
        if (_persistence.set) _persistence.set(langs[i].code);
        Announce();
        return true;
    }
    Log::Warning("[Localization] Unknown language \"" + std::string(nameOrCode) + "\"; keeping " +
                 CurrentLanguage());
    return false;
}

void Localization::SetPersistence(Persistence persistence) {
    _persistence = std::move(persistence);
    if (!_persistence.get) return;
    std::string stored = _persistence.get();
    if (stored.empty()) return;
    const auto& langs = KnownLanguages();
    for (size_t i = 0; i < langs.size(); ++i) {
        if (!langs[i].enabled || (langs[i].code != stored && langs[i].name != stored)) continue;
        if (i != _current) {
            Select(i);
            Announce();
        }
        return;
    }
    Log::Warning("[Localization] Stored language \"" + stored + "\" is not enabled; keeping " +
                 CurrentLanguage());
}

bool Localization::PreviewLanguage(std::string_view code) {
    const auto& langs = KnownLanguages();
    for (size_t i = 0; i < langs.size(); ++i) {
        if (langs[i].code != code) continue;
        if (i != _current) {
            Select(i);
            Announce();
        }
        return true;
    }
    Log::Warning("[Localization] Unknown language \"" + std::string(code) + "\"; keeping " +
                 CurrentLanguage());
    return false;
}

const Localization::TermTable* Localization::CurrentTable() const {
    return Terms(CurrentLanguageCode());
}

const Localization::TermTable* Localization::Terms(std::string_view code) const {
    auto it = _tables.find(code);
    if (it == _tables.end() && !_dir.empty()) {
        for (const auto& lang : KnownLanguages())
            if (lang.code == code) LoadLanguage(_dir, lang);
        it = _tables.find(code);
    }
    return it == _tables.end() ? nullptr : &it->second;
}

bool Localization::Translate(std::string_view key, std::string& out) const {
    const auto* table = CurrentTable();
    if (!table) return false;
    auto it = table->find(key);
    if (it == table->end()) return false;
    out = it->second;
    return true;
}

bool Localization::Translate(std::string_view key, std::string& out, bool fixRightToLeft) const {
    if (!Translate(key, out)) return false;
    if (fixRightToLeft && CurrentIsRightToLeft()) out = Bidi::FixRightToLeft(out);
    return true;
}

bool Localization::Translate(std::string_view key, std::span<const FormatArg> args, std::string& out) const {
    std::string text;
    if (!Translate(key, text)) return false;
    if (!args.empty()) {
        try {
            text = FormatArgs(text, args);
        } catch (const FormatError& e) {
            Log::Warning("[Localization] Term \"" + std::string(key) +
                         "\" does not fit its arguments: " + e.what());
        }
    }
    out = std::move(text);
    return true;
}

int Localization::SubscribeLanguageChanged(Handler handler) {
    int token = _nextToken++;
    _listeners.emplace(token, std::move(handler));
    return token;
}

void Localization::UnsubscribeLanguageChanged(int token) {
    _listeners.erase(token);
}

void Localization::Announce() {
    // Listeners may subscribe or leave while we walk: walk a snapshot of the tokens and skip
    // any that left meanwhile.
    std::vector<int> tokens;
    for (const auto& [token, _] : _listeners) tokens.push_back(token);
    for (int token : tokens) {
        auto it = _listeners.find(token);
        if (it == _listeners.end() || !it->second) continue;
        Handler handler = it->second;
        GuardedCall("a language-changed listener", handler,
                    "[Localization] A language-changed listener failed: ");
    }
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::Localization::Reset", World::Layer::Engine, [] { Localization::Reset(); });
}  // namespace
}  // namespace engine
