#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace korvane {

/// Sorts stably by `a_less`, which a script may supply: however inconsistent its answers, every
/// access stays in range and the result holds each element exactly once. When `a_less` throws, the
/// values are left as they were.
template <class T, class Less>
void MergeSort(std::vector<T>& a_values, Less&& a_less) {
    const std::size_t count = a_values.size();
    std::vector<T> from = a_values;
    std::vector<T> to(count);
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t left = 0; left < count; left += 2 * width) {
            const std::size_t middle = std::min(left + width, count);
            const std::size_t right = std::min(left + 2 * width, count);
            std::size_t i = left, j = middle, out = left;
            // A later element goes first only when it is strictly less, which keeps equal ones in order.
            while (i < middle && j < right)
                to[out++] = a_less(from[j], from[i]) ? from[j++] : from[i++];
            while (i < middle)
                to[out++] = from[i++];
            while (j < right)
                to[out++] = from[j++];
        }
        std::swap(from, to);
    }
    a_values = std::move(from);
}

}  // namespace korvane
