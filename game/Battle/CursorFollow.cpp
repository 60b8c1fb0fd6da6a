#include "Battle/CursorFollow.h"

namespace JQ {
int64_t CursorFollow::beaconIgniteCost() const {
    return 0;
}
void CursorFollow::SetCursor(const engine::Sprite* /*sprite*/) {}
void CursorFollow::Awake() {}
void CursorFollow::Update() {}
void CursorFollow::OnDestroy() {}
void CursorFollow::OnTriggerEnter(engine::Collider* /*other*/) {}
void CursorFollow::OnTriggerExit(engine::Collider* /*other*/) {}
void CursorFollow::IgniteStep() {}
void CursorFollow::FireWallStep() {}
void CursorFollow::LookStep() {}
bool CursorFollow::PointerPressed() const {
    return false;
}

}  // namespace JQ
