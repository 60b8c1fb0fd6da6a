#pragma once
#include <stdexcept>

namespace engine {

// A format string that cannot be applied: a bad placeholder, an index past the arguments,
// a specifier the value's kind does not know.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
