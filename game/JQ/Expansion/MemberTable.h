#pragma once
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "JQ/Expansion/TypeShortName.h"

namespace JQ {

// The members of C that can be reached by name: C++ keeps no member names at run time, so a
// class lists the ones it opens, fields and properties apart (each has its own names). Static
// members are listed like the others. A class opens its table by specialising Members<C>.
template <class C>
class MemberTable {
public:
    struct Member {
        std::type_index type;
        std::string typeName;
        std::function<std::any(const C&)> get;
        std::function<void(C&, std::any&&)> set;  // empty for a read-only property
    };

    template <class M>
    MemberTable& Field(std::string name, M C::*field) {
        _fields.insert_or_assign(
            std::move(name),
            Member{typeid(M), TypeShortName<M>::Get(), [field](const C& c) { return std::any(c.*field); },
                   [field](C& c, std::any&& v) { c.*field = std::any_cast<M&&>(std::move(v)); }});
        return *this;
    }
    template <class M>
    MemberTable& StaticField(std::string name, M* variable) {
        _fields.insert_or_assign(
            std::move(name),
            Member{typeid(M), TypeShortName<M>::Get(), [variable](const C&) { return std::any(*variable); },
                   [variable](C&, std::any&& v) { *variable = std::any_cast<M&&>(std::move(v)); }});
        return *this;
    }
    // get: M(const C&); set: void(C&, M). Without a setter the property is read-only.
    template <class M, class G, class S>
    MemberTable& Property(std::string name, G get, S set) {
        _properties.insert_or_assign(
            std::move(name), Member{typeid(M), TypeShortName<M>::Get(),
                                    [get](const C& c) { return std::any(static_cast<M>(get(c))); },
                                    [set](C& c, std::any&& v) { set(c, std::any_cast<M&&>(std::move(v))); }});
        return *this;
    }
    template <class M, class G>
    MemberTable& Property(std::string name, G get) {
        _properties.insert_or_assign(std::move(name),
                                     Member{typeid(M),
                                            TypeShortName<M>::Get(),
                                            [get](const C& c) { return std::any(static_cast<M>(get(c))); },
                                            {}});
        return *this;
    }

    const Member* FindField(std::string_view name) const { return Find(_fields, name); }
    const Member* FindProperty(std::string_view name) const { return Find(_properties, name); }

private:
    using Map = std::map<std::string, Member, std::less<>>;
    static const Member* Find(const Map& map, std::string_view name) {
        auto it = map.find(name);
        return it == map.end() ? nullptr : &it->second;
    }
    Map _fields;
    Map _properties;
};

// Specialise with `static const MemberTable<C>& Table()` to open C's members.
template <class C>
struct Members;

}  // namespace JQ
