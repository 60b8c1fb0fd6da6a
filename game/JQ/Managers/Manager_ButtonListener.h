#pragma once
#include <map>
#include <string>

#include "JQ/Managers/IManager.h"
#include "engine/core/ListenerKey.h"

namespace JQ {

// One action per event id. Replacing an id's action keeps the one before under "Last" + id.
class Manager_ButtonListener : public engine::Object, public IManager {
public:
    using Action = engine::Listener<>;

    // A new id takes the action. A known id takes a different action only with needUpdateCode;
    // the same action again changes nothing.
    void Add(const std::string& eventID, const Action& action, bool needUpdateCode);
    // The id's "Last" entry stays.
    void Remove(const std::string& eventID);
    // The action under the id; an empty action when there is none. Calling an action whose
    // owner is gone does nothing.
    Action Get(const std::string& eventID) const;
    Action GetLast(const std::string& eventID) const;

    static std::string LastKey(const std::string& eventID) { return "Last" + eventID; }

private:
    std::map<std::string, Action> _eventDictionary;
    // The identity of the action under each id; compared exactly, so two actions never pass
    // for one another.
    std::map<std::string, engine::ListenerKey> _hashCodeDictionary;
};

}  // namespace JQ
