/*
 * Runs the sound manager against an audio backend that plays nothing but records play and stop
 * events, voices and volumes. The fixture tests create a manager in a bare runtime, hand it a save
 * and step one frame, which starts the looping music. They then call the manager and read the
 * result from the backend's event list, so what is already in that list matters to every count.
 * The final test boots the whole game instead and checks the same wiring through its root object.
 */
#include <gtest/gtest.h>

#include "Battle/SoundManager.h"
#include "Content/GameScenes.h"
#include "JQ/Managers/JQ_Inspector.h"
#include "JQ/Managers/Manager_ResourceAsset.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/Runtime.h"
#include "game/JQ/Managers/SaveFixture.h"
#include "tests/game/GameTestWorld.h"

using namespace JQ;
using engine::AudioEventKind;
using engine::NullAudioBackend;

namespace {

class SoundManagerTest : public JQ::testing::SaveTestBase {
protected:
    // The audio state is reset before a runtime exists, so that play counts begin with the test's
    // own events.
    void SetUp() override {
        SaveTestBase::SetUp();
        engine::Audio::Reset();
        Managers::Add(&registry);
        MakeSave();
    }
    // Clips are shared by name through the library, so it is reset too; otherwise a clip used here
    // could be met again by a later test.
    void TearDown() override {
        engine::Audio::Reset();
        engine::AudioClipLibrary::Reset();
        SaveTestBase::TearDown();
    }
    // The cast is to a reference, so a backend of another type throws std::bad_cast here instead
    // of giving a null pointer.
    NullAudioBackend& Backend() { return dynamic_cast<NullAudioBackend&>(engine::Audio::Backend()); }

    // A sound manager past its first frame.
    SoundManager* Start(engine::Runtime& rt) {
        // Init has to come before the step: the music starts in the first frame, and that frame
        // reports an error when no save was given.
        auto* sm = rt.CreateObject("SoundManager")->AddComponent<SoundManager>();
        sm->Init(save.get(), nullptr);
        rt.Step();
        return sm;
    }
    // Effects play without looping, so the first looping play event belongs to the music. It
    // searches the recorded events, so call it before ClearEvents; with no match it returns 0.
    int MusicVoice() {
        for (const auto& e : Backend().EventsOf(AudioEventKind::Play))
            if (e.loop) return e.voice;
        return 0;
    }

    Manager_ResourceAsset registry;
};

TEST_F(SoundManagerTest, MusicStartedWithoutASoundDeviceIsNeverSynthesised) {
    engine::Runtime rt;
    auto* sm = Start(rt);
    ASSERT_EQ(Backend().EventsOf(AudioEventKind::Play).size(), 1u);
    auto* music = sm->musicSource.Get();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(music->clip, nullptr);
    EXPECT_EQ(music->clip->name, "Main");
    // The play event was recorded although the clip's samples were never rendered.
    EXPECT_FALSE(music->clip->Rendered());
}

TEST_F(SoundManagerTest, MusicSwitchedOffStartsMainMutedAndSwitchingOnResumesIt) {
    // The switch is set before Start because the first frame already uses it.
    save->Save.MusicOn = false;
    engine::Runtime rt;
    auto* sm = Start(rt);

    auto plays = Backend().EventsOf(AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "Main");
    EXPECT_TRUE(plays[0].loop);
    int voice = plays[0].voice;
    // Switched off means silent, not stopped: the voice runs on at volume 0, which is why it can
    // later go to 0.5 without a second play event.
    EXPECT_EQ(Backend().VolumeOf(voice), 0.0f);
    EXPECT_FALSE(sm->IsMusicOn());

    sm->ToggleMusic();
    rt.Step();
    EXPECT_TRUE(save->Save.MusicOn);
    EXPECT_EQ(Backend().VolumeOf(voice), 0.5f);
    // Same voice, never restarted.
    EXPECT_EQ(Backend().EventsOf(AudioEventKind::Play).size(), 1u);
    EXPECT_TRUE(Backend().EventsOf(AudioEventKind::Stop).empty());
}

TEST_F(SoundManagerTest, ClipsPlayByNameAndUnknownNamesChangeNothing) {
    engine::Runtime rt;
    auto* sm = Start(rt);
    int mainVoice = MusicVoice();
    Backend().ClearEvents();

    // Three misses: an unknown track, an unknown effect and an empty clip pointer. The unknown
    // track must also leave the current music running.
    sm->PlayBGM("NoSuchTrack", 0.5f);
    sm->PlaySFX("NoSuchEffect", 1);
    sm->PlaySFX(std::shared_ptr<const engine::AudioClip>{}, 1);
    EXPECT_TRUE(Backend().Events().empty());
    EXPECT_TRUE(Backend().IsPlaying(mainVoice));

    sm->PlaySFX("Button", 1);
    sm->PlaySFX("Button", 0.25f);  // overlaps the first
    sm->PlayBGM("Battle", 0.5f);
    auto plays = Backend().EventsOf(AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "Button");
    EXPECT_FALSE(plays[0].loop);
    EXPECT_EQ(plays[1].volume, 0.25f);
    // Two overlapping effects plus Battle make 3; it would be 4 if Main had not been replaced.
    EXPECT_EQ(Backend().PlayingCount(), 3u);  // both effects and the new track
    EXPECT_EQ(plays[2].clip, "Battle");
    EXPECT_TRUE(plays[2].loop);
    EXPECT_EQ(plays[2].volume, 0.5f);
    EXPECT_FALSE(Backend().IsPlaying(mainVoice));
    // A one-shot's volume is its own; the source keeps full volume.
    EXPECT_EQ(sm->sfxSource->volume, 1.0f);
}

TEST_F(SoundManagerTest, SoundSwitchMutesEffectsWithoutSkippingThemAndWaitsForTheNextSave) {
    engine::Runtime rt;
    auto* sm = Start(rt);
    save->SaveData(true);
    std::string stored = store->GetString(Manager_Save::SAVE_KEY);

    sm->ToggleSound();
    EXPECT_FALSE(sm->IsSoundOn());
    // Drops the event of the music's start, so that plays[0] below is the effect.
    Backend().ClearEvents();
    sm->PlaySFX("Win", 1);
    auto plays = Backend().EventsOf(AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "Win");
    EXPECT_EQ(plays[0].volume, 0.0f);

    sm->ToggleSound();
    EXPECT_TRUE(sm->IsSoundOn());
    EXPECT_FALSE(sm->sfxSource->mute);
    EXPECT_EQ(store->GetString(Manager_Save::SAVE_KEY), stored);
}

TEST_F(SoundManagerTest, ASecondSoundManagerRemovesItselfAndTheFirstStaysInCharge) {
    engine::Runtime rt;
    auto* first = Start(rt);
    EXPECT_TRUE(first->GetSceneObject()->SurvivesSceneLoad());
    auto* secondObj = rt.CreateObject("SoundManager");
    secondObj->AddComponent<SoundManager>();
    // The Ref turns false once its object is destroyed, whereas a plain pointer would dangle after
    // the step.
    engine::Ref<engine::SceneObject> second = secondObj;
    rt.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(SoundManager::Instance.Get(), first);
    EXPECT_EQ(Backend().EventsOf(AudioEventKind::Play).size(), 1u);
}

TEST_F(SoundManagerTest, WithoutInitTheFirstFrameStillStartsMusicAndReportsTheMissingSave) {
    engine::LogCapture log;
    engine::Runtime rt;
    rt.CreateObject("SoundManager")->AddComponent<SoundManager>();
    rt.Step();
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "[SoundManager]"));
    EXPECT_EQ(Backend().EventsOf(AudioEventKind::Play).size(), 1u);
}

TEST(SoundWiringTest, RootInitialisesItsSoundManagerWithTheSaveAndMainPlaysThroughSceneLoads) {
    // Created before the world, so that errors logged while booting are counted as well.
    engine::LogCapture log;
    game::test::GameTestWorld world;
    world.Boot();
    auto* root = world.Runtime().FindComponent<JQ_Inspector>();
    ASSERT_NE(root, nullptr);
    SoundManager* sm = root->soundManager.Get();
    ASSERT_NE(sm, nullptr);
    EXPECT_EQ(SoundManager::Instance.Get(), sm);
    EXPECT_EQ(sm->manager_Save, Managers::Get<Manager_Save>());
    ASSERT_TRUE(world.WaitUntil([&] { return world.Runtime().ActiveSceneName() == Content::MainScene; },
                                "the home scene", 10));
    // Checked again after the scene change: the reference would be empty if the load had destroyed
    // the manager.
    ASSERT_TRUE(root->soundManager);
    NullAudioBackend& backend = world.Audio();
    auto plays = backend.EventsOf(AudioEventKind::Play);
    // One play event over the whole boot shows that the scene change did not restart the music.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "Main");
    EXPECT_TRUE(backend.IsPlaying(plays[0].voice));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
