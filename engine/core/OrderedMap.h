/*
 * Keeps entries in a vector in order of first insertion and finds them through a std::map from key
 * to vector position. The two must change together, as each stored position has to match its
 * entry. Inserting may reallocate the vector and erasing shifts it, so pointers and iterators
 * obtained earlier must not be kept across either. Mutable iteration exposes the keys too, but
 * changing one would leave the index wrong.
 */
#pragma once
#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A map that iterates in insertion order. Small and simple: lookups through a sorted index.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;

    V& operator[](const K& key) {
        auto it = _index.find(key);
        // Writing to an existing key keeps its place in the order.
        if (it != _index.end()) return _items[it->second].second;
        _index.emplace(key, _items.size());
        _items.emplace_back(key, V{});
        return _items.back().second;
    }
    const V& at(const K& key) const {
        auto it = _index.find(key);
        if (it == _index.end()) throw std::out_of_range("key not found");
        return _items[it->second].second;
    }
    V* Find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_items[it->second].second;
    }
    const V* Find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_items[it->second].second;
    }
    bool Contains(const K& key) const { return _index.count(key) != 0; }
    bool Erase(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        size_t pos = it->second;
        _items.erase(_items.begin() + static_cast<long>(pos));
        _index.erase(it);
        // Entries behind the gap moved down by one: erasing position 1 of 4 turns 2 and 3 into 1
        // and 2.
        for (auto& [k, i] : _index)
            if (i > pos) --i;
        return true;
    }
    void Clear() {
        _items.clear();
        _index.clear();
    }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    // Order counts: the same pairs inserted in another order are unequal.
    bool operator==(const OrderedMap& o) const { return _items == o._items; }

private:
    std::vector<value_type> _items;
    std::map<K, size_t> _index;
};

}  // namespace engine
