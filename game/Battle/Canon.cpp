#include "Battle/Canon.h"

namespace JQ {
const std::string& Canon::Id() const {
    static const std::string s;
    return s;
}
void Canon::Refresh() {}
void Canon::Update() {}
void Canon::OnDestroy() {}
int64_t Canon::ShellDamage() {
    return 0;
}
void Canon::FindTarget() {}
void Canon::Turn() {}
void Canon::ShootShell() {}
void Canon::OnEvent(engine::TrackEntry& /*e*/, const engine::SkeletonEvent& /*ev*/) {}
void Canon::OnComplete(engine::TrackEntry& /*e*/) {}
void Canon::Detach() {}

}  // namespace JQ
