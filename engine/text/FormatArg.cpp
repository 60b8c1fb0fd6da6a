/*
 * Turns the value held by an argument into text by handing it, with the format, to the formatter
 * of its kind.
 */
#include "engine/text/FormatArg.h"

#include "engine/text/NumberFormat.h"

namespace engine {

std::string FormatArg::ToString(std::string_view format) const {
    // The kind is the variant's index, so the enumerators must keep the order of the variant's
    // alternatives; otherwise std::get throws.
    switch (GetKind()) {
        case Kind::Int:
            // The value was widened to 64 bits, so the original width goes along.
            return FormatInt64(std::get<int64_t>(_value), format, _bits);
        case Kind::UInt:
            return FormatUInt64(std::get<uint64_t>(_value), format);
        case Kind::Float:
            return FormatSingle(std::get<float>(_value), format);
        case Kind::Double:
            return FormatDouble(std::get<double>(_value), format);
        case Kind::Bool:
            return std::get<bool>(_value) ? "True" : "False";
        case Kind::String:
            return std::get<std::string>(_value);
        case Kind::DateTime:
            return std::get<engine::DateTime>(_value).ToString(format);
        case Kind::TimeSpan:
            return std::get<engine::TimeSpan>(_value).ToString(format);
    }
    return {};
}

}  // namespace engine
