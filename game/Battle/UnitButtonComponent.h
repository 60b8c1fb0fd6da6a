#pragma once
#include <string>
#include <vector>

#include "JQ/SpecData/Role.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace JQ {

// The price shown on a unit button: the next squad's gold.
class UnitButtonComponent : public engine::Component {
public:
    std::string unitName;
    engine::Ref<engine::Text> unitGoldCostText;
    const Role* currentUnit = nullptr;

    const std::string& UnitName() const { return unitName; }
    static const std::vector<std::string>& _allKeys();

    void ShowCost();

    void Awake() override;
    void Update() override;
};

}  // namespace JQ
