/*
 * Declares the component through which dying units leave splats, reached by a static reference set
 * in Awake and cleared in OnDestroy.
 */
#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace JQ {

class Splat;

// Puts a splat where a unit died.
class SplatManager : public engine::Component {
public:
    static inline engine::Ref<SplatManager> Instance;

    engine::Color _defaultColor{0.55f, 0.05f, 0.05f, 0.85f};
    engine::Template _splatPrefab;

    // Without a colour _defaultColor is used; the result can be null.
    Splat* SpawnSplat(engine::Vector3 position, std::optional<engine::Color> color = std::nullopt);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace JQ
