#pragma once

namespace engine {
class SceneObject;
}
namespace JQ {
class JQ_Inspector;
}

namespace Content {

// The sound manager's object under the root, wired to the root's soundManager field.
void WireSoundManager(engine::SceneObject& root, JQ::JQ_Inspector& inspector);

}  // namespace Content
