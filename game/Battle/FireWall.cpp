#include "Battle/FireWall.h"

namespace JQ {
void FireWall::DestroyWall() {}
void FireWall::Start() {}
void FireWall::Update() {}

}  // namespace JQ
