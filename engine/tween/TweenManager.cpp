/*
 * Keeps one list of tweens per runtime and advances it once a frame. The first call to Current
 * builds the manager and hooks it into the runtime as a system; from then on Update moves each
 * eligible tween, and callbacks fired on the way may add or kill tweens. Dead entries are
 * therefore only marked during a pass and swept out by Compact afterwards.
 */
#include "engine/tween/TweenManager.h"

#include <limits>
#include <map>
#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace {
// The runtime's system owns its manager, so the manager dies with the runtime's systems;
// this table only finds it again.
std::map<Runtime*, std::weak_ptr<TweenManager>>& Registry() {
    static std::map<Runtime*, std::weak_ptr<TweenManager>> registry;
    return registry;
}
}  // namespace

TweenManager::TweenManager(Runtime&) {}

TweenManager::~TweenManager() {
    // Waiters hear that their tweens will never end.
    auto tweens = std::move(_tweens);
    // Walks the moved-out list, so anything added to the manager meanwhile cannot disturb this
    // loop. Passing false keeps onKill from running.
    for (auto& t : tweens)
        if (t && !t->killed) t->MarkKilled(false);
}

TweenManager* TweenManager::Existing() {
    Runtime* rt = Runtime::Current();
    if (!rt) return nullptr;
    auto it = Registry().find(rt);
    if (it == Registry().end()) return nullptr;
    auto mgr = it->second.lock();
    // The raw pointer stays valid after this lock is released because the runtime's system holds
    // its own reference.
    return mgr.get();
}

TweenManager& TweenManager::Current() {
    Runtime* rt = Runtime::Current();
    if (!rt) throw std::logic_error("Tweens need a running Runtime");
    if (auto it = Registry().find(rt); it != Registry().end())
        if (auto mgr = it->second.lock()) return *mgr;
    std::erase_if(Registry(), [](const auto& entry) { return entry.second.expired(); });
    auto mgr = std::make_shared<TweenManager>(*rt);
    Registry()[rt] = mgr;
    // The captured mgr is the lasting owner; the registry entry is weak and would expire on return
    // without it.
    rt->AddSystem(FramePhase::AfterTasks,
                  [mgr, rt] { mgr->Update(rt->DeltaTime(), rt->UnscaledDeltaTime()); });
    return *mgr;
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
    _tweens.push_back(std::move(core));
}

void TweenManager::KillCore(detail::TweenCore& core, bool complete) {
    if (core.killed) return;
    // To the very end: a speed-based tween only knows its length once it has started.
    if (complete && !core.complete && !core.Infinite()) core.Goto(std::numeric_limits<double>::infinity());
    core.MarkKilled(true);
}

void TweenManager::Update(double scaledDelta, double unscaledDelta) {
    _updating = true;
    // The count is fixed up front, so tweens appended by callbacks wait for the next frame.
    size_t n = _tweens.size();
    for (size_t i = 0; i < n; ++i) {
        // A copy, not a reference: a callback may grow the vector and move its elements.
        std::shared_ptr<detail::TweenCore> t = _tweens[i];
        if (!t || t->killed || t->nested || t->paused) continue;
        if (t->TargetGone()) {
            t->MarkKilled(false);
            continue;
        }
        const bool ok = GuardedCall(
            "a tween",
            [&] {
                t->Goto(t->elapsed + (t->unscaled ? unscaledDelta : scaledDelta));
                if (t->complete && t->autoKill) t->MarkKilled(true);
            },
            "[Tween] ");
        // A pass that the guard reports as failed ends the tween, without onKill, so it does not
        // run again next frame.
        if (!ok) t->MarkKilled(false);
    }
    _updating = false;
    Compact();
}

// Nested tweens leave the list too, since their sequence moves them.
void TweenManager::Compact() {
    std::erase_if(_tweens,
                  [](const std::shared_ptr<detail::TweenCore>& t) { return !t || t->killed || t->nested; });
}

int TweenManager::Kill(const std::function<bool(const detail::TweenCore&)>& pick, bool complete) {
    // Pick first: completion callbacks may start or kill other tweens.
    std::vector<std::shared_ptr<detail::TweenCore>> picked;
    for (auto& t : _tweens)
        if (t && !t->killed && !t->nested && pick(*t)) picked.push_back(t);
    for (auto& t : picked) KillCore(*t, complete);
    // Erasing during Update would shift the indices it is walking, so its own final Compact does
    // the work then.
    if (!_updating) Compact();
    return static_cast<int>(picked.size());
}

int TweenManager::Count(const std::function<bool(const detail::TweenCore&)>& pick) const {
    int n = 0;
    for (auto& t : _tweens)
        if (t && !t->killed && !t->nested && pick(*t)) ++n;
    return n;
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(Count([](const detail::TweenCore&) { return true; }));
}

void TweenManager::Reserve(size_t tweens) {
    _tweens.reserve(tweens);
}

}  // namespace engine

namespace engine {
namespace {
[[maybe_unused]] const bool kResetRegistered =
    World::OnReset("engine::TweenManager registry", World::Layer::Engine, [] {
        // Managers die with their runtimes; only the entries of ended runtimes go.
        std::erase_if(Registry(), [](const auto& e) { return e.second.expired(); });
    });
}  // namespace
}  // namespace engine
