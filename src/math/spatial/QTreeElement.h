#pragma once

#include <memory>
#include <string>
#include <vector>

#include "math/LFloat.h"
#include "math/spatial/Shape.h"

namespace korvane::QuadTree {

/// One shaped object of the battle quadtree: an obstacle, a border, a patch of grass. The map's z axis is
/// called y here.
class QTreeElement {
public:
    LFloat x;
    LFloat y;
    LFloat width;
    LFloat height;
    LFloat min_x;
    LFloat min_y;
    LFloat max_x;
    LFloat max_y;
    int32_t id = 0;
    int32_t guid = 0;
    int32_t type = 0;
    int32_t entityType = -1;
    int32_t param = 0;
    std::shared_ptr<Shape> shape;
    /// Guids of the objects allowed to pass this one.
    std::vector<std::string> pass;
    /// The cell key "{x}_{y}" of the raw centre.
    std::string strPos;
    /// Blocking neighbours by side: 0 +z, 1 −z, 2 −x, 3 +x.
    std::vector<bool> nearObs;

    QTreeElement() { ResetListObs(); }

    [[nodiscard]] int32_t GetPosX() const { return x._val; }
    [[nodiscard]] int32_t GetPosY() const { return y._val; }
    void SetPosX(int32_t a_value) { x = LFloat::FromRaw(a_value); }
    void SetPosY(int32_t a_value) { y = LFloat::FromRaw(a_value); }

    /// Moves the centre, the shape's centre with it, and recomputes the bounds.
    void UpdatePosition(LFloat a_x, LFloat a_z);
    void UpdatePosition(int32_t a_x, int32_t a_z) { UpdatePosition(LFloat::FromRaw(a_x), LFloat::FromRaw(a_z)); }
    /// As UpdatePosition, then the shape's own bounds.
    void UpdateRect(int32_t a_x, int32_t a_z);
    void UpdateBorder();
    void UpdateStrPos();
    void ResetListObs() { nearObs.assign(4, false); }
    /// A side outside 0 … 3 is an error that passes to the caller.
    void UpdateObs(int32_t a_index, bool a_status);
    [[nodiscard]] bool IsPass(const std::string& a_guid) const;
};

using QTreeElementList = std::vector<std::shared_ptr<QTreeElement>>;

}  // namespace korvane::QuadTree
