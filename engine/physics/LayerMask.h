#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 object layers, one bit per layer. Layer names come from the project's table
// (layers.json in the assets folder, else in the built-in one; read on first use) over the
// engine's built-in names.
struct LayerMask {
    static constexpr int LayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(int bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(-1); }
    static constexpr LayerMask Nothing() { return LayerMask(0); }
    static constexpr LayerMask Of(int layer) {
        return layer >= 0 && layer < LayerCount ? LayerMask(static_cast<int>(1u << layer)) : LayerMask(0);
    }
    // The mask of the named layers; a name no layer carries adds nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LayerCount && ((static_cast<unsigned>(value) >> layer) & 1u) != 0;
    }
    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr bool operator==(const LayerMask&) const = default;

    // The layer of that name, or -1.
    static int NameToLayer(std::string_view name);
    // The name of the layer, or "" for an unnamed or out-of-range one.
    static std::string LayerToName(int layer);
    // Names a layer for this run (tests, tools). An empty name clears it.
    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names; the project's table is read again on next use.
    static void ResetLayerNames();
    // Reads a layer table: a JSON object {"layers": {"<index>": "<name>", ...}} over the
    // built-in names. A broken table is logged and leaves the built-in names.
    static bool LoadLayerNames(const std::string& path);
};

}  // namespace engine
