/*
 * Checks the scene runtime by recording the hooks that components receive and comparing the record
 * with an exact list. Probe components append "id:hook" strings to a vector owned by the fixture,
 * reached through a global pointer that is set for the length of a test. Tests build objects in a
 * local Runtime, advance it with Step, and often clear the record first so that one frame can be
 * compared alone. Later tests leave the record aside and check scene loading, time scaling and
 * transform arithmetic through the runtime's own getters.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

// Points at the running test's record and is null between tests, when Note does nothing. A Runtime
// local to a test body is destroyed before TearDown, so hooks run by its destructor still find the
// vector.
std::vector<std::string>* g_events = nullptr;

class Probe : public Component {
public:
    explicit Probe(std::string id = "p") : id(std::move(id)) {}
    std::string id;
    int field = 0;
    // Copy of field taken in Awake, which shows whether field was set before the hook ran; -1
    // means Awake has not run.
    int fieldSeenAtAwake = -1;
    bool throwInUpdate = false;
    void Note(const char* what) {
        if (g_events) g_events->push_back(id + ":" + what);
    }
    void Awake() override {
        fieldSeenAtAwake = field;
        Note("Awake");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        // Noted before the throw, so an Update that fails still appears in the record.
        Note("Update");
        if (throwInUpdate) throw std::runtime_error("boom in " + id);
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
};

// Inherits Probe's Update without declaring one of its own.
class InheritedProbe : public Probe {
public:
    using Probe::Probe;
};

// Has no Update at all, unlike InheritedProbe, which gets one from its base.
class Quiet : public Component {};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override { g_events = &events; }
    void TearDown() override { g_events = nullptr; }
    std::vector<std::string> events;
};

// Awake and OnEnable run inside AddComponent, while Start waits for the next Step and runs for
// both probes before either gets its Update.
TEST_F(RuntimeTest, HooksRunInLifecycleOrderAndUpdatesInCreationOrder) {
    Runtime rt;
    auto* a = rt.CreateObject("a")->AddComponent<Probe>("a");
    rt.CreateObject("b")->AddComponent<Probe>("b");
    EXPECT_EQ(events, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    events.clear();
    rt.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update"}));
    events.clear();
    // Only marks the object: a still gets its Update in the coming frame, and OnDisable and
    // OnDestroy follow after b's Update.
    rt.Destroy(a->GetSceneObject());
    Ref<Probe> ref(a);
    EXPECT_TRUE(ref);  // destruction waits for the end of the frame
    rt.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"a:Update", "b:Update", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    // A Ref to a destroyed component tests false and gives null from Get, but going through the
    // arrow throws instead of yielding a null pointer.
    EXPECT_THROW((void)ref->id, MissingReferenceError);
}

TEST_F(RuntimeTest, AnInheritedUpdateRunsAndComponentsWithoutOneAreSkippedInOrder) {
    Runtime rt;
    rt.CreateObject("a")->AddComponent<Probe>("a");
    SceneObject* b = rt.CreateObject("b");
    b->AddComponent<Quiet>();
    b->AddComponent<InheritedProbe>("b");
    rt.CreateObject("c")->AddComponent<Probe>("c");
    rt.Step();
    // Drops the Awake, OnEnable and Start entries, so the next frame's record holds updates alone.
    events.clear();
    rt.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"a:Update", "b:Update", "c:Update"}));
}

// Takes another object away at once from its Update, and adds a new probe.
class Remover : public Component {
public:
    // Set by the test between frames and cleared by Update, so one assignment causes one removal.
    SceneObject* victim = nullptr;
    void Update() override {
        if (!victim) return;
        // Runs the victim's OnDisable and OnDestroy before returning, which is why they precede
        // late:Awake in the record. This happens while the runtime is still going through the
        // frame's updates.
        GetSceneObject()->GetRuntime()->DestroyImmediate(victim);
        victim = nullptr;
        GetSceneObject()->GetRuntime()->CreateObject("late")->AddComponent<Probe>("late");
    }
};

// The creation order is a, b, r, c, d. Removing b shifts the later entries, then r removes c and
// adds a probe in mid-frame; d must still be updated exactly once, neither skipped nor repeated.
TEST_F(RuntimeTest, UpdatesKeepCreationOrderWhileComponentsComeAndGo) {
    Runtime rt;
    rt.CreateObject("a")->AddComponent<Probe>("a");
    SceneObject* b = rt.CreateObject("b");
    b->AddComponent<Probe>("b");
    auto* remover = rt.CreateObject("r")->AddComponent<Remover>();
    SceneObject* c = rt.CreateObject("c");
    c->AddComponent<Probe>("c");
    rt.CreateObject("d")->AddComponent<Probe>("d");
    rt.Step();
    rt.Destroy(b);
    rt.Step();  // b's last Update, then it goes and the lists close up
    events.clear();
    remover->victim = c;
    rt.Step();
    // c goes before its turn; the late one starts with the next frame.
    EXPECT_EQ(events, (std::vector<std::string>{"a:Update", "c:OnDisable", "c:OnDestroy", "late:Awake",
                                                "late:OnEnable", "d:Update"}));
    events.clear();
    rt.Step();
    // The new probe's Start comes ahead of all updates, but its Update comes last, since it was
    // created last.
    EXPECT_EQ(events, (std::vector<std::string>{"late:Start", "a:Update", "d:Update", "late:Update"}));
}

// A component added under an inactive parent gets no hook, not even Awake, until the parent is
// activated. SetActive then runs the hooks at once, without a Step.
TEST_F(RuntimeTest, InactiveObjectsSleepUntilActivated) {
    Runtime rt;
    auto* parent = rt.CreateObject("parent");
    parent->SetActive(false);
    auto* child = rt.CreateObject("child", parent);
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(events.empty());
    rt.Step();
    EXPECT_TRUE(events.empty());
    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(events.back(), "c:OnDisable");
    EXPECT_FALSE(child->ActiveInHierarchy());
    // Switching the parent off leaves the child's own flag alone; only the combined state in the
    // hierarchy becomes false.
    EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(RuntimeTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    Runtime rt;
    rt.CreateObject("a")->AddComponent<Probe>("a")->throwInUpdate = true;
    rt.CreateObject("b")->AddComponent<Probe>("b");
    rt.Step();
    rt.Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom in a"));
    // b comes after the throwing a in both frames, so two updates show that the exception ended
    // neither frame.
    EXPECT_EQ(std::count(events.begin(), events.end(), "b:Update"), 2);
}

TEST_F(RuntimeTest, InstantiateSetsFieldsBeforeAwakeAndNamesClones) {
    Runtime rt;
    Template t{"Soldier", [](SceneObject& root) {
                   // AddComponent returns before field is set, yet Awake must see 7. Instantiate
                   // therefore has to hold Awake back until this builder has finished, unlike
                   // AddComponent on an active object, where Awake runs at once.
                   root.AddComponent<Probe>("s")->field = 7;
                   Runtime::Current()->CreateObject("Body", &root);
               }};
    SceneObject* obj = rt.Instantiate(t);
    EXPECT_EQ(obj->name, "Soldier(Clone)");
    EXPECT_EQ(obj->GetComponent<Probe>()->fieldSeenAtAwake, 7);
    EXPECT_NE(obj->Find("Body"), nullptr);
    EXPECT_TRUE(obj->ActiveInHierarchy());
}

// LoadScene only requests the change; the builder runs and the old objects go during the next
// Step.
TEST_F(RuntimeTest, SceneLoadKeepsOnlySurvivors) {
    Runtime rt;
    int builds = 0;
    rt.RegisterScene("Main", [&](Runtime& r) {
        ++builds;
        r.CreateObject("main-only");
    });
    auto* keep = rt.CreateObject("keep");
    rt.DontDestroyOnLoad(keep);
    Ref<SceneObject> gone(rt.CreateObject("gone"));
    rt.LoadScene("Main");
    EXPECT_EQ(builds, 0);  // at the end of the frame
    rt.Step();
    EXPECT_EQ(builds, 1);
    EXPECT_FALSE(gone);
    EXPECT_NE(rt.Find("keep"), nullptr);
    EXPECT_NE(rt.Find("main-only"), nullptr);
    EXPECT_EQ(rt.ActiveSceneName(), "Main");
    rt.LoadScene("Main");
    rt.Step();
    // Loading the same scene again replaces main-only and leaves keep in place, so there are two
    // roots, not three.
    EXPECT_EQ(rt.RootList().size(), 2u);
}

TEST_F(RuntimeTest, QuitRunsQuitHooksThenTeardown) {
    {
        Runtime rt;
        rt.CreateObject("a")->AddComponent<Probe>("a");
        rt.Step();
        events.clear();
        rt.Quit();
        EXPECT_EQ(events, (std::vector<std::string>{"a:OnApplicationQuit", "a:OnDisable", "a:OnDestroy"}));
        // A second Quit must run no hooks, so the record stays at three entries.
        rt.Quit();
        EXPECT_EQ(events.size(), 3u);
    }
    // Checked after the block, once rt itself is gone, so that nothing it owned may still be
    // counted.
    EXPECT_EQ(Object::LiveCount(), 0u);
}

TEST_F(RuntimeTest, TimeScaleSlowsScaledTimeOnly) {
    // A step of 0.25 seconds is exact in binary, which lets the times be compared for equality.
    Runtime rt(RuntimeOptions{0.25});
    rt.SetTimeScale(0);
    rt.Step();
    EXPECT_EQ(rt.DeltaTime(), 0.0f);
    EXPECT_EQ(rt.UnscaledDeltaTime(), 0.25f);
    rt.SetTimeScale(2);
    rt.Step();
    // Scaled time is 0 x 0.25 + 2 x 0.25 = 0.5 and unscaled time 0.25 + 0.25 = 0.5. The frame with
    // scale 0 adds no scaled time but still counts as a frame.
    EXPECT_EQ(rt.Time(), 0.5f);
    EXPECT_EQ(rt.UnscaledTime(), 0.5f);
    EXPECT_EQ(rt.FrameCount(), 2);
}

TEST_F(RuntimeTest, WorldPositionFollowsParents) {
    Runtime rt;
    auto* parent = rt.CreateObject("parent");
    parent->GetTransform().localPosition = {10, 0};
    parent->GetTransform().localScale = {2, 2, 1};
    parent->GetTransform().localRotationZ = 90;
    auto* child = rt.CreateObject("child", parent);
    child->GetTransform().localPosition = {1, 0};
    // Scale applies first, then rotation, then the parent's position: (1, 0) becomes (2, 0), turns
    // to (0, 2) and ends at (10, 2).
    Vector3 p = child->GetTransform().Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    // Passing true keeps the world position, so without a parent the local y becomes the former
    // world y of 2.
    child->SetParent(nullptr, true);
    EXPECT_NEAR(child->GetTransform().localPosition.y, 2, 1e-4);
    EXPECT_THROW(parent->SetParent(parent), std::invalid_argument);
}

TEST_F(RuntimeTest, WorldValuesHoldThroughAVeryDeepChain) {
    Runtime rt;
    SceneObject* o = rt.CreateObject("0");
    float scale = 1;
    for (int i = 1; i <= 40; ++i) {
        o = rt.CreateObject(std::to_string(i), o);
        o->GetTransform().localPosition = {1, 0};
        // Factors of 2 and 0.5 alternate, so the running product stays at 1 or 2 however deep the
        // chain gets, and is exact in float.
        o->GetTransform().localScale = {i % 2 ? 2.0f : 0.5f, 1, 1};
        scale *= o->GetTransform().localScale.x;
    }
    EXPECT_FLOAT_EQ(o->GetTransform().LossyScale().x, scale);
    // The world point has to be converted back through all 40 ancestors to a local one; reading it
    // again checks that both directions agree.
    o->GetTransform().SetPosition({3, 4});
    EXPECT_NEAR(o->GetTransform().Position().x, 3, 1e-3);
    EXPECT_NEAR(o->GetTransform().Position().y, 4, 1e-3);
}

// TransformPointAndScale must give bit for bit what TransformPoint and LossyScale give separately,
// for a lone root, a short chain and a deep one. Uneven scales, mirrored y axes and varied
// rotations make a different order of operations likely to show.
TEST_F(RuntimeTest, OneWalkGivesTheSameWorldPointAndScaleAsTwo) {
    for (int depth : {1, 5, 40}) {
        SCOPED_TRACE(depth);
        Runtime rt;
        SceneObject* o = nullptr;
        for (int i = 0; i < depth; ++i) {
            o = rt.CreateObject(std::to_string(i), o);
            auto& t = o->GetTransform();
            t.localPosition = {0.3f * static_cast<float>(i), -1.7f, 0.1f};
            t.localRotationZ = static_cast<float>(i * 37 % 360);
            t.localScale = {i % 3 ? 1.1f : 0.7f, i % 2 ? -1.3f : 0.9f, 1};
        }
        // Compares bit patterns, which is stricter than float equality: 0 and -0 count as
        // different.
        auto same = [](Vector3 a, Vector3 b) {
            EXPECT_EQ(std::bit_cast<uint32_t>(a.x), std::bit_cast<uint32_t>(b.x));
            EXPECT_EQ(std::bit_cast<uint32_t>(a.y), std::bit_cast<uint32_t>(b.y));
            EXPECT_EQ(std::bit_cast<uint32_t>(a.z), std::bit_cast<uint32_t>(b.z));
        };
        Vector3 local{0.25f, -0.5f, 0}, world, scale;
        o->GetTransform().TransformPointAndScale(local, world, scale);
        same(world, o->GetTransform().TransformPoint(local));
        same(scale, o->GetTransform().LossyScale());
        // Moved under another parent, the walks follow the new one.
        SceneObject* other = rt.CreateObject("other");
        other->GetTransform().localPosition = {100, 0, 0};
        // Passing false keeps the local values, so the object jumps to its new parent. At depth 5
        // its local x is 0.3 x 4 = 1.2, and its world x becomes 101.2; values remembered from the
        // old chain would fail here.
        o->SetParent(other, false);
        EXPECT_EQ(o->GetTransform().Position().x, o->GetTransform().localPosition.x + 100);
        o->GetTransform().TransformPointAndScale(local, world, scale);
        same(world, o->GetTransform().TransformPoint(local));
        same(scale, o->GetTransform().LossyScale());
    }
}

}  // namespace
