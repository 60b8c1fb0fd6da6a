#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

namespace detail {
// Where T sits in each dynamic type seen so far, or that it is not there. A table of the
// type_info addresses, open addressing; it only grows with the number of component kinds.
class CastOffsets {
public:
    static constexpr std::ptrdiff_t None = PTRDIFF_MIN;

    bool Find(const std::type_info* type, std::ptrdiff_t& offset) const {
        if (_slots.empty()) return false;
        for (size_t i = Hash(type) & (_slots.size() - 1);; i = (i + 1) & (_slots.size() - 1)) {
            const Slot& s = _slots[i];
            if (!s.type) return false;
            if (s.type == type) {
                offset = s.offset;
                return true;
            }
        }
    }
    void Add(const std::type_info* type, std::ptrdiff_t offset) {
        if ((_count + 1) * 2 > _slots.size()) Grow();
        Put(type, offset);
        ++_count;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static size_t Hash(const std::type_info* t) {
        auto v = reinterpret_cast<std::uintptr_t>(t);
        return static_cast<size_t>((v >> 4) ^ (v >> 12));
    }
    void Put(const std::type_info* type, std::ptrdiff_t offset) {
        size_t i = Hash(type) & (_slots.size() - 1);
        while (_slots[i].type) i = (i + 1) & (_slots.size() - 1);
        _slots[i] = {type, offset};
    }
    void Grow() {
        std::vector<Slot> old = std::move(_slots);
        _slots.assign(old.empty() ? 32 : old.size() * 2, Slot{});
        for (const Slot& s : old)
            if (s.type) Put(s.type, s.offset);
    }
    std::vector<Slot> _slots;
    size_t _count = 0;
};
}  // namespace detail

// dynamic_cast for the hot paths that look components up by kind: the answer for each dynamic
// type is worked out once by dynamic_cast and remembered (a class sits at the same offset in
// every object of one dynamic type), so a miss costs a table look-up instead of a walk of the
// class hierarchy.
template <class T, class From>
T* FastCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if (!from) return nullptr;
    using Byte = std::conditional_t<std::is_const_v<From>, const char, char>;
    thread_local detail::CastOffsets offsets;
    const std::type_info* type = &typeid(*from);
    std::ptrdiff_t offset;
    if (!offsets.Find(type, offset)) {
        T* cast = dynamic_cast<T*>(from);
        offset = cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(from)
                      : detail::CastOffsets::None;
        offsets.Add(type, offset);
        return cast;
    }
    if (offset == detail::CastOffsets::None) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(from) + offset);
}

}  // namespace engine
