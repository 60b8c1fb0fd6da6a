#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "JQ/SpecData/SpecData.h"

namespace JQ {

// A document member that has the wrong form. what() names the member's path, such as
// "LevelDatas[3].WaveDatas[0].Wave: expected an integer".
class SpecJsonError : public std::runtime_error {
public:
    SpecJsonError(std::string path, std::string problem);
    const std::string& Path() const { return _path; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _path;
    std::string _problem;
};

// The JSON form of the configuration, one reader and one writer over every record's field list.
// Reading: a missing or null member leaves the zero value (null lists stay marked null), unknown
// members are ignored, member order does not matter, integers must be whole numbers in range,
// and an enum is its integer value or its exact value name. Writing: members in field-list
// order, null records and null lists as null, enums as their integer values.
void to_json(nlohmann::ordered_json& j, const SpecData& r);
void from_json(const nlohmann::ordered_json& j, SpecData& r);

// Parses a whole document; throws nlohmann::json::parse_error for bad JSON text and
// SpecJsonError for a member of the wrong form.
SpecData ParseSpecData(std::string_view text);
// indent < 0 writes the compact form.
std::string WriteSpecData(const SpecData& data, int indent = -1);

}  // namespace JQ
