#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "JQ/Tutorial/ITutorialKit.h"

namespace JQ {

// Makes tutorial step objects by type name. Step types register a factory under their full
// name (KitPrefix + key); no step type exists yet, so Get answers nothing for every key.
class TutorialKitCreator {
public:
    static inline const std::string KitPrefix = "_Project.Scripts.Tutorial.Steps.";
    using Factory = std::function<std::unique_ptr<ITutorialKit>()>;

    static std::unique_ptr<ITutorialKit> Get(const std::string& tutorialKey);
    static void Register(const std::string& typeName, Factory factory);
    static void Reset();

private:
    static std::map<std::string, Factory>& Types();
};

}  // namespace JQ
