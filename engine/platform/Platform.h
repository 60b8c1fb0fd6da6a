#pragma once
#include <memory>
#include <string>

namespace engine {

class Runtime;

// The window layer behind the frame loop: events in, a picture out.
class IPlatform {
public:
    virtual ~IPlatform() = default;
    // Turns window and input events into runtime calls; may request quit.
    virtual void PumpEvents(Runtime& runtime) = 0;
    // Shows the frame just stepped and waits for the next frame's slot.
    virtual void Present(Runtime& runtime) = 0;
    // Writes the last frame as PNG; false when this platform has no picture.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

// No window: steps run as fast as they can.
class HeadlessPlatform final : public IPlatform {
public:
    void PumpEvents(Runtime&) override {}
    void Present(Runtime&) override {}
    bool SaveScreenshot(const std::string&) override { return false; }
};

}  // namespace engine
