/*
 * Exercises the tree of red dots, whose nodes are addressed by paths below "root". Find creates
 * the nodes a path needs, and SetValue on a leaf renews the number and message of its ancestors
 * before listeners are called from the root down. The tests keep references to nodes while adding
 * others, so nodes must stay at their address.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "JQ/Managers/Manager_Notificaion.h"

using namespace JQ;

namespace {

TEST(Manager_Notificaion, FindBuildsTheChainOnceAndRejectsPathsOutsideRoot) {
    Manager_Notificaion mgr;
    Notification& wheel = mgr.Find("root/wheel");
    EXPECT_EQ(wheel.Key, "wheel");
    EXPECT_EQ(wheel.Path, "root/wheel");
    EXPECT_EQ(wheel.Parent, &mgr.Root());
    // The same address means the node was found, not built a second time.
    EXPECT_EQ(&mgr.Find("root/wheel"), &wheel);

    Notification& leaf = mgr.Find("root/tasks/daily");
    ASSERT_NE(leaf.Parent, nullptr);
    EXPECT_EQ(leaf.Parent->Path, "root/tasks");
    EXPECT_EQ(mgr.Root().Children().size(), 2u);  // wheel and the middle node only
    EXPECT_EQ(&mgr.Find("root"), &mgr.Root());

    for (const char* bad : {"wheel", "", "menu/wheel"})
        EXPECT_THROW(mgr.Find(bad), std::invalid_argument) << bad;
}

// A node's number is the sum of its lit children, so a = 1 and b = 1 give 2 at the root, two
// levels up.
TEST(Manager_Notificaion, ParentsSumLitChildrenAndListenersRunRootFirstOnEverySet) {
    Manager_Notificaion mgr;
    Notification& a = mgr.Find("root/box/a");
    Notification& b = mgr.Find("root/box/b");
    Notification& box = *a.Parent;
    std::vector<std::string> calls;
    // One key serves three nodes, since registrations are kept per node.
    auto key = engine::ListenerKey::Named(&calls, "log");
    for (Notification* n : {&mgr.Root(), &box, &a})
        n->AddUpdateValueListener(key, [&calls](Notification& n) { calls.push_back(n.Path); });

    a.SetValue(true);
    b.SetValue(true);
    EXPECT_EQ(mgr.Root().Number(), 2);
    EXPECT_TRUE(box.HasValue());
    b.SetValue(false);
    EXPECT_EQ(mgr.Root().Number(), 1);
    b.SetValue(-5);  // a negative value is not added upward
    EXPECT_EQ(box.Number(), 1);

    calls.clear();
    a.SetValue(true);  // unchanged, still announced
    EXPECT_EQ(calls, (std::vector<std::string>{"root", "root/box", "root/box/a"}));

    // Registered twice runs twice; one removal leaves one.
    a.AddUpdateValueListener(key, [&calls](Notification& n) { calls.push_back(n.Path); });
    a.RemoveUpdateValueListener(key);
    calls.clear();
    a.SetValue(3);
    EXPECT_EQ(calls.size(), 3u);
    // b still holds -5, which adds nothing, so the root shows a's 3 and not -2.
    EXPECT_EQ(mgr.Root().Number(), 3);
}

// The parent copies type and name but reports order 0, not the child's 1 or 5.
TEST(Manager_Notificaion, ParentTakesTheMessageOfItsHighestOrderLitChild) {
    Manager_Notificaion mgr;
    Notification& low = mgr.Find("root/p/low").SetMessage(NotificationType::Green, "low", 1);
    Notification& high = mgr.Find("root/p/high").SetMessage(NotificationType::New, "high", 5);
    Notification& parent = *low.Parent;

    low.SetValue(true);
    EXPECT_EQ(parent.Message(), NotificationMessage(NotificationType::Green, "low", 0));
    high.SetValue(true);
    EXPECT_EQ(parent.Message(), NotificationMessage(NotificationType::New, "high", 0));
    high.SetValue(false);
    low.SetValue(false);  // nothing lit: the last message stays
    EXPECT_EQ(parent.Message().Name, "low");

    // A message set on the parent itself with order -1 is kept, even though a child of order 5
    // lights up.
    parent.SetMessage(NotificationType::Tag, "fixed", -1);
    high.SetValue(true);
    EXPECT_EQ(parent.Message().Name, "fixed");
}

}  // namespace
