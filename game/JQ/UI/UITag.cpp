/*
 * Ties a tag's registration to the component's life: Awake adds it and OnDestroy removes it, and
 * both are skipped when the key is empty or the manager is absent.
 */
#include "JQ/UI/UITag.h"

#include "JQ/Constants/Const.h"
#include "JQ/Managers/Manager_Tag.h"
#include "JQ/Managers/Managers.h"

namespace JQ {

UITag::UITag() : _tagMgr(Managers::Get<Manager_Tag>()) {}

const std::vector<std::string>& UITag::ValidKeys() {
    return Const::Tag_Keys;
}

void UITag::Awake() {
    Initialize();
}

void UITag::OnDestroy() {
    RemoveTag();
}

void UITag::Initialize() {
    if (!key.empty() && _tagMgr) _tagMgr->Add(*this);
}

void UITag::RemoveTag() {
    if (!key.empty() && _tagMgr) _tagMgr->Remove(*this);
}

void UITag::SetKey(std::string newKey) {
    // The removal has to happen while key still holds the old value.
    RemoveTag();
    key = std::move(newKey);
    Initialize();
}

}  // namespace JQ
