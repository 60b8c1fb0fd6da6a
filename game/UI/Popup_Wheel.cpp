/*
 * Runs a prize wheel from button press to payout. SpinTryOnce takes the energy or the advert, then
 * counts and saves the spin; StartSpin draws the sector and RotateWheel turns the reel through
 * chained tweens. The last link calls ShowPrize, and the reward dialog's callbacks end in Claim,
 * which pays and frees the buttons. _tweenAnimation, _adPending and _claimPending mark the stage
 * under way and keep a second spin from being paid for. Callbacks hold a Ref and check it, since
 * the popup may be gone when they run.
 */
#include "UI/Popup_Wheel.h"

#include <cmath>

#include "Battle/SoundManager.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Expansion/Expansion_Transform.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Manager_Signal.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_Popup.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "UI/Popup_CurrencyAdd.h"
#include "UI/Tween/SimpleTween.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace {

void FloatText(const std::string& text) {
    if (auto* f = Managers::Get<Manager_FloatText>()) f->Init(text, {0, 0, 0}, 100);
}

void SetInteractable(engine::Button* b, bool on) {
    if (b) b->SetInteractable(on);
}

}  // namespace

void Popup_Wheel::Awake() {
    Expansion::RemoveAndAddListener(closeButton.Get(), this, &Popup_Wheel::OnCloseClicked);
    Expansion::RemoveAndAddListener(spinRewardButton.Get(), this, &Popup_Wheel::SpinTryOnce);
}

void Popup_Wheel::OnShow() {
    UIPopup::OnShow();
    _prizeCount = static_cast<int32_t>(prizes.size());
    // An empty prize list would divide by zero; eight prizes give 45 degrees each.
    if (_prizeCount > 0) {
        _sectorAngleDeg = 360.0f / static_cast<float>(_prizeCount);
        _sectorAngleRad = _sectorAngleDeg * 0.017453292f;
    }
    ResetPointer();
    RefreshUI();
}

void Popup_Wheel::OnDestroy() {
    CancelSpin();
}

// Stops the pointer's animation and sets its rotation to 0. It runs on show, after the main turn
// and on cancel; RotateWheel enables the animator again for the next main turn.
void Popup_Wheel::ResetPointer() {
    engine::Animator* a = pointerAnimator.Get();
    if (!a) return;
    a->SetEnabled(false);
    a->speed = 0;
    a->GetSceneObject()->GetTransform().localRotationZ = 0;
}

void Popup_Wheel::RefreshUI() {
    Manager_Save* save = Managers::Get<Manager_Save>();
    // Without a save the count reads as 0, so the energy side shows. With energyCount 3, a count
    // of 2 still shows energyObj and 3 switches to adObj.
    const int32_t used = save ? save->Save.WheelCount : 0;
    if (engine::SceneObject* o = energyObj.Get()) o->SetActive(used < energyCount);
    if (engine::SceneObject* o = adObj.Get()) o->SetActive(used > energyCount - 1);
    if (engine::Text* t = energyUseCount.Get()) t->SetText(WheelModel::Counter(used));
    for (auto& p : prizes)
        if (p) p->SetText();
}

int Popup_Wheel::SelectPrizeByWeight() {
    std::vector<int32_t> weights;
    // An empty slot adds weight 0 rather than being skipped, so the drawn index still fits prizes:
    // weights 100, empty, 50 become 100, 0, 50, and index 2 is the third prize.
    for (auto& p : prizes) weights.push_back(p ? p->weight : 0);
    return WheelModel::SelectPrizeByWeight(weights, engine::RandomStreams::Gameplay());
}

void Popup_Wheel::UpdateRand() {
    _rand = SelectPrizeByWeight();
}

void Popup_Wheel::SpinTryOnce() {
    Manager_UI::PlayEffect("Button");
    Manager_UI* ui = Managers::Get<Manager_UI>();
    Manager_Save* save = Managers::Get<Manager_Save>();
    if (!ui || !save) return;
    // Paying now would spend a spin that cannot turn.
    if (IsBusy()) return;
    const WheelModel::Cost cost = WheelModel::CostOf(save->Save.WheelCount);
    if (cost == WheelModel::Cost::Refused) {
        FloatText(Expansion::TermText("Window_Text_07"));
        return;
    }
    engine::Ref<Popup_Wheel> self(this);
    // Shared by both ways of paying. The count is raised and saved before the wheel moves, so
    // leaving the game in mid-turn does not give the spin back.
    auto paid = [](Popup_Wheel* p) {
        Manager_Save* s = Managers::Get<Manager_Save>();
        if (!s) return;
        s->Save.WheelCount += 1;
        s->SaveData(true);
        if (auto* bus = Managers::Get<Manager_Signal>()) bus->Fire(Signal_WheelCountChange());
        p->StartSpin();
    };
    if (cost == WheelModel::Cost::Advert) {
        _adPending = true;
        ui->ShowAd([self, paid](bool watched) {
            Popup_Wheel* p = self.Get();
            if (!p) return;
            // Cleared whether or not the advert was watched, or IsBusy would block later spins. An
            // unwatched advert uses up no spin.
            p->_adPending = false;
            if (watched) paid(p);
        });
        return;
    }
    if (!save->UseCurrency(CurrencyType::Energy, WheelModel::EnergyCost)) {
        // The energy top-up lets the player watch an advert for energy instead.
        if (Manager_Popup* popups = ui->PopupMg.Get())
            if (auto* topUp = popups->Show<Popup_CurrencyAdd>(PopupKey::Popup_CurrencyAdd))
                topUp->Init(CurrencyType::Energy);
        return;
    }
    paid(this);
}

void Popup_Wheel::StartSpin() {
    RefreshUI();
    SetInteractable(closeButton.Get(), false);
    _winSector = nullptr;
    if (IsTurning()) return;
    // One draw per spin: the prize is fixed before the wheel moves.
    UpdateRand();
    _nextSector = _rand;
    SetInteractable(spinRewardButton.Get(), false);
    if (engine::AudioSource* a = audioSource.Get()) {
        a->Stop();
        if (spinSound) {
            SoundManager* sound = SoundManager::Instance.Get();
            // Mute is read once per spin, and without a SoundManager the sound is not muted. It
            // loops until Claim stops it.
            a->mute = sound && !sound->IsSoundOn();
            a->clip = spinSound;
            a->loop = true;
            a->Play();
        }
    }
    engine::Ref<Popup_Wheel> self(this);
    RotateWheel([self] {
        if (Popup_Wheel* p = self.Get()) p->ShowPrize();
    });
}

void Popup_Wheel::Validate() {
    tuning.Validate();
}

float Popup_Wheel::GetAngleToNextSector(int nextOrderPosition) {
    _rotDirF = tuning.spinDir == SpinDir::ClockWise ? -1.0f : 1.0f;
    return WheelModel::GetAngleToNextSector(_currSector, nextOrderPosition, _prizeCount, tuning.spinDir);
}

void Popup_Wheel::Turn(float degrees) {
    if (engine::SceneObject* r = reel.Get()) r->GetTransform().localRotationZ += degrees;
}

// The net turn is the angle to the sector plus the full turns, as the wind-up and settle cancel
// out. With inRotAngle 10, outRotAngle 5 and an angle of 780, the reel moves -10, then 795, then
// -5 along the spin direction. A step that does not call next ends the chain there.
void Popup_Wheel::RotateWheel(std::function<void()> rotCallBack) {
    _rotDirF = tuning.spinDir == SpinDir::ClockWise ? -1.0f : 1.0f;
    Validate();
    _tweenAnimation = std::make_unique<TweenSeq>();
    engine::Ref<Popup_Wheel> self(this);
    engine::SceneObject* owner = GetSceneObject();

    // Wind-up: back off by inRotAngle against the turn.
    _tweenAnimation->Add([self, owner](TweenSeq::Action next) {
        Popup_Wheel* p = self.Get();
        if (!p) return;
        p->_previous = 0;
        SimpleTween::Value(owner, 0, p->tuning.inRotAngle, p->tuning.inRotTime)
            .SetDelay(p->tuning.spinStartDelay)
            .SetOnUpdate([self](float v) {
                Popup_Wheel* q = self.Get();
                if (!q) return;
                // v is the tween's running total, so only the change since _previous is applied;
                // each step sets _previous back to 0 because its own tween starts from 0.
                q->Turn(q->_rotDirF * (q->_previous - v));
                q->_previous = v;
            })
            .AddCompleteCallBack(next);
    });
    // Main turn: to the drawn sector and the extra full turns, making up the wind-up and the settle.
    _tweenAnimation->Add([self, owner](TweenSeq::Action next) {
        Popup_Wheel* p = self.Get();
        if (!p) return;
        p->_previous = 0;
        if (engine::Animator* a = p->pointerAnimator.Get()) a->SetEnabled(true);
        // A negative number of extra turns becomes 0; a value of 2 adds 720 degrees.
        p->tuning.spinSpeedMultiplier = std::max(p->tuning.spinSpeedMultiplier, 0);
        const float angleZ = p->GetAngleToNextSector(p->_nextSector) +
                             static_cast<float>(p->tuning.spinSpeedMultiplier) * 360.0f;
        // The target is negative, so v falls and _previous - v is positive, which turns the reel
        // along _rotDirF. In the other two steps a positive angle makes v rise and turns the reel
        // the opposite way.
        const float end = -(angleZ + p->tuning.outRotAngle + p->tuning.inRotAngle);
        SimpleTween::Value(owner, 0, end, p->tuning.mainRotTime)
            .SetEase(p->mainRotEase)
            .SetOnUpdate([self](float v) {
                Popup_Wheel* q = self.Get();
                if (!q) return;
                q->_angleSpeed = (q->_previous - v) * q->_rotDirF;
                q->_previous = v;
                q->Turn(q->_angleSpeed);
                // The pointer's animation speed follows the size of the reel's step in this
                // update, without its sign, so it works for both spin directions.
                if (engine::Animator* a = q->pointerAnimator.Get()) a->speed = std::fabs(q->_angleSpeed);
            })
            .AddCompleteCallBack([self, next] {
                if (Popup_Wheel* q = self.Get()) q->ResetPointer();
                next();
            });
    });
    // Settle: forward by outRotAngle onto the sector.
    _tweenAnimation->Add([self, owner](TweenSeq::Action next) {
        Popup_Wheel* p = self.Get();
        if (!p) return;
        p->_previous = 0;
        SimpleTween::Value(owner, 0, p->tuning.outRotAngle, p->tuning.outRotTime)
            .SetOnUpdate([self](float v) {
                Popup_Wheel* q = self.Get();
                if (!q) return;
                q->Turn(q->_rotDirF * (q->_previous - v));
                q->_previous = v;
            })
            .AddCompleteCallBack([self, next] {
                if (Popup_Wheel* q = self.Get()) {
                    if (engine::Animator* a = q->pointerAnimator.Get())
                        a->GetSceneObject()->GetTransform().localRotationZ = 0;
                    // ShowPrize reads _currSector in the next step, and the next spin measures its
                    // angle from it.
                    q->_currSector = q->_nextSector;
                }
                next();
            });
    });
    _tweenAnimation->Add([self, rotCallBack](TweenSeq::Action next) {
        // The callback runs before the reset: ShowPrize sets _claimPending while IsTurning still
        // holds, so IsBusy does not drop between turn and claim.
        if (rotCallBack) rotCallBack();
        if (Popup_Wheel* p = self.Get()) p->_tweenAnimation.reset();
        next();
    });
    _tweenAnimation->Start();
}

void Popup_Wheel::ShowPrize() {
    Manager_UI* ui = Managers::Get<Manager_UI>();
    if (_currSector < 0 || _currSector >= static_cast<int32_t>(prizes.size())) return;
    _winSector = prizes[static_cast<size_t>(_currSector)];
    PrizeWheelItem* win = _winSector.Get();
    if (!ui || !win) return;
    _claimPending = true;
    engine::Ref<Popup_Wheel> self(this);
    RewardUIMessage m;
    m.Tile = Expansion::TermText("Popup_Name_Reward");
    m.DoubleTitle = Expansion::TermText("Button_Name_ClaimX2");
    m.ClaimTitle = Expansion::TermText("Button_Name_Claim");
    m.Datas = win->GetRewardData();
    m.AdCallBack = [self] {
        if (Popup_Wheel* p = self.Get()) p->Claim(true);
    };
    m.ClaimCallBack = [self] {
        if (Popup_Wheel* p = self.Get()) p->Claim(false);
    };
    // Closing the dialog counts as a plain claim, so the paid prize is not lost.
    m.CloseCallBack = m.ClaimCallBack;
    ui->ShowReward(m);
}

void Popup_Wheel::Claim(bool doubled) {
    // More than one dialog callback may arrive for the same prize; the first clears the flag and
    // later ones return, so it is paid once.
    if (!_claimPending) return;
    _claimPending = false;
    Manager_UI* ui = Managers::Get<Manager_UI>();
    PrizeWheelItem* win = _winSector.Get();
    if (ui && win) {
        std::vector<RewardData> lines = win->GetRewardData();
        ui->ClaimRward(doubled ? WheelModel::Doubled(std::move(lines)) : lines, true);
        // The spin is already paid and saved; the prize must be too.
        if (Manager_Save* save = Managers::Get<Manager_Save>()) save->SaveData(true);
    }
    SetInteractable(spinRewardButton.Get(), true);
    SetInteractable(closeButton.Get(), true);
    if (engine::AudioSource* a = audioSource.Get()) a->Stop();
    if (auto* bus = Managers::Get<Manager_Signal>()) {
        bus->Fire(Signal_TaskProgress(DailyTaskType::Wheel));
        bus->Fire(Signal_MainTaskProgress(MainTaskType::Wheel));
    }
}

void Popup_Wheel::OnCloseClicked() {
    Manager_UI::PlayEffect("Button");
    Hide();
}

// Break and reset end the step chain and make IsTurning false. The running tween is tied to the
// scene object given as owner in RotateWheel, so it is cancelled separately.
void Popup_Wheel::CancelSpin() {
    if (_tweenAnimation) {
        _tweenAnimation->Break();
        _tweenAnimation.reset();
    }
    SimpleTween::Cancel(GetSceneObject(), false);
    ResetPointer();
}

}  // namespace JQ
