#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/IColliderMouseHandler.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

class MouseProbe : public Component, public IColliderMouseHandler {
public:
    std::vector<std::string>* log = nullptr;
    void Note(const char* what) { log->push_back(GetSceneObject()->name + ":" + what); }
    void OnMouseEnter() override { Note("Enter"); }
    void OnMouseExit() override { Note("Exit"); }
    void OnMouseDown() override { Note("Down"); }
    void OnMouseDrag() override { Note("Drag"); }
    void OnMouseUp() override { Note("Up"); }
};

// A main camera looking at z = 0, and colliders that log their mouse events.
struct PointerScene {
    Runtime rt;
    Camera* cam = nullptr;
    std::vector<std::string> log;
    PointerScene() {
        Input::Reset();
        Camera::Reset();
        auto* camObj = rt.CreateObject("Main Camera");
        camObj->tag = "MainCamera";
        camObj->GetTransform().localPosition = {0, 0, -10};
        cam = camObj->AddComponent<Camera>();
    }
    ~PointerScene() { Input::Reset(); }
    SceneObject* Make(const char* name, Vector3 at, int layer = 0) {
        auto* o = rt.CreateObject(name);
        o->GetTransform().localPosition = at;
        o->layer = layer;
        o->AddComponent<MouseProbe>()->log = &log;
        o->AddComponent<CircleCollider2D>();
        return o;
    }
    Vector2 Screen(float x) const {
        Vector3 s = cam->WorldToScreenPoint({x, 0, 0});
        return Vector2{s.x, s.y};
    }
};

TEST(ColliderPointerTest, HoverPressDragAndReleaseReachTheColliderUnderThePointer) {
    PointerScene scene;
    auto& log = scene.log;
    scene.Make("back", {2, 0, 1});
    scene.Make("front", {2, 0, -1});      // nearer the camera: it gets the pointer
    scene.Make("ghost", {-2, 0, -5}, 2);  // "Ignore Raycast"
    ScriptedInput input(scene.rt);
    scene.rt.SetTimeScale(0);  // the pointer works while the game is paused
    input.MoveTo(scene.Screen(2));
    input.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"front:Enter"}));
    log.clear();
    input.Press(scene.Screen(2));
    input.Step();
    input.MoveTo(scene.Screen(-2));
    input.Step();
    input.Release(scene.Screen(-2));
    input.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"front:Down", "front:Exit", "front:Drag", "front:Up"}));
}

// The hover reads the colliders as the last step left them: a collider that moves under the pointer
// is seen a frame late at most, paused or not; one that comes or goes is seen at once.
TEST(ColliderPointerTest, HoverSeesMovesWithinAFrameAndNewCollidersAtOnce) {
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        PointerScene scene;
        auto& log = scene.log;
        SceneObject* mover = scene.Make("mover", {5, 0, 0});
        ScriptedInput input(scene.rt);
        scene.rt.SetTimeScale(timeScale);
        input.MoveTo(scene.Screen(0));
        input.Step();
        input.Step();
        EXPECT_TRUE(log.empty());
        mover->GetTransform().localPosition = {0, 0, 0};
        input.Step();
        input.Step();
        EXPECT_EQ(log, (std::vector<std::string>{"mover:Enter"}));
        log.clear();
        scene.Make("newcomer", {0, 0, -1});  // nearer the camera
        input.Step();
        EXPECT_EQ(log, (std::vector<std::string>{"mover:Exit", "newcomer:Enter"}));
    }
}

}  // namespace
