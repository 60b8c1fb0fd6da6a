#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

// Base of everything a weak handle can point at. Each live object owns a slot in the handle
// table; the slot's generation moves on when the object dies, so old handles read as gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t HandleIndex() const { return _handleIndex; }
    // Scene objects and components defer their destruction to the end of the frame; from the
    // request on, work bound to them counts as cancelled.
    virtual bool IsDestroyRequested() const { return false; }
    uint32_t HandleGeneration() const { return _handleGeneration; }

    // Inline: every handle read of the game comes through here.
    static Object* Resolve(uint32_t index, uint32_t generation) {
        if (index >= s_slotCount) return nullptr;
        const HandleSlot& s = s_slots[index];
        return s.generation == generation ? s.object : nullptr;
    }
    // Live objects, for leak checks in tests.
    static size_t LiveCount();

    struct HandleSlot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };

private:
    // A view of the handle table's slots, kept current by the table; plain data, so it is
    // zero before any constructor of the program runs.
    static inline const HandleSlot* s_slots = nullptr;
    static inline uint32_t s_slotCount = 0;
    uint32_t _handleIndex;
    uint32_t _handleGeneration;
};

class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A weak handle: id + generation. Reads as empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            _index = target->HandleIndex();
            _generation = target->HandleGeneration();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (_generation == 0) return nullptr;
        return static_cast<T*>(Object::Resolve(_index, _generation));
    }
    T* operator->() const {
        T* p = Get();
        if (!p) throw MissingReferenceError("The object behind this reference has been destroyed");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return _index == o._index && _generation == o._generation; }
    bool operator==(const T* p) const { return Get() == p; }
    // True when the handle was set at some point, even if the target is gone now.
    bool WasSet() const { return _generation != 0; }
    void Reset() { _index = _generation = 0; }

private:
    uint32_t _index = 0;
    uint32_t _generation = 0;
};

}  // namespace engine
