#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace JQ {

// One child widget of a UIItem with the index code reaches it by (set in the editor).
template <class T>
struct UIItemObject {
    int32_t Index = 0;
    engine::Ref<T> Item;
};

template <class T>
class IItemContainer {
public:
    virtual ~IItemContainer() = default;
    virtual bool Check(int32_t itemIndex, int32_t& resolvedIndex) const = 0;
    virtual T* Get(int32_t itemIndex) const = 0;
    virtual void Set(int32_t itemIndex, const std::function<void(T*)>& action) const = 0;
};

// The children of one widget type. Indexes are expected to run 0..count-1 in any order: one at
// or above the record count fails the check even when a record carries it.
template <class T>
class ItemContainer : public IItemContainer<T> {
public:
    std::vector<UIItemObject<T>> items;

    explicit ItemContainer(std::string typeName = "") : _typeName(std::move(typeName)) {}

    bool Check(int32_t itemIndex, int32_t& resolvedIndex) const override {
        resolvedIndex = -1;
        if (itemIndex < 0 || itemIndex >= static_cast<int32_t>(items.size())) return false;
        for (size_t i = 0; i < items.size(); ++i) {
            if (items[i].Index == itemIndex) {
                resolvedIndex = static_cast<int32_t>(i);
                return true;
            }
        }
        return false;
    }

    // Null, after an error line, when the index cannot be reached.
    T* Get(int32_t itemIndex) const override {
        int32_t at = -1;
        if (Check(itemIndex, at)) return items[at].Item.Get();
        engine::Log::Error("[ItemIcon] GetItem " + _typeName + " 没有对应索引:" + std::to_string(itemIndex));
        return nullptr;
    }

    // Every child in record order (null where one is gone).
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        out.reserve(items.size());
        for (const auto& i : items) out.push_back(i.Item.Get());
        return out;
    }

    void Set(int32_t itemIndex, const std::function<void(T*)>& action) const override {
        int32_t at = -1;
        if (!Check(itemIndex, at)) {
            engine::Log::Error("[ItemIcon] SetItem " + _typeName +
                               " 没有对应索引:" + std::to_string(itemIndex));
            return;
        }
        if (action) action(items[at].Item.Get());
    }

    void Add(int32_t index, T* item) { items.push_back({index, engine::Ref<T>(item)}); }

private:
    std::string _typeName;
};

}  // namespace JQ
