#include "JQ/Managers/JQ_Inspector.h"

#include "Battle/SoundManager.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_ButtonListener.h"
#include "JQ/Managers/Manager_Countdown.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Force.h"
#include "JQ/Managers/Manager_Notificaion.h"
#include "JQ/Managers/Manager_Parameter.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "JQ/Managers/Manager_Roll.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Manager_Tag.h"
#include "JQ/Managers/Manager_Task.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/NativeBridge/NativeBridge.h"
#include "JQ/Managers/Scene/Manager_BackgroundState.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "engine/core/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

void JQ_Inspector::Awake() {
    GetSceneObject()->GetRuntime()->DontDestroyOnLoad(GetSceneObject());

    // The bus comes first of all: constructors below may subscribe to it.
    auto* signal = Own<Manager_Signal>();

    auto add = [this](IManager* m) {
        Managers::Add(m);
        _registered.emplace_back(m);
    };
    // Registration order is load-bearing: it is the order of every lifecycle walk, and a
    // constructor may look up any manager registered before it.
    add(Own<Manager_ResourceAsset>());                                         // 1
    add(Own<Manager_Tag>());                                                   // 2
    add(Own<Manager_Parameter>());                                             // 3
    add(Own<Manager_Data>(Managers::Get<Manager_ResourceAsset>()));            // 4
    add(Own<Manager_Countdown>());                                             // 5
    add(signal);                                                               // 6
    add(Own<Manager_Notificaion>());                                           // 7
    add(Own<Manager_Atlas>(Managers::Get<Manager_ResourceAsset>()));           // 8
    add(Own<Manager_Force>(signal));                                           // 9
    add(Own<Manager_ButtonListener>());                                        // 10
    add(Own<Manager_Save>(Managers::Get<Manager_Data>(), signal));             // 11
    add(Wired(pool, "pool"));                                                  // 12
    add(Own<Manager_Roll>());                                                  // 13
    add(Wired(popup, "popup")->Init(Managers::Get<Manager_ResourceAsset>()));  // 14
    add(Wired(backgroundState, "backgroundState"));                            // 15
    add(Wired(floatText, "floatText"));                                        // 16
    add(Own<Manager_Task>());                                                  // 17
    add(Wired(ui, "ui"));                                                      // 18

    _managers = Managers::GetAll();
    _hasManagers = true;
    Walk<&IManager::InAwake>();
    Wired(soundManager, "soundManager")->Init(Managers::Get<Manager_Save>(), Managers::Get<Manager_UI>());
}

template <void (IManager::*Step)()>
void JQ_Inspector::Walk() {
    // A failing step ends the walk; the runtime's hook guard logs it.
    for (const ManagerHandle& handle : _managers)
        if (IManager* m = handle.Get()) (m->*Step)();
}

void JQ_Inspector::Start() {
    Walk<&IManager::InStart>();
    NativeBridge::Instance()->Initialize(ui.Get());
}

void JQ_Inspector::Update() {
    Walk<&IManager::InUpdate>();
}

void JQ_Inspector::OnDestroy() {
    Walk<&IManager::InDestroy>();
}

void JQ_Inspector::OnApplicationQuit() {
    Walk<&IManager::InQuit>();
}

JQ_Inspector::~JQ_Inspector() {
    // The registry's entries are weak, so none can outlive its manager; this only tidies them
    // (tests start many games in one process). Entries another root replaced are left alone.
    for (const ManagerHandle& m : _registered) Managers::RemoveInstance(m);
    while (!_owned.empty()) _owned.pop_back();
}

}  // namespace JQ
