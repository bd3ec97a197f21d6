/*
 * Translates world positions into grid cells and keeps one DStarLite per unit name, passing calls
 * on to it. CreateMap has to come before planning, because a search made without a grid has no
 * path. Planning calls convert both positions through Cell and either plan or make the search
 * forget its goal. Block changes go to the shared Grid, which repairs the subscribed searches
 * itself.
 */
#include "math/spatial/DStarLiteManager.h"

namespace korvane {

using QMath::wrap::Add;
using QMath::wrap::Sub;

// Drops the searches of the former map as well, so units must be planned again on the new one.
void DStarLiteManager::CreateMap(int32_t a_X, int32_t a_Y, int32_t a_offsetX, int32_t a_offsetY) {
    ClearMap();
    m_nMapX = a_X;
    m_nMapY = a_Y;
    m_nOffsetX = a_offsetX;
    m_nOffsetY = a_offsetY;
    m_grid = std::make_shared<DStartLite::Grid>(a_X, a_Y);
}

// The map size and offsets stay, so GetNodeX and UpdateNode still answer from the last map.
void DStarLiteManager::ClearMap() {
    m_dicDStarLite.clear();
    m_grid.reset();
}

// Division truncates toward zero, so half a unit is first added away from zero: 1499 gives 1, 1500
// gives 2, −1500 gives −2.
int32_t DStarLiteManager::GetCenterPosition(int32_t a_value) {
    return a_value >= 0 ? Add(a_value, 500) / 1000 : Sub(a_value, 500) / 1000;
}

// The outputs are written even when the result is false. With an offset of 10, −2600 rounds to −3
// and becomes cell 7.
bool DStarLiteManager::Cell(int32_t a_x, int32_t a_y, int32_t& a_cellX, int32_t& a_cellY) const {
    a_cellX = Add(GetCenterPosition(a_x), m_nOffsetX);
    a_cellY = Add(GetCenterPosition(a_y), m_nOffsetY);
    return m_grid && m_grid->Contains(a_cellX, a_cellY);
}

// Does not check the grid's bounds and leaves z alone.
void DStarLiteManager::UpdateNode(int32_t a_x, int32_t a_y, DStarLiteNode& a_node) const {
    a_node.x = Add(GetCenterPosition(a_x), m_nOffsetX);
    a_node.y = Add(GetCenterPosition(a_y), m_nOffsetY);
}

// The offset would shift both sides equally, so it is left out, and no grid is needed.
bool DStarLiteManager::IsStartGoalSame(int32_t a_sX, int32_t a_sY, int32_t a_gX, int32_t a_gY) const {
    return GetCenterPosition(a_sX) == GetCenterPosition(a_gX) && GetCenterPosition(a_sY) == GetCenterPosition(a_gY);
}

void DStarLiteManager::CreateDStartLite(const std::string& a_unit, int32_t a_sX, int32_t a_sY, int32_t a_gX,
                                        int32_t a_gY) {
    int32_t sx = 0, sy = 0, gx = 0, gy = 0;
    const bool onGrid = Cell(a_sX, a_sY, sx, sy) && Cell(a_gX, a_gY, gx, gy);
    // The old search goes first, so that the new one may take its id.
    m_dicDStarLite.erase(a_unit);
    auto search = std::make_unique<DStarLite>(m_grid);
    if (onGrid) {
        search->UpdateStartGoal(sx, sy, gx, gy);
        search->ComputePath();
    } else {
        // The empty search is still stored, so that ToNextNode reports −2 for this unit rather
        // than the −1 of an unknown one.
        search->Forget();
    }
    m_dicDStarLite[a_unit] = std::move(search);
}

bool DStarLiteManager::IsFindPath(int32_t a_sX, int32_t a_sY, int32_t a_gX, int32_t a_gY) {
    int32_t sx = 0, sy = 0, gx = 0, gy = 0;
    if (!Cell(a_sX, a_sY, sx, sy) || !Cell(a_gX, a_gY, gx, gy)) {
        return false;
    }
    DStarLite trial(m_grid);
    trial.UpdateStartGoal(sx, sy, gx, gy);
    trial.ComputePath();
    const auto path = trial.FinalPath();
    // A path cut off at the step limit does not end at the goal and counts as none. Two positions
    // in one cell also give false, since their path is empty.
    return !path.empty() && path.back() == trial.GoalNode();
}

void DStarLiteManager::RemoveDStarLite(const std::string& a_unit) {
    m_dicDStarLite.erase(a_unit);
}

// The map owns the search: the pointer lasts until the unit is removed or replaced, or the map is
// cleared.
DStarLite* DStarLiteManager::Find(const std::string& a_unit) const {
    const auto found = m_dicDStarLite.find(a_unit);
    return found == m_dicDStarLite.end() ? nullptr : found->second.get();
}

void DStarLiteManager::ToNextNode(const std::string& a_unit, DStarLiteNode& a_node) {
    // Stands only for an unknown unit; a search that is found overwrites it.
    a_node.z = -1;
    if (DStarLite* search = Find(a_unit)) {
        search->ToNextNode(a_node);
    }
}

bool DStarLiteManager::GetDStarLiteLoop(const std::string& a_unit) const {
    const DStarLite* search = Find(a_unit);
    return search != nullptr && search->bLoop;
}

void DStarLiteManager::SetDStarLiteLoop(const std::string& a_unit, bool a_loop) {
    if (DStarLite* search = Find(a_unit)) {
        search->bLoop = a_loop;
    }
}

// The stored path is not replanned here; that waits for ComputePath or the next block change.
void DStarLiteManager::UpdateStart(const std::string& a_unit, int32_t a_sX, int32_t a_sY) {
    int32_t sx = 0, sy = 0;
    DStarLite* search = Find(a_unit);
    if (search == nullptr) {
        return;
    }
    if (Cell(a_sX, a_sY, sx, sy)) {
        search->UpdateStart(sx, sy);
    } else {
        search->Forget();
    }
}

// Unlike CreateDStartLite, this does not create a search: an unknown name is ignored. An existing
// search keeps its id unless it had already given it back.
void DStarLiteManager::UpdateStartGoal(const std::string& a_unit, int32_t a_sX, int32_t a_sY, int32_t a_gX,
                                       int32_t a_gY) {
    int32_t sx = 0, sy = 0, gx = 0, gy = 0;
    DStarLite* search = Find(a_unit);
    if (search == nullptr) {
        return;
    }
    if (Cell(a_sX, a_sY, sx, sy) && Cell(a_gX, a_gY, gx, gy)) {
        search->UpdateStartGoal(sx, sy, gx, gy);
        search->ComputePath();
    } else {
        search->Forget();
    }
}

void DStarLiteManager::ComputePath(const std::string& a_unit) {
    if (DStarLite* search = Find(a_unit)) {
        search->ComputePath();
    }
}

void DStarLiteManager::UpdateNodeEnable(int32_t a_x, int32_t a_y, bool a_bEnabled) {
    int32_t cx = 0, cy = 0;
    if (Cell(a_x, a_y, cx, cy)) {
        // Searches planned later see the new flag; those already planned keep the g and rhs
        // computed under the old one.
        m_grid->At(cx, cy).enabled = a_bEnabled;
    }
}

void DStarLiteManager::AddBlock(int32_t a_x, int32_t a_y) {
    int32_t cx = 0, cy = 0;
    if (Cell(a_x, a_y, cx, cy)) {
        m_grid->SetBlocked(cx, cy, true);
    }
}

// Blocks are a flag, not a count: one call frees a cell that was blocked twice.
void DStarLiteManager::RemoveBlock(int32_t a_x, int32_t a_y) {
    int32_t cx = 0, cy = 0;
    if (Cell(a_x, a_y, cx, cy)) {
        m_grid->SetBlocked(cx, cy, false);
    }
}

void DStarLiteManager::DebugNode(const std::string& a_unit) const {
    if (const DStarLite* search = Find(a_unit)) {
        search->DebugFinalPath();
    }
}

}  // namespace korvane
