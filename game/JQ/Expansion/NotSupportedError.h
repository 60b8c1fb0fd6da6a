#pragma once
#include <stdexcept>

namespace JQ {

// An operation the value's type does not offer.
class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace JQ
