#pragma once

#include <vector>

#include "battle/PlotEnity.h"

namespace korvane {

/// Marks a part of a map whose plots `korvane-editor trim-plots` puts back on their cells.
class PlotPositionTrim final : public Component {
public:
    static constexpr const char* kTypeName = "PlotPositionTrim";
    static void Describe(Type<PlotPositionTrim>&) {}

    /// Every active plot below: local x and z rounded to whole units, halves to even, and y 0.
    /// Returns the plots it placed.
    std::vector<PlotEnity*> Trim();
};

}  // namespace korvane
