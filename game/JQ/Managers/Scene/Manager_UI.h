#pragma once
#include <memory>
#include <string>
#include <vector>

#include "JQ/Constants/GameEnums.h"
#include "JQ/Managers/Ads/IAdProvider.h"
#include "JQ/Managers/IManager.h"
#include "JQ/SpecData/AttributeData.h"
#include "JQ/SpecData/MainTaskMessage.h"
#include "JQ/SpecData/RewardData.h"
#include "JQ/UI/FlyStyle.h"
#include "JQ/UI/RewardUIMessage.h"
#include "engine/core/Math.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/DateTime.h"

namespace engine {
class Canvas;
}

namespace JQ {

class Manager_Atlas;
class Manager_Data;
class Manager_Notificaion;
class Manager_FloatText;
class Manager_Parameter;
class Manager_Pool;
class Manager_Popup;
class Manager_Save;
class Manager_Signal;
class Manager_Task;

// One row of a unit's attribute list.
struct AttributeRow {
    std::string key;
    std::string label;
    std::string value;
    engine::Color color;
};

// The hub the screens, popups and the battle reach the managers through, and the owner of the
// progression clocks (energy, advert counts, the daily and seven-day reset, idle time). The clocks
// run in the component's own Update and use local time.
class Manager_UI : public engine::Component, public IManager {
public:
    static inline const engine::Vector2 Screen{1334, 750};
    static constexpr const char* FlyIconPool = "FlyIcon";

    // ---- screen metrics, set in InAwake
    engine::Vector2 CenterResolution{};
    engine::Vector2 RealScreenResolution{};
    engine::Vector2 RealScreenResolutionRatio{};

    // ---- set on the scene
    engine::Ref<engine::Canvas> UICanvas;
    // Entry 1 is the default icon of flying rewards.
    std::vector<engine::Sprite> resourceSprites;
    // One flying icon (a UI item whose image 0 shows the icon) and where the icons live.
    engine::Template flyTemplate;
    engine::Ref<engine::SceneObject> flyParent;
    // Where rewarded adverts come from; none means every advert counts as watched at once.
    std::shared_ptr<IAdProvider> adProvider;

    // ---- managers, taken from the registry in InAwake; weak, so each reads as empty once gone
    engine::Ref<Manager_Popup> PopupMg;
    engine::Ref<Manager_Pool> PoolMg;
    engine::Ref<Manager_Parameter> ParameterMg;
    engine::Ref<Manager_FloatText> FloatTextMg;
    engine::Ref<Manager_Atlas> AtlasMg;
    engine::Ref<Manager_Data> DataMg;
    engine::Ref<Manager_Save> SaveMgr;
    engine::Ref<Manager_Signal> SignalMgr;
    engine::Ref<Manager_Task> TaskMgr;
    engine::Ref<Manager_Notificaion> NotificaionMgr;

    bool IsReturnLevelPopup = false;
    bool IsLoading = false;

    void InAwake() override;
    void InStart() override;
    void Update() override;

    // ---- the clocks, in the order Update runs them
    void RefreshEnergy(const engine::DateTime& now);
    void CheckAndResetAdCounts(const engine::DateTime& now);
    void CheckAndResetDailyData(const engine::DateTime& now);
    void CheckAndResetIdle(const engine::DateTime& now);

    // ---- rewards
    void ShowReward(const RewardUIMessage& rewardUIMessage);
    // Credits every line with a currency; neither saves nor shows anything.
    void ClaimRward(const std::vector<RewardData>& rewardDatas, bool isRefresh);
    std::vector<engine::Sprite> GetRewardIcons(const RewardData& rewardData) const;
    std::vector<engine::Sprite> GetRewardIcons(const std::vector<RewardData>& rewardDatas) const;
    void Fly(FlyStyle* style);

    // The rewarded advert; onCompleted learns whether it was watched.
    void ShowAd(std::function<void(bool)> onCompleted);

    // ---- texts
    static std::vector<AttributeRow> ExtractAttributes(const AttributeData& attributeData);
    static std::vector<std::string> ExtractPetAttributes(const std::string& id, float value);
    static std::string GetDailyTaskName(DailyTaskType taskType);
    std::string GetMainTaskName(const MainTaskMessage& mainTaskMessage, bool isadd) const;

    // Scales a UI root to the screen's aspect ratio against the design's.
    void ApplyAspectRatioScaling(engine::Transform* shu) const;

    // "mm:ss" of a remaining time; the hours are not shown.
    static std::string FormatEnergyTime(engine::TimeSpan remaining);
    // The advert-count boundary in force at now: today's 05:00, or yesterday's before it.
    static engine::DateTime AdCountBoundary(const engine::DateTime& now);

    // A named effect through the sound manager, when there is one.
    static void PlayEffect(const std::string& clip);

private:
    void RefreshScreenMetrics(bool warn);
    template <class T>
    void Fire(T signal);
};

}  // namespace JQ
