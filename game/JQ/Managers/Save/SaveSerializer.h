#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "JQ/Managers/Save/Save.h"

namespace JQ {

// The stored JSON form of Save: members in field order, no indentation, null fields as null,
// currencies keyed by CurrencyType name, date-times as ISO 8601 with the local offset.
//
// Reading is by member name; missing members and JSON null keep the field's default. A value of
// the wrong kind fails the whole read, and so do a null or empty record: a save that reads
// back as "nothing" must never replace the player's progress.
class SaveSerializer {
public:
    // Failure messages name the member, never its content: the record may hold more than the
    // log should.
    class FormatError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static nlohmann::ordered_json ToJsonValue(const Save& save);
    static std::string ToJson(const Save& save, bool indented = false);
    // Throws FormatError.
    static Save FromJson(std::string_view text);
};

}  // namespace JQ
