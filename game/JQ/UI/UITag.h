#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace JQ {

class Manager_Tag;

// Lists its own object in the tag registry under its key while it exists.
class UITag : public engine::Component {
public:
    std::string key;

    UITag();

    const std::string& Key() const { return key; }
    void SetKey(std::string newKey);
    void Initialize();

    // The keys the editor offers, and whether the chosen one cannot be used.
    static const std::vector<std::string>& ValidKeys();
    bool IsInvalidKey() const { return key.empty(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void RemoveTag();

    engine::Ref<Manager_Tag> _tagMgr;
};

}  // namespace JQ
