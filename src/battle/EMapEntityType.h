#pragma once

namespace korvane {

/// What a plot of a map is; the map data and the battle logic carry the numbers.
enum class EMapEntityType : int {
    Destructible = 1,
    Indestructible = 2,
    Border = 9,
    Grass = 10,
    Born = 11,
    ItemArea = 100,
    ItemNode = 101,
};

}  // namespace korvane
