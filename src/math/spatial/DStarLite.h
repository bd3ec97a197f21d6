#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <vector>

#include "engine/scene/Vector3.h"

namespace korvane {

class DStarLite;

namespace DStartLite {

/// One cell of the shared search grid. Its neighbours are listed in the order every tie-break follows:
/// (x−1, y−1), (x−1, y), (x−1, y+1), (x, y−1), (x, y+1), (x+1, y−1), (x+1, y), (x+1, y+1).
class Node {
public:
    int32_t x = 0;
    int32_t y = 0;
    Vector3 position;
    /// False while the cell is blocked.
    bool enabled = true;
    std::vector<Node*> neighbour;

    Node() = default;
    Node(int32_t a_inputX, int32_t a_inputY)
        : x(a_inputX),
          y(a_inputY),
          position{static_cast<float>(2 * a_inputX + 1), static_cast<float>(2 * a_inputY + 1), 0.0f} {}

    [[nodiscard]] Vector3 Position() const { return position; }

    friend bool operator==(const Node& a, const Node& b) { return a.x == b.x && a.y == b.y; }

private:
    friend class korvane::DStarLite;
    friend class Grid;
    int32_t m_index = 0;
};

/// A two-part priority: the first part decides, the second breaks its ties.
struct Key {
    double Key1 = 0;
    double Key2 = 0;

    friend bool operator<(const Key& a, const Key& b) {
        return a.Key1 < b.Key1 || (a.Key1 == b.Key1 && a.Key2 < b.Key2);
    }
};

/// The priority queue of one search: smaller keys first, and equal keys in the order they came in.
/// Cells with one key wait in one first-in-first-out bucket, so moving a cell behind its equals, the
/// queue's most frequent change, costs no reordering; a cell that leaves or moves only marks its old
/// place stale, and the queue drops stale places when they reach the front.
class KeyQueue {
public:
    struct Entry {
        Key key;
        int32_t cell = 0;
    };

    void Reset(size_t a_cells);
    [[nodiscard]] bool Empty() const { return m_count == 0; }
    [[nodiscard]] int32_t Count() const { return m_count; }
    [[nodiscard]] bool Contains(int32_t a_cell) const { return m_queuedOrder[static_cast<size_t>(a_cell)] != 0; }
    /// The first cell and its key; the queue must not be empty.
    [[nodiscard]] Entry Top();
    /// Queues the cell under the key, behind every equal key, taking it from where it waited before.
    /// `a_order` grows with every call.
    void Insert(int32_t a_cell, const Key& a_key, uint64_t a_order);
    void Remove(int32_t a_cell);

private:
    struct Place {
        uint64_t order = 0;
        int32_t cell = 0;
    };
    struct Bucket {
        // The key's parts as bit patterns: for the non-negative numbers a key holds they order as the
        // numbers do.
        uint64_t first = 0;
        uint64_t second = 0;
        Key key;
        std::vector<Place> places;
        size_t head = 0;
        bool inUse = false;
    };
    [[nodiscard]] Bucket& BucketFor(const Key& a_key);

    std::vector<Bucket> m_buckets;
    std::vector<int32_t> m_freeBuckets;
    /// Buckets in use, the largest key first, so that the smallest is at the back.
    std::vector<int32_t> m_sorted;
    /// The order under which each cell waits, 0 when it is not queued.
    std::vector<uint64_t> m_queuedOrder;
    int32_t m_count = 0;
    /// The bucket of the last insertion: most insertions in a row share a key.
    int32_t m_lastBucket = -1;
};

/// The grid that all searches share, with the searches told of its changes in the order they subscribed.
class Grid {
public:
    Grid(int32_t a_columns, int32_t a_rows);

    [[nodiscard]] int32_t Columns() const { return m_columns; }
    [[nodiscard]] int32_t Rows() const { return m_rows; }
    [[nodiscard]] bool Contains(int32_t a_x, int32_t a_y) const {
        return a_x >= 0 && a_y >= 0 && a_x < m_columns && a_y < m_rows;
    }
    [[nodiscard]] Node& At(int32_t a_x, int32_t a_y) { return m_nodes[static_cast<size_t>(a_x * m_rows + a_y)]; }
    [[nodiscard]] Node& At(int32_t a_index) { return m_nodes[static_cast<size_t>(a_index)]; }
    [[nodiscard]] size_t Count() const { return m_nodes.size(); }

    /// Ids of searches: freed ids are reused, first in first out, before new ones are made.
    int32_t TakeId();
    void GiveBackId(int32_t a_id) { m_idPool.push_back(a_id); }
    [[nodiscard]] const std::deque<int32_t>& IdPool() const { return m_idPool; }

    /// Blocks or frees a cell and repairs every subscribed search.
    void SetBlocked(int32_t a_x, int32_t a_y, bool a_blocked);

private:
    friend class korvane::DStarLite;
    int32_t m_columns = 0;
    int32_t m_rows = 0;
    std::vector<Node> m_nodes;
    std::vector<DStarLite*> m_subscribers;
    int32_t m_idGiver = 0;
    std::deque<int32_t> m_idPool;
};

}  // namespace DStartLite

/// A cell or a step result handed to scripts: z is 0 after a step, −1 at the goal (or for an unknown
/// search), −2 when no step is available.
class DStarLiteNode {
public:
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

/// One incremental search on the shared grid, run backward from its goal. It keeps its values between
/// calls and is repaired, not recomputed, when a cell is blocked or freed. Straight steps cost 10 and
/// diagonal ones 20; a diagonal never cuts a blocked corner.
class DStarLite {
public:
    static constexpr double Infinity = std::numeric_limits<double>::infinity();
    /// A path longer than this stops here with `bLoop` set.
    static constexpr int32_t MaxPathSteps = 500;

    int32_t i = 0;
    int32_t id = 0;
    bool bLoop = false;
    bool FirstCalculte = true;

    explicit DStarLite(std::shared_ptr<DStartLite::Grid> a_grid);
    ~DStarLite();
    DStarLite(const DStarLite&) = delete;
    DStarLite& operator=(const DStarLite&) = delete;

    /// Forgets every value and sets the two cells; the next ComputePath plans from scratch.
    void UpdateStartGoal(int32_t a_sX, int32_t a_sY, int32_t a_gX, int32_t a_gY);
    /// Moves the start without planning. A search that had arrived plans afresh toward its goal at the next
    /// ComputePath, since it heard no change of the grid since.
    void UpdateStart(int32_t a_sX, int32_t a_sY);
    /// Drops the start, the goal and the path, and gives the id back: no path until UpdateStartGoal.
    void Forget();
    void ComputePath();
    void CalculateAllH();
    [[nodiscard]] double Cost(const DStartLite::Node& a_from, const DStartLite::Node& a_to) const;
    void SetFinalPath();
    void ToNextNode(DStarLiteNode& a_node);
    /// Takes the next path node (null when there is none), as a step of ToNextNode does.
    const DStartLite::Node* HaveGetToNextNode();
    /// The search has reached its goal; it no longer follows changes of the grid.
    [[nodiscard]] bool Finished() const { return m_finished; }
    [[nodiscard]] bool NotAchieveGoal() const { return m_start >= 0 && m_goal >= 0 && m_start != m_goal; }
    [[nodiscard]] const DStartLite::Node* GetNode(int32_t a_x, int32_t a_y) const;
    [[nodiscard]] const DStartLite::Node* StartNode() const { return NodeAt(m_start); }
    [[nodiscard]] const DStartLite::Node* GoalNode() const { return NodeAt(m_goal); }
    [[nodiscard]] std::vector<const DStartLite::Node*> FinalPath() const;
    [[nodiscard]] double G(const DStartLite::Node& a_node) const { return m_state[Index(a_node)].g; }
    [[nodiscard]] double Rhs(const DStartLite::Node& a_node) const { return m_state[Index(a_node)].rhs; }
    void DebugFinalPath() const;

private:
    friend class DStartLite::Grid;
    struct CellState {
        double g = Infinity;
        double rhs = Infinity;
        double h = 0;
    };

    [[nodiscard]] static size_t Index(const DStartLite::Node& a_node) { return static_cast<size_t>(a_node.m_index); }
    [[nodiscard]] const DStartLite::Node* NodeAt(int32_t a_index) const;
    [[nodiscard]] DStartLite::Key UpdatedKey(int32_t a_cell) const;
    void Insert(int32_t a_cell, const DStartLite::Key& a_key);
    void UpdateVertex(int32_t a_cell);
    void Subscribe();
    void Unsubscribe();
    void Finish();
    void Reset();
    /// Recomputes the cells whose step costs a change of this cell altered.
    void CellChanged(DStartLite::Node& a_cell);
    [[nodiscard]] double BestThrough(DStartLite::Node& a_cell) const;

    std::shared_ptr<DStartLite::Grid> m_grid;
    std::vector<CellState> m_state;
    DStartLite::KeyQueue m_queue;
    std::deque<int32_t> m_finalPath;
    uint64_t m_order = 0;
    double m_km = 0;
    /// The cell the heuristics were last measured from, -1 before they are.
    int32_t m_hOrigin = -1;
    int32_t m_start = -1;
    int32_t m_goal = -1;
    bool m_subscribed = false;
    bool m_finished = false;
    bool m_idReturned = false;
};

}  // namespace korvane
