#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "JQ/Managers/Ads/ScriptedAdProvider.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/NativeBridge/RecordingHostBridge.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/UI/PopupKey.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Runtime.h"
#include "engine/store/MemoryKeyValueStore.h"
#include "engine/text/DateTime.h"

namespace game::test {

struct GameTestOptions {
    // Seeds the gameplay and cosmetic streams.
    uint64_t seed = 1;
    // The wall clock at boot: 2026-03-14 09:26:53.5 local, two hours ahead of UTC.
    int64_t utcTicks = engine::DateTime(2026, 3, 14, 7, 26, 53, 500).Ticks();
    int64_t offsetTicks = 2 * 3600 * engine::TicksPerSecond;
    // The wall clock moves on with every frame, as it does while a player waits.
    bool clockFollowsFrames = true;
    // Press with a finger instead of the mouse.
    bool touch = false;
    // What the store holds when the game starts: a returning player's save and language.
    std::map<std::string, std::string, std::less<>> storeEntries;
    // A real data folder: the game opens its own prefs.sqlite3 there, as a run of the game does,
    // and closes it when the world goes. Store() and storeEntries then are not the game's store.
    std::string dataDir;
};

// The game as a player meets it, headless: the launch scene booted the way the game boots it
// (root object, managers, loading screen, then the home scene) over a fake clock, seeded random
// streams, an in-memory store, recording audio and host, scripted adverts and scripted input.
// Tests read as a player's actions: BootToHome(), PressButton("Btn_Yes"),
// WaitUntilShown(PopupKey::Popup_Reward), Seconds(2).
//
// It expects the fresh world every test starts with; fill Store() before Boot() to start from
// an existing save.
class GameTestWorld {
public:
    explicit GameTestWorld(GameTestOptions options = {});
    ~GameTestWorld();
    GameTestWorld(const GameTestWorld&) = delete;
    GameTestWorld& operator=(const GameTestWorld&) = delete;

    // ---- booting
    // Loads the launch scene: the root wakes its managers, the loading screen starts.
    void Boot();
    // Boot, then waits through the loading screen until the home scene is up.
    bool BootToHome(double maxSeconds = 10);

    // ---- time
    void Frames(int n);
    // Steps the frames that cover s seconds of real (unscaled) time.
    void Seconds(double s);
    // Moves the wall clock on without playing frames (the player was away).
    void AdvanceClock(double seconds);

    // ---- the player
    // Taps the active button (or toggle, slider) of that object name; a test failure when there
    // is none or something lies on top of it. One frame passes after the release.
    bool PressButton(const std::string& objectName);
    // Drags the scroll list holding that object, a step at a time, until the object can be touched;
    // a test failure when it has no list or never comes into view.
    bool ScrollIntoView(const std::string& objectName);
    // Steps until the popup is shown and its show animation is over; a test failure after
    // maxSeconds.
    bool WaitUntilShown(JQ::PopupKey key, double maxSeconds = 5);
    // Steps until the popup's hide animation is over and it is inactive or gone.
    bool WaitUntilHidden(JQ::PopupKey key, double maxSeconds = 5);
    // Steps until done() holds; a test failure naming `what` after maxSeconds.
    bool WaitUntil(const std::function<bool()>& done, const std::string& what, double maxSeconds = 5);

    // ---- what is there
    engine::Runtime& Runtime() { return *_runtime; }
    engine::ScriptedInput& Input() { return *_input; }
    engine::ManualClock& Clock() { return *_clock; }
    engine::MemoryKeyValueStore& Store() { return *_store; }
    engine::NullAudioBackend& Audio() { return *_audio; }
    JQ::RecordingHostBridge& Host() { return *_host; }
    JQ::ScriptedAdProvider& Ads() { return *_ads; }
    // A registered manager; a test failure (and an exception) when it is missing.
    template <class T>
    T& Manager() {
        T* m = JQ::Managers::Get<T>();
        if (!m) MissingManager(typeid(T).name());
        return *m;
    }
    JQ::Manager_Popup& Popups() { return Manager<JQ::Manager_Popup>(); }
    // The popup of that key (shown or kept hidden), or null.
    template <class P>
    P* Popup(JQ::PopupKey key) {
        engine::Component* c = FindPopup(key);
        return c ? dynamic_cast<P*>(c) : nullptr;
    }
    // Shown and past its show animation.
    bool IsShown(JQ::PopupKey key);
    bool IsHidden(JQ::PopupKey key);

private:
    engine::Component* FindPopup(JQ::PopupKey key);
    [[noreturn]] void MissingManager(const char* type);
    std::string ShownList();

    GameTestOptions _options;
    std::shared_ptr<engine::ManualClock> _clock;
    std::shared_ptr<engine::MemoryKeyValueStore> _store;
    std::shared_ptr<JQ::RecordingHostBridge> _host;
    std::shared_ptr<JQ::ScriptedAdProvider> _ads;
    engine::NullAudioBackend* _audio = nullptr;
    std::unique_ptr<engine::Runtime> _runtime;
    std::unique_ptr<engine::ScriptedInput> _input;
    int64_t _clockBase = 0;
    int64_t _frames = 0;
    bool _booted = false;
};

}  // namespace game::test
