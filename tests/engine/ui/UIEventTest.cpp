/*
 * Checks how UIEvent tells listeners apart, which of them survive removal, and how Invoke copes
 * with a destroyed owner or a throwing listener. Each listener adds its own amount to a counter,
 * so a total shows which ones ran and how often. The totals build up across the Invoke calls, so
 * the order of steps matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UIEvent.h"

using namespace engine;

namespace {
struct Owner : Component {
    int hits = 0;
    void OnClick() { ++hits; }
    void Other() { hits += 100; }
};
}  // namespace

TEST(UIEvent, SameOwnerAndMethodIsTheSameListener) {
    Runtime rt;
    SceneObject* o = rt.CreateObject("o");
    Owner* a = o->AddComponent<Owner>();
    Owner* b = o->AddComponent<Owner>();
    UIEvent<> e;
    e.AddListener(a, &Owner::OnClick);
    e.AddListener(b, &Owner::OnClick);
    e.AddListener(a, &Owner::Other);
    int anonymous = 0;
    e.AddListener([&] { ++anonymous; });
    e.AddPersistentListener([&] { anonymous += 10; });

    // Remove-then-add, twice, leaves exactly one registration of that listener.
    for (int i = 0; i < 2; ++i) {
        e.RemoveListener(a, &Owner::OnClick);
        e.AddListener(a, &Owner::OnClick);
    }
    e.Invoke();
    EXPECT_EQ(a->hits, 101);
    EXPECT_EQ(b->hits, 1);
    EXPECT_EQ(anonymous, 11);

    e.RemoveListener(a, &Owner::Other);
    ListenerKey named = ListenerKey::Named(a, "close");
    e.AddListener(named, [&] { anonymous += 1000; });
    EXPECT_TRUE(e.HasListener(named));
    EXPECT_FALSE(e.HasListener(ListenerKey::Named(b, "close")));
    e.Invoke();
    EXPECT_EQ(a->hits, 102);
    // 11 + 1 + 10 + 1000: the named lambda ran beside the two unnamed ones.
    EXPECT_EQ(anonymous, 1022);

    // Clearing keeps what came with the template.
    e.RemoveAllListeners();
    e.Invoke();
    // Just the persistent listener ran: 1022 + 10.
    EXPECT_EQ(anonymous, 1032);
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(UIEvent, SkipsDestroyedOwnersAndSurvivesAThrowingListener) {
    Runtime rt;
    SceneObject* o = rt.CreateObject("o");
    SceneObject* gone = rt.CreateObject("gone");
    Owner* keep = o->AddComponent<Owner>();
    Owner* lost = gone->AddComponent<Owner>();
    UIEvent<> e;
    // Registered first, so a later hit on keep shows that Invoke goes on after the exception.
    e.AddListener([] { throw std::runtime_error("boom"); });
    e.AddListener(lost, &Owner::OnClick);
    e.AddListener(keep, &Owner::OnClick);
    // lost must not be read after this, so the test checks keep alone.
    rt.DestroyImmediate(gone);
    LogCapture log;
    e.Invoke();
    EXPECT_EQ(keep->hits, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}
