/*
 * Drives the bridge inside a booted test world. Messages go in as JSON text through the recording
 * host, and results are read from the host's event and call lists, the captured log, the popup and
 * UI managers and the recording opener. The fixture boots the world and installs the opener; a
 * test that needs a started bridge calls RootStarted() before it sends anything. Parsing, the
 * address check and the log escaping are plain function calls, so those tests run without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Content/GameScenes.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/NativeBridge/NativeBridge.h"
#include "JQ/Managers/NativeBridge/RecordingHostBridge.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/Popup_Common2.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "tests/game/GameTestWorld.h"

using namespace JQ;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Stands in for the real opener so that a test starts no browser. It keeps the addresses in order
// and unchanged, so tests can compare both their number and their exact text.
struct RecordingUrlOpener : IUrlOpener {
    std::vector<std::string> opened;
    void OpenURL(const std::string& url) override { opened.push_back(url); }
};

// Expected outgoing text, compared as a whole string and not as parsed JSON, so field order,
// spacing and quoting all count.
const std::string SdkInit =
    R"({"adStyleType":0,"adStyleTypeDesc":"QovSDK初始化","adStyleEvent":qov_sdk_init})";
const std::string GameLaunch =
    R"({"adStyleType":6,"adStyleTypeDesc":"游戏启动","adStyleEvent":qov_game_launch})";

// The start-up scene with the real root; the bridge gets the world's recording host and our
// opener before the root's first frame initialises it.
class NativeBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Boot();
        // Boot() has to run first: the pointer is used on the next line without a check.
        bridge = NativeBridge::Instance();
        bridge->urlOpener = opener;
    }
    engine::Runtime& rt() { return world.Runtime(); }
    // An ASSERT in a helper like this leaves only the helper. The test is marked as failed, but
    // its body goes on with the next statement.
    void Send(const std::string& text) { ASSERT_TRUE(host->SendToGame(rt(), "OnNativeResponse", text)); }
    // The root's first frame: the bridge starts its host.
    void RootStarted() {
        ASSERT_TRUE(world.WaitUntil([this] { return host->initCount > 0; }, "the bridge to start its host"));
    }
    // The update dialog is up, the player presses one of its buttons and it goes.
    void AnswerUpdate(const std::string& button) {
        // Waits at both ends: the button can be pressed only once the dialog is up, and returning
        // after it is hidden means the caller's checks see the state after closing.
        ASSERT_TRUE(world.WaitUntilShown(PopupKey::Popup_Common2));
        ASSERT_TRUE(world.PressButton(button));
        ASSERT_TRUE(world.WaitUntilHidden(PopupKey::Popup_Common2));
    }

    game::test::GameTestWorld world;
    // Members are initialised in the order they are declared, so world must stay above this line,
    // which takes the address of its host.
    RecordingHostBridge* host = &world.Host();
    // Shared with the bridge; the fixture keeps its own reference to read the list after the
    // dialog has been answered.
    std::shared_ptr<RecordingUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
    NativeBridge* bridge = nullptr;
};

TEST_F(NativeBridgeTest, StartUpSendsSdkInitAtOnceAndGameLaunchFiveSecondsLater) {
    // The capture is opened before the first frame because the start-up lines checked below are
    // logged during it.
    LogCapture log;
    EXPECT_EQ(host->initCount, 0);
    RootStarted();
    ASSERT_TRUE(bridge->IsInitialized());
    // events holds the init and the calls in one list, which is what proves that init came first.
    // calls holds only the calls, with class, method and argument apart.
    EXPECT_EQ(host->events, (std::vector<std::string>{"init", "call " + SdkInit}));
    EXPECT_EQ(host->calls[0],
              (RecordingHostBridge::HostCall{NativeBridge::BridgeClass, "mainController", SdkInit}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[NativeBridge]初始化完成"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "发送消息：" + SdkInit));
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "[NativeBridge] 调用：com.qov.kivra.nativebridge.QovBridgeManager."
                             "mainController(" +
                                 SdkInit + ")"));
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "[NativeBridge] 调用 Android 方法: "
                             "com.qov.kivra.nativebridge.QovBridgeManager.mainController"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "发送 init"));

    // Five seconds of scaled time later, the launch event.
    world.Seconds(4.95);
    EXPECT_EQ(host->calls.size(), 1u);
    ASSERT_TRUE(world.WaitUntil([this] { return host->calls.size() >= 2; }, "the launch event", 0.1));
    ASSERT_EQ(host->calls.size(), 2u);
    EXPECT_EQ(host->calls[1].arg, GameLaunch);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "发送 ADJUST_GAME_LAUNCH_EVENT"));
    // Long enough for a repeating five-second timer to fire again, which would raise the count
    // above 2.
    world.Seconds(10);
    EXPECT_EQ(host->calls.size(), 2u);  // once per run
    EXPECT_EQ(host->initCount, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(NativeBridgeTest, LaunchWaitsOnScaledTime) {
    RootStarted();
    // With the scale at 0 the seven seconds below, though longer than the delay, must not bring
    // the launch event.
    rt().SetTimeScale(0);
    world.Seconds(7);
    EXPECT_EQ(host->calls.size(), 1u);
    rt().SetTimeScale(1);
    // The limit of 5.5 leaves room for the full five seconds, since the paused time counted for
    // nothing.
    EXPECT_TRUE(world.WaitUntil([this] { return host->calls.size() == 2; }, "the launch event", 5.5));
}

TEST_F(NativeBridgeTest, CallsBeforeInitialisationGoOutInOrderAfterInitAndBeforeSdkInit) {
    // The host has not been started yet, so both calls are held back in the bridge: two pending,
    // and no event at the host.
    bridge->Call("a.B", "one", "1");
    bridge->Call("a.B", "two", "2");
    EXPECT_EQ(bridge->PendingCallCount(), 2u);
    EXPECT_TRUE(host->events.empty());
    RootStarted();
    // The held calls are sent between init and the bridge's own first message. The entries show
    // only the argument, so class and method are checked through calls[0] below.
    EXPECT_EQ(host->events, (std::vector<std::string>{"init", "call 1", "call 2", "call " + SdkInit}));
    EXPECT_EQ(host->calls[0], (RecordingHostBridge::HostCall{"a.B", "one", "1"}));
    EXPECT_EQ(bridge->PendingCallCount(), 0u);
}

TEST_F(NativeBridgeTest, RefusedHostInitLeavesTheBridgeQueueingAndTheGameRunning) {
    // Must be set before the first frame, in which the bridge starts its host.
    host->failInit = true;
    LogCapture log;
    ASSERT_TRUE(world.WaitUntil(
        [&] {
            return log.ContainsSubstring(LogLevel::Error,
                                         "[NativeBridge] host init failed: host refused init");
        },
        "the refused init"));
    EXPECT_FALSE(bridge->IsInitialized());
    // Seven seconds is past the launch delay, so this covers both the SDK message and the launch
    // message: neither reaches the host.
    world.Seconds(7);
    EXPECT_TRUE(host->calls.empty());
    bridge->Call("a.B", "m", "x");
    // Exactly one: the call just made. The two start-up messages were therefore not queued either.
    EXPECT_EQ(bridge->PendingCallCount(), 1u);
    // The refusal is reported once; an attempt repeated each frame would have raised this count
    // during the seven seconds.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(NativeBridgeTest, BridgeIsOneObjectNamedNativeBridgeThatSurvivesSceneLoads) {
    EXPECT_EQ(NativeBridge::Instance(), bridge);
    EXPECT_EQ(rt().Find("NativeBridge")->GetComponent<NativeBridge>(), bridge);
    auto* second = rt().CreateObject("NativeBridge2");
    // A second bridge has to give way to the first. The test waits for its whole object to
    // disappear, since the removal need not be finished when AddComponent returns.
    second->AddComponent<NativeBridge>();
    EXPECT_TRUE(
        world.WaitUntil([this] { return rt().Find("NativeBridge2") == nullptr; }, "the second bridge to go"));
    ASSERT_TRUE(world.WaitUntil([this] { return rt().ActiveSceneName() == Content::MainScene; },
                                "the home scene", 10));
    // The same pointer after the scene change shows that the object was kept and not rebuilt. The
    // message below then shows that the host can still reach it.
    EXPECT_EQ(NativeBridge::Instance(), bridge);
    LogCapture log;
    EXPECT_TRUE(host->SendToGame(rt(), "BridgeSelfTest", ""));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "=======Kivra方法成功调用"));
}

TEST(NativeBridgeParse, ReadsGoodMessagesAndRejectsMalformedOnes) {
    // The unknown member "extra" is there to show that fields the parser does not know are passed
    // over without an error.
    auto ok = NativeBridge::ParseResponse(
        R"({"code":7,"msg":"m","adStyleType":"1","adStyleEvent":"qov_update_version",)"
        R"("appVersionUrl":"https://store.example/app","data":{"action_result":"init_success"},"extra":[1]})");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->code, 7);
    EXPECT_EQ(ok->msg, "m");
    EXPECT_EQ(ok->adStyleType, "1");
    EXPECT_EQ(ok->adStyleEvent, "qov_update_version");
    EXPECT_EQ(ok->appVersionUrl, "https://store.example/app");
    EXPECT_EQ(ok->data.action_result, "init_success");

    auto empty = NativeBridge::ParseResponse("{}");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->code, 0);
    EXPECT_TRUE(empty->adStyleType.empty() && empty->adStyleEvent.empty() && empty->appVersionUrl.empty());
    // A null member counts as missing and leaves the default, while a text that is null as a whole
    // gives an empty result. Neither throws, unlike the malformed texts below.
    auto nulls = NativeBridge::ParseResponse(R"({"adStyleType":null,"data":null})");
    ASSERT_TRUE(nulls);
    EXPECT_TRUE(nulls->adStyleType.empty());
    EXPECT_FALSE(NativeBridge::ParseResponse("null"));

    struct Bad {
        const char* text;
        // A part of the expected exception text, not all of it, so the parser library's own
        // wording around it may differ.
        const char* why;
    };
    // The numbers for code sit where a careless narrowing would pass: 4294967296 is 2^32 and would
    // become 0, 18446744073709551615 is 2^64-1 and would become -1, and 1.5 would become 1.
    // 2147483648 and -2147483649 are each one step outside the 32-bit range.
    for (const Bad& b : std::vector<Bad>{
             {"", "parse_error"},
             {"not json", "parse_error"},
             {R"({"adStyleType":"1")", "parse_error"},
             {"[1,2]", "not a JSON object"},
             {"\"text\"", "not a JSON object"},
             {R"({"adStyleType":1})", "'adStyleType' is not a string"},
             {R"({"adStyleEvent":{}})", "'adStyleEvent' is not a string"},
             {R"({"code":"5"})", "'code' is not a 32-bit integer"},
             {R"({"code":1.5})", "'code' is not a 32-bit integer"},
             {R"({"code":4294967296})", "'code' is not a 32-bit integer"},
             {R"({"code":18446744073709551615})", "'code' is not a 32-bit integer"},
             {R"({"code":2147483648})", "'code' is not a 32-bit integer"},
             {R"({"code":-2147483649})", "'code' is not a 32-bit integer"},
             {R"({"data":"x"})", "'data' is not an object"},
             {R"({"data":{"action_result":3}})", "'action_result' is not a string"},
         }) {
        SCOPED_TRACE(b.text);
        try {
            // Has to throw. If it returns, the next line records a failure and the loop carries on
            // with the remaining texts.
            NativeBridge::ParseResponse(b.text);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(b.why), std::string::npos) << e.what();
        }
    }
}

TEST_F(NativeBridgeTest, MalformedOrEmptyMessagesOnlyLog) {
    RootStarted();
    int adverts = 0;
    NativeBridge::OnRewardedAdSuccess.Subscribe([&] { ++adverts; });
    auto* ui = Managers::Get<Manager_UI>();
    auto* popups = Managers::Get<Manager_Popup>();
    {
        // Each block opens its own capture, so its counts start at zero and are not mixed with
        // those of the message before.
        LogCapture log;
        Send("{}");
        EXPECT_EQ(log.Entries().size(), 2u);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "进入接收信息函数OnNativeResponse:{}"));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "收到消息,adStyleType:,adStyleEvent:"));
    }
    {
        LogCapture log;
        // Leaves one entry where {} leaves two: with no parsed message there is no type or event
        // to log.
        Send("null");
        EXPECT_EQ(log.Entries().size(), 1u);
    }
    {
        LogCapture log;
        // The event alone would open the update dialog, but one field of the wrong type rejects
        // the whole message. The last check of this test confirms that no dialog came up.
        Send(R"({"adStyleType":1,"adStyleEvent":"qov_update_version"})");
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "解析消息失败: field 'adStyleType' is not a string, 原始消息: "
                                 R"({"adStyleType":1,"adStyleEvent":"qov_update_version"})"));
    }
    {
        LogCapture log;
        Send("<xml/>");
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "解析消息失败: [json.exception.parse_error"));
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, ", 原始消息: <xml/>"));
    }
    EXPECT_EQ(adverts, 0);
    EXPECT_FALSE(ui->IsLoading);
    EXPECT_FALSE(popups->IsShown(PopupKey::Popup_Common2));
}

TEST_F(NativeBridgeTest, FinishedAdvertRaisesTheEventOnlyForItsTypeAndEvent) {
    RootStarted();
    LogCapture log;
    Send(R"({"adStyleType":"1","adStyleEvent":"qov_video_ad_play_end"})");  // no subscriber: fine
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "触发成功事件,adStyleType:1,adStyleEvent:qov_video_ad_play_end"));
    int adverts = 0;
    int token = NativeBridge::OnRewardedAdSuccess.Subscribe([&] { ++adverts; });
    // Of these three messages only the first has both the right type and the right event. The
    // second differs in type, the third in event, so the count ends at 1.
    Send(R"({"adStyleType":"1","adStyleEvent":"qov_video_ad_play_end"})");
    Send(R"({"adStyleType":"2","adStyleEvent":"qov_video_ad_play_end"})");
    Send(R"({"adStyleType":"1","adStyleEvent":"qov_video_ad_play_start"})");
    EXPECT_EQ(adverts, 1);
    NativeBridge::OnRewardedAdSuccess.Unsubscribe(token);
    Send(R"({"adStyleType":"1","adStyleEvent":"qov_video_ad_play_end"})");
    EXPECT_EQ(adverts, 1);
    EXPECT_FALSE(Managers::Get<Manager_Popup>()->IsShown(PopupKey::Popup_Common2));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(NativeBridgeTest, ForcedUpdateOpensTheDialogAndUpdateHandsTheOpenerTheUrl) {
    RootStarted();
    auto* ui = Managers::Get<Manager_UI>();
    auto* popups = Managers::Get<Manager_Popup>();
    int adverts = 0;
    NativeBridge::OnRewardedAdSuccess.Subscribe([&] { ++adverts; });
    // Holds shell characters to show that the address reaches the opener as plain text. It has no
    // quote or backslash, so it can be pasted into the JSON below without escaping.
    const std::string url = "https://store.example/app?id=1&x=$(rm -rf ~)";
    {
        LogCapture log;
        Send(R"({"adStyleType":"1","adStyleEvent":"qov_update_version","appVersionUrl":")" + url + "\"}");
        EXPECT_TRUE(log.Contains(LogLevel::Info,
                                 "触发成功事件,准备强更弹窗,adStyleType:1,adStyleEvent:qov_update_version"));
        EXPECT_TRUE(log.Contains(LogLevel::Info,
                                 "触发成功事件,强更弹窗打开,adStyleType:1,adStyleEvent:qov_update_version"));
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    EXPECT_EQ(adverts, 0);
    EXPECT_TRUE(ui->IsLoading);
    ASSERT_TRUE(popups->IsShown(PopupKey::Popup_Common2));
    // The dialog is already up; calling Show again is how the test gets a typed pointer to read
    // its texts.
    auto* dialog = popups->Show<Popup_Common2>(PopupKey::Popup_Common2);
    EXPECT_EQ(dialog->title->GetText(), "UPDATING");
    EXPECT_EQ(dialog->desc->GetText(), "Version updated! Please go to the store to update.");
    EXPECT_EQ(dialog->yesBtnText->GetText(), "UPDATE");
    EXPECT_EQ(dialog->noBtnText->GetText(), "Close");
    AnswerUpdate("Btn_Yes");
    EXPECT_EQ(opener->opened, (std::vector<std::string>{url}));  // handed over as received
    EXPECT_TRUE(ui->IsLoading);                                  // the loading screen keeps waiting
    EXPECT_FALSE(popups->IsShown(PopupKey::Popup_Common2));

    // Close lets the game go on and opens nothing.
    Send(R"({"adStyleType":"3","adStyleEvent":"qov_update_version","appVersionUrl":"https://x"})");
    AnswerUpdate("Btn_Close");
    EXPECT_FALSE(ui->IsLoading);
    // Still 1, from the UPDATE press above; closing added nothing.
    EXPECT_EQ(opener->opened.size(), 1u);

    // No address in the message: UPDATE warns instead of opening an empty one.
    Send(R"({"adStyleEvent":"qov_update_version"})");
    ASSERT_TRUE(world.WaitUntilShown(PopupKey::Popup_Common2));
    // Opened after the dialog is up, so the warning found below comes from the button press and
    // not from receiving the message.
    LogCapture log;
    ASSERT_TRUE(world.PressButton("Btn_Yes"));
    EXPECT_EQ(opener->opened.size(), 1u);
    EXPECT_TRUE(
        log.ContainsSubstring(LogLevel::Warning, "[NativeBridge] update message has no store address"));
}

TEST(NativeBridgeUrl, OnlyWebAddressesMayBeOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://store.example/app?id=1", true},
        {"HTTP://store.example", true},
        {"https://[::1]/x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"$(touch x)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=x", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://a\nE forged", false},
        {" https://a", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(NativeBridge::IsOpenableUrl(url), ok) << url;
}

TEST_F(NativeBridgeTest, UpdateRefusesAddressesThatAreNotWebAddresses) {
    RootStarted();
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "intent://x#Intent;end"}) {
        SCOPED_TRACE(url);
        // The message itself is accepted and the dialog opens as usual; the address is refused
        // only when UPDATE is pressed.
        Send(std::string(R"({"adStyleEvent":"qov_update_version","appVersionUrl":")") + url + "\"}");
        ASSERT_TRUE(world.WaitUntilShown(PopupKey::Popup_Common2));
        LogCapture log;
        ASSERT_TRUE(world.PressButton("Btn_Yes"));
        // The dialog closes even when the address is refused. Waiting for that keeps the next
        // round from taking this dialog for its own.
        ASSERT_TRUE(world.WaitUntilHidden(PopupKey::Popup_Common2));
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "[NativeBridge] update address refused"));
    }
    EXPECT_TRUE(opener->opened.empty());
}

TEST_F(NativeBridgeTest, HostTextInTheLogIsOneLineAndBounded) {
    RootStarted();
    LogCapture log;
    // The C++ \n puts a real line break inside the JSON string, which JSON does not allow. Both
    // messages therefore end in the failure path, which logs the text received.
    const std::string forged =
        "{\"adStyleType\":\"1\nE forged line\",\"msg\":\"" + std::string(5000, 'a') + "\"}";
    Send(forged);
    Send("not json\nE forged");
    // Without this check an empty log would let the loop below pass with nothing tested.
    ASSERT_FALSE(log.Entries().empty());
    for (const auto& e : log.Entries()) {
        EXPECT_EQ(e.message.find('\n'), std::string::npos) << e.message;
        EXPECT_LT(e.message.size(), 600u);
    }
}

TEST(LogOutside, EscapesControlCharactersAndCapsTheLength) {
    // Line break, carriage return and tab get their short names; another control byte such as 1 is
    // written as two hex digits, \x01.
    EXPECT_EQ(engine::Log::Outside("a\nb\r\tc\x01"), "a\\nb\\r\\tc\\x01");
    EXPECT_EQ(engine::Log::Outside(std::string(10, 'x'), 4), "xxxx...(10 bytes)");
    // A cut never splits a character.
    EXPECT_EQ(engine::Log::Outside("\xc3\xa9\xc3\xa9", 3), "\xc3\xa9...(4 bytes)");
}

TEST_F(NativeBridgeTest, UpdateMessageBeforeInitialisationIsLoggedAndIgnored) {
    LogCapture log;
    // Sent without RootStarted(), so the bridge is not initialised. The error carries the same
    // prefix as one for malformed text, and the dialog stays closed.
    Send(R"({"adStyleEvent":"qov_update_version","appVersionUrl":"https://x"})");
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "解析消息失败: the bridge has no UI hub yet"));
    EXPECT_FALSE(Managers::Get<Manager_Popup>()->IsShown(PopupKey::Popup_Common2));
}

}  // namespace
