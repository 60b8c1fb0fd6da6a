#pragma once
#include <map>
#include <stdexcept>

namespace JQ {

// A one-to-one map searchable from both sides: keys are unique and so are values.
template <class TKey, class TValue>
class Dictionary_Bidirectional {
public:
    using const_iterator = typename std::map<TKey, TValue>::const_iterator;

    // Throws std::invalid_argument when the key or the value is already present.
    void Add(const TKey& key, const TValue& value) {
        if (forwardDict.count(key))
            throw std::invalid_argument("[Dictionary_Bidirectional]:已经添加了具有相同键的项。");
        if (reverseDict.count(value))
            throw std::invalid_argument("[Dictionary_Bidirectional]:已经添加了具有相同值的项。");
        forwardDict.emplace(key, value);
        reverseDict.emplace(value, key);
    }

    // Throws std::invalid_argument for an absent key instead of answering false; use
    // ContainsKey to ask first.
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto it = forwardDict.find(key);
        if (it == forwardDict.end()) throw std::invalid_argument("[Dictionary_Bidirectional]:未找到对应键");
        value = it->second;
        return true;
    }
    bool TryGetKey(const TValue& value, TKey& key) const {
        auto it = reverseDict.find(value);
        if (it == reverseDict.end()) throw std::invalid_argument("[Dictionary_Bidirectional]:未找到对应值");
        key = it->second;
        return true;
    }

    bool Remove(const TKey& key) {
        auto it = forwardDict.find(key);
        if (it == forwardDict.end()) return false;
        if (reverseDict.erase(it->second) == 0) return false;
        forwardDict.erase(it);
        return true;
    }
    bool RemoveByValue(const TValue& value) {
        auto it = reverseDict.find(value);
        if (it == reverseDict.end()) return false;
        if (forwardDict.erase(it->second) == 0) return false;
        reverseDict.erase(it);
        return true;
    }

    bool ContainsKey(const TKey& key) const { return forwardDict.count(key) != 0; }
    bool ContainsValue(const TValue& value) const { return reverseDict.count(value) != 0; }
    size_t Count() const { return forwardDict.size(); }

    // The pairs in key order.
    const_iterator begin() const { return forwardDict.begin(); }
    const_iterator end() const { return forwardDict.end(); }

private:
    std::map<TKey, TValue> forwardDict;
    std::map<TValue, TKey> reverseDict;
};

}  // namespace JQ
