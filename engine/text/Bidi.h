#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Right-to-left text: which way a line reads and the order its runs are drawn in. Lines are
// given in reading order; the font renderer shapes each run in its own direction.
class Bidi {
public:
    static constexpr char32_t RightToLeftMark = 0x200F;

    struct Run {
        size_t begin = 0, end = 0;  // code points of the line, end exclusive
        bool rightToLeft = false;
        bool operator==(const Run&) const = default;
    };

    // The direction of a line: that of its first letter with a direction (a right-to-left mark
    // counts as one); left to right when it has none.
    static bool IsRightToLeft(std::u32string_view line);
    // The line cut into runs of one direction, left to right as drawn. Numbers read left to
    // right inside right-to-left text, signs, percent and separators staying with them.
    static std::vector<Run> VisualRuns(std::u32string_view line);
    // Readies a text of a right-to-left language for display: each line opens with a
    // right-to-left mark, so one that starts with a number or a Latin word still reads right to
    // left. Lines are never broken; digits, placeholders and Latin words keep their order.
    static std::string FixRightToLeft(std::string_view text);
};

}  // namespace engine
