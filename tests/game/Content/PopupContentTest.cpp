#include <gtest/gtest.h>

#include "Content/GameScenes.h"
#include "Content/HubContent.h"
#include "JQ/UI/IPopup.h"
#include "JQ/UI/PopupKey.h"
#include "engine/anim/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/resources/TemplateRegistry.h"
#include "engine/scene/Runtime.h"

namespace {

// Popups open and close while the game is paused (time scale 0): every popup's animator must
// run on real time, or it would stand still half open.
TEST(PopupContentTest, EveryPopupAnimatorRunsOnUnscaledTime) {
    engine::TemplateRegistry::Reset();
    engine::Runtime rt;
    Content::RegisterGameScenes(rt);
    Content::RegisterRewardTemplates();
    int checked = 0;
    for (std::string_view name : engine::EnumTraits<JQ::PopupKey>::names) {
        auto tmpl = engine::TemplateRegistry::Find(std::string(name));
        if (!tmpl) continue;
        SCOPED_TRACE(std::string(name));
        engine::Template copy = *tmpl;
        copy.active = false;
        engine::SceneObject* obj = rt.Instantiate(copy);
        ASSERT_NE(obj->GetComponent<JQ::IPopup>(), nullptr);
        for (auto* animator : obj->GetComponentsInChildren<engine::Animator>(true))
            EXPECT_EQ(animator->updateMode, engine::AnimatorUpdateMode::UnscaledTime)
                << animator->controllerId;
        ++checked;
    }
    EXPECT_GT(checked, 3);
    engine::TemplateRegistry::Reset();
}

}  // namespace
