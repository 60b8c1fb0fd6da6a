#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace JQ {

// What a level roll is made of, as one record. Kept for callers that want to hold a roll's
// inputs together; Manager_Roll takes them as arguments.
class RollData {
public:
    std::string Id() const { return _id; }
    int32_t CurrentExp() const { return _currentExp; }
    int32_t AddExp() const { return _addExp; }
    int32_t CurrentLevel() const { return _currentLevel; }

    std::function<int32_t(int32_t)> AllLevelExp;
    std::function<void()> OnCompleted;

    const std::function<void(int32_t)>& RollLevel() const { return _rollLevel; }
    const std::function<void(int32_t)>& RollNextLevel() const { return _rollNextLevel; }
    const std::function<void(std::pair<float, float>)>& RollProgress() const { return _rollProgress; }

private:
    std::string _id;
    int32_t _currentExp = 0;
    int32_t _addExp = 0;
    int32_t _currentLevel = 0;
    std::function<void(int32_t)> _rollLevel;
    std::function<void(int32_t)> _rollNextLevel;
    std::function<void(std::pair<float, float>)> _rollProgress;
};

}  // namespace JQ
