#pragma once

#include <array>
#include <memory>

#include "math/LFloat.h"
#include "math/spatial/QTreeElement.h"

namespace korvane::QuadTree {

/// The index of a child in `QTree::childNodes`.
enum class QuadrantType { LT = 0, RT = 1, RB = 2, LB = 3 };

/// One node of the quadtree: a leaf holds elements, an inner node four children. Nodes come from the
/// manager's pool and go back to it with `Clear`; an inner node owns its children until then.
class QTree : public std::enable_shared_from_this<QTree> {
public:
    LFloat x;
    LFloat y;
    LFloat width;
    LFloat height;
    LFloat halfWidth;
    LFloat halfHeight;
    LFloat quarterWidth;
    LFloat quarterHeight;
    int32_t depth = 0;
    /// Elements held while a leaf.
    int32_t childCount = 0;
    bool isLeaf = true;
    /// Shared, so that a list handed out by a query stays valid after the node is cleared.
    std::shared_ptr<QTreeElementList> childList = std::make_shared<QTreeElementList>();
    std::array<std::shared_ptr<QTree>, 4> childNodes{};

    QTree() = default;
    explicit QTree(int32_t a_depth) : depth(a_depth) {}

    /// Whole units.
    void InitRect(int32_t a_x, int32_t a_y, int32_t a_width, int32_t a_height);
    void InitRect(LFloat a_x, LFloat a_y, LFloat a_width, LFloat a_height);
    /// Returns this node and every node below it to the manager's pool; clearing a node that is back in
    /// the pool does nothing, and a node made outside the manager only drops its contents.
    void Clear();

private:
    friend class QTreeManager;
    bool m_fromPool = false;
    bool m_inPool = false;
};

}  // namespace korvane::QuadTree
