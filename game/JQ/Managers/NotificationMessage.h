#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace JQ {

// The badge icon of a red dot; the value indexes the badge's icon list.
enum class NotificationType : int32_t {
    Red = 0,
    RedNumber = 1,
    Green = 2,
    GreenNumber = 3,
    Tag = 4,
    New = 5
};

// What a red dot shows. A negative Order keeps a node's message fixed; otherwise a parent takes
// the message of its lit child with the highest Order.
struct NotificationMessage {
    NotificationType Type = NotificationType::Red;
    std::string Name;
    int32_t Order = 0;

    NotificationMessage() = default;
    NotificationMessage(NotificationType type, std::string name, int32_t order)
        : Type(type), Name(std::move(name)), Order(order) {}
    bool operator==(const NotificationMessage&) const = default;
};

}  // namespace JQ

template <>
struct engine::EnumTraits<JQ::NotificationType> {
    static constexpr std::array<std::string_view, 6> names{"Red",         "RedNumber", "Green",
                                                           "GreenNumber", "Tag",       "New"};
};
