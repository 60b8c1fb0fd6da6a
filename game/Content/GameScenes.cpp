#include "Content/GameScenes.h"

#include "Content/BattleScene.h"
#include "Content/BattleSoldiers.h"
#include "Content/HomeScreen.h"
#include "Content/HubContent.h"
#include "Content/LibraryPopups.h"
#include "Content/LoadingScreen.h"
#include "Content/PopupLayer.h"
#include "Content/RoadPopups.h"
#include "Content/SettingsPopups.h"
#include "Content/SoundWiring.h"
#include "Content/TaskPopups.h"
#include "Content/TrainPopups.h"
#include "Content/TutorialOverlay.h"
#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Managers/Manager_Resources.h"
#include "JQ/Managers/Scene/Manager_BackgroundState.h"
#include "JQ/Managers/Scene/Manager_Pool.h"

namespace Content {

namespace {

// The root object as the scene editor would hold it: the composition root with the scene-wired
// managers on child objects, every field set before the root wakes.
void BuildRootObject(engine::SceneObject& obj) {
    auto* inspector = obj.AddComponent<JQ::JQ_Inspector>();
    auto* rt = obj.GetRuntime();

    // Pools: objects handed out under Active, pooled ones under the inactive Inactive.
    auto* poolObj = rt->CreateObject("Manager_Pool", &obj);
    auto* pool = poolObj->AddComponent<JQ::Manager_Pool>();
    pool->obj_active = rt->CreateObject("Active", poolObj);
    auto* inactive = rt->CreateObject("Inactive", poolObj);
    inactive->SetActive(false);
    pool->obj_inactive = inactive;
    inspector->pool = pool;

    auto* stateObj = rt->CreateObject("Manager_BackgroundState", &obj);
    inspector->backgroundState = stateObj->AddComponent<JQ::Manager_BackgroundState>();
    BuildHub(obj, *inspector);
    BuildPopupLayer(obj, *inspector);
    WireSoundManager(obj, *inspector);
    BuildTutorialOverlay(obj, *inspector);
}

}  // namespace

engine::SceneObject* BuildRoot(engine::Runtime& runtime) {
    engine::Template root{"JQ_Inspector", BuildRootObject};
    engine::SceneObject* obj = runtime.Instantiate(root);
    obj->name = "JQ_Inspector";
    return obj;
}

void RegisterGameScenes(engine::Runtime& runtime) {
    RegisterPopupTemplates();
    RegisterRoadPopupTemplates();
    RegisterLibraryPopupTemplates();
    RegisterSettingsPopupTemplates();
    RegisterTaskPopupTemplates();
    RegisterSoldierTemplates();
    RegisterBattlePopupTemplates();
    RegisterTrainPopupTemplates();
    // A lookup made before these templates existed must not stay cached as a miss.
    JQ::Manager_Resources::Reset();
    runtime.RegisterScene(LaunchScene, [](engine::Runtime& rt) {
        BuildRoot(rt);
        BuildLoadingScreen(rt);
    });
    runtime.RegisterScene(MainScene, [](engine::Runtime& rt) { BuildHomeScreen(rt); });
    runtime.RegisterScene(GameScene, [](engine::Runtime& rt) { BuildBattleScene(rt); });
}

}  // namespace Content
