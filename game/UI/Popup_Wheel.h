#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "JQ/UI/UIPopup.h"
#include "UI/PrizeWheelItem.h"
#include "UI/Tween/TweenSeq.h"
#include "UI/Tween/TweenTypes.h"
#include "UI/WheelModel.h"

namespace engine {
class Animator;
struct AudioClip;
class AudioSource;
class Button;
class Text;
}  // namespace engine

namespace JQ {

// The daily prize wheel: three spins for energy, two for an advert. The prize is drawn by sector
// weight when a spin starts; the wheel then winds up, turns, settles on it and the reward
// dialog offers it, or double for an advert.
class Popup_Wheel : public UIPopup {
public:
    static constexpr int count = WheelModel::count;
    static constexpr int energyCount = WheelModel::energyCount;

    // ---- set on the scene
    engine::Ref<engine::SceneObject> reel;
    engine::Ref<engine::Animator> pointerAnimator;
    engine::Ref<engine::Button> spinRewardButton, closeButton;
    engine::Ref<engine::SceneObject> energyObj, adObj;
    engine::Ref<engine::Text> energyUseCount;
    WheelTuning tuning;
    EaseAnim mainRotEase = EaseAnim::EaseLinear;
    std::shared_ptr<const engine::AudioClip> spinSound;
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<PrizeWheelItem>> prizes;

    void Awake() override;
    void OnShow() override;
    void OnDestroy() override;

    void SpinTryOnce();
    void OnCloseClicked();
    void StartSpin();
    void RotateWheel(std::function<void()> rotCallBack);
    float GetAngleToNextSector(int nextOrderPosition);
    int SelectPrizeByWeight();
    void UpdateRand();
    void RefreshUI();
    void Validate();
    void CancelSpin();

    PrizeWheelItem* WinSector() const { return _winSector.Get(); }
    int CurrentSector() const { return _currSector; }
    // A turn, an advert or an unclaimed prize is under way: no spin is paid for now.
    bool IsBusy() const { return IsTurning() || _adPending || _claimPending; }
    bool IsTurning() const { return static_cast<bool>(_tweenAnimation); }

private:
    void ShowPrize();
    void Claim(bool doubled);
    void ResetPointer();
    void Turn(float degrees);

    int32_t _rand = 0;
    int32_t _prizeCount = 0;
    float _sectorAngleRad = 0, _sectorAngleDeg = 0;
    float _angleSpeed = 0;
    int32_t _currSector = 0, _nextSector = 0;
    std::unique_ptr<TweenSeq> _tweenAnimation;
    float _rotDirF = 1;
    float _previous = 0;
    bool _adPending = false;
    bool _claimPending = false;
    engine::Ref<PrizeWheelItem> _winSector;
};

}  // namespace JQ
