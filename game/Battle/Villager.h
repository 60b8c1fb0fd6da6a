#pragma once
#include "Battle/RoleBehaviour.h"

namespace JQ {

class IResourceBase;

// A soldier that gathers from the resource spots it touches instead of fighting on contact.
class Villager : public RoleBehaviour {
public:
    float _timeBtwCollect = 2;
    IResourceBase* _currentResourceSpot = nullptr;  // read within the contact step only
    bool _canCollect = true;
    std::string _gatherSound;

    void OnContact(engine::Collider* /*other*/) override {}
    void OnTriggerStay(engine::Collider* other) override;
    void LateUpdate() override;

private:
    float _waitLeft = 0;  // battle seconds until the next gather may start
    bool _waiting = false;
};

}  // namespace JQ
