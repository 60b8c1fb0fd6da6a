/*
 * Places pooled objects on the battlefield in two ways: resource spots on a timer, and the cannon
 * or bomb from a button press. Init must run first, since it shuffles the spawn points, names the
 * interactions and wires the buttons; Update then waits for spawnObjects. Both ways record what
 * they place in _activeObjects and give the object a callback that erases the entry when it
 * leaves, which makes room for the next one.
 */
#include "Battle/RessourceSpawner.h"

#include <algorithm>
#include <utility>

#include "Battle/Bomb.h"
#include "Battle/Canon.h"
#include "Battle/GM.h"
#include "Battle/MonsterSupport.h"
#include "Battle/RessourceSpot.h"
#include "JQ/Expansion/Expansion_Term.h"
#include "JQ/Managers/Manager_Data.h"
#include "JQ/Managers/Manager_Save.h"
#include "JQ/Managers/Managers.h"
#include "JQ/Managers/Scene/Manager_FloatText.h"
#include "JQ/Managers/Scene/Manager_UI.h"
#include "JQ/SpecData/Role.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace JQ {

namespace MS = MonsterSupport;

namespace {

// Our templates are builders named after the Id of what they build ("canon", "bomb"), which is
// also the pool name.
std::string InteractionId(const engine::Template* tmpl) {
    return tmpl ? tmpl->name : std::string();
}

// Any index other than 0 maps to the bomb's stock.
CurrencyType StockOf(int index) {
    return index == 0 ? CurrencyType::Cannon : CurrencyType::Bomb;
}

}  // namespace

// Can be repeated: the lists are rebuilt and the button listeners are replaced rather than added
// to.
void RessourceSpawner::Init() {
    timeBtwSpawns.assign(ressources.size(), 0.0f);
    _randomizedSpawnPoints.clear();
    std::vector<std::pair<float, engine::Vector3>> keyed;
    auto& rng = engine::RandomStreams::Gameplay();
    // Each live spot gets a random key, and sorting by that key shuffles the positions. They are
    // copied here, so moving a spot later does not move its resource spawns.
    for (auto& spot : startSpawnSpots)
        if (auto* s = spot.Get()) keyed.emplace_back(rng.NextFloat(), s->GetTransform().Position());
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& k : keyed) _randomizedSpawnPoints.push_back(k.second);
    _currentSpawnPointIndex = 0;
    interactionNames.assign(_interactionObjects.size(), std::string());
    interactionBools.assign(_interactionObjects.size(), false);
    for (size_t i = 0; i < _interactionObjects.size(); ++i) {
        interactionNames[i] = InteractionId(_interactionObjects[i]);
        int index = static_cast<int>(i);
        if (i < interactionBtns.size())
            if (auto* btn = interactionBtns[i].Get()) {
                btn->onClick.RemoveAllListeners();
                // The listener holds a Ref and checks it, so a click that arrives after the
                // spawner is gone does nothing.
                engine::Ref<RessourceSpawner> self(this);
                btn->onClick.AddListener(engine::ListenerKey::Named(this, "Interaction" + std::to_string(i)),
                                         [self, index] {
                                             if (auto* s = self.Get()) s->HandleInteractionButtonClick(index);
                                         });
            }
        RefreshBtns(index);
    }
}

void RessourceSpawner::RefreshBtns(int index) {
    if (index != 0 && index != 1) return;
    auto* save = Managers::Get<Manager_Save>();
    int64_t n = save ? save->GetCurrency(StockOf(index)) : 0;
    auto at = [index](auto& list) {
        return static_cast<size_t>(index) < list.size() ? list[index].Get() : nullptr;
    };
    // With stock left the count shows; at 0 the ad object takes its place.
    if (auto* o = at(adObjs)) o->SetActive(n <= 0);
    if (auto* o = at(countObjs)) o->SetActive(n > 0);
    if (auto* t = at(counts)) t->SetText(std::to_string(n));
}

int RessourceSpawner::CountActive(const std::string& name) const {
    int n = 0;
    for (const auto& [key, obj] : _activeObjects) {
        auto* o = obj.Get();
        if (!o || !o->ActiveSelf()) continue;
        if (auto* spot = o->GetComponent<RessourceSpot>(); spot && spot->Name == name) ++n;
    }
    return n;
}

// Timers start at 0, so each kind is tried on the first running frame and again whenever its timer
// has run down from spawnRessourceEvery.
void RessourceSpawner::Update() {
    if (MS::Paused() || !spawnObjects) return;
    float dt = MS::Dt();
    // Keeps one timer per kind even if ressources changed size after Init.
    if (timeBtwSpawns.size() != ressources.size()) timeBtwSpawns.resize(ressources.size(), 0.0f);
    for (size_t k = 0; k < ressources.size(); ++k) {
        if (timeBtwSpawns[k] <= 0 && !_randomizedSpawnPoints.empty()) {
            timeBtwSpawns[k] = spawnRessourceEvery;
            SpawnRessource(k);
        } else {
            timeBtwSpawns[k] -= dt;
        }
    }
}

void RessourceSpawner::SpawnRessource(size_t kind) {
    const engine::Template* tmpl = ressources[kind];
    if (!tmpl || _randomizedSpawnPoints.empty()) return;
    size_t count = _randomizedSpawnPoints.size();
    engine::Vector3 p = _randomizedSpawnPoints[static_cast<size_t>(_currentSpawnPointIndex) % count];
    // The cursor moves on before the limit check, so a kind that already has five active spots
    // still uses up its turn and its point.
    _currentSpawnPointIndex = static_cast<int>((static_cast<size_t>(_currentSpawnPointIndex) + 1) % count);
    const std::string& name = tmpl->name;
    if (CountActive(name) >= 5) return;
    engine::SceneObject* obj = MS::Pop(name, tmpl);
    if (!obj) return;
    obj->GetTransform().SetPosition(p);
    obj->GetTransform().SetRotationZ(0);
    obj->GetTransform().localScale = {1, 1, 1};
    auto* spot = obj->GetComponent<RessourceSpot>();
    if (!spot) return;
    // Set before Refresh, which searches the runtime for a spawner when this is unset.
    spot->ressourceSpawner = this;
    spot->Refresh();
    int64_t frame = engine::Runtime::Current() ? engine::Runtime::Current()->FrameCount() : 0;
    // For a kind named "x" in frame 120 the keys run "x_120", "x_120_1", "x_120_2".
    std::string key = name + "_" + std::to_string(frame);
    // Two spots of a kind placed in one frame still get their own keys.
    for (int i = 1; _activeObjects.count(key); ++i)
        key = name + "_" + std::to_string(frame) + "_" + std::to_string(i);
    _activeObjects[key] = obj;
    engine::Ref<RessourceSpawner> self(this);
    // Replaced at each placement, so a reused spot never runs the removals of its earlier lives.
    spot->OnDestroyAction() = [self, key] {
        if (auto* s = self.Get()) s->_activeObjects.erase(key);
    };
}

void RessourceSpawner::HandleInteractionButtonClick(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _interactionObjects.size()) return;
    const std::string& id =
        interactionNames.size() > static_cast<size_t>(index) ? interactionNames[index] : "";
    // Each interaction may stand on the field once at a time. An entry whose Ref has become empty
    // does not block a new one.
    if (auto it = _activeObjects.find(id); it != _activeObjects.end() && it->second) return;
    if (startSpawnSpots.empty()) return;
    if (index == 0 || index == 1) {
        const char* unlock = index == 0 ? "CannonUnlock" : "BoomUnlock";
        const char* refusal = index == 0 ? "Window_Text_14" : "Window_Text_15";
        auto* data = Managers::Get<Manager_Data>();
        auto* save = Managers::Get<Manager_Save>();
        const CommonData* value = data ? data->GetCommonData(unlock) : nullptr;
        int reached =
            save ? Manager_Data::GetToalLevel(save->Save.LastChapterIndex, save->Save.LastLevelIndex) : 0;
        // A missing unlock value counts as locked, and the click ends in a floating text before
        // any stock is spent.
        if (!value || reached < value->ValueInt) {
            if (auto* ft = Managers::Get<Manager_FloatText>())
                ft->Init(Expansion::TermText(refusal), {}, 100);
            return;
        }
    }
    auto* save = Managers::Get<Manager_Save>();
    // Stock pays first; the advert comes up only when UseCurrency declines.
    if (save && save->UseCurrency(StockOf(index), 1)) {
        SpawnInteraction(index);
        RefreshBtns(index);
        return;
    }
    auto* ui = Managers::Get<Manager_UI>();
    if (!ui) return;
    engine::Ref<RessourceSpawner> self(this);
    // The advert answers later, so the spawner is checked again, and SpawnInteraction repeats the
    // test for one already standing.
    ui->ShowAd([self, index](bool watched) {
        if (auto* s = self.Get(); s && watched) s->SpawnInteraction(index);
    });
}

void RessourceSpawner::SpawnInteraction(int index) {
    if (startSpawnSpots.empty()) return;
    const engine::Template* tmpl = _interactionObjects[static_cast<size_t>(index)];
    if (!tmpl) return;
    const std::string id = interactionNames[static_cast<size_t>(index)];
    if (auto it = _activeObjects.find(id); it != _activeObjects.end() && it->second) return;
    auto& rng = engine::RandomStreams::Gameplay();
    auto* spot =
        startSpawnSpots[static_cast<size_t>(rng.Range(0, static_cast<int>(startSpawnSpots.size())))].Get();
    engine::SceneObject* obj = MS::Pop(id, tmpl);
    if (!obj) return;
    if (spot) obj->GetTransform().SetPosition(spot->GetTransform().Position());
    obj->GetTransform().SetRotationZ(0);
    obj->GetTransform().localScale = {1, 1, 1};
    // From here the cannon and the bomb are handled alike through IResourceBroken.
    IResourceBroken* broken = obj->GetComponent<Canon>();
    if (!broken) broken = obj->GetComponent<Bomb>();
    if (!broken) return;
    broken->Refresh();
    _activeObjects[id] = obj;
    engine::Ref<RessourceSpawner> self(this);
    broken->OnDestroyAction() = [self, id] {
        if (auto* s = self.Get()) s->_activeObjects.erase(id);
    };
}

}  // namespace JQ
