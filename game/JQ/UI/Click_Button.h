#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace JQ {

class Manager_Signal;
class UITag;

// A tagged button whose click does nothing yet.
class Click_Button : public engine::Component {
public:
    void Awake() override;
    Manager_Signal* SignalMgr() const;

private:
    void OnClick();

    engine::Ref<UITag> _tag;
};

}  // namespace JQ
