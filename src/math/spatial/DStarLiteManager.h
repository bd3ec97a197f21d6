#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/Singleton.h"
#include "math/Wrap.h"
#include "math/spatial/DStarLite.h"

namespace korvane {

/// Path finding for the battle's units: one incremental search per unit name on a shared grid of cells.
/// Positions are world milli-units; a position's cell is its rounded whole unit plus the axis offset.
/// A block or a trial at a position outside the grid, or with no grid at all, changes nothing and finds no
/// path. A unit's search asked to start or end there is dropped: the unit has no path (`ToNextNode` reports
/// −2) until it is planned again inside the grid, rather than walking on toward a goal it no longer has.
class DStarLiteManager final : public Singleton<DStarLiteManager> {
public:
    /// Made by the singleton on first `Get`.
    DStarLiteManager() = default;

    void CreateMap(int32_t a_X, int32_t a_Y, int32_t a_offsetX, int32_t a_offsetY);
    void ClearMap();
    [[nodiscard]] int32_t GetNodeX() const { return m_nMapX; }
    [[nodiscard]] int32_t GetNodeY() const { return m_nMapY; }
    /// A cell back to the world's cell index.
    [[nodiscard]] int32_t GetRealPositionX(int32_t a_value) const { return QMath::wrap::Sub(a_value, m_nOffsetX); }
    [[nodiscard]] int32_t GetRealPositionY(int32_t a_value) const { return QMath::wrap::Sub(a_value, m_nOffsetY); }
    /// Milli-units to whole units, halves away from zero.
    [[nodiscard]] static int32_t GetCenterPosition(int32_t a_value);
    void UpdateNode(int32_t a_x, int32_t a_y, DStarLiteNode& a_node) const;
    [[nodiscard]] bool IsStartGoalSame(int32_t a_sX, int32_t a_sY, int32_t a_gX, int32_t a_gY) const;
    /// Plans a search for the unit; a search already stored under the name is replaced.
    void CreateDStartLite(const std::string& a_unit, int32_t a_sX, int32_t a_sY, int32_t a_gX, int32_t a_gY);
    /// Whether a path joins the two positions; the trial search is released afterwards.
    [[nodiscard]] bool IsFindPath(int32_t a_sX, int32_t a_sY, int32_t a_gX, int32_t a_gY);
    void RemoveDStarLite(const std::string& a_unit);
    /// One step of the unit's path into `a_node`: z 0 a step, −1 the goal or an unknown unit, −2 no step.
    void ToNextNode(const std::string& a_unit, DStarLiteNode& a_node);
    [[nodiscard]] bool GetDStarLiteLoop(const std::string& a_unit) const;
    void SetDStarLiteLoop(const std::string& a_unit, bool a_loop);
    void UpdateStart(const std::string& a_unit, int32_t a_sX, int32_t a_sY);
    /// Plans afresh for a new start and goal.
    void UpdateStartGoal(const std::string& a_unit, int32_t a_sX, int32_t a_sY, int32_t a_gX, int32_t a_gY);
    void ComputePath(const std::string& a_unit);
    /// Sets a cell's flag without telling any search.
    void UpdateNodeEnable(int32_t a_x, int32_t a_y, bool a_bEnabled);
    /// Blocks or frees a cell and repairs every search that still walks.
    void AddBlock(int32_t a_x, int32_t a_y);
    void RemoveBlock(int32_t a_x, int32_t a_y);
    void DebugNode(const std::string& a_unit) const;

    /// The unit's search, or null.
    [[nodiscard]] DStarLite* Find(const std::string& a_unit) const;
    [[nodiscard]] const std::shared_ptr<DStartLite::Grid>& GetGrid() const { return m_grid; }

private:
    void _Initialize() override { ClearMap(); }
    void _Clear() override { ClearMap(); }
    /// The cell of a world position, when there is a grid and the cell lies on it.
    [[nodiscard]] bool Cell(int32_t a_x, int32_t a_y, int32_t& a_cellX, int32_t& a_cellY) const;

    std::shared_ptr<DStartLite::Grid> m_grid;
    std::unordered_map<std::string, std::unique_ptr<DStarLite>> m_dicDStarLite;
    int32_t m_nMapX = 0;
    int32_t m_nMapY = 0;
    int32_t m_nOffsetX = 0;
    int32_t m_nOffsetY = 0;
};

}  // namespace korvane
