#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"

namespace JQ {
namespace Expansion {

// What "missing" and "destroyed" mean for the element kinds the UI keeps in lists.
// Present: not a missing reference (a destroyed scene object still counts).
// Alive: present and, for scene objects, not destroyed.
template <class V>
struct Presence {
    static bool Present(const V&) { return true; }
    static bool Alive(const V&) { return true; }
};
template <class T>
struct Presence<T*> {
    static bool Present(T* p) { return p != nullptr; }
    static bool Alive(T* p) { return p != nullptr; }
};
template <class T>
struct Presence<engine::Ref<T>> {
    static bool Present(const engine::Ref<T>& r) { return r.WasSet(); }
    static bool Alive(const engine::Ref<T>& r) { return static_cast<bool>(r); }
};
template <class T>
struct Presence<std::shared_ptr<T>> {
    static bool Present(const std::shared_ptr<T>& p) { return p != nullptr; }
    static bool Alive(const std::shared_ptr<T>& p) { return p != nullptr; }
};
template <class T>
struct Presence<std::unique_ptr<T>> {
    static bool Present(const std::unique_ptr<T>& p) { return p != nullptr; }
    static bool Alive(const std::unique_ptr<T>& p) { return p != nullptr; }
};
template <class T>
struct Presence<std::optional<T>> {
    static bool Present(const std::optional<T>& o) { return o.has_value(); }
    static bool Alive(const std::optional<T>& o) { return o.has_value(); }
};

template <class V>
bool IsPresent(const V& v) {
    return Presence<std::remove_cvref_t<V>>::Present(v);
}
template <class V>
bool IsAlive(const V& v) {
    return Presence<std::remove_cvref_t<V>>::Alive(v);
}

namespace detail {
template <class F>
bool IsGiven(const F& call) {
    if constexpr (requires { static_cast<bool>(call); })
        return static_cast<bool>(call);
    else
        return true;
}
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class R>
concept Sequence = std::ranges::input_range<R> && !IsVector<std::remove_cvref_t<R>>::value &&
                   !std::is_convertible_v<const R&, std::string_view>;
}  // namespace detail

// Value form: runs call(value) when the value is alive.
template <class V, class F>
requires(!detail::IsVector<std::remove_cvref_t<V>>::value &&
         !detail::Sequence<V>) void CheckNoEmpty(const V& value, F&& call) {
    if (detail::IsGiven(call) && IsAlive(value)) call(value);
}

// List form: call(element) for each alive element in index order.
template <class E, class A, class F>
void CheckNoEmpty(const std::vector<E, A>& list, F&& call) {
    if (!detail::IsGiven(call)) return;
    for (const auto& e : list)
        if (IsAlive(e)) call(e);
}
template <class E, class A, class F>
void CheckNoEmpty(const std::vector<E, A>* list, F&& call) {
    if (list) CheckNoEmpty(*list, std::forward<F>(call));
}

// Sequence form (any range but a vector): call(element) for each present element, destroyed
// scene objects included.
template <detail::Sequence R, class F>
void CheckNoEmpty(const R& sequence, F&& call) {
    if (!detail::IsGiven(call)) return;
    for (const auto& e : sequence)
        if (IsPresent(e)) call(e);
}

// Index form: call(list[index]) when the index is inside the list and the element is present.
template <class E, class A, class F>
void CheckNoEmpty(const std::vector<E, A>& list, int32_t index, F&& call) {
    if (!detail::IsGiven(call) || index < 0 || static_cast<size_t>(index) >= list.size()) return;
    if (IsPresent(list[index])) call(list[index]);
}
template <class E, class A, class F>
void CheckNoEmpty(const std::vector<E, A>* list, int32_t index, F&& call) {
    if (list) CheckNoEmpty(*list, index, std::forward<F>(call));
}

// True for a missing list or one without elements.
template <class C>
bool IsNullOrEmpty(const C* list) {
    return !list || list->empty();
}
template <class C>
requires requires(const C& c) {
    c.empty();
}
bool IsNullOrEmpty(const C& list) {
    return list.empty();
}

// True when 0 <= index < length and the element there is present.
template <class E, class A>
bool IsOnIndex(const std::vector<E, A>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() && IsPresent(list[index]);
}
template <class E, class A>
bool IsOnIndex(const std::vector<E, A>* list, int32_t index) {
    return list && IsOnIndex(*list, index);
}
// Output form: the element when true, a default value when false.
template <class E, class A>
bool IsOnIndex(const std::vector<E, A>& list, int32_t index, E& value) {
    if (IsOnIndex(list, index)) {
        value = list[index];
        return true;
    }
    value = E{};
    return false;
}
template <class E, class A>
bool IsOnIndex(const std::vector<E, A>* list, int32_t index, E& value) {
    if (list) return IsOnIndex(*list, index, value);
    value = E{};
    return false;
}

}  // namespace Expansion
}  // namespace JQ
