/*
 * Keeps the list of elements, looks them up by cell key and runs the quadtree built from them.
 * Elements go from the list into leaves through InsertQTree, which splits a full leaf and lets
 * GetTargetQuadrantIndex choose the children. FindTargetAroundObjs descends by the same choice, so
 * insertion and query must keep agreeing on edges. List and tree are separate: changing the list
 * after building does not update the tree.
 */
#include "math/spatial/QTreeManager.h"

#include <algorithm>

namespace korvane::QuadTree {

using QMath::LVector3;

QTreeManager& QTreeManager::Insatnce() {
    static QTreeManager* const instance = new QTreeManager();
    return *instance;
}

void QTreeManager::Init() {
    m_listQTreeElement.clear();
    m_dicObstacle.clear();
}

// strPos has to be filled before this call: with an empty key the element joins the list, but no
// key lookup finds it.
void QTreeManager::AddNode(const std::shared_ptr<QTreeElement>& a_node) {
    if (!a_node) {
        return;
    }
    m_listQTreeElement.push_back(a_node);
    if (!a_node->strPos.empty()) {
        m_dicObstacle.try_emplace(a_node->strPos, a_node);
    }
}

// Leaves of a tree already built keep the element, so a query can still return it.
void QTreeManager::RemoveNode(const std::shared_ptr<QTreeElement>& a_node) {
    const auto found = std::find(m_listQTreeElement.begin(), m_listQTreeElement.end(), a_node);
    if (!a_node || found == m_listQTreeElement.end()) {
        return;
    }
    a_node->pass.clear();
    m_listQTreeElement.erase(found);
    // The key goes whether or not it names this very element.
    if (!a_node->strPos.empty() && m_dicObstacle.erase(a_node->strPos) > 0) {
        a_node->strPos.clear();
    }
}

std::shared_ptr<QTreeElement> QTreeManager::CreateBorder(int32_t a_guid, int32_t a_width, int32_t a_height, int32_t a_x,
                                                         int32_t a_y) {
    auto border = std::make_shared<QTreeElement>();
    border->id = 0;
    border->guid = a_guid;
    border->type = 4;
    border->entityType = 9;
    border->width = LFloat(a_width);
    border->height = LFloat(a_height);
    auto shape = std::make_shared<Rectangle>();
    shape->Init(LFloat(a_width), LFloat(a_height), LFloat::zero);
    border->shape = shape;
    // Size and shape come first: this call derives the element's bounds from its size, and
    // replaces the shape bounds that Init worked out before the centre was set.
    border->UpdateRect(a_x, a_y);
    return border;
}

std::shared_ptr<QTreeElement> QTreeManager::GetObstacle(const std::string& a_key) const {
    const auto found = m_dicObstacle.find(a_key);
    return found == m_dicObstacle.end() ? nullptr : found->second;
}

bool QTreeManager::IsObstacle(const std::string& a_key) const {
    return m_dicObstacle.count(a_key) > 0;
}

int32_t QTreeManager::GetObstacleType(const std::string& a_key) const {
    const auto found = m_dicObstacle.find(a_key);
    return found == m_dicObstacle.end() ? -1 : found->second->type;
}

std::shared_ptr<QTreeElement> QTreeManager::IsPlotInBoomRange(QTreeElement& a_element) {
    // Rewrites the argument's key from its current centre, and the caller sees the new key
    // afterwards.
    a_element.UpdateStrPos();
    const auto found = m_dicObstacle.find(a_element.strPos);
    if (found != m_dicObstacle.end() && found->second->type == 1) {
        return found->second;
    }
    return nullptr;
}

void QTreeManager::BindNodeToBlock() {
    // A copy: the registry may add or remove elements while it binds.
    const QTreeElementList elements = m_listQTreeElement;
    for (const auto& element : elements) {
        if ((element->entityType == 1 || element->entityType == 2) && onBindNodeToBlock) {
            onBindNodeToBlock(*element);
        }
    }
}

std::shared_ptr<QTree> QTreeManager::CreateQTreeRoot(int32_t a_depth) {
    std::shared_ptr<QTree> root = m_poolQTree.Get();
    // Clear skips a node marked as in the pool and gives back only one marked as from it, so both
    // flags are set each time a node is taken.
    root->m_fromPool = true;
    root->m_inPool = false;
    root->depth = a_depth;
    return root;
}

void QTreeManager::InsertQTree(QTree* a_node) {
    if (a_node == nullptr) {
        return;
    }
    const size_t count = m_listQTreeElement.size();
    for (size_t i = 0; i < count && i < m_listQTreeElement.size(); ++i) {
        InsertQTree(a_node, m_listQTreeElement[i]);
    }
}

void QTreeManager::InsertQTree(QTree* a_node, const std::shared_ptr<QTreeElement>& a_element) {
    if (a_node == nullptr || !a_element) {
        return;
    }
    while (a_node->isLeaf) {
        // The seventeenth element splits a leaf, except at depth 8, where the leaf keeps growing.
        // Without the depth limit, seventeen elements with equal bounds could split without end.
        if (a_node->depth >= MAXDEPTH || a_node->childCount + 1 <= MAXCHILDCOUNT) {
            a_node->childList->push_back(a_element);
            ++a_node->childCount;
            return;
        }
        SplitQTree(*a_node);
    }
    // An element across a centre line goes into each child it reaches, and one outside this node
    // into none.
    const QuadrantList quadrants = GetTargetQuadrantIndex(*a_node, *a_element);
    for (int32_t i = 0; i < quadrants.count; ++i) {
        InsertQTree(a_node->childNodes[static_cast<size_t>(quadrants.items[static_cast<size_t>(i)])].get(), a_element);
    }
}

void QTreeManager::SplitQTree(QTree& a_node) {
    // Must be set before the elements are moved: InsertQTree would otherwise see a full leaf and
    // split it again without end.
    a_node.isLeaf = false;
    const int32_t depth = a_node.depth + 1;
    const LFloat w = a_node.halfWidth;
    const LFloat h = a_node.halfHeight;
    // The order of the four matches QuadrantType. A node at (0, 0) of size 100 by 100 has quarters
    // of 25, so this child is centred on (-25, 25) and covers x from -50 to 0 and y from 0 to 50.
    a_node.childNodes[0] =
        CreateChildNode(a_node.x - a_node.quarterWidth, a_node.y + a_node.quarterHeight, w, h, depth);
    a_node.childNodes[1] =
        CreateChildNode(a_node.x + a_node.quarterWidth, a_node.y + a_node.quarterHeight, w, h, depth);
    a_node.childNodes[2] =
        CreateChildNode(a_node.x + a_node.quarterWidth, a_node.y - a_node.quarterHeight, w, h, depth);
    a_node.childNodes[3] =
        CreateChildNode(a_node.x - a_node.quarterWidth, a_node.y - a_node.quarterHeight, w, h, depth);
    // A fresh list for the inner node: one handed out by a query while this was a leaf keeps its elements.
    const std::shared_ptr<QTreeElementList> moved = a_node.childList;
    a_node.childList = std::make_shared<QTreeElementList>();
    // Going from last to first reverses the elements' order in the children, and the order of
    // query results follows it.
    for (size_t i = moved->size(); i-- > 0;) {
        InsertQTree(&a_node, (*moved)[i]);
    }
    a_node.childCount = 0;
}

std::shared_ptr<QTree> QTreeManager::CreateChildNode(LFloat a_x, LFloat a_y, LFloat a_width, LFloat a_height,
                                                     int32_t a_depth) {
    std::shared_ptr<QTree> node = m_poolQTree.Get();
    node->m_fromPool = true;
    node->m_inPool = false;
    node->depth = a_depth;
    node->InitRect(a_x, a_y, a_width, a_height);
    return node;
}

QuadrantList QTreeManager::GetTargetQuadrantIndex(const QTree& a_node, const QTreeElement& a_target) {
    QuadrantList list;
    if (a_target.min_x > a_node.x + a_node.halfWidth || a_target.max_x < a_node.x - a_node.halfWidth ||
        a_target.min_y > a_node.y + a_node.halfHeight || a_target.max_y < a_node.y - a_node.halfHeight) {
        return list;
    }
    list.inside = true;
    // A target whose min_x equals the centre line counts as left, and also as right if it has any
    // width; one whose max_x equals it is left only. With min no larger than max, a target that is
    // inside therefore gets at least one quadrant.
    const bool left = a_target.min_x <= a_node.x;
    const bool right = a_target.max_x > a_node.x;
    const bool bottom = a_target.min_y <= a_node.y;
    const bool top = a_target.max_y > a_node.y;
    const auto add = [&](QuadrantType a_quadrant) {
        list.items[static_cast<size_t>(list.count++)] = static_cast<int32_t>(a_quadrant);
    };
    if (left) {
        if (top) {
            add(QuadrantType::LT);
        }
        if (bottom) {
            add(QuadrantType::LB);
        }
    }
    if (right) {
        if (top) {
            add(QuadrantType::RT);
        }
        if (bottom) {
            add(QuadrantType::RB);
        }
    }
    return list;
}

std::shared_ptr<QTreeElementList> QTreeManager::FindTargetAroundObjs(QTree* a_node,
                                                                     const QTreeElement& a_target) const {
    if (a_node == nullptr) {
        return nullptr;
    }
    if (a_node->isLeaf) {
        // Neither copied nor filtered: elements here may lie away from the target, and adding or
        // removing through this list would leave childCount wrong.
        return a_node->childList;
    }
    const QuadrantList quadrants = GetTargetQuadrantIndex(*a_node, a_target);
    if (quadrants.empty()) {
        return nullptr;
    }
    auto result = std::make_shared<QTreeElementList>();
    for (int32_t i = 0; i < quadrants.count; ++i) {
        const auto found = FindTargetAroundObjs(
            a_node->childNodes[static_cast<size_t>(quadrants.items[static_cast<size_t>(i)])].get(), a_target);
        if (!found) {
            continue;
        }
        for (const auto& element : *found) {
            // An element stored in several leaves turns up once in each; comparing pointers keeps
            // the first.
            if (std::find(result->begin(), result->end(), element) == result->end()) {
                result->push_back(element);
            }
        }
    }
    return result;
}

// Works from the centre and size rather than the min and max fields, so it does not depend on
// UpdateBorder. A box at x 10 with width 4 takes centres from 8 to 12.
bool QTreeManager::IsNodeInRange(const QTreeElement& a_node, const QTreeElement& a_rect) {
    const LFloat halfW = a_rect.width * LFloat::half;
    const LFloat halfH = a_rect.height * LFloat::half;
    return a_rect.x - halfW <= a_node.x && a_node.x <= a_rect.x + halfW && a_rect.y - halfH <= a_node.y &&
           a_node.y <= a_rect.y + halfH;
}

// The vector's z is matched with the element's y; its own y takes no part.
bool QTreeManager::IsNodeInRange(const LVector3& a_node, const QTreeElement& a_rect) {
    const LFloat halfW = a_rect.width * LFloat::half;
    const LFloat halfH = a_rect.height * LFloat::half;
    return a_rect.x - halfW <= a_node.GetX() && a_node.GetX() <= a_rect.x + halfW &&
           a_rect.y - halfH <= a_node.GetZ() && a_node.GetZ() <= a_rect.y + halfH;
}

void QTreeManager::QueryQTreeRetrunList(QTree* a_node, std::vector<QTree*>& a_qTreeList) {
    if (a_node == nullptr) {
        return;
    }
    // These pointers own nothing; once the root is cleared they name nodes that went back to the
    // pool.
    a_qTreeList.push_back(a_node);
    if (!a_node->isLeaf) {
        for (const std::shared_ptr<QTree>& child : a_node->childNodes) {
            QueryQTreeRetrunList(child.get(), a_qTreeList);
        }
    }
}

void QTreeManager::ReleaseNode(QTree& a_node) {
    if (!a_node.m_fromPool || a_node.m_inPool) {
        return;
    }
    // Marked first, so a second call does nothing. Children are not touched here; QTree::Clear
    // releases them before it calls this.
    a_node.m_inPool = true;
    m_poolQTree.Release(a_node.shared_from_this());
}

}  // namespace korvane::QuadTree
