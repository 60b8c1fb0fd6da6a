#pragma once
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

// One field of a plain record: the name its stored forms use and the member it is.
template <class R, class T>
struct Field {
    const char* name;
    T R::*member;
};
template <class R, class T>
Field(const char*, T R::*) -> Field<R, T>;

// A record takes part by declaring, next to it and in its namespace,
//     constexpr auto FieldsOf(std::type_identity<R>) { return std::tuple{Field{"Id", &R::Id}, ...}; }
// listing every field once, in declaration order. Writers, readers and checkers all walk that
// one list, so a field cannot be written and then forgotten when reading.
template <class R>
concept Record = requires {
    FieldsOf(std::type_identity<R>{});
};

namespace detail {

template <size_t>
struct AnyInit {
    template <class T>
    operator T() const;
};

template <class R, size_t... I>
constexpr bool BraceInitialisable(std::index_sequence<I...>) {
    return requires {
        R{AnyInit<I>{}...};
    };
}

// The number of fields of an aggregate: the most initialisers its braces take.
template <class R, size_t N = 0>
constexpr size_t AggregateFieldCount() {
    if constexpr (BraceInitialisable<R>(std::make_index_sequence<N + 1>{}))
        return AggregateFieldCount<R, N + 1>();
    else
        return N;
}

}  // namespace detail

template <Record R>
constexpr auto FieldListOf() {
    constexpr auto fields = FieldsOf(std::type_identity<R>{});
    static_assert(std::tuple_size_v<decltype(fields)> == detail::AggregateFieldCount<R>(),
                  "every field of the record must be in its field list");
    return fields;
}

// Calls f(name, field) for each field of record in list order; the field is const when the
// record is.
template <class R, class F>
requires Record<std::remove_const_t<R>>
constexpr void ForEachField(R& record, F&& f) {
    std::apply([&](const auto&... field) { (f(field.name, record.*(field.member)), ...); },
               FieldListOf<std::remove_const_t<R>>());
}

}  // namespace engine
