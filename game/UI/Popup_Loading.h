#pragma once
#include <functional>

#include "JQ/UI/UIPopup.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace JQ {

// The loading overlay: a bar that fills in loadingDuration seconds of real time while a scene
// loads, then hides itself. The UI hub's loading flag is up from its show to the end of its hide.
class Popup_Loading : public UIPopup {
public:
    // ---- editor fields
    // The overlay's artwork, fitted to the screen's aspect.
    engine::Ref<engine::SceneObject> shu;
    engine::Ref<engine::Image> _loadingImage;
    engine::Ref<engine::Text> _loadingTxt;
    float loadingDuration = 3;

    float currentProgress = 0;

    void Awake() override;
    void OnShow() override;
    void OnHide() override;

    void SetAction(std::function<void()> action) { _action = std::move(action); }
    void StartLoading();

    // The bar's text for a progress of 0..1: the whole percent, "0%" to "100%".
    static std::string PercentText(float progress);
    // Whether this overlay holds the loading flag up.
    bool IsLoading() const { return _isLoading; }

private:
    void SetLoading(bool loading);
    void Finish();

    std::function<void()> _action;
    bool _isLoading = false;
};

}  // namespace JQ
