#pragma once

#include <cstdint>

#include "engine/scene/Vector2.h"

namespace korvane {

/// An item's rectangle in the list content's coordinates: x grows right from the content's left edge,
/// y grows up from its top edge, so tops and bottoms are 0 or below.
struct stRect {
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    std::int32_t m_top = 0;
    std::int32_t m_bottom = 0;
    std::int32_t m_left = 0;
    std::int32_t m_right = 0;
    Vector2 m_center;

    /// Bottom, right and centre follow from the four given values.
    static stRect Make(std::int32_t a_left, std::int32_t a_top, std::int32_t a_width, std::int32_t a_height) {
        stRect rect;
        rect.m_width = a_width;
        rect.m_height = a_height;
        rect.m_left = a_left;
        rect.m_top = a_top;
        rect.m_right = a_width + a_left;
        rect.m_bottom = a_top - a_height;
        rect.m_center = {static_cast<float>(a_left) + static_cast<float>(a_width) * 0.5f,
                         static_cast<float>(a_top) - static_cast<float>(a_height) * 0.5f};
        return rect;
    }

    friend bool operator==(const stRect&, const stRect&) = default;
};

}  // namespace korvane
