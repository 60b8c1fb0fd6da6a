/*
 * Switches between two particle sets, stopping one before playing the other; empty references are
 * skipped, and either call may be repeated.
 */
#include "Battle/FireEffect.h"

#include "engine/render/ParticleSystem.h"

namespace JQ {

void FireEffect::ActivateFire() {
    for (auto& p : partIdle)
        if (auto* ps = p.Get()) ps->Stop();
    for (auto& p : partActive)
        if (auto* ps = p.Get()) ps->Play();
}

void FireEffect::DeactivateFire() {
    for (auto& p : partActive)
        if (auto* ps = p.Get()) ps->Stop();
    for (auto& p : partIdle)
        if (auto* ps = p.Get()) ps->Play();
}

}  // namespace JQ
