#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "JQ/Managers/IManager.h"
#include "JQ/Managers/ResourceData.h"

namespace JQ {

// The resource registry: every entry of every resource record, indexed by id and by category
// and id. Lookups return the first asset of an entry; an asset of another kind than asked for
// raises engine::InvalidCastError.
class Manager_ResourceAsset : public engine::Object, public IManager {
public:
    // Where the records live, under assets/.
    static inline const std::string ResourceFolder = "data/resources";

    Manager_ResourceAsset();

    template <class T>
    std::shared_ptr<const T> Get(const std::string& id) const {
        auto it = _mapById.find(id);
        if (it == _mapById.end() || it->second.empty()) return nullptr;
        return it->second.front().As<T>();
    }

    template <class T>
    std::shared_ptr<const T> GetByCategory(const std::string& id, ResourceCategory category) const {
        if (id.empty()) return nullptr;
        auto cat = _mapByCategory.find(category);
        if (cat == _mapByCategory.end()) return nullptr;
        auto it = cat->second.find(id);
        if (it == cat->second.end() || it->second.empty()) return nullptr;
        return it->second.front().As<T>();
    }

    const std::vector<ResourceData::Data>& Datas() const { return _datas; }

private:
    std::vector<ResourceData::Data> _datas;
    std::map<std::string, std::vector<engine::Asset>> _mapById;
    std::map<ResourceCategory, std::map<std::string, std::vector<engine::Asset>>> _mapByCategory;
};

}  // namespace JQ
