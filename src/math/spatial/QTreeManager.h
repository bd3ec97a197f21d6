#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/Callback.h"
#include "core/ObjectPool.h"
#include "math/LVector3.h"
#include "math/spatial/QTree.h"

namespace korvane::QuadTree {

/// The quadrants a target's bounds reach, in the order LT, LB, RT, RB as far as present; `inside` is
/// false when the target lies wholly outside the node.
struct QuadrantList {
    std::array<int32_t, 4> items{};
    int32_t count = 0;
    bool inside = false;

    [[nodiscard]] bool empty() const { return count == 0; }
};

/// The battle quadtree of obstacles, borders and grass, with the obstacle lookup by cell key. A tree is
/// built as: `Init`, `AddNode` for each element, `CreateQTreeRoot`, `InitRect` on the root,
/// `InsertQTree(root)`; then queried with `FindTargetAroundObjs`; `Clear` on the root recycles its nodes.
class QTreeManager {
public:
    static constexpr int32_t MAXDEPTH = 8;
    static constexpr int32_t MAXCHILDCOUNT = 16;

    QTreeElementList m_listQTreeElement;
    std::unordered_map<std::string, std::shared_ptr<QTreeElement>> m_dicObstacle;

    /// The one manager, made on first use and never destroyed (spelled as the scripts know it).
    static QTreeManager& Insatnce();

    /// Forgets every element and obstacle key; tree nodes are not touched.
    void Init();
    /// The first element recorded under a key keeps it.
    void AddNode(const std::shared_ptr<QTreeElement>& a_node);
    void RemoveNode(const std::shared_ptr<QTreeElement>& a_node);
    /// A border element of whole-unit size at a raw position; it is not added to the manager.
    std::shared_ptr<QTreeElement> CreateBorder(int32_t a_guid, int32_t a_width, int32_t a_height, int32_t a_x,
                                               int32_t a_y);
    [[nodiscard]] std::shared_ptr<QTreeElement> GetObstacle(const std::string& a_key) const;
    [[nodiscard]] bool IsObstacle(const std::string& a_key) const;
    [[nodiscard]] int32_t GetObstacleType(const std::string& a_key) const;
    /// The element of type 1 recorded under the element's own cell, if any.
    std::shared_ptr<QTreeElement> IsPlotInBoomRange(QTreeElement& a_element);
    /// Hands every block element (entity types 1 and 2) to the grass registry, in list order.
    void BindNodeToBlock();
    Callback<void(QTreeElement&)> onBindNodeToBlock;

    /// A node from the pool with that depth; the caller then calls `InitRect`. `Clear` on it gives it
    /// back, with every node below it.
    std::shared_ptr<QTree> CreateQTreeRoot(int32_t a_depth);
    void InsertQTree(QTree* a_node);
    void InsertQTree(QTree* a_node, const std::shared_ptr<QTreeElement>& a_element);
    void SplitQTree(QTree& a_node);
    std::shared_ptr<QTree> CreateChildNode(LFloat a_x, LFloat a_y, LFloat a_width, LFloat a_height, int32_t a_depth);
    [[nodiscard]] static QuadrantList GetTargetQuadrantIndex(const QTree& a_node, const QTreeElement& a_target);
    /// The elements of every leaf the target's bounds reach, each once, depth first in LT, LB, RT, RB order.
    /// A leaf answers with its own list; a target outside an inner node gives null.
    [[nodiscard]] std::shared_ptr<QTreeElementList> FindTargetAroundObjs(QTree* a_node,
                                                                         const QTreeElement& a_target) const;
    /// The node's centre inside the other's box, edges included.
    [[nodiscard]] static bool IsNodeInRange(const QTreeElement& a_node, const QTreeElement& a_rect);
    [[nodiscard]] static bool IsNodeInRange(const QMath::LVector3& a_node, const QTreeElement& a_rect);
    /// Appends the node and everything below it, pre-order (spelled as the scripts know it).
    static void QueryQTreeRetrunList(QTree* a_node, std::vector<QTree*>& a_qTreeList);
    static void QueryQTreeReturnRiseList(QTree*, std::vector<QTree*>&) {}

    void ReleaseNode(QTree& a_node);

private:
    QTreeManager() = default;
    ObjectPool<QTree> m_poolQTree;
};

}  // namespace korvane::QuadTree
