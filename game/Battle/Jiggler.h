#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace JQ {

// A procedural wobble of position, rotation and scale around the values of the first frame.
class Jiggler : public engine::Component {
public:
    float power = 0.1f;
    bool jigPosition = true;
    engine::Vector3 positionJigAmount{0, 0, 0};
    float positionFrequency = 10;
    float positionTime = 0;
    bool jigRotation = true;
    engine::Vector3 rotationJigAmount{0, 0, 0};  // degrees
    float rotationFrequency = 10;
    float rotationTime = 0;
    bool jigScale = true;
    engine::Vector3 scaleJigAmount{0.1f, -0.1f, 0.1f};
    float scaleFrequency = 10;
    float scaleTime = 0;
    engine::Vector3 basePosition{};
    float baseRotation = 0;
    engine::Vector3 baseScale{1, 1, 1};

    void Start() override;
    void Update() override;
};

}  // namespace JQ
