#pragma once
#include <string>

namespace JQ {

// Opens a web address with the system. Implementations never pass the address to a shell.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    virtual void OpenURL(const std::string& url) = 0;
};

}  // namespace JQ
