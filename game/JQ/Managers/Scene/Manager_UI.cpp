/*
 * Runs the progression clocks and gives the screens shared helpers for rewards, adverts and texts.
 * Waking takes the managers from the registry, so they have to be registered by then; Update reads
 * the time once and hands it to the four clocks, which all work on the same Save record. A clock
 * that resets or credits something changes the record and saves it before announcing the change,
 * so listeners read the new state. The reward helpers return early when the manager they need is
 * gone.
 */
#include "JQ/Managers/Scene/Manager_UI.h"

#include <cmath>

#include "Battle/SoundManager.h"
#include "JQ/Expansion/Expansion_Format.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Ads/InstantAdProvider.h"
#include "JQ/Managers/Manager_Atlas.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Notificaion.h"
#include "JQ/Managers/Manager_Parameter.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Manager_Task.h"
#include "JQ/Managers/Manager_Time.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_Pool.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/UI/UIItem.h"
#include "UI/Popup_Reward.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace JQ {

namespace {
constexpr const char* Tag = "[JQ] ";
}

// With no signal manager the signal is dropped, so the callers need no check. The template is
// defined here and not in the header, so its uses have to stay in this source file.
template <class T>
void Manager_UI::Fire(T signal) {
    if (SignalMgr) SignalMgr->Fire(std::move(signal));
}

// Measures the canvas and derives the other two metrics from it: 2668 by 1500 gives a centre of
// (1334, 750) and a ratio of (2, 2). InAwake passes warn as true and InStart as false, so an unset
// canvas is reported once.
void Manager_UI::RefreshScreenMetrics(bool warn) {
    engine::RectTransform* rect = UICanvas ? engine::GetRectTransform(UICanvas->GetSceneObject()) : nullptr;
    if (rect) {
        // The layout is refreshed before Size is read, so the metrics below do not come from an
        // older layout.
        if (UICanvas->IsRootCanvas()) engine::Canvas::RefreshAll(*GetSceneObject()->GetRuntime());
        RealScreenResolution = rect->Size();
    } else {
        if (warn)
            engine::Log::Warning(std::string(Tag) +
                                 "Manager_UI.UICanvas is not set; the design size is used");
        RealScreenResolution = Screen;
    }
    CenterResolution = RealScreenResolution * 0.5f;
    RealScreenResolutionRatio = {RealScreenResolution.x / Screen.x, RealScreenResolution.y / Screen.y};
}

void Manager_UI::InStart() {
    // A canvas under the root is laid out only once the root runs: at wake it still had its
    // default size, which would scale every screen fitted to it.
    RefreshScreenMetrics(false);
}

void Manager_UI::InAwake() {
    RefreshScreenMetrics(true);

    // This class fills the references only here, so a manager registered later is not picked up.
    PoolMg = Managers::Get<Manager_Pool>();
    ParameterMg = Managers::Get<Manager_Parameter>();
    FloatTextMg = Managers::Get<Manager_FloatText>();
    AtlasMg = Managers::Get<Manager_Atlas>();
    DataMg = Managers::Get<Manager_Data>();
    SaveMgr = Managers::Get<Manager_Save>();
    PopupMg = Managers::Get<Manager_Popup>();
    SignalMgr = Managers::Get<Manager_Signal>();
    NotificaionMgr = Managers::Get<Manager_Notificaion>();
    TaskMgr = Managers::Get<Manager_Task>();
}

void Manager_UI::Update() {
    // The clocks dereference both managers without a test of their own, so this guard has to stay
    // ahead of them.
    if (!SaveMgr || !DataMg) return;
    // One reading serves all four clocks, so a frame that crosses 05:00 or midnight is the same
    // moment to each of them.
    const engine::DateTime now = Manager_Time::Now();
    RefreshEnergy(now);
    CheckAndResetAdCounts(now);
    CheckAndResetDailyData(now);
    CheckAndResetIdle(now);
}

// ---- clocks ----

std::string Manager_UI::FormatEnergyTime(engine::TimeSpan remaining) {
    // Seventy-five seconds read 01:15, and so do one hour and seventy-five seconds.
    return remaining.ToString("mm\\:ss");
}

// The hours before 05:00 belong to the previous day's period: at 04:59 on the 10th the boundary is
// 05:00 on the 9th, and at 05:00 exactly it moves to the 10th.
engine::DateTime Manager_UI::AdCountBoundary(const engine::DateTime& now) {
    engine::DateTime boundary = now.Date().AddHours(5);
    if (now < boundary) boundary = boundary.AddDays(-1);
    return boundary;
}

// Credits energy for the time run since EnergyRefreshTime and sends the countdown text on every
// call. An empty text means there is nothing to count down: the balance is full, the period is not
// positive, or a period has just run out.
void Manager_UI::RefreshEnergy(const engine::DateTime& now) {
    Save& save = SaveMgr->Save;
    const int64_t balance = SaveMgr->GetCurrency(CurrencyType::Energy);
    const int64_t max = DataMg->GetCommonValue("MaxEnergy");
    if (balance >= max) {
        Fire(Signal_EnergyTime(""));
        return;
    }
    // A refresh time ahead of the clock (the clock was turned back, a daylight-saving change)
    // would stop regeneration until the clock caught up: the period restarts now instead.
    if (save.EnergyRefreshTime > now) save.EnergyRefreshTime = now;
    // The configured duration is in seconds; it becomes ticks, the unit of the division below.
    const engine::TimeSpan d(DataMg->GetCommonValue("OneLifeRestorationDuration") *
                             engine::TimeSpan::TicksPerSecond);
    // A period of zero would divide by zero below, and a negative one would give a negative number
    // of points.
    if (d.Ticks() <= 0) {
        Fire(Signal_EnergyTime(""));
        return;
    }
    const engine::TimeSpan e = now - save.EnergyRefreshTime;
    Fire(Signal_EnergyTime(d > e ? FormatEnergyTime(d - e) : std::string()));
    if (e >= d) {
        // A long absence (background, a stalled frame) credits every full period up to the cap
        // and keeps the part of a period already run, as the credit at start-up does.
        const int64_t points = std::min(e.Ticks() / d.Ticks(), max - std::max<int64_t>(0, balance));
        // With a period of 300 s, 750 s run, a balance of 3 and a cap of 5, two points are
        // credited and the time moves on by 600 s, which leaves 150 s towards the next point. A
        // balance below zero counts as 0 in the cap, so one pass credits at most max points.
        save.EnergyRefreshTime = save.EnergyRefreshTime.AddTicks(points * d.Ticks());
        SaveMgr->AddCurrency(CurrencyType::Energy, points, true);
        SaveMgr->SaveData(true);
        Fire(Signal_RefreshCurrency(CurrencyType::Energy));
    }
}

// Stores the boundary rather than now and lets only a strictly later one through, so the counts
// are cleared once per period and a clock set back does not clear them again.
void Manager_UI::CheckAndResetAdCounts(const engine::DateTime& now) {
    Save& save = SaveMgr->Save;
    const engine::DateTime boundary = AdCountBoundary(now);
    if (!(boundary > save.LastAdCountResetTime)) return;
    save.EnergyAdCount = 0;
    save.GoldAdCount = 0;
    save.LastAdCountResetTime = boundary;
    SaveMgr->SaveData(true);
    Fire(Signal_AdCountReset());
}

void Manager_UI::CheckAndResetDailyData(const engine::DateTime& now) {
    Save& save = SaveMgr->Save;
    const engine::DateTime midnight = now.Date();
    if (!(midnight > save.LastDailyResetTime)) return;
    // Stored so that the test above stops the reset from running again on the next frame.
    save.LastDailyResetTime = midnight;
    save.WheelCount = 0;
    // NewDay runs from 0 to 6. A cycle begun on the 1st gives 6 on the 7th; on the 8th the
    // difference is 7, so a new cycle starts with that day as day 0.
    save.NewDay = (midnight - save.SevenDayFirstTime).Days();
    // A first day after today (a damaged record) starts a new cycle as well.
    if (save.NewDay > 6 || save.NewDay < 0) {
        save.SevenDayFirstTime = midnight;
        save.NewDay = 0;
        // Seven flags, one for each value of NewDay; both lists are cleared together with the
        // cycle.
        save.ClaimDays = std::vector<bool>(7, false);
        save.ClaimDaysDouble = std::vector<bool>(7, false);
    }
    SaveMgr->ResetDailyTask();
    SaveMgr->SaveData(true);
    Fire(Signal_WheelCountChange());
    Fire(Signal_DailyRefresh());
    Fire(Signal_SevenDayRefresh());
}

void Manager_UI::CheckAndResetIdle(const engine::DateTime& now) {
    Save& save = SaveMgr->Save;
    if (SaveMgr->ReachedTotalLevel() < DataMg->GetCommonValue("IdleUnlock")) return;
    // MinValue stands for no start yet. It is replaced before IsIdleLocked is tested, so the time
    // counts from the first call past the unlock level even while that flag is false.
    if (save.IdleStartTime == engine::DateTime::MinValue()) save.IdleStartTime = now;
    if (!save.IsIdleLocked) return;
    // A start ahead of the clock counts as no idle time rather than a negative one.
    const double minutes = std::max(0.0, (now - save.IdleStartTime).TotalMinutes());
    // Sent on every call that gets this far. The fraction is dropped, so 2.9 minutes report 2, and
    // the cap is the largest int32_t because converting a larger double would be undefined.
    Fire(Signal_IdleRefresh(static_cast<int32_t>(std::min(minutes, 2147483647.0))));
}

// ---- rewards ----

void Manager_UI::ShowReward(const RewardUIMessage& rewardUIMessage) {
    Manager_Popup* popups = PopupMg.Get();
    if (!popups) {
        engine::Log::Warning(std::string(Tag) +
                             "Manager_UI: no popup manager; the reward dialog is not shown");
        return;
    }
    // Show returns the component or throws, so the result is used without a null test. A dialog
    // already on screen is returned as it is and takes the new reward.
    popups->Show<Popup_Reward>(PopupKey::Popup_Reward, true)->SetReward(rewardUIMessage);
}

// Lines are credited one by one, so two lines of the same currency both count.
void Manager_UI::ClaimRward(const std::vector<RewardData>& rewardDatas, bool isRefresh) {
    if (!SaveMgr) return;
    for (const RewardData& line : rewardDatas)
        if (line.Currency != CurrencyType::None) SaveMgr->AddCurrency(line.Currency, line.Amount, isRefresh);
}

// The atlas is searched by the enumerator's name, so a currency's sprite has to carry exactly that
// name. The result holds one icon, or none when the currency or the sprite is missing.
std::vector<engine::Sprite> Manager_UI::GetRewardIcons(const RewardData& rewardData) const {
    if (rewardData.Currency == CurrencyType::None || !AtlasMg) return {};
    const engine::Sprite* sprite = AtlasMg->GetSprite(std::string(engine::EnumName(rewardData.Currency)));
    if (!sprite) return {};
    return {*sprite};
}

// Keeps the order of the lines but leaves out those without an icon, so an index in the result
// need not match its line.
std::vector<engine::Sprite> Manager_UI::GetRewardIcons(const std::vector<RewardData>& rewardDatas) const {
    std::vector<engine::Sprite> icons;
    for (const RewardData& line : rewardDatas)
        for (engine::Sprite& s : GetRewardIcons(line)) icons.push_back(std::move(s));
    return icons;
}

// Sends a burst of pooled icons from style->Start to style->End, with one short sequence per icon
// placed inside an outer one that reports the end of the whole flight.
void Manager_UI::Fly(FlyStyle* style) {
    if (!style) return;
    Manager_Pool* pool = PoolMg.Get();
    if (!pool) return;
    // Cosmetic: the count must not move the gameplay stream.
    const int lo = std::min(style->Count.Min, style->Count.Max);
    // Swapped bounds are put in order: Min 5 and Max 3 give lo 3 and hi 5.
    const int hi = std::max(style->Count.Min, style->Count.Max);
    const int n = engine::RandomStreams::Cosmetic().Range(lo, hi + 1);
    // Entry 1 exists only with two or more sprites. The fallback is written into the caller's
    // style and stays there after the call.
    if (!style->Sprite && resourceSprites.size() > 1) style->Sprite = resourceSprites[1];
    if (style->Sprite && style->Sprite->name.find("Gold") != std::string::npos) PlayEffect("Gold");

    engine::Sequence outer = engine::Tweens::NewSequence();
    for (int i = 0; i < n; ++i) {
        engine::SceneObject* icon = pool->Pop(FlyIconPool, &flyTemplate, flyParent.Get());
        // A missing icon is skipped, but its time slot stays empty because the delay below depends
        // on i.
        if (!icon) continue;
        UIItem* item = icon->GetComponent<UIItem>();
        if (engine::Image* image = item ? item->Get<engine::Image>(0) : nullptr) {
            // Passing null replaces whatever a reused icon showed on its last flight.
            image->SetSprite(style->Sprite ? &*style->Sprite : nullptr);
            if (style->Scale) image->GetSceneObject()->GetTransform().localScale = *style->Scale;
        }
        engine::Transform& tr = icon->GetTransform();
        // Position and zero scale are set before the icon is activated, so it does not appear at
        // its old place or size.
        tr.SetPosition(style->Start);
        tr.localScale = {0, 0, 0};
        icon->SetActive(true);

        engine::Ref<engine::SceneObject> ref(icon);
        // Copied because the lambda runs after this call has returned, when the style may no
        // longer exist.
        std::function<void()> onSingle = style->OnSingleCompleted;
        // Each icon grows for 0.2 s, then moves and shrinks together for 0.5 s, since Join runs
        // beside the Move. Icon i starts at 0.1 * i seconds, so the last of five starts at 0.4 s
        // and lands at 1.1 s.
        engine::Sequence one = engine::Tweens::NewSequence();
        one.Append(engine::Tweens::Scale(tr, 1.0f, 0.2f));
        one.Append(engine::Tweens::Move(tr, style->End, 0.5f).SetEase(engine::Ease::InSine));
        one.Join(engine::Tweens::Scale(tr, 0.1f, 0.5f).SetEase(engine::Ease::InSine));
        // The icon or the pool may be gone by landing time, so the weak reference is tested and
        // the pool is looked up again. The callback runs before the icon goes back.
        one.OnComplete([ref, onSingle] {
            if (onSingle) onSingle();
            auto* p = Managers::Get<Manager_Pool>();
            if (ref && p) p->Push(FlyIconPool, ref.Get());
        });
        outer.Insert(0.1f * static_cast<float>(i), one);
    }
    std::function<void()> onCompleted = style->OnCompleted;
    outer.OnComplete([onCompleted] {
        if (onCompleted) onCompleted();
    });
    // The flight goes on while the game is paused.
    outer.SetUnscaled(true);
}

// ---- adverts ----

void Manager_UI::ShowAd(std::function<void(bool)> onCompleted) {
    // A provider that is already set is kept; otherwise the fallback is made on the first advert
    // and stays for later ones.
    if (!adProvider) adProvider = std::make_shared<InstantAdProvider>();
    // The wrapper lets callers pass an empty function, which would throw std::bad_function_call if
    // it were invoked.
    adProvider->ShowRewardedAd([cb = std::move(onCompleted)](bool watched) {
        if (cb) cb(watched);
    });
}

void Manager_UI::PlayEffect(const std::string& clip) {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySFX(clip, 1);
}

// ---- texts ----

std::vector<AttributeRow> Manager_UI::ExtractAttributes(const AttributeData& a) {
    struct Line {
        const char* key;
        int64_t value;
        const char* term;
        const char* color;
    };
    // Rows come out in this order, and a value of zero or less gets none: Health 120 and Danage 15
    // with the rest at 0 give Atk with 15, then Hp with 120.
    const Line lines[] = {
        {"Atk", a.Danage, "Stats_Desc_ATK", "FFE44D"},
        {"Matk", a.MagicDanage, "Stats_Desc_MATK", "5AE47E"},
        {"Hp", a.Health, "Stats_Desc_HP", "FF4141"},
        {"PD", a.PhysicalResistance, "Stats_Desc_PD", "60B2FF"},
        {"MD", a.MagicResistance, "Stats_Desc_MD", "BB29FF"},
    };
    std::vector<AttributeRow> rows;
    for (const Line& l : lines) {
        if (l.value <= 0) continue;
        rows.push_back(
            {l.key, Expansion::TermText(l.term), std::to_string(l.value), Expansion::HexToColor(l.color)});
    }
    return rows;
}

std::vector<std::string> Manager_UI::ExtractPetAttributes(const std::string& id, float value) {
    using Expansion::TermText;
    // The id has to match exactly; an unknown one gives an empty list. Each boss has two lines,
    // one with value and one with a fixed number, and for Boss3 the fixed one comes first.
    if (id == "Goblin") return {TermText("Skill_Desc_01", value)};
    if (id == "RedGoblin") return {TermText("Skill_Desc_00", value)};
    if (id == "ArcherGoblin") return {TermText("Skill_Desc_02", value)};
    if (id == "HeavyGoblin") return {TermText("Skill_Desc_03", value)};
    if (id == "WarriorGoblin") return {TermText("Skill_Desc_04", value)};
    if (id == "WizardGoblin") return {TermText("Skill_Desc_05", value)};
    if (id == "Boss1") return {TermText("Skill_Desc_06", value), TermText("Skill_Desc_07", 1)};
    if (id == "Boss2") return {TermText("Skill_Desc_08", value), TermText("Skill_Desc_09", 10)};
    if (id == "Boss3") return {TermText("Skill_Desc_10", 5), TermText("Skill_Desc_11", value)};
    return {};
}

// Returns the term key and not the finished text that GetMainTaskName gives, so the caller has to
// look it up. The key numbers do not follow the order of the cases.
std::string Manager_UI::GetDailyTaskName(DailyTaskType taskType) {
    switch (taskType) {
        case DailyTaskType::Login:
            return "Daily_Desc_Daily00";
        case DailyTaskType::UpgradeSoilder:
            return "Daily_Desc_Daily01";
        case DailyTaskType::AdEnergy:
            return "Daily_Desc_Daily02";
        case DailyTaskType::AdGold:
            return "Daily_Desc_Daily07";
        case DailyTaskType::Battle:
            return "Daily_Desc_Daily05";
        case DailyTaskType::Wheel:
            return "Daily_Desc_Daily06";
        case DailyTaskType::KillEnermy:
            return "Daily_Desc_Daily04";
        default:
            return "";
    }
}

std::string Manager_UI::GetMainTaskName(const MainTaskMessage& m, bool isadd) const {
    using Expansion::TermText;
    switch (m.Type) {
        case MainTaskType::LevelCompleted: {
            // With Value 12 the text names the chapter and level of total level 12 when isadd is
            // true, and of total level 11 when it is false.
            const ChapterAndLevel cl = Manager_Data::GetChapterAndLevel(isadd ? m.Value : m.Value - 1);
            return TermText("Quest_Desc_Quest01", cl.chapter, cl.level);
        }
        case MainTaskType::UnlockSoilder:
            return TermText("Quest_Desc_Quest03");
        case MainTaskType::UpgradeSoilder:
            return TermText("Quest_Desc_Quest02");
        case MainTaskType::AddEnergy:
            return TermText("Quest_Desc_Quest08");
        case MainTaskType::Sweep:
            return TermText("Quest_Desc_Quest04");
        // Killing and summoning put their count into the text; the other cases below
        // LevelCompleted pass the key alone.
        case MainTaskType::KillEnermy:
            return TermText("Quest_Desc_Quest06", m.Value);
        case MainTaskType::Wheel:
            return TermText("Quest_Desc_Quest09");
        case MainTaskType::Place:
            return TermText("Quest_Desc_Quest05");
        case MainTaskType::SummonSoldier:
            return TermText("Quest_Desc_Quest10", m.Value);
        case MainTaskType::UnlockPet:
            return TermText("Quest_Desc_Quest11");
        case MainTaskType::UpgradePet:
            return TermText("Quest_Desc_Quest12");
        default:
            return "";
    }
}

// A screen of 2001 by 750 gives 1.5 against the design's 1334 by 750. The scale is overwritten,
// not multiplied, so repeated calls do not add up; a height of 0 would divide by zero and leaves
// the root as it is.
void Manager_UI::ApplyAspectRatioScaling(engine::Transform* shu) const {
    if (!shu || RealScreenResolution.y == 0) return;
    const float s = (RealScreenResolution.x / RealScreenResolution.y) / (Screen.x / Screen.y);
    shu->localScale = {s, s, 1};
}

}  // namespace JQ
