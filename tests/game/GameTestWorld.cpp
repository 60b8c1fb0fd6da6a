/*
 * Runs the game headless inside a test process and plays it like a user. The constructor puts the
 * fake clock, the store and silent audio into the process-wide services before it starts the game
 * services and creates the runtime. Boot() then launches the game and swaps in the recording host
 * and scripted adverts. Waiting methods step frames through the scripted input, and a system in
 * the input phase moves the clock on each of them. Failed presses and waits record a test failure
 * naming the shown popups and return false.
 */
#include "tests/game/GameTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "Content/GameScenes.h"
#include "Content/GameStart.h"
#include "JQ/Managers/NativeBridge/NativeBridge.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/UI/IPopup.h"
#include "JQ/UI/UIPopup.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

namespace game::test {
namespace {

// Searches depth first, the object itself before its children, and stops at the first matching
// key. Activity is not tested, so a popup that is kept hidden is found as well.
engine::Component* FindPopupIn(engine::SceneObject* o, JQ::PopupKey key) {
    if (!o) return nullptr;
    if (auto* p = o->GetComponent<JQ::IPopup>(); p && p->Key() == key)
        return dynamic_cast<engine::Component*>(p);
    for (auto& c : o->Children())
        if (auto* f = FindPopupIn(c.get(), key)) return f;
    return nullptr;
}

}  // namespace

GameTestWorld::GameTestWorld(GameTestOptions options)
    : _options(options),
      _clock(std::make_shared<engine::ManualClock>(options.utcTicks, options.offsetTicks)),
      _store(std::make_shared<engine::MemoryKeyValueStore>()),
      _host(std::make_shared<JQ::RecordingHostBridge>()),
      _ads(std::make_shared<JQ::ScriptedAdProvider>()),
      _clockBase(options.utcTicks) {
    // The services as the game's start-up sets them, with the stand-ins of a test.
    engine::Application::SetHeadless(true);
    engine::Clock::Set(_clock);
    if (options.dataDir.empty()) {
        // Entries go in before the game services start, so code that reads the store at start-up
        // already finds them.
        for (const auto& [key, value] : options.storeEntries) _store->SetString(key, value);
        engine::KeyValueStore::Set(_store);
    } else {
        engine::Application::SetDataDir(options.dataDir);
        engine::KeyValueStore::Reset();  // the next use opens prefs.sqlite3 in the folder
    }
    auto audio = std::make_unique<engine::NullAudioBackend>();
    // Ownership moves to the audio service on the next line; this raw pointer serves Audio() and
    // stays good only while that backend is installed.
    _audio = audio.get();
    engine::Audio::SetBackend(std::move(audio));
    Content::StartGameServices(options.seed);

    _runtime = std::make_unique<engine::Runtime>();
    _input = std::make_unique<engine::ScriptedInput>(*_runtime, options.touch);
    // Before anything else in the frame, so every frame (however it is stepped) moves the clock.
    _runtime->AddSystem(engine::FramePhase::Input, [this] {
        // Frames are counted even when the clock does not follow them. The time is worked out anew
        // from base and count instead of being summed, so rounding does not build up: at 60 frames
        // a second, frame 90 gives base + 1.5 s.
        ++_frames;
        if (_options.clockFollowsFrames)
            _clock->SetUtcTicks(_clockBase +
                                std::llround(static_cast<double>(_frames) * _runtime->FixedDeltaTime() *
                                             static_cast<double>(engine::TicksPerSecond)));
    });
}

GameTestWorld::~GameTestWorld() {
    // The player closes the game: quit hooks, then teardown, with the services still in place.
    if (_runtime) _runtime->Quit();
    // The scripted input was built on a reference to the runtime, so it goes first.
    _input.reset();
    _runtime.reset();
    // As the game does at the end of a run: what is pending is saved and the file closed.
    engine::KeyValueStore::CloseOpened();
}

void GameTestWorld::Boot() {
    if (_booted) throw std::logic_error("GameTestWorld::Boot runs once");
    // Set before the launch, so a launch that throws cannot be tried again on the same world.
    _booted = true;
    Content::LaunchGame(*_runtime);
    // The root hands the bridge its host on its first frame; it gets ours.
    JQ::NativeBridge::Instance()->host = _host;
    // Without a registered Manager_UI the adverts stay unscripted and booting goes on.
    if (auto* ui = JQ::Managers::Get<JQ::Manager_UI>()) ui->adProvider = _ads;
}

bool GameTestWorld::BootToHome(double maxSeconds) {
    Boot();
    return WaitUntil([this] { return _runtime->ActiveSceneName() == Content::MainScene; },
                     "the home scene " + Content::MainScene, maxSeconds);
}

void GameTestWorld::Frames(int n) {
    _input->Step(n);
}

// Rounds to the nearest whole frame: at 60 frames a second, 2 s is 120 frames and 0.005 s is none.
// A negative time steps nothing.
void GameTestWorld::Seconds(double s) {
    // Every frame is one fixed step of real time.
    auto frames = std::llround(s / static_cast<double>(_runtime->FixedDeltaTime()));
    Frames(frames > 0 ? static_cast<int>(frames) : 0);
}

void GameTestWorld::AdvanceClock(double seconds) {
    // The base has to move too. Otherwise the next frame would recompute the time from the old
    // base and take the jump back.
    _clockBase += std::llround(seconds * static_cast<double>(engine::TicksPerSecond));
    _clock->SetUtcTicks(_clock->UtcTicks() +
                        std::llround(seconds * static_cast<double>(engine::TicksPerSecond)));
}

bool GameTestWorld::PressButton(const std::string& objectName) {
    if (_input->PressButton(objectName)) return true;
    ADD_FAILURE() << "Could not press " << objectName << ": no active button of that name, or it is covered"
                  << " (shown popups: " << ShownList() << ")";
    return false;
}

bool GameTestWorld::ScrollIntoView(const std::string& objectName) {
    // The search for the list starts at the parent, so an object that is itself a scroll list
    // needs another one around it.
    engine::SceneObject* target = engine::ScriptedInput::FindActive(*_runtime, objectName);
    engine::SceneObject* view = target ? target->Parent() : nullptr;
    while (view && !view->GetComponent<engine::ScrollRect>()) view = view->Parent();
    if (!view) {
        ADD_FAILURE() << "No scroll list holds an active " << objectName;
        return false;
    }
    // Touchable means the topmost hit at the object's centre is the object or something inside it,
    // such as a button's label. No event system counts as not touchable.
    auto touchable = [&] {
        engine::EventSystem* es = engine::EventSystem::Current();
        engine::SceneObject* hit = es ? es->RaycastTop(engine::ScriptedInput::ScreenCentre(target)) : nullptr;
        return hit && (hit == target || hit->IsChildOf(target));
    };
    // Short drags from the list's middle that carry the object towards it, as a thumb would.
    for (int i = 0; i < 60 && !touchable(); ++i) {
        const engine::Vector2 from = engine::ScriptedInput::ScreenCentre(view);
        // Points from the object to the middle of the list, so content that follows the finger
        // carries the object there.
        engine::Vector2 step = from - engine::ScriptedInput::ScreenCentre(target);
        const float length = std::sqrt(step.x * step.x + step.y * step.y);
        // Caps the drag at 80 without turning it: an offset of (0, 200) becomes (0, 80), and one
        // of (0, 40) stays as it is.
        if (length > 80) step = step * (80 / length);
        _input->Drag(from, from + step, 6);
        _input->Step(1);
    }
    // The loop may also have ended on its 60th drag, so the result is checked once more.
    if (touchable()) return true;
    ADD_FAILURE() << objectName << " did not come into view in its scroll list";
    return false;
}

bool GameTestWorld::WaitUntil(const std::function<bool()>& done, const std::string& what, double maxSeconds) {
    // Rounded up, so a part of a frame still gets a whole one.
    const int maxFrames = static_cast<int>(std::ceil(maxSeconds / _runtime->FixedDeltaTime()));
    // Checks once before the first frame and once after each, so 12 frames give 13 checks. A limit
    // of 0 tests the condition once without stepping.
    for (int i = 0; i <= maxFrames; ++i) {
        if (done()) return true;
        if (i < maxFrames) Frames(1);
    }
    ADD_FAILURE() << "Waited " << maxSeconds << " s for " << what << " in vain (scene "
                  << _runtime->ActiveSceneName() << ", shown popups: " << ShownList() << ")";
    return false;
}

bool GameTestWorld::WaitUntilShown(JQ::PopupKey key, double maxSeconds) {
    return WaitUntil([this, key] { return IsShown(key); }, JQ::Manager_Popup::KeyName(key) + " to show",
                     maxSeconds);
}

bool GameTestWorld::WaitUntilHidden(JQ::PopupKey key, double maxSeconds) {
    return WaitUntil([this, key] { return IsHidden(key); }, JQ::Manager_Popup::KeyName(key) + " to hide",
                     maxSeconds);
}

engine::Component* GameTestWorld::FindPopup(JQ::PopupKey key) {
    auto* popups = JQ::Managers::Get<JQ::Manager_Popup>();
    if (!popups) return nullptr;
    return FindPopupIn(popups->obj_root.Get(), key);
}

// The manager's word is not enough: the popup's object must also be active and its show animation
// over. A popup without an animator counts as shown as soon as it is active.
bool GameTestWorld::IsShown(JQ::PopupKey key) {
    auto* popups = JQ::Managers::Get<JQ::Manager_Popup>();
    if (!popups || !popups->IsShown(key)) return false;
    engine::Component* c = FindPopup(key);
    if (!c || !c->GetSceneObject()->ActiveInHierarchy()) return false;
    // Past the show animation: the animator has left the show state or played it through.
    auto* popup = dynamic_cast<JQ::UIPopup*>(c);
    engine::Animator* animator = popup ? popup->animator.Get() : nullptr;
    if (!animator) return true;
    auto state = animator->GetCurrentAnimatorStateInfo();
    // A looping show state has no end to wait for, so it passes at once.
    return !state.IsName(popup->showStateName) || state.loop || state.normalizedTime >= 1;
}

// Not the opposite of IsShown(). While a popup plays its show animation, or is still active after
// the manager has dropped it, both return false.
bool GameTestWorld::IsHidden(JQ::PopupKey key) {
    auto* popups = JQ::Managers::Get<JQ::Manager_Popup>();
    if (popups && popups->IsShown(key)) return false;
    engine::Component* c = FindPopup(key);
    return !c || !c->GetSceneObject()->ActiveInHierarchy();
}

void GameTestWorld::MissingManager(const char* type) {
    ADD_FAILURE() << "No manager " << type << " is registered (did the test Boot()?)";
    // Manager() dereferences its pointer right after this call, so control must not return there.
    throw std::logic_error(std::string("no manager ") + type);
}

// Goes into failure messages, which may be written before Boot(), so a missing popup manager gives
// a text instead of a failure.
std::string GameTestWorld::ShownList() {
    auto* popups = JQ::Managers::Get<JQ::Manager_Popup>();
    if (!popups) return "no popup manager";
    std::string list;
    for (JQ::PopupKey k : popups->ActiveKeys())
        list += (list.empty() ? "" : ", ") + JQ::Manager_Popup::KeyName(k);
    return list.empty() ? "none" : list;
}

}  // namespace game::test
