/*
 * Checks how scene objects are lent out by Pop and taken back by Push, one queue per pool name.
 * The first Pop for a name needs a template, which the pool keeps for later copies. Objects in use
 * sit under one parent and pooled ones under an inactive parent, unless the caller names another.
 */
#include <gtest/gtest.h>

#include "JQ/Managers/Scene/Manager_Pool.h"
#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"

using namespace JQ;
using engine::LogCapture;
using engine::LogLevel;
using engine::SceneObject;

namespace {

class PoolTest : public ::testing::Test {
protected:
    // Builds by hand the hierarchy the pool needs. Both parents must be assigned before the first
    // Pop or Push, and the inactive one is switched off so that whatever is parked there stays
    // hidden.
    void SetUp() override {
        SceneObject* obj = rt.CreateObject("Manager_Pool");
        pool = obj->AddComponent<Manager_Pool>();
        active = rt.CreateObject("Active", obj);
        inactive = rt.CreateObject("Inactive", obj);
        inactive->SetActive(false);
        pool->obj_active = active;
        pool->obj_inactive = inactive;
    }
    engine::Runtime rt;
    Manager_Pool* pool = nullptr;
    SceneObject* active = nullptr;
    SceneObject* inactive = nullptr;
    engine::Template arrow{"Arrow", [](SceneObject& o) { o.GetTransform().localPosition = {1, 2, 0}; }};
    engine::Template bullet{"Bullet", {}};
};

TEST_F(PoolTest, PushedObjectsComeBackOldestFirstUnderTheRightParents) {
    SceneObject* a = pool->Pop("Arrow", &arrow);
    SceneObject* b = pool->Pop("Arrow", &arrow);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->name, "Arrow(Clone)");
    EXPECT_EQ(a->Parent(), active);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->GetTransform().localPosition.x, 1);  // the template's local placement

    EXPECT_TRUE(pool->Push("Arrow", a));
    EXPECT_TRUE(pool->Push("Arrow", b));
    // If the second push were queued, b would later be handed to two users at once.
    EXPECT_TRUE(pool->Push("Arrow", b));  // already pooled: nothing changes
    EXPECT_EQ(pool->FindPool("Arrow")->Count(), 2);
    EXPECT_EQ(a->Parent(), inactive);
    EXPECT_FALSE(a->ActiveSelf());

    SceneObject* elsewhere = rt.CreateObject("Elsewhere");
    // No template is needed here, because the pool already exists and has objects waiting.
    EXPECT_EQ(pool->Pop("Arrow", nullptr, elsewhere), a);
    EXPECT_EQ(a->Parent(), elsewhere);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_EQ(pool->Pop("Arrow", nullptr), b);
    EXPECT_EQ(b->Parent(), active);
    EXPECT_EQ(pool->FindPool("Arrow")->Count(), 0);
}

// The first object was never pushed back, so the second Pop has to copy. It uses the arrow and
// ignores the bullet passed with the call.
TEST_F(PoolTest, AnEmptyPoolCopiesTheTemplateItWasCreatedWith) {
    SceneObject* first = pool->Pop("shot", &arrow);
    SceneObject* second = pool->Pop("shot", &bullet);
    EXPECT_EQ(first->name, "Arrow(Clone)");
    EXPECT_EQ(second->name, "Arrow(Clone)");
}

// Covers both stages of destruction, already removed and merely marked. Pop discards such entries
// on its way to c, which is why the count ends at 0 and the next call makes a fresh copy.
TEST_F(PoolTest, ObjectsDestroyedWhilePooledAreSkipped) {
    SceneObject* a = pool->Pop("Arrow", &arrow);
    SceneObject* b = pool->Pop("Arrow", &arrow);
    SceneObject* c = pool->Pop("Arrow", &arrow);
    pool->Push("Arrow", a);
    pool->Push("Arrow", b);
    pool->Push("Arrow", c);
    rt.Destroy(a);
    rt.Step();      // a is gone
    rt.Destroy(b);  // b is on its way out this frame
    EXPECT_EQ(pool->Pop("Arrow", nullptr), c);
    SceneObject* fresh = pool->Pop("Arrow", nullptr);
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, c);
    EXPECT_EQ(pool->FindPool("Arrow")->Count(), 0);
}

// A refused Pop must not leave an empty pool behind, and a refused Push must leave the object
// active and where it was.
TEST_F(PoolTest, MissingTemplatesAndPoolsAreRefusedAndClearForgetsPools) {
    LogCapture log;
    EXPECT_EQ(pool->Pop("FloatText", nullptr), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Pool] 首次生成缓冲池的预制体不能为空"));
    EXPECT_FALSE(pool->Constains("FloatText"));

    SceneObject* loose = rt.CreateObject("Loose");
    EXPECT_FALSE(pool->Push("FloatText", loose));
    EXPECT_TRUE(loose->ActiveSelf());
    EXPECT_EQ(loose->Parent(), nullptr);

    SceneObject* a = pool->Pop("Arrow", &arrow);
    pool->Push("Arrow", a);
    pool->Clear();
    EXPECT_FALSE(pool->Constains("Arrow"));
    EXPECT_EQ(a->Parent(), inactive);  // nothing destroyed
    log.Clear();
    // Clear also forgot the template, so the name counts as new and null is refused again.
    EXPECT_EQ(pool->Pop("Arrow", nullptr), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
