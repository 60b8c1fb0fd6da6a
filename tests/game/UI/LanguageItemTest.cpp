/*
 * Pins the exact match from language names to their text keys, with English as the fallback, and
 * the order in which the popup lists the names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/LanguageItem.h"
#include "UI/Popup_Language.h"

using namespace JQ;

namespace {

TEST(LanguageItemTest, NamesMapToTheirTermsExactly) {
    struct Case {
        const char* name;
        const char* key;
    };
    for (Case c : {Case{"English", "Language_Name_00"}, Case{"Portuguese", "Language_Name_01"},
                   Case{"Indonesia", "Language_Name_03"}, Case{"Chinese(Simplified)", "Language_Name_09"},
                   Case{"Chinese(Traditional)", "Language_Name_10"}, Case{"Arabic", "Language_Name_16"},
                   Case{"Italian", "Language_Name_18"},
                   // Anything else, a near miss included, is labelled as English.
                   Case{"Indonesian", "Language_Name_00"}, Case{"chinese(simplified)", "Language_Name_00"},
                   Case{"Chinese (Simplified)", "Language_Name_00"}, Case{"", "Language_Name_00"}}) {
        // The result is the key, not the translated name, so the test needs no language set.
        EXPECT_EQ(LanguageItem::GetName(c.name), c.key) << c.name;
    }
}

TEST(LanguageItemTest, TheListFollowsTheTableOrderWithUnknownNamesLast) {
    EXPECT_EQ(Popup_Language::Ordered({"Chinese(Simplified)", "English"}),
              (std::vector<std::string>{"English", "Chinese(Simplified)"}));
    // Known names are sorted into table order. Klingon and Indonesian match no entry (the table
    // spells it Indonesia), so they go to the end and keep the order they were passed in, which is
    // not alphabetical.
    EXPECT_EQ(Popup_Language::Ordered({"Klingon", "Italian", "Indonesian", "German", "English"}),
              (std::vector<std::string>{"English", "German", "Italian", "Klingon", "Indonesian"}));
    EXPECT_TRUE(Popup_Language::Ordered({}).empty());
}

}  // namespace
