/*
 * Translates terms and keeps bound widgets in step with the language. BindTermText stores a
 * widget's key, arguments and setter in _termTextMap and shows the text at once; ChangeLanguage
 * replays those entries through TermTextArgs, and a reset of the world's Game layer clears them.
 */
#include "JQ/Expansion/Expansion_Term.h"

#include "JQ/Expansion/Expansion_Format.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"

namespace JQ {
namespace Expansion {

std::map<int32_t, TermTextInfo> _termTextMap;

std::string TermTextArgs(std::string_view key, std::span<const engine::FormatArg> args) {
    std::string text;
    if (!engine::Localization::Get().Translate(key, text, true) || text.empty()) return std::string(key);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    if (args.empty()) return out;
    // Formatting follows the unescaping, so a backslash and n inside an argument stay as they are.
    return FormatArgs(out, args);
}

void BindTermText(TermTextInfo info) {
    engine::Object* widget = info.Txt.Get();
    if (!widget || !info.SetText) return;
    auto id = static_cast<int32_t>(widget->HandleIndex());
    // Widgets destroyed since (a whole screen going with its scene) leave no binding behind.
    std::erase_if(_termTextMap, [](const auto& entry) { return !entry.second.Txt; });
    std::string text = TermTextArgs(info.Key, info.Args);
    // Copied before the move empties info, and called apart from the map because a setter may bind
    // again and replace its own entry.
    auto setText = info.SetText;
    _termTextMap[id] = std::move(info);
    setText(*widget, text);
}

void ChangeLanguage() {
    std::vector<int32_t> gone;
    // Copy first: a widget's SetText may bind other widgets.
    auto bindings = _termTextMap;
    for (auto& [id, info] : bindings) {
        engine::Object* widget = info.Txt.Get();
        if (!widget) {
            gone.push_back(id);
            continue;
        }
        info.SetText(*widget, TermTextArgs(info.Key, info.Args));
    }
    for (int32_t id : gone) {
        auto it = _termTextMap.find(id);
        // A setter may have bound a live widget under this id during the loop, so the entry is
        // checked again before it goes.
        if (it != _termTextMap.end() && !it->second.Txt) _termTextMap.erase(it);
    }
}

}  // namespace Expansion
}  // namespace JQ

namespace JQ {
namespace {
[[maybe_unused]] const bool kResetRegistered = engine::World::OnReset(
    "JQ::Expansion::_termTextMap", engine::World::Layer::Game, [] { Expansion::_termTextMap.clear(); });
}  // namespace
}  // namespace JQ
