#pragma once
#include <cstdint>

#include "engine/scene/Runtime.h"

// How every run of the game starts, shared by the game itself and the test world so a change to
// start-up reaches both. The caller first puts the platform's pieces in place (data folder or
// in-memory store, headless flag, clock, audio backend).
namespace Content {

// The process-wide services: the settings, the save key's derivation (begun now, it runs while
// the configuration, fonts and scene load), where the language choice is kept, the seeded
// streams.
void StartGameServices(uint64_t seed);

// Registers the game's scenes and loads the launch scene, whose root wakes the managers.
void LaunchGame(engine::Runtime& runtime);

}  // namespace Content
