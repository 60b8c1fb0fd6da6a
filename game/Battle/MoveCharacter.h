#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/IColliderMouseHandler.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace JQ {

class GroupBehaviour;

// Something under the battle cursor that the cursor reacts to.
class IInteraction {
public:
    virtual ~IInteraction() = default;
    virtual bool IsFriendly() const = 0;
};

// The drag handle of a squad: the player drags it with the pointer, paying gold over time.
class MoveCharacter : public engine::Component, public engine::IColliderMouseHandler, public IInteraction {
public:
    static bool MovingAUnit;

    bool isPrincess = false;
    bool _isFriendly = true;
    engine::Ref<engine::SpriteRenderer> _circleSprite;
    bool isSelected = false;
    float timeBtwRessourceDecrease = 0;
    engine::Color _defaultColor{0.3f, 0.3f, 0.8f, 1};
    engine::Color _highlightColor = engine::Color::White();
    engine::Color _moveColor = engine::Color::White();
    engine::Ref<GroupBehaviour> _groupBehaviour;
    engine::Vector3 _initialLocalPosition{};

    bool IsFriendly() const override { return _isFriendly; }

    void OnMouseDown() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnTouchBegan() { OnMouseDown(); }
    void SetSelected(bool selected);
    void RestInitPosition();
    engine::Vector3 GetInputPosition() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace JQ
