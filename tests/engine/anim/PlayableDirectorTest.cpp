/*
 * Steps two directors of equal duration through the same frames, one on scaled and one on real
 * time, and compares where each ends up.
 */
#include <gtest/gtest.h>

#include "engine/anim/PlayableDirector.h"
#include "engine/scene/Runtime.h"

using namespace engine;

TEST(PlayableDirector, PlaysToItsEndOrWrapsAndFollowsTheChosenClock) {
    Runtime rt;
    auto* once = rt.CreateObject("once")->AddComponent<PlayableDirector>();
    once->duration = 0.5f;
    auto* looped = rt.CreateObject("looped")->AddComponent<PlayableDirector>();
    looped->duration = 0.5f;
    looped->loop = true;
    looped->unscaledTime = true;
    once->Play();
    looped->Play();
    // At half speed, 1.1 real seconds are 0.55 scaled ones: past the end for once, which stops at
    // 0.5, while looped wraps twice to 0.1.
    rt.SetTimeScale(0.5f);
    for (int i = 0; i < 66; ++i) rt.Step();  // 1.1 real seconds
    EXPECT_FLOAT_EQ(once->Time(), 0.5f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
    EXPECT_NEAR(looped->Time(), 0.1f, 0.001f);
    once->Play();  // from the start again once it has ended
    EXPECT_FLOAT_EQ(once->Time(), 0.0f);
    once->Stop();
    EXPECT_FALSE(once->IsPlaying());
}
