/*
 * Checks that a notification badge mirrors the tree node named by its key. Each test creates
 * badges through a helper, changes nodes through the manager and looks at which objects are
 * active. A value set on a child also lights the badge of its parent, and the node's type picks
 * the icon. Listeners are held only while a badge is enabled, and the manager must be registered
 * before a badge wakes.
 */
#include <gtest/gtest.h>

#include "JQ/Managers/Manager_Notificaion.h"
#include "JQ/Managers/Managers.h"
#include "JQ/UI/UIItem.h"
#include "JQ/UI/UINotification.h"
#include "engine/core/Log.h"
#include "tests/engine/ui/UiTestWorld.h"

using namespace JQ;
using engine::SceneObject;

namespace {

class UINotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is shared between tests, so it is emptied before this fixture's manager
        // goes in and again in TearDown, before that member is destroyed.
        Managers::RemoveAll();
        Managers::Add(&mgr);
    }
    void TearDown() override { Managers::RemoveAll(); }

    // A badge with two icons (Red, RedNumber) on a hidden holder, so its key is set before it wakes.
    UINotification* Badge(const std::string& key) {
        SceneObject* holder = engine::CreateUIObject("holder");
        holder->SetActive(false);
        SceneObject* obj = engine::CreateUIObject("badge", holder);
        auto* badge = obj->AddComponent<UINotification>();
        badge->key = key;
        badge->obj_animation = engine::CreateUIObject("dot", obj);
        for (const char* name : {"red", "number"})
            badge->itemIcons.emplace_back(engine::CreateUIObject(name, obj)->AddComponent<UIItem>());
        // Waking happens here, once the key, the dot and both icons are in place; a badge woken
        // earlier would start without them.
        holder->SetActive(true);
        return badge;
    }
    bool Shown(UINotification* b) { return b->obj_animation->ActiveSelf(); }
    bool IconShown(UINotification* b, size_t i) { return b->itemIcons[i]->GetSceneObject()->ActiveSelf(); }

    engine::test::UiTestWorld w;
    Manager_Notificaion mgr;
};

TEST_F(UINotificationTest, BadgeFollowsItsNodeAndPicksTheIconOfTheType) {
    UINotification* root = Badge("root");
    UINotification* idle = Badge("root/idle");
    EXPECT_FALSE(Shown(root));
    EXPECT_FALSE(Shown(idle));

    // RedNumber selects the second icon. The value climbs from wheel to root but does not spread
    // to the sibling idle.
    mgr.Find("root/wheel").SetMessage(NotificationType::RedNumber, "", 1).SetValue(true);
    EXPECT_TRUE(Shown(root));
    EXPECT_TRUE(IconShown(root, 1));
    EXPECT_FALSE(IconShown(root, 0));
    EXPECT_FALSE(Shown(idle));

    // A type with no icon: the badge shows and the icons stay as they were.
    mgr.Find("root/sevenDay").SetMessage(NotificationType::New, "", 9).SetValue(true);
    EXPECT_TRUE(Shown(root));
    EXPECT_TRUE(IconShown(root, 1));

    mgr.Find("root/wheel").SetValue(false);
    mgr.Find("root/sevenDay").SetValue(false);
    EXPECT_FALSE(Shown(root));
}

TEST_F(UINotificationTest, ListensOnlyWhileEnabledAndOncePerBadge) {
    UINotification* badge = Badge("root/dailyTask");
    Notification& node = mgr.Find("root/dailyTask");
    EXPECT_EQ(node.UpdateValueListenerCount(), 1u);
    badge->GetSceneObject()->SetActive(false);
    EXPECT_EQ(node.UpdateValueListenerCount(), 0u);
    // With no listener attached, the change passes the badge by. Enabling it again reads the
    // node's current value, so nothing is lost.
    node.SetValue(true);
    EXPECT_FALSE(Shown(badge));
    badge->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(Shown(badge));
    EXPECT_EQ(node.UpdateValueListenerCount(), 1u);

    // Rebinding drops the listener on the old node, which is still true, and the badge takes the
    // new node's false at once.
    badge->SetKey("root/libray");
    EXPECT_EQ(node.UpdateValueListenerCount(), 0u);
    EXPECT_FALSE(Shown(badge));
    EXPECT_EQ(badge->BoundNode(), &mgr.Find("root/libray"));
}

TEST_F(UINotificationTest, AKeyOutsideTheTreeOrEmptyLeavesTheBadgeHidden) {
    engine::LogCapture log;
    // The key lacks the leading root, so no node matches: the badge stays unregistered and a
    // warning names the key.
    UINotification* bad = Badge("wheel");
    EXPECT_FALSE(Shown(bad));
    EXPECT_FALSE(bad->IsRegistered());
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "wheel"));
    UINotification* empty = Badge("");
    EXPECT_FALSE(Shown(empty));
}

}  // namespace
