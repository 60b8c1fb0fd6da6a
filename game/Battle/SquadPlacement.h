#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

class GroupBehaviour;

// What placement needs from the battle around it; the battle manager fills it in, tests fake it.
struct PlacementHost {
    // Pops a squad of the template at a world point (GM.InstanceCharacter).
    std::function<GroupBehaviour*(const engine::Template& tmpl, engine::Vector3 position)> instanceCharacter;
    // The pointer kept value pixels inside the screen, as a world point (GM.GetPosition_Limit).
    std::function<engine::Vector3(int value)> getPositionLimit;
    std::function<void(const std::string& name)> setCursor;
    std::function<void(const std::string& termKey)> floatText;  // a refusal
    std::function<void()> shake;                                // the camera's "shake"
    std::function<void(const std::string& sound)> playSound;
    std::function<engine::Vector3()> castlePosition;
    std::function<int()> magicalRange;
    // A point inside the unit circle from the gameplay stream.
    std::function<engine::Vector2()> insideUnitCircle;
};

// Squad placement by tap and by long press, driven from the battle manager: a tap on a unit
// button arms a placement that the next tap on the field makes; a long press places where the
// finger is lifted. The magical squad goes at once to a point around the castle.
class SquadPlacement : public engine::Component {
public:
    static constexpr int MagicalIndex = 5;

    // Squad templates by button index (Const.Role_Keys order); each builds a GroupBehaviour and
    // is named after its unitName, which is also its pool name.
    std::vector<engine::Template> charactersToPlace;
    bool isPlacingCharacter = false;
    int index = 0;
    bool isLongPressPlacing = false;
    int longPressCharacterIndex = -1;
    const engine::Template* longPressCharacterPrefab = nullptr;
    PlacementHost host;

    void PlaceCharacter(int ind);
    void StartLongPressPlacement(int ind);
    void CancelLongPressPlacement();
    void StopPlacingCharacter();
    bool IsPlacing() const { return isPlacingCharacter || isLongPressPlacing; }

    // Whether the squad of the template could be paid now (GroupBehaviour.CanAfford).
    static bool CanAfford(const engine::Template* tmpl);

    // The pointer (first touch, else the mouse) kept value pixels inside every screen edge, as a
    // world point with z 0 through the main camera.
    static engine::Vector3 GetPosition_Limit(int value);
    static engine::Vector2 ClampToScreen(engine::Vector2 pointer, int value, int width, int height);
    // A default host reaching the battle manager, the pools and the managers.
    static PlacementHost BattleHost();

    // The tap and long-press handling of one frame (nothing at time scale 0).
    void Update() override;

private:
    const engine::Template* TemplateAt(int ind) const;
    // Instances the squad and pays it; a refused squad goes back to its pool.
    bool Place(const engine::Template& tmpl, engine::Vector3 position);
    engine::Vector3 MagicalPosition() const;
    void EndLongPress();
    // The battle manager keeps the flags the cursor and the drag handles read.
    void Mirror() const;
};

}  // namespace JQ
