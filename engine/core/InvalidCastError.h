#pragma once
#include <stdexcept>

namespace engine {

// A value asked for, or given, as a kind it is not.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
