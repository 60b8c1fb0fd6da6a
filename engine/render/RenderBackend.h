#pragma once

namespace engine {

class DrawList;

// Draws a frame's list. A backend keeps whatever textures it makes for the list's sprites and texts.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void Draw(const DrawList& list) = 0;
};

// Draws nothing: headless runs never load pixels.
class HeadlessRenderBackend final : public IRenderBackend {
public:
    void Draw(const DrawList&) override {}
};

}  // namespace engine
