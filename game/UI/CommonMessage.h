#pragma once
#include <functional>
#include <string>

namespace JQ {

// What a yes/no message dialog shows and does. Texts are shown as given: callers translate.
struct CommonMessage {
    std::string Tile;
    std::string Desc;
    std::string Yes;
    std::string No;
    std::function<void()> YesCallBack;
    // Also run by the close button.
    std::function<void()> NoCallBack;
};

}  // namespace JQ
