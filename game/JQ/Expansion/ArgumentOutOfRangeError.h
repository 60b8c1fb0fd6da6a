#pragma once
#include <stdexcept>
#include <string>

namespace JQ {

// An argument outside the values an operation accepts; names the parameter and the value.
class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string paramName, std::string actualValue)
        : std::out_of_range("Specified argument was out of the range of valid values. (Parameter '" +
                            paramName + "') Actual value was " + actualValue + "."),
          _paramName(std::move(paramName)),
          _actualValue(std::move(actualValue)) {}

    const std::string& ParamName() const { return _paramName; }
    const std::string& ActualValue() const { return _actualValue; }

private:
    std::string _paramName;
    std::string _actualValue;
};

}  // namespace JQ
