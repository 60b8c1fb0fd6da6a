#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/InvalidCastError.h"

namespace engine {

// A loaded asset of any kind. Reading it back needs the exact kind it was stored as, so a
// wrong guess is an error instead of a reinterpretation.
class Asset {
public:
    Asset() = default;

    template <class T>
    static Asset Of(std::shared_ptr<const T> asset) {
        Asset a;
        if (asset) {
            a._type = &typeid(T);
            a._ptr = std::move(asset);
        }
        return a;
    }
    template <class T>
    static Asset Of(std::shared_ptr<T> asset) {
        return Of<T>(std::shared_ptr<const T>(std::move(asset)));
    }

    // Nothing when empty; InvalidCastError when the asset is of another kind.
    template <class T>
    std::shared_ptr<const T> As() const {
        if (!_ptr) return nullptr;
        if (*_type != typeid(T)) ThrowCast(*_type, typeid(T));
        return std::static_pointer_cast<const T>(_ptr);
    }
    template <class T>
    bool Is() const {
        return _ptr && *_type == typeid(T);
    }

    explicit operator bool() const { return _ptr != nullptr; }
    // Readable name of the stored kind; empty when nothing is stored.
    std::string KindName() const;

    static std::string ReadableTypeName(const std::type_info& type);

private:
    [[noreturn]] static void ThrowCast(const std::type_info& stored, const std::type_info& wanted);

    std::shared_ptr<const void> _ptr;
    const std::type_info* _type = nullptr;
};

}  // namespace engine
