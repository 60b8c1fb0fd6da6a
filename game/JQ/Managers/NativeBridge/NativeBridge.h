#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "JQ/Managers/NativeBridge/IHostBridge.h"
#include "JQ/Managers/NativeBridge/IUrlOpener.h"
#include "JQ/Managers/NativeBridge/StaticEvent.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"

namespace JQ {

class Manager_UI;

// The game's end of the channel to the Android host: analytics and advert actions go out as
// JSON-like texts, host messages come in on the scene object "NativeBridge". One per run, kept
// across scene loads.
class NativeBridge : public engine::Component {
public:
    static constexpr const char* BridgeClass = "com.qov.kivra.nativebridge.QovBridgeManager";
    static constexpr const char* MainController = "mainController";

    struct ResponseData {
        std::string action_result;
    };
    // A host message; fields absent from the text stay empty.
    struct ResponseMessage {
        int32_t code = 0;
        std::string msg;
        std::string adStyleType;
        std::string adStyleEvent;
        std::string appVersionUrl;
        ResponseData data;
    };

    static inline StaticEvent<> OnRewardedAdSuccess;
    static inline StaticEvent<const std::string&> OnNativeMessageReceived;

    // ---- set before Initialize; empty means the desktop ones
    std::shared_ptr<IHostBridge> host;
    std::shared_ptr<IUrlOpener> urlOpener;

    // The bridge, found or created (on a new object named "NativeBridge") in the running world.
    static NativeBridge* Instance();
    // Drops the static events' subscribers and the held instance (tests).
    static void ResetStatics();

    void Awake() override;

    void Initialize(Manager_UI* ui);
    void SendAction(int code, const std::string& msg, const std::string& action);
    void Call(const std::string& className, const std::string& methodName, const std::string& arg);
    void ProcessPendingCalls();
    engine::Task<void> SendAdjustGameLaunchEvent();
    void OnNativeResponse(const std::string& message);
    void BridgeSelfTest();

    void HandleSuccessResponse(const std::string& actionResult);
    void OnInitSuccess();
    void OnAdjustInterstitialStartEventSuccess();
    void OnAdjustGameLaunchEventSuccess();
    void OnAdjustRewardedStartEventSuccess();
    void OnAdjustRewardedEndEventSuccess();
    void OnAdjustClickEventSuccess();
    void TestUpdatePopup();
    engine::Task<void> DelayedCallExample();

    // The action text the host reads: no spaces, nothing escaped, the event without quotes.
    static std::string BuildActionText(int code, const std::string& msg, const std::string& action);
    // Reads a host message. Nothing for JSON null; throws with a readable message for text that is
    // not JSON, not an object, or has a field of the wrong kind.
    static std::optional<ResponseMessage> ParseResponse(const std::string& message);
    // Whether an address from a host message may be handed to the URL opener: http or https only.
    static bool IsOpenableUrl(std::string_view url);

    bool IsInitialized() const { return isInitialized; }
    size_t PendingCallCount() const { return pendingCalls.size(); }

private:
    IHostBridge& Host();
    void ShowUpdatePopup(bool openStore, const std::string& url);

    static inline engine::Ref<NativeBridge> instance;

    engine::Ref<Manager_UI> _uiMgr;
    bool isInitialized = false;
    std::deque<std::function<void()>> pendingCalls;
};

}  // namespace JQ
