#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace JQ {

struct LibraryCellLook;

// One cell of the library's grid: a unit's icon on the background of its state, the lock of an
// unseen unit, the unlock reward of a met one, the name of an unlocked one.
class LibrayItem : public engine::Component {
public:
    // ---- set on the scene
    engine::Ref<engine::Button> btn;
    std::vector<const engine::Sprite*> bg_Sprites;      // [0] unseen, [1] soldier, [2] monster
    std::vector<const engine::Sprite*> iconBg_Sprites;  // [0] not unlocked, [1] unlocked
    engine::Ref<engine::Image> bg, iconBg, icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::SceneObject> selectObj;
    engine::Ref<engine::SceneObject> lockObj;
    engine::Ref<engine::SceneObject> unlockReward;
    engine::Ref<engine::Text> unlockRewardText;
    engine::Ref<engine::SceneObject> pip;

    void Awake() override;
    void Init(int index, const std::string& id, std::function<void(const std::string&)> action);
    void OnClick();
    void SetSelect(bool canShow);

    const std::string& Id() const { return _id; }

private:
    void Draw(const LibraryCellLook& look);

    std::function<void(const std::string&)> _action;
    int _index = 0;
    std::string _id;
};

}  // namespace JQ
