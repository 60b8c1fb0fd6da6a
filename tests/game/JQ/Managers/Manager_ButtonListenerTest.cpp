#include <gtest/gtest.h>

#include "JQ/Managers/Manager_ButtonListener.h"

using namespace JQ;

namespace {

struct Screen {
    int a = 0, b = 0;
    void OnA() { ++a; }
    void OnB() { ++b; }
};

TEST(ButtonListener, ReplacingAnActionKeepsThePreviousOneUnderLast) {
    Screen s;
    auto a = Manager_ButtonListener::Action::Of(&s, &Screen::OnA);
    auto b = Manager_ButtonListener::Action::Of(&s, &Screen::OnB);

    Manager_ButtonListener keep;
    keep.Add("play", a, false);
    keep.Add("play", b, false);
    EXPECT_EQ(keep.Get("play"), a);
    EXPECT_FALSE(keep.GetLast("play"));

    Manager_ButtonListener update;
    update.Add("play", a, true);
    update.Add("play", b, true);
    update.Get("play")();
    update.GetLast("play")();
    EXPECT_EQ(s.a, 1);
    EXPECT_EQ(s.b, 1);

    // The same method on the same object again is the same action: nothing moves.
    update.Add("play", Manager_ButtonListener::Action::Of(&s, &Screen::OnB), true);
    EXPECT_EQ(update.GetLast("play"), a);
    // The same method on another object is another action.
    Screen other;
    update.Add("play", Manager_ButtonListener::Action::Of(&other, &Screen::OnB), true);
    EXPECT_EQ(update.GetLast("play"), b);

    update.Remove("play");
    EXPECT_FALSE(update.Get("play"));
    EXPECT_EQ(update.GetLast("play"), b);
    EXPECT_FALSE(update.Get("missing"));
    // After a removal the id is new again.
    update.Add("play", a, false);
    EXPECT_EQ(update.Get("play"), a);
}

}  // namespace
