#include "JQ/Managers/Manager_ResourceAsset.h"

#include "JQ/Managers/Manager_Resources.h"
#include "engine/core/Log.h"

namespace JQ {

Manager_ResourceAsset::Manager_ResourceAsset() {
    // Records come in path order, which decides which of two entries of one id wins.
    for (const auto& record : Manager_Resources::Loads<ResourceData>(ResourceFolder)) {
        if (!record) continue;
        size_t first = _datas.size();
        _datas.insert(_datas.end(), record->Datas.begin(), record->Datas.end());
        for (size_t i = first; i < _datas.size(); ++i) {
            const auto& data = _datas[i];
            auto& inner = _mapByCategory[data.Category];
            if (inner.count(data.Id))
                engine::Log::Error("[JQ] 重复 id " + data.Id);
            else
                inner.emplace(data.Id, data.Objs);
            _mapById.emplace(data.Id, data.Objs);  // keeps the earlier entry
        }
    }
}

}  // namespace JQ
