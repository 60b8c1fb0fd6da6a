#include "Battle/RessourceSpawner.h"

namespace JQ {
void RessourceSpawner::Init() {}
void RessourceSpawner::HandleInteractionButtonClick(int /*index*/) {}
void RessourceSpawner::RefreshBtns(int /*index*/) {}
void RessourceSpawner::Update() {}
int RessourceSpawner::CountActive(const std::string& /*name*/) const {
    return 0;
}
void RessourceSpawner::SpawnRessource(size_t /*kind*/) {}
void RessourceSpawner::SpawnInteraction(int /*index*/) {}

}  // namespace JQ
