#pragma once
#include <stdexcept>

namespace JQ {

// A value asked for, or given, as a type it is not.
class InvalidCastError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace JQ
