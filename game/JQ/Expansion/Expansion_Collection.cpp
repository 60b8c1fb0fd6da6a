/*
 * Holds the non-template parts of the weighted draw: the limit on the total and the list form.
 */
#include "JQ/Expansion/Expansion_Collection.h"

namespace JQ {
namespace Expansion {

void detail::CheckWeightSum(int64_t sum) {
    if (sum > INT32_MAX || sum < INT32_MIN)
        throw std::overflow_error("Arithmetic operation resulted in an overflow.");
}

int32_t RandomWeight(const std::vector<int32_t>& weights) {
    // Weights 3, 0, 2 give 0 or 2 here, since index counts the zero weight too.
    return detail::PickIntegerWeight(weights).index;
}

}  // namespace Expansion
}  // namespace JQ
