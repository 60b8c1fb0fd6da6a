#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Runtime;
}

namespace JQ::testing {

// A headless player on the battle field of the loaded battle scene: buys squads with the battle
// gold, puts them in front of the castle, sends villagers to gather, calls the cannon and the bomb
// and takes the first card of every skill choice.
class BattlePlayer {
public:
    explicit BattlePlayer(engine::Runtime& runtime) : _rt(runtime) {}

    // Plays up to `seconds` of battle, a turn a second: takes the first card of an open skill
    // choice, buys the next squad of `kinds` it can pay for, sends villagers to gather and, once
    // monsters are on the field, calls the cannon and the bomb. Stops at the win or the loss.
    void Play(const std::vector<std::string>& kinds, double seconds);
    // Taps the unit button, then the field at a world point.
    bool PlaceSquad(const std::string& kind, engine::Vector3 at);
    // A villager squad standing away from every resource spot is dragged onto the nearest one.
    void SendVillagers();
    bool MonstersOnField() const;
    // Taps card i of the open skill choice and plays on until the choice is gone.
    bool TakeCard(int i);
    bool Won() const;
    bool Lost() const;

private:
    engine::Vector2 ScreenOf(engine::Vector3 world) const;
    void Seconds(double s);

    engine::Runtime& _rt;
};

}  // namespace JQ::testing
