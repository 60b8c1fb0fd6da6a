/*
 * Carries action texts out to a host bridge and turns host messages into game reactions. Outgoing
 * calls end in Call, which queues them until Initialize has brought the host up; Initialize then
 * drains the queue in order before it sends its own init action. Incoming texts pass through
 * OnNativeResponse, which parses them and raises the rewarded-ad event or opens the update dialog.
 * The static instance is settled in Awake or Instance, and is cleared with the static events on a
 * world reset.
 */
#include "JQ/Managers/NativeBridge/NativeBridge.h"

#include <cctype>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "JQ/Managers/NativeBridge/DesktopHostBridge.h"
#include "JQ/Managers/NativeBridge/DesktopUrlOpener.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/Popup_Common2.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

using engine::Log;

// Tries the held reference, then an active bridge already in the world, then a new object. The new
// component is not stored here: Awake sets instance, so the final return relies on Awake having
// run inside AddComponent.
NativeBridge* NativeBridge::Instance() {
    if (NativeBridge* held = instance.Get()) return held;
    engine::Runtime* rt = engine::Runtime::Current();
    if (!rt) throw std::logic_error("NativeBridge::Instance needs a running world");
    NativeBridge* found = rt->FindComponent<NativeBridge>();
    // A bridge on an inactive object is passed over and a new one is made. Should the inactive one
    // run Awake later, it finds another holder and destroys its own object.
    if (found && found->GetSceneObject()->ActiveInHierarchy()) {
        instance = found;
        return found;
    }
    // Our scene objects have no hierarchy view or saving, so a plain root object will do.
    engine::SceneObject* obj = rt->CreateObject("NativeBridge");
    obj->AddComponent<NativeBridge>();
    return instance.Get();
}

// Statics outlive a world, so subscribers and the instance of one run would leak into the next.
// The host and the URL opener belong to the component and are not touched.
void NativeBridge::ResetStatics() {
    OnRewardedAdSuccess.Clear();
    OnNativeMessageReceived.Clear();
    instance.Reset();
}

void NativeBridge::Awake() {
    // A duplicate takes its whole scene object with it and returns before it can claim instance or
    // persistence. held may already be this bridge when Instance found it first, and then Awake
    // carries on.
    if (NativeBridge* held = instance.Get(); held && held != this) {
        GetSceneObject()->GetRuntime()->Destroy(GetSceneObject());
        return;
    }
    instance = this;
    GetSceneObject()->GetRuntime()->DontDestroyOnLoad(GetSceneObject());
}

IHostBridge& NativeBridge::Host() {
    // A host assigned before the first use wins; the desktop one is made only when none is set,
    // and is then kept.
    if (!host) host = std::make_shared<DesktopHostBridge>();
    return *host;
}

void NativeBridge::Initialize(Manager_UI* ui) {
    // Stored before the host is tried, so the update dialog has its UI hub even when the host
    // refuses to start.
    _uiMgr = ui;
    // A refusing host must not take the root's first frame down with it: the bridge just stays
    // uninitialised (calls keep queueing) and the game runs on.
    try {
        Host().Init();
    } catch (const std::exception& e) {
        Log::Error(std::string("[NativeBridge] host init failed: ") + e.what());
        return;
    }
    // Must be set before the queue is drained: Call would otherwise push each call back onto the
    // queue and the loop in ProcessPendingCalls would never end.
    isInitialized = true;
    try {
        ProcessPendingCalls();
        Log::Info("[NativeBridge]初始化完成");
        SendAction(0, "QovSDK初始化", "qov_sdk_init");
        Log::Info("发送 init");
    } catch (const std::exception& e) {
        // A host that throws here also costs the run its launch event. isInitialized stays true,
        // so later calls go straight to the host.
        Log::Error(std::string("[NativeBridge] host call failed: ") + e.what());
        return;
    }
    // Started without waiting, so Initialize returns while the delay is still running.
    SendAdjustGameLaunchEvent().Forget();
}

// Code 6, "游戏启动" and "qov_game_launch" give
// {"adStyleType":6,"adStyleTypeDesc":"游戏启动","adStyleEvent":qov_game_launch}.
std::string NativeBridge::BuildActionText(int code, const std::string& msg, const std::string& action) {
    return "{\"adStyleType\":" + std::to_string(code) + ",\"adStyleTypeDesc\":\"" + msg +
           "\",\"adStyleEvent\":" + action + "}";
}

void NativeBridge::SendAction(int code, const std::string& msg, const std::string& action) {
    std::string text = BuildActionText(code, msg, action);
    Log::Info("发送消息：" + text);
    Call(BridgeClass, MainController, text);
}

void NativeBridge::Call(const std::string& className, const std::string& methodName, const std::string& arg) {
    Log::Info("[NativeBridge] 调用：" + className + "." + methodName + "(" + arg + ")");
    if (!isInitialized) {
        // The strings are copied because the parameters are references that end with this call.
        // The raw this is fine, as the queue is a member and goes away with the bridge.
        pendingCalls.push_back([this, className, methodName, arg] { Call(className, methodName, arg); });
        return;
    }
    Log::Info("Call开始");
    // Exceptions from the host are not caught here; they reach whoever made the call.
    Host().Call(className, methodName, arg);
    Log::Info("Call结束");
    Log::Info("[NativeBridge] 调用 Android 方法: " + className + "." + methodName);
}

void NativeBridge::ProcessPendingCalls() {
    while (!pendingCalls.empty()) {
        // Taken off the queue before it runs, so a call that throws is not repeated by the next
        // drain, and one that queues more work only appends behind it.
        auto call = std::move(pendingCalls.front());
        pendingCalls.pop_front();
        call();
    }
}

engine::Task<void> NativeBridge::SendAdjustGameLaunchEvent() {
    // The token ties the wait to this bridge, because the lines after it use the component.
    co_await engine::Delay(5.0, engine::TimeKind::Scaled, engine::CancellationToken::BoundTo(this));
    Log::Info("发送 ADJUST_GAME_LAUNCH_EVENT");
    SendAction(6, "游戏启动", "qov_game_launch");
}

namespace {

// An absent field and a null one both read as empty text. Any other kind throws, so "adStyleType":
// 1 rejects the message while "adStyleType": "1" is accepted.
std::string ReadText(const nlohmann::json& obj, const char* name) {
    auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) return {};
    if (!it->is_string()) throw std::runtime_error(std::string("field '") + name + "' is not a string");
    return it->get<std::string>();
}

}  // namespace

// Unknown fields are ignored, and a single bad field rejects the whole message, so callers never
// see a half-read response.
std::optional<NativeBridge::ResponseMessage> NativeBridge::ParseResponse(const std::string& message) {
    nlohmann::json j = nlohmann::json::parse(message);  // throws parse_error with its position
    if (j.is_null()) return std::nullopt;
    if (!j.is_object()) throw std::runtime_error("message is not a JSON object");
    ResponseMessage r;
    if (auto it = j.find("code"); it != j.end() && !it->is_null()) {
        // An unsigned number above the signed range would read back as a negative one.
        const bool inRange =
            it->is_number_unsigned()
                ? it->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                : it->is_number_integer() && it->get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                      it->get<int64_t>() <= std::numeric_limits<int32_t>::max();
        // 2147483647 passes and 2147483648 throws; so does 3.0, which JSON reads as a
        // floating-point number. The cast below therefore cannot lose anything.
        if (!inRange) throw std::runtime_error("field 'code' is not a 32-bit integer");
        r.code = static_cast<int32_t>(it->get<int64_t>());
    }
    r.msg = ReadText(j, "msg");
    r.adStyleType = ReadText(j, "adStyleType");
    r.adStyleEvent = ReadText(j, "adStyleEvent");
    r.appVersionUrl = ReadText(j, "appVersionUrl");
    if (auto it = j.find("data"); it != j.end() && !it->is_null()) {
        if (!it->is_object()) throw std::runtime_error("field 'data' is not an object");
        r.data.action_result = ReadText(*it, "action_result");
    }
    return r;
}

// Parsing, subscribers and the dialog all run inside one try, so a standard exception from any of
// them is logged here and does not reach the sender.
void NativeBridge::OnNativeResponse(const std::string& message) {
    Log::Info("进入接收信息函数OnNativeResponse:" + Log::Outside(message));
    try {
        std::optional<ResponseMessage> response = ParseResponse(message);
        if (!response) return;
        const std::string fields = "adStyleType:" + Log::Outside(response->adStyleType, 40) +
                                   ",adStyleEvent:" + Log::Outside(response->adStyleEvent, 60);
        Log::Info("收到消息," + fields);
        // Both conditions compare the same adStyleEvent, so one message triggers at most one
        // reaction. Only the advert reaction also looks at adStyleType.
        if (response->adStyleType == "1" && response->adStyleEvent == "qov_video_ad_play_end") {
            if (OnRewardedAdSuccess.HasSubscribers()) OnRewardedAdSuccess.Invoke();
            Log::Info("触发成功事件," + fields);
        }
        if (response->adStyleEvent == "qov_update_version") {
            Log::Info("触发成功事件,准备强更弹窗," + fields);
            ShowUpdatePopup(true, response->appVersionUrl);
            Log::Info("触发成功事件,强更弹窗打开," + fields);
        }
    } catch (const std::exception& e) {
        Log::Error(std::string("解析消息失败: ") + Log::Outside(e.what()) +
                   ", 原始消息: " + Log::Outside(message));
    }
}

// Shows the update dialog and marks the UI hub as loading. Without openStore there is no opener,
// and the UPDATE button only keeps that mark set.
void NativeBridge::ShowUpdatePopup(bool openStore, const std::string& url) {
    Manager_UI* ui = _uiMgr.Get();
    if (!ui) throw std::runtime_error("the bridge has no UI hub yet");
    Manager_Popup* popups = ui->PopupMg.Get();
    if (!popups) throw std::runtime_error("the UI hub has no popup stack");
    // The dialog first: if it cannot be shown, the loading screen must not wait for it forever.
    auto* dialog = popups->Show<Popup_Common2>(PopupKey::Popup_Common2, true);
    ui->IsLoading = true;
    if (openStore && !urlOpener) urlOpener = std::make_shared<DesktopUrlOpener>();
    // The buttons are pressed later, when the hub may be gone, so the callbacks hold a Ref and
    // check it. The opener is shared and the address copied for the same reason.
    engine::Ref<Manager_UI> hub = ui;
    std::shared_ptr<IUrlOpener> opener = openStore ? urlOpener : nullptr;
    CommonMessage m;
    m.Tile = "UPDATING";
    m.Desc = "Version updated! Please go to the store to update.";
    m.Yes = "UPDATE";
    m.No = "Close";
    m.YesCallBack = [hub, opener, url] {
        if (Manager_UI* h = hub.Get()) h->IsLoading = true;
        if (!opener) return;
        if (url.empty()) {
            Log::Warning("[NativeBridge] update message has no store address");
            return;
        }
        if (!IsOpenableUrl(url)) {
            Log::Warning("[NativeBridge] update address refused (only http and https open): " +
                         Log::Outside(url, 80));
            return;
        }
        opener->OpenURL(url);
    };
    // Closing is the only choice in this dialog that lifts the loading mark; UPDATE leaves it set
    // even when no address is opened.
    m.NoCallBack = [hub] {
        if (Manager_UI* h = hub.Get()) h->IsLoading = false;
    };
    dialog->Init(m);
}

bool NativeBridge::IsOpenableUrl(std::string_view url) {
    // A host message decides the address, so only web addresses go to the opener: no files, no
    // scripts, no app intents. A host name must follow the scheme; control characters never pass.
    auto startsWithNoCase = [&](std::string_view prefix) {
        // Without this length check a URL shorter than the prefix would be read past its end. Only
        // the URL side is lowered, so prefixes must be given in lower case.
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    // Index of the first host character: 8 after the https scheme, 7 after http. A URL no longer
    // than its scheme has no host and fails the size check, whose upper limit counts the scheme
    // too.
    size_t rest = 0;
    if (startsWithNoCase("https://"))
        rest = 8;
    else if (startsWithNoCase("http://"))
        rest = 7;
    else
        return false;
    if (url.size() <= rest || url.size() > 2048) return false;
    // Character functions need a non-negative value, hence the unsigned cast. An opening bracket
    // is let through because IPv6 hosts start with one.
    const unsigned char first = static_cast<unsigned char>(url[rest]);
    if (!std::isalnum(first) && first != '[') return false;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

void NativeBridge::BridgeSelfTest() {
    Log::Info("=======Kivra方法成功调用");
}

// Matches the whole text exactly, case included. Empty is what ParseResponse yields for a message
// without data, and it is dropped silently, while an unknown result is logged.
void NativeBridge::HandleSuccessResponse(const std::string& actionResult) {
    if (actionResult.empty()) return;
    Log::Info("处理action_result: " + Log::Outside(actionResult, 80));
    if (actionResult == "init_success")
        OnInitSuccess();
    else if (actionResult == "ADJUST_INTERSTITIAL_START_EVENT_success")
        OnAdjustInterstitialStartEventSuccess();
    else if (actionResult == "ADJUST_GAME_LAUNCH_EVENT_success")
        OnAdjustGameLaunchEventSuccess();
    else if (actionResult == "ADJUST_REWARDED_START_EVENT_success")
        OnAdjustRewardedStartEventSuccess();
    else if (actionResult == "ADJUST_REWARDED_END_EVENT_success")
        OnAdjustRewardedEndEventSuccess();
    else if (actionResult == "ADJUST_CLICK_EVENT_success")
        OnAdjustClickEventSuccess();
    else
        Log::Info("未知action_result: " + Log::Outside(actionResult, 80));
}

// This handler and the five after it only write a log line; no state depends on them.
void NativeBridge::OnInitSuccess() {
    Log::Info("初始化成功！开始游戏逻辑...");
}
void NativeBridge::OnAdjustInterstitialStartEventSuccess() {
    Log::Info("插页广告开始事件上报成功");
}
void NativeBridge::OnAdjustGameLaunchEventSuccess() {
    Log::Info("游戏启动事件上报成功");
}
void NativeBridge::OnAdjustRewardedStartEventSuccess() {
    Log::Info("激励视频开始事件上报成功");
}
void NativeBridge::OnAdjustRewardedEndEventSuccess() {
    Log::Info("激励视频结束事件上报成功");
}
void NativeBridge::OnAdjustClickEventSuccess() {
    Log::Info("点击事件上报成功");
}

// Exercises the dialog without a store address. It still needs the UI hub from Initialize, and the
// exception for a missing one is not caught here.
void NativeBridge::TestUpdatePopup() {
    ShowUpdatePopup(false, {});
}

engine::Task<void> NativeBridge::DelayedCallExample() {
    NativeBridge* self = this;
    // Waiting for the flag means the call below goes directly to the host and never enters the
    // queue.
    co_await engine::WaitUntil([self] { return self->isInitialized; },
                               engine::CancellationToken::BoundTo(this));
    Call("com.brel.brelsdk.demo.TestNativeBridge", "doSomething", "Hi from Kivra!");
}

}  // namespace JQ

namespace JQ {
namespace {
// The initialiser does the work: it registers the reset during static initialisation, and the
// value itself is never read.
[[maybe_unused]] const bool kResetRegistered = engine::World::OnReset(
    "JQ::NativeBridge::ResetStatics", engine::World::Layer::Game, [] { NativeBridge::ResetStatics(); });
}  // namespace
}  // namespace JQ
