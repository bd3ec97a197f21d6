#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "math/LFloat.h"

namespace korvane::QMath {

/// The arena's playable bounds (inclusive, raw thousandths) and its cell sets: cells without a plot,
/// cells that carry plot data, obstacle cells. A cell's key is "{x}_{z}" of its raw centre.
class MapBorder {
public:
    LFloat xMin;
    LFloat xMax;
    LFloat zMin;
    LFloat zMax;
    std::vector<std::string> listVoidPlot;
    std::unordered_map<std::string, int32_t> m_dicVoidPlot;
    std::unordered_map<std::string, int32_t> m_dicPlot;
    std::unordered_map<std::string, bool> m_dicObs;

    [[nodiscard]] static std::string CellKey(int32_t a_x, int32_t a_z) {
        return std::to_string(a_x) + "_" + std::to_string(a_z);
    }

    /// Bounds around whole cells: half a cell beyond the first and last centres.
    void Update(int32_t a_columMin, int32_t a_columMax, int32_t a_rowMin, int32_t a_rowMax);
    /// Every cell of the rectangle without plot data becomes void; the plot data used is consumed. The
    /// columns run from −colum_min and the rows from −row_min, the minimums negated.
    void InitPlotData(int32_t a_columMin, int32_t a_columMax, int32_t a_rowMin, int32_t a_rowMax);
    void AddVoidPlot(const std::string& a_str);
    void RemoveVoidPlot(const std::string& a_str);
    [[nodiscard]] bool IsVoidPlot(const std::string& a_str) const { return m_dicVoidPlot.count(a_str) > 0; }
    void AddPlotData(int32_t a_x, int32_t a_z) { m_dicPlot.try_emplace(CellKey(a_x, a_z), 1); }
    void AddObsData(int32_t a_x, int32_t a_z) { m_dicObs.try_emplace(CellKey(a_x, a_z), true); }
    void RemoveObsData(int32_t a_x, int32_t a_z) { m_dicObs.erase(CellKey(a_x, a_z)); }
    [[nodiscard]] bool IsObs(int32_t a_x, int32_t a_z) const { return m_dicObs.count(CellKey(a_x, a_z)) > 0; }
    /// Clears the void cells only.
    void Dispose();
};

/// An axis-aligned rectangle of the ground; y is the map's z.
class RectVertex {
public:
    LFloat xMin;
    LFloat xMax;
    LFloat yMin;
    LFloat yMax;
};

}  // namespace korvane::QMath
