/*
 * Moves elements and sets up or recycles tree nodes. An element's centre drives its own bounds and
 * its shape's, while a node's Clear works down the tree and hands pooled nodes back to
 * QTreeManager.
 */
#include "math/spatial/QTree.h"

#include <algorithm>

#include "math/spatial/QTreeManager.h"

namespace korvane::QuadTree {

void QTreeElement::UpdatePosition(LFloat a_x, LFloat a_z) {
    x = a_x;
    y = a_z;
    if (shape) {
        shape->x = x;
        shape->z = y;
    }
    UpdateBorder();
}

void QTreeElement::UpdateRect(int32_t a_x, int32_t a_z) {
    // The centre must move first, because CalculateMinAndMax reads the shape's x and z;
    // UpdatePosition alone leaves the shape's bounds as they were.
    UpdatePosition(a_x, a_z);
    if (shape) {
        shape->CalculateMinAndMax();
    }
}

void QTreeElement::UpdateBorder() {
    min_x = x - width * LFloat::half;
    max_x = x + width * LFloat::half;
    min_y = y - height * LFloat::half;
    max_y = y + height * LFloat::half;
}

void QTreeElement::UpdateStrPos() {
    strPos = std::to_string(x._val) + "_" + std::to_string(y._val);
}

void QTreeElement::UpdateObs(int32_t a_index, bool a_status) {
    // A negative side is turned into size(), so at() throws std::out_of_range for it just as for
    // one too large.
    nearObs.at(static_cast<size_t>(a_index < 0 ? nearObs.size() : static_cast<size_t>(a_index))) = a_status;
}

bool QTreeElement::IsPass(const std::string& a_guid) const {
    return std::find(pass.begin(), pass.end(), a_guid) != pass.end();
}

void QTree::InitRect(int32_t a_x, int32_t a_y, int32_t a_width, int32_t a_height) {
    InitRect(LFloat(a_x), LFloat(a_y), LFloat(a_width), LFloat(a_height));
}

void QTree::InitRect(LFloat a_x, LFloat a_y, LFloat a_width, LFloat a_height) {
    // Needed for recycled nodes: Clear resets neither childCount nor isLeaf, so a former inner
    // node still has isLeaf false.
    childCount = 0;
    isLeaf = true;
    x = a_x;
    y = a_y;
    width = a_width * LFloat::one;
    height = a_height * LFloat::one;
    halfWidth = width * LFloat::half;
    halfHeight = height * LFloat::half;
    quarterWidth = halfWidth * LFloat::half;
    quarterHeight = halfHeight * LFloat::half;
}

void QTree::Clear() {
    if (m_inPool) {
        return;
    }
    if (isLeaf) {
        // Emptied in place, so a holder of this list sees it become empty.
        childList->clear();
    } else {
        for (std::shared_ptr<QTree>& child : childNodes) {
            if (child) {
                child->Clear();
            }
            child.reset();
        }
    }
    if (m_fromPool) {
        QTreeManager::Insatnce().ReleaseNode(*this);
    }
}

}  // namespace korvane::QuadTree
