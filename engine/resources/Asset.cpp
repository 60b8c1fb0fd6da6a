/*
 * Turns type_info into readable names with the C++ ABI's demangler, for KindName and for the
 * message of a failed cast.
 */
#include "engine/resources/Asset.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string Asset::ReadableTypeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = (status == 0 && name) ? name : type.name();
    // The demangler allocates its result with malloc; after a failure the pointer is null, which
    // free accepts.
    std::free(name);
    return out;
}

std::string Asset::KindName() const {
    return _type ? ReadableTypeName(*_type) : std::string{};
}

void Asset::ThrowCast(const std::type_info& stored, const std::type_info& wanted) {
    throw InvalidCastError("Unable to cast an asset of kind " + ReadableTypeName(stored) + " to " +
                           ReadableTypeName(wanted));
}

}  // namespace engine
