#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/resources/ResourceStore.h"
#include "engine/task/Task.h"

namespace JQ {

// Per-path cache over the resource store. A path that held nothing is remembered as such and
// not read again.
class Manager_Resources {
public:
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& path) {
        auto& map = _map();
        auto it = map.find(path);
        if (it == map.end())
            it = map.emplace(path, engine::Asset::Of(engine::ResourceStore::Load<T>(path))).first;
        return it->second.template As<T>();
    }

    template <class T>
    static std::vector<std::shared_ptr<const T>> Loads(const std::string& path) {
        auto& map = _mapArray();
        auto it = map.find(path);
        if (it == map.end()) {
            std::vector<engine::Asset> assets;
            for (auto& a : engine::ResourceStore::LoadAll<T>(path))
                assets.push_back(engine::Asset::Of(std::move(a)));
            it = map.emplace(path, std::move(assets)).first;
        }
        std::vector<std::shared_ptr<const T>> out;
        for (const auto& a : it->second) out.push_back(a.template As<T>());
        return out;
    }

    // Our store reads files synchronously; the task form is kept for callers that await.
    template <class T>
    static engine::Task<std::shared_ptr<const T>> LoadAsync(std::string path) {
        co_return Load<T>(path);
    }

    // Assets are shared and stay valid while anyone holds them, so there is nothing to hand
    // back to the store; the cache keeps its entries.
    static void Unload(const std::string& path);

    static void Reset();

private:
    static std::map<std::string, engine::Asset>& _map();
    static std::map<std::string, std::vector<engine::Asset>>& _mapArray();
};

}  // namespace JQ
