#pragma once
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/FormatArg.h"

namespace engine {

struct LanguageInfo {
    std::string code;  // the folder under assets/i18n, e.g. "zh-Hans"
    std::string name;  // the name the language list shows, e.g. "Chinese(Simplified)"
    bool rightToLeft = false;
    bool enabled = false;  // offered to players; the others are prepared but not offered yet
};

// Term tables per language and the current language.
//
// Tables live in <i18nDir>/<code>/*.json, each a flat object of term key -> text; all files of
// a language are merged in sorted file order and a key seen twice keeps its first text (with a
// warning). The languages are fixed and in a fixed order; the enabled ones are offered to players
// and the first is the default. Prepared languages load too, so tests can look at them. Used from
// the main thread only.
// The chosen language survives restarts through a persistence hook (a get/set pair of strings
// holding the language code), which the key-value store provides.
class Localization {
public:
    struct Persistence {
        std::function<std::string()> get;
        std::function<void(const std::string&)> set;
    };
    using Handler = std::function<void()>;
    using TermTable = std::map<std::string, std::string, std::less<>>;

    // The process-wide tables: loaded from <AssetsDir>/i18n on first use.
    static Localization& Get();
    // Drops the process-wide tables, hook and listeners (tests).
    static void Reset();

    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // Every language the game knows, enabled or prepared, in the language list's order.
    static const std::vector<LanguageInfo>& KnownLanguages();
    static const std::vector<LanguageInfo>& EnabledLanguages();

    // Replaces every table with the ones found under `i18nDir`. Problems are logged and the
    // file or entry is skipped.
    void LoadFromDirectory(const std::string& i18nDir);
    // The same, each language read when it is first asked for (the process-wide tables: a run
    // reads the one language it shows, not all of them).
    void UseDirectory(const std::string& i18nDir);

    // Names of the enabled languages, in order ("English", "Chinese(Simplified)").
    std::vector<std::string> GetAllLanguages() const;
    const std::string& CurrentLanguage() const;      // its name
    const std::string& CurrentLanguageCode() const;  // its code
    // Accepts a name or a code. An unknown language logs a warning and changes nothing.
    // A change is stored through the hook and announced to the listeners.
    bool SetCurrentLanguage(std::string_view nameOrCode);

    // Shows a prepared language that players cannot choose yet (tests and screenshots): nothing is
    // stored, the listeners hear of it. False for a language the game does not know.
    bool PreviewLanguage(std::string_view code);
    bool CurrentIsRightToLeft() const;

    // Installs the hook and takes up the language it has stored, when it names an enabled one.
    void SetPersistence(Persistence persistence);

    // The current language's text for `key`; false (and `out` untouched) when it has none.
    bool Translate(std::string_view key, std::string& out) const;
    // The same, readied for display when the current language reads right to left (see
    // Bidi::FixRightToLeft: no line is broken, digits keep their order).
    bool Translate(std::string_view key, std::string& out, bool fixRightToLeft) const;
    // The same, formatted with `args`; a text that does not fit its arguments is logged and
    // given unformatted.
    bool Translate(std::string_view key, std::span<const FormatArg> args, std::string& out) const;

    // Listeners run after every change of language, in subscription order.
    int SubscribeLanguageChanged(Handler handler);
    void UnsubscribeLanguageChanged(int token);

    // Keys of one language, for content checks; null for a language without a table.
    const TermTable* Terms(std::string_view code) const;

private:
    const TermTable* CurrentTable() const;
    void Announce();
    void Select(size_t known);

    void LoadLanguage(const std::string& i18nDir, const LanguageInfo& lang) const;

    // Filled as languages are asked for when _dir is set.
    mutable std::map<std::string, TermTable, std::less<>> _tables;
    std::string _dir;
    size_t _current = 0;  // index into KnownLanguages()
    Persistence _persistence;
    std::map<int, Handler> _listeners;
    int _nextToken = 1;
};

}  // namespace engine
