#pragma once
#include "JQ/Managers/NativeBridge/IUrlOpener.h"

namespace JQ {

// On desktop the store page is only logged: the address comes from outside the game and is
// never handed to a shell or a browser command line.
class DesktopUrlOpener : public IUrlOpener {
public:
    void OpenURL(const std::string& url) override;
};

}  // namespace JQ
