/*
 * Plans shortest paths on a shared grid with D* Lite and repairs them when a cell is blocked or
 * freed. ComputePath works outward from the goal, taking cells from KeyQueue by key until the
 * start is settled; SetFinalPath then walks from start to goal by the g values, and stepping takes
 * cells off the front of that list. g and rhs are two estimates of a cell's cost to the goal, and
 * a cell waits in the queue while they differ. A search subscribes to the Grid at its first
 * ComputePath, after which SetBlocked drives its repairs, until Finish ends the subscription and
 * returns the id.
 */
#include "math/spatial/DStarLite.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "core/Logger.h"

namespace korvane {

using DStartLite::Key;
using DStartLite::Node;

namespace {
/// Blocked cells cost +∞ to enter or leave. A straight step costs 10; a diagonal one 20, as much as two
/// straight ones, and +∞ when it would cut a blocked corner. The same cell costs 0.
inline double StepCost(DStartLite::Grid& a_grid, const Node& a_from, const Node& a_to) {
    if (!a_from.enabled || !a_to.enabled) {
        return DStarLite::Infinity;
    }
    const int32_t dx = std::abs(a_from.x - a_to.x);
    const int32_t dy = std::abs(a_from.y - a_to.y);
    if (dx + dy == 1) {
        return 10;
    }
    if (dx == 1 && dy == 1) {
        // From (1, 1) to (2, 2) the corners are (2, 1) and (1, 2); both must be free.
        return a_grid.At(a_to.x, a_from.y).enabled && a_grid.At(a_from.x, a_to.y).enabled ? 20 : DStarLite::Infinity;
    }
    return 0;
}
}  // namespace

namespace DStartLite {

void KeyQueue::Reset(size_t a_cells) {
    m_buckets.clear();
    m_freeBuckets.clear();
    m_sorted.clear();
    m_queuedOrder.assign(a_cells, 0);
    m_count = 0;
    m_lastBucket = -1;
}

KeyQueue::Bucket& KeyQueue::BucketFor(const Key& a_key) {
    // Adding 0.0 turns −0.0 into +0.0. The two compare equal but differ in their bits, and would
    // otherwise get separate buckets.
    const uint64_t first = std::bit_cast<uint64_t>(a_key.Key1 + 0.0);
    const uint64_t second = std::bit_cast<uint64_t>(a_key.Key2 + 0.0);
    if (m_lastBucket >= 0) {
        Bucket& last = m_buckets[static_cast<size_t>(m_lastBucket)];
        // Since the last insertion Top may have released this bucket, so the flag is checked as
        // well as the key.
        if (last.inUse && last.first == first && last.second == second) {
            return last;
        }
    }
    // m_sorted runs from the largest key down; find the first bucket whose key is not larger.
    const auto at = std::partition_point(m_sorted.begin(), m_sorted.end(), [&](int32_t a_bucket) {
        const Bucket& bucket = m_buckets[static_cast<size_t>(a_bucket)];
        return bucket.first > first || (bucket.first == first && bucket.second > second);
    });
    if (at != m_sorted.end()) {
        Bucket& bucket = m_buckets[static_cast<size_t>(*at)];
        if (bucket.first == first && bucket.second == second) {
            m_lastBucket = *at;
            return bucket;
        }
    }
    int32_t index = 0;
    if (m_freeBuckets.empty()) {
        index = static_cast<int32_t>(m_buckets.size());
        m_buckets.emplace_back();
    } else {
        index = m_freeBuckets.back();
        m_freeBuckets.pop_back();
    }
    m_sorted.insert(at, index);
    m_lastBucket = index;
    // Taken only now: emplace_back may move the whole vector and leave an earlier reference
    // dangling.
    Bucket& bucket = m_buckets[static_cast<size_t>(index)];
    bucket.inUse = true;
    bucket.first = first;
    bucket.second = second;
    bucket.key = a_key;
    // A recycled bucket still holds the stale places of its former key.
    bucket.places.clear();
    bucket.head = 0;
    return bucket;
}

// The place a cell held before is left where it is: its order no longer matches m_queuedOrder, so
// Top will skip it. That is why the count rises only for a cell that was not waiting. The order
// must not be 0, which means "not queued".
void KeyQueue::Insert(int32_t a_cell, const Key& a_key, uint64_t a_order) {
    uint64_t& queued = m_queuedOrder[static_cast<size_t>(a_cell)];
    if (queued == 0) {
        ++m_count;
    }
    queued = a_order;
    BucketFor(a_key).places.push_back({a_order, a_cell});
}

void KeyQueue::Remove(int32_t a_cell) {
    uint64_t& queued = m_queuedOrder[static_cast<size_t>(a_cell)];
    if (queued != 0) {
        queued = 0;
        --m_count;
    }
}

// Discards stale places and drained buckets until a live place stands in front. That place stays
// queued; the caller removes it. m_count covers live cells only, so while it is above 0 the loop
// finds one before m_sorted runs out.
KeyQueue::Entry KeyQueue::Top() {
    while (true) {
        Bucket& bucket = m_buckets[static_cast<size_t>(m_sorted.back())];
        while (bucket.head < bucket.places.size()) {
            const Place& place = bucket.places[bucket.head];
            // A cell inserted with order 4 and again with order 9 has two places; only the one
            // with 9 matches.
            if (m_queuedOrder[static_cast<size_t>(place.cell)] == place.order) {
                return {bucket.key, place.cell};
            }
            ++bucket.head;
        }
        bucket.inUse = false;
        m_freeBuckets.push_back(m_sorted.back());
        m_sorted.pop_back();
    }
}

Grid::Grid(int32_t a_columns, int32_t a_rows) : m_columns(std::max(a_columns, 0)), m_rows(std::max(a_rows, 0)) {
    m_nodes.reserve(static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows));
    for (int32_t x = 0; x < m_columns; ++x) {
        for (int32_t y = 0; y < m_rows; ++y) {
            m_nodes.emplace_back(x, y);
            // Columns lie one after another, as At expects: with 5 rows, cell (2, 3) has index 13.
            m_nodes.back().m_index = x * m_rows + y;
        }
    }
    // Linked in a second pass, once m_nodes has its full size, because neighbours are raw pointers
    // into that vector.
    for (Node& node : m_nodes) {
        for (int32_t k = node.x - 1; k <= node.x + 1; ++k) {
            for (int32_t l = -1; l <= 1; ++l) {
                if ((k == node.x && l == 0) || !Contains(k, node.y + l)) {
                    continue;
                }
                node.neighbour.push_back(&At(k, node.y + l));
            }
        }
    }
}

int32_t Grid::TakeId() {
    if (!m_idPool.empty()) {
        const int32_t id = m_idPool.front();
        m_idPool.pop_front();
        return id;
    }
    return m_idGiver++;
}

// Works in three rounds over the subscribers. Heuristics and key modifier are brought up to each
// search's present start first, since CellChanged queues cells under keys made from them. The flag
// flips next, because CellChanged reads the new step costs. Paths are recomputed last.
void Grid::SetBlocked(int32_t a_x, int32_t a_y, bool a_blocked) {
    if (!Contains(a_x, a_y)) {
        return;
    }
    Node& cell = At(a_x, a_y);
    // Copies: a search may finish or be released while it is told.
    const std::vector<DStarLite*> searches = m_subscribers;
    const auto stillSubscribed = [this](DStarLite* a_search) {
        return std::find(m_subscribers.begin(), m_subscribers.end(), a_search) != m_subscribers.end();
    };
    for (DStarLite* search : searches) {
        if (stillSubscribed(search)) {
            search->CalculateAllH();
        }
    }
    cell.enabled = !a_blocked;
    for (DStarLite* search : searches) {
        if (stillSubscribed(search)) {
            search->CellChanged(cell);
        }
    }
    for (DStarLite* search : searches) {
        if (stillSubscribed(search)) {
            search->ComputePath();
        }
    }
}

}  // namespace DStartLite

// Without a grid there is no id to take; marking it as returned keeps Finish from giving one back.
DStarLite::DStarLite(std::shared_ptr<DStartLite::Grid> a_grid) : m_grid(std::move(a_grid)) {
    if (m_grid) {
        id = m_grid->TakeId();
        m_state.assign(m_grid->Count(), CellState{});
        m_queue.Reset(m_grid->Count());
    } else {
        m_idReturned = true;
    }
}

// The grid holds a raw pointer to a subscribed search, so the search must leave the list before it
// dies.
DStarLite::~DStarLite() {
    Finish();
}

const Node* DStarLite::NodeAt(int32_t a_index) const {
    return (a_index < 0 || !m_grid) ? nullptr : &m_grid->At(a_index);
}

const Node* DStarLite::GetNode(int32_t a_x, int32_t a_y) const {
    return (m_grid && m_grid->Contains(a_x, a_y)) ? &m_grid->At(a_x, a_y) : nullptr;
}

std::vector<const Node*> DStarLite::FinalPath() const {
    std::vector<const Node*> path;
    for (const int32_t cell : m_finalPath) {
        path.push_back(&m_grid->At(cell));
    }
    return path;
}

// Needs a grid, which UpdateStartGoal has checked. The search also leaves the subscriber list; its
// next first calculation puts it at the end, so it is then told of changes after those already
// there.
void DStarLite::Reset() {
    m_state.assign(m_grid->Count(), CellState{});
    m_queue.Reset(m_grid->Count());
    m_finalPath.clear();
    m_order = 0;
    m_km = 0;
    m_hOrigin = -1;
    FirstCalculte = true;
    Unsubscribe();
    if (m_finished) {
        // A finished search gave its id away; planning again takes a fresh one.
        id = m_grid->TakeId();
        m_idReturned = false;
        m_finished = false;
    }
}

void DStarLite::UpdateStartGoal(int32_t a_sX, int32_t a_sY, int32_t a_gX, int32_t a_gY) {
    if (!m_grid || !m_grid->Contains(a_sX, a_sY) || !m_grid->Contains(a_gX, a_gY)) {
        return;
    }
    // A new goal invalidates every value the search holds: it plans afresh.
    Reset();
    m_start = m_grid->At(a_sX, a_sY).m_index;
    m_goal = m_grid->At(a_gX, a_gY).m_index;
    bLoop = false;
}

void DStarLite::UpdateStart(int32_t a_sX, int32_t a_sY) {
    if (!m_grid || !m_grid->Contains(a_sX, a_sY)) {
        return;
    }
    // After Forget the goal is −1, so this branch is skipped: only the start is set, and
    // ComputePath returns at once until UpdateStartGoal supplies a goal.
    if (m_finished && m_goal >= 0) {
        const Node& goal = m_grid->At(m_goal);
        UpdateStartGoal(a_sX, a_sY, goal.x, goal.y);
        return;
    }
    // The heuristics keep measuring from where they were last computed, so the queued keys stay valid.
    m_start = m_grid->At(a_sX, a_sY).m_index;
}

void DStarLite::Forget() {
    Finish();
    m_finalPath.clear();
    m_start = -1;
    m_goal = -1;
    bLoop = false;
}

void DStarLite::CalculateAllH() {
    if (m_start < 0) {
        return;
    }
    const Node& start = m_grid->At(m_start);
    if (m_hOrigin >= 0) {
        // A cell's heuristic falls by at most the distance its origin moved: a key modifier grown by that
        // distance keeps every queued key a lower bound of the key it would be given now.
        const Node& origin = m_grid->At(m_hOrigin);
        // If the start went from (2, 3) to (4, 4), the modifier grows by 10 · (2 + 1) = 30.
        m_km += 10.0 * (std::abs(origin.x - start.x) + std::abs(origin.y - start.y));
    }
    m_hOrigin = m_start;
    for (size_t n = 0; n < m_state.size(); ++n) {
        const Node& node = m_grid->At(static_cast<int32_t>(n));
        // Manhattan distance times the straight cost. It does not overestimate, because a diagonal
        // costs as much as the two straight steps it replaces.
        m_state[n].h = 10.0 * (std::abs(node.x - start.x) + std::abs(node.y - start.y));
    }
}

double DStarLite::Cost(const Node& a_from, const Node& a_to) const {
    return StepCost(*m_grid, a_from, a_to);
}

// With g infinite, rhs 20, h 30 and a modifier of 10, the key is (60, 20).
Key DStarLite::UpdatedKey(int32_t a_cell) const {
    const CellState& state = m_state[static_cast<size_t>(a_cell)];
    const double m = state.g < state.rhs ? state.g : state.rhs;
    return {m + state.h + m_km, m};
}

void DStarLite::Insert(int32_t a_cell, const Key& a_key) {
    m_queue.Insert(a_cell, a_key, ++m_order);
}

void DStarLite::UpdateVertex(int32_t a_cell) {
    // Out of the queue, and back in behind its equals when it is inconsistent: done as one move.
    const CellState& state = m_state[static_cast<size_t>(a_cell)];
    if (state.g != state.rhs) {
        Insert(a_cell, UpdatedKey(a_cell));
    } else {
        m_queue.Remove(a_cell);
    }
}

// The lowest step cost plus g over the neighbours. It stays infinite for a blocked cell, since
// every step from it costs infinity.
double DStarLite::BestThrough(Node& a_cell) const {
    double best = Infinity;
    for (const Node* t : a_cell.neighbour) {
        const double g = m_state[Index(*t)].g;
        if (g != Infinity) {
            best = std::min(best, StepCost(*m_grid, a_cell, *t) + g);
        }
    }
    return best;
}

// The first call seeds the queue with the goal; later calls go on from the values and queue left
// behind, so only what a change made inconsistent is worked off.
void DStarLite::ComputePath() {
    if (m_start < 0 || m_goal < 0) {
        return;
    }
    if (FirstCalculte) {
        m_state[static_cast<size_t>(m_goal)].rhs = 0;
        m_km = 0;
        m_hOrigin = -1;
        m_queue.Reset(m_state.size());
        // Keyed before the heuristics exist, so its heuristic part is 0.
        Insert(m_goal, UpdatedKey(m_goal));
        Subscribe();
        CalculateAllH();
        FirstCalculte = false;
    }
    while (!m_queue.Empty()) {
        const DStartLite::KeyQueue::Entry top = m_queue.Top();
        const int32_t u = top.cell;
        const CellState& startState = m_state[static_cast<size_t>(m_start)];
        const Key kOld = top.key;
        // Stops once the start is consistent and no queued key is below its own. An unreachable
        // start has an infinite key, so the loop then runs until the queue is empty.
        if (!(kOld < UpdatedKey(m_start)) && startState.rhs == startState.g) {
            break;
        }
        m_queue.Remove(u);
        const Key kNew = UpdatedKey(u);
        // The key was made under older heuristics or a smaller modifier. The goal goes through
        // here first: queued as (0, 0), with the start at (0, 0) and the goal at (3, 4), it
        // returns as (70, 0).
        if (kOld < kNew) {
            Insert(u, kNew);
            continue;
        }
        Node& node = m_grid->At(u);
        CellState& state = m_state[static_cast<size_t>(u)];
        // The cell got cheaper: g takes the better value, which makes the cell consistent, and the
        // neighbours may improve through it.
        if (state.g > state.rhs) {
            state.g = state.rhs;
            for (Node* s : node.neighbour) {
                CellState& neighbour = m_state[Index(*s)];
                const double through = StepCost(*m_grid, *s, node) + state.g;
                // The goal's rhs stays 0; it is the fixed point from which the other costs are
                // measured.
                if (s->m_index != m_goal && through < neighbour.rhs) {
                    neighbour.rhs = through;
                }
                UpdateVertex(s->m_index);
            }
        } else {
            // The cell got dearer. Its g is withdrawn, and neighbours whose rhs may have rested on
            // the old value look for another way. The exact comparison works because finite costs
            // are sums of 10 and 20, which doubles hold without rounding.
            const double gOld = state.g;
            state.g = Infinity;
            for (Node* s : node.neighbour) {
                CellState& neighbour = m_state[Index(*s)];
                if (s->m_index != m_goal && neighbour.rhs == gOld + StepCost(*m_grid, *s, node)) {
                    neighbour.rhs = BestThrough(*s);
                }
                UpdateVertex(s->m_index);
            }
            // The cell itself may now be inconsistent: it goes back in the queue with its new key.
            if (u != m_goal) {
                state.rhs = BestThrough(node);
            }
            UpdateVertex(u);
        }
    }
    SetFinalPath();
}

// Goes from cell to cell by the smallest g among the neighbours. The list leaves out the start and
// ends with the goal, so it is empty when the two are the same cell.
void DStarLite::SetFinalPath() {
    m_finalPath.clear();
    if (m_start < 0 || m_goal < 0 || m_start == m_goal) {
        return;
    }
    i = 1;
    const Node* n = &m_grid->At(m_start);
    while (true) {
        const Node* candidate = nullptr;
        double best = Infinity;
        for (const Node* s : n->neighbour) {
            const bool diagonal = s->x != n->x && s->y != n->y;
            // g says nothing about the step itself, so corner cutting has to be ruled out here
            // again.
            if (diagonal && !(m_grid->At(s->x, n->y).enabled && m_grid->At(n->x, s->y).enabled)) {
                continue;
            }
            const double g = m_state[Index(*s)].g;
            // Strictly smaller, so the first neighbour in list order wins a tie.
            if (g < best) {
                best = g;
                candidate = s;
            }
        }
        if (candidate == nullptr) {
            m_finalPath.clear();
            return;
        }
        m_finalPath.push_back(candidate->m_index);
        if (candidate->m_index == m_goal) {
            return;
        }
        // The counter starts at 1 and rises after each cell that is not the goal: when the 500th
        // is one of those, it reaches 501 and the walk ends. Those 500 cells stay in the path.
        if (++i > MaxPathSteps) {
            bLoop = true;
            return;
        }
        n = candidate;
    }
}

// Taking a node moves the start onto it, so a later repair plans from where the unit now stands.
const Node* DStarLite::HaveGetToNextNode() {
    if (m_finalPath.empty()) {
        return nullptr;
    }
    const int32_t next = m_finalPath.front();
    m_finalPath.pop_front();
    m_start = next;
    if (m_start == m_goal) {
        Finish();
    }
    return &m_grid->At(next);
}

// When no step is left, x and y keep what the caller had in them.
void DStarLite::ToNextNode(DStarLiteNode& a_node) {
    a_node.z = 0;
    const Node* next = HaveGetToNextNode();
    if (next == nullptr) {
        a_node.z = -2;
        return;
    }
    a_node.x = next->x;
    a_node.y = next->y;
    if (m_finished) {
        a_node.z = -1;
    }
}

void DStarLite::DebugFinalPath() const {
    for (const int32_t cell : m_finalPath) {
        const Node& node = m_grid->At(cell);
        Logger::LogEx("battle", "节点--------------->{0} {1}", node.x, node.y);
    }
}

void DStarLite::Subscribe() {
    if (!m_subscribed && m_grid) {
        m_grid->m_subscribers.push_back(this);
        m_subscribed = true;
    }
}

// Erasing keeps the others in order, and with it the order in which they are told of changes.
void DStarLite::Unsubscribe() {
    if (m_subscribed) {
        auto& list = m_grid->m_subscribers;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        m_subscribed = false;
    }
}

// May run more than once, for instance on arrival and again in the destructor. The flag lets the
// id go back once; a second return would let two searches hold the same id.
void DStarLite::Finish() {
    Unsubscribe();
    if (!m_idReturned && m_grid) {
        m_grid->GiveBackId(id);
        m_idReturned = true;
    }
    m_finished = true;
}

// Blocking (1, 1) also raises the diagonal from (0, 1) to (1, 0) from 20 to infinity, though
// neither end is the blocked cell.
void DStarLite::CellChanged(Node& a_cell) {
    // The cell's own steps change, and so do the diagonals between its neighbours that pass its corners.
    for (Node* s : a_cell.neighbour) {
        if (s->m_index != m_goal) {
            m_state[Index(*s)].rhs = BestThrough(*s);
        }
        UpdateVertex(s->m_index);
    }
    if (a_cell.m_index != m_goal) {
        m_state[Index(a_cell)].rhs = BestThrough(a_cell);
    }
    UpdateVertex(a_cell.m_index);
}

}  // namespace korvane
