#pragma once
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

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

// ---- random choice ----------------------------------------------------------------------------
// Draws come from the gameplay stream. A weight w of W in total is chosen with chance w / W;
// zero weights are never chosen, and -1 means nothing could be chosen (no weights, or none
// above zero). Negative weights have no meaning. A total beyond the 32-bit range throws
// std::overflow_error.

namespace detail {
struct WeightPick {
    int32_t index = -1;     // position in the list
    int32_t position = -1;  // position among the non-zero weights
};
void CheckWeightSum(int64_t sum);
template <class R>
WeightPick PickIntegerWeight(const R& weights) {
    int64_t sum = 0;
    for (int32_t w : weights) sum += w;
    CheckWeightSum(sum);
    if (sum <= 0) return {};
    // r in 1..sum: weight w owns w of the sum's equally likely draws.
    int64_t r = engine::RandomStreams::Gameplay().Range(int64_t{1}, sum + 1);
    WeightPick pick{0, 0};
    for (int32_t w : weights) {
        if (w != 0) {
            if (w >= r) return pick;
            r -= w;
            ++pick.position;
        }
        ++pick.index;
    }
    return {};
}
template <class R>
WeightPick PickFloatWeight(const R& weights) {
    double total = 0;
    for (float w : weights) total += w;
    const float sum = static_cast<float>(total);
    if (!(sum > 0)) return {};
    float r = engine::RandomStreams::Gameplay().Range(0.0f, sum);
    WeightPick pick{0, 0}, last{};
    for (float w : weights) {
        if (w != 0) {
            if (r <= w) return pick;
            r -= w;
            last = pick;
            ++pick.position;
        }
        ++pick.index;
    }
    // Rounding can leave r a hair above the last weight: that draw belongs to the last one.
    return last;
}
}  // namespace detail

// List form: the index of the chosen weight in the list.
int32_t RandomWeight(const std::vector<int32_t>& weights);

// Sequence forms: the chosen weight's position among the non-zero weights (weights 3, 0, 2
// give 0 or 1).
template <std::ranges::forward_range R>
requires(std::same_as<std::ranges::range_value_t<R>, int32_t> &&
         !detail::IsVector<std::remove_cvref_t<R>>::value) int32_t RandomWeight(const R& weights) {
    return detail::PickIntegerWeight(weights).position;
}
template <std::ranges::forward_range R>
requires std::same_as < std::ranges::range_value_t<R>,
float > int32_t RandomWeight(const R& weights) {
    return detail::PickFloatWeight(weights).position;
}

// A uniformly drawn element. An empty list throws std::invalid_argument.
template <class E, class A>
const E& GetRandom(const std::vector<E, A>& list) {
    if (list.empty()) throw std::invalid_argument("GetRandom needs a list with elements");
    return list[static_cast<size_t>(
        engine::RandomStreams::Gameplay().Range(int64_t{0}, static_cast<int64_t>(list.size())))];
}

// ---- sequences ----------------------------------------------------------------------------------

// A lazy view of the list: every walk walks the list as it is then. It must not outlive the list.
template <class E, class A>
std::ranges::ref_view<const std::vector<E, A>> ToIEnumerable(const std::vector<E, A>& list) {
    return std::ranges::ref_view(list);
}

// Brings row views in line with data: for i below max(views, datas), a view at i replaces its
// row (i < datas) or hides (past the data); an index without a view asks for a new one.
// Handlers that are not given are skipped.
template <class T, class K, class A1, class A2>
void SyncList(const std::vector<T, A1>& self, const std::vector<K, A2>& datas,
              const std::function<void(int32_t)>& onReplace,
              const std::function<void(int32_t)>& onAddNew = {},
              const std::function<void(int32_t)>& onHide = {}) {
    const size_t n = std::max(self.size(), datas.size());
    for (size_t k = 0; k < n; ++k) {
        auto i = static_cast<int32_t>(k);
        if (IsOnIndex(self, i)) {
            if (k < datas.size()) {
                if (onReplace) onReplace(i);
            } else if (onHide) {
                onHide(i);
            }
        } else if (onAddNew) {
            onAddNew(i);
        }
    }
}

// Every declared value of E in ascending order (E has an EnumTraits name table).
template <class E>
requires std::is_enum_v<E> std::vector<E> ToEnumList(E = {}) {
    std::vector<E> out;
    out.reserve(engine::EnumCount<E>());
    for (size_t i = 0; i < engine::EnumCount<E>(); ++i) out.push_back(static_cast<E>(i));
    return out;
}

// The index of the first element the predicate holds for; -1 for none or a missing array.
template <std::ranges::random_access_range R, class P>
int32_t FindIndex(const R& array, P&& predicate) {
    int32_t i = 0;
    for (const auto& e : array) {
        if (predicate(e)) return i;
        ++i;
    }
    return -1;
}
template <std::ranges::random_access_range R, class P>
int32_t FindIndex(const R* array, P&& predicate) {
    return array ? FindIndex(*array, std::forward<P>(predicate)) : -1;
}

}  // namespace Expansion
}  // namespace JQ
