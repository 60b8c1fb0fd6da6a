/*
 * Gives the name of a type as text. The general template asks the compiler's type information and
 * demangles the result, while the listed specialisations return a fixed word instead.
 */
#pragma once
#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <typeinfo>

namespace JQ {

// The short type name used in messages ("String", "Int16"); readable C++ names otherwise.
template <class T>
struct TypeShortName {
    static std::string Get() {
        int status = 0;
        // The buffer comes from malloc, hence the free below, which also accepts null. If
        // demangling fails, the raw mangled name is returned.
        char* d = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && d ? d : typeid(T).name();
        std::free(d);
        return name;
    }
};
#define JQ_TYPE_SHORT_NAME(T, N)               \
    template <>                                \
    struct TypeShortName<T> {                  \
        static std::string Get() { return N; } \
    }
JQ_TYPE_SHORT_NAME(std::string, "String");
JQ_TYPE_SHORT_NAME(bool, "Boolean");
JQ_TYPE_SHORT_NAME(char, "Char");
// char, signed char and unsigned char are three distinct types, so each can have its own entry.
JQ_TYPE_SHORT_NAME(int8_t, "SByte");
JQ_TYPE_SHORT_NAME(uint8_t, "Byte");
JQ_TYPE_SHORT_NAME(int16_t, "Int16");
JQ_TYPE_SHORT_NAME(uint16_t, "UInt16");
JQ_TYPE_SHORT_NAME(uint32_t, "UInt32");
JQ_TYPE_SHORT_NAME(uint64_t, "UInt64");
JQ_TYPE_SHORT_NAME(char16_t, "Char");
JQ_TYPE_SHORT_NAME(int32_t, "Int32");
JQ_TYPE_SHORT_NAME(int64_t, "Int64");
JQ_TYPE_SHORT_NAME(float, "Single");
JQ_TYPE_SHORT_NAME(double, "Double");
#undef JQ_TYPE_SHORT_NAME

}  // namespace JQ
