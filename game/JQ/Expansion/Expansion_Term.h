#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/text/FormatArg.h"

namespace JQ {
namespace Expansion {

// The text of `key` in the current language with "\n" escapes made line breaks, formatted
// with the arguments. A key without a text comes back as it is, neither formatted nor
// unescaped; a text whose placeholders do not fit is logged and shown unformatted.
std::string TermTextArgs(std::string_view key, std::span<const engine::FormatArg> args);
template <class... A>
std::string TermText(std::string_view key, const A&... args) {
    const std::array<engine::FormatArg, sizeof...(A)> list{engine::FormatArg(args)...};
    return TermTextArgs(key, list);
}

// One widget bound to a term, re-applied by ChangeLanguage.
struct TermTextInfo {
    std::string Key;
    engine::Ref<engine::Object> Txt;
    std::vector<engine::FormatArg> Args;
    // Writes a text into Txt; made by the binding form for the widget's own type.
    std::function<void(engine::Object&, const std::string&)> SetText;
};

// Bindings by widget identity (its handle index); a later binding of a widget replaces the
// earlier one.
extern std::map<int32_t, TermTextInfo> _termTextMap;

void BindTermText(TermTextInfo info);

// The binding form: any widget type with SetText(const std::string&) - the UI text component
// once it exists. The widget shows TermText(key, args...) now and after each ChangeLanguage.
template <class TText, class... A>
requires std::derived_from<TText, engine::Object>
void TermText(TText* txt, std::string_view key, const A&... args) {
    if (!txt) return;
    TermTextInfo info{
        std::string(key),
        engine::Ref<engine::Object>(txt),
        {engine::FormatArg(args)...},
        [](engine::Object& o, const std::string& text) { static_cast<TText&>(o).SetText(text); }};
    BindTermText(std::move(info));
}

// Sets every bound widget's text again; bindings whose widget is gone are dropped.
void ChangeLanguage();

}  // namespace Expansion
}  // namespace JQ
