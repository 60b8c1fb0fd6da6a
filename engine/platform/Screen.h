#pragma once
#include "engine/core/Rect.h"

namespace engine {

// The size of the drawing surface in pixels (origin at the lower-left corner) and the part of it
// free of notches and system bars. The window sets it; headless keeps the design size.
class Screen {
public:
    static constexpr int DesignWidth = 1334;
    static constexpr int DesignHeight = 750;

    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // The whole screen unless set.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    static void Reset();
};

}  // namespace engine
