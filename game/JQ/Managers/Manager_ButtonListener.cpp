/*
 * Keeps the current action of each event id and, after a replacement, the previous one under a
 * derived key. Two maps, one for actions and one for their identities, are changed together under
 * the same keys.
 */
#include "JQ/Managers/Manager_ButtonListener.h"

namespace JQ {

void Manager_ButtonListener::Add(const std::string& eventID, const Action& action, bool needUpdateCode) {
    const engine::ListenerKey& code = action.Key();
    auto known = _hashCodeDictionary.find(eventID);
    if (known == _hashCodeDictionary.end()) {
        _hashCodeDictionary[eventID] = code;
        _eventDictionary[eventID] = action;
        return;
    }
    if (known->second == code || !needUpdateCode) return;
    // The old action is saved before it is overwritten. If "Buy" holds A, adding B leaves B under
    // "Buy" and A under "LastBuy"; adding C then moves B there and A is lost.
    std::string last = LastKey(eventID);
    _hashCodeDictionary[last] = known->second;
    _eventDictionary[last] = _eventDictionary[eventID];
    known->second = code;
    _eventDictionary[eventID] = action;
}

void Manager_ButtonListener::Remove(const std::string& eventID) {
    _eventDictionary.erase(eventID);
    _hashCodeDictionary.erase(eventID);
}

Manager_ButtonListener::Action Manager_ButtonListener::Get(const std::string& eventID) const {
    auto it = _eventDictionary.find(eventID);
    return it == _eventDictionary.end() ? Action() : it->second;
}

Manager_ButtonListener::Action Manager_ButtonListener::GetLast(const std::string& eventID) const {
    return Get(LastKey(eventID));
}

}  // namespace JQ
