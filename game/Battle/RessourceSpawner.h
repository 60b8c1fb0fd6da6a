#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Battle/RessourceMath.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace JQ {

class RessourceSpot;

// Spawns resource spots at the spawn spots while the battle runs, and puts the cannon and the
// bomb on the field from their buttons (paid from the stock, else by a watched advert).
class RessourceSpawner : public engine::Component {
public:
    bool spawnObjects = false;
    std::vector<const engine::Template*> ressources;  // one per kind, each carrying a RessourceSpot
    std::vector<engine::Ref<engine::SceneObject>> startSpawnSpots;
    float spawnRessourceEvery = 20;
    std::vector<const engine::Template*> _interactionObjects;  // 0 cannon, 1 bomb
    std::vector<engine::Ref<engine::Button>> interactionBtns;
    std::vector<engine::Ref<engine::SceneObject>> adObjs;
    std::vector<engine::Ref<engine::SceneObject>> countObjs;
    std::vector<engine::Ref<engine::Text>> counts;
    float waveDelay = 30;  // read by nothing
    std::vector<float> timeBtwSpawns;
    std::vector<bool> interactionBools;
    std::vector<std::string> interactionNames;
    std::vector<engine::Vector3> _randomizedSpawnPoints;
    int _currentSpawnPointIndex = 0;
    std::map<std::string, engine::Ref<engine::SceneObject>> _activeObjects;

    void Init();
    void HandleInteractionButtonClick(int index);
    void RefreshBtns(int index);

    void Update() override;

    // Spots of a kind on the field now.
    int CountActive(const std::string& name) const;

private:
    void SpawnRessource(size_t kind);
    void SpawnInteraction(int index);
};

}  // namespace JQ
