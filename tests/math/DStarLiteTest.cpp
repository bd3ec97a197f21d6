/*
 * Drives the path manager through small grids and checks the paths it keeps for named units. Tests
 * plan or move a unit, change the grid, then read the stored path or take a step, whose z is 0 on
 * the way, -1 at the goal and -2 when there is no step. Expected results are either written out by
 * hand or worked out afresh by Dijkstra, with Walk pricing the path found. The manager is a shared
 * instance that the fixture destroys after each test, so grids and ids do not carry over. The last
 * test checks the key queue by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <random>
#include <utility>
#include <vector>

#include "math/spatial/DStarLiteManager.h"

using korvane::DStarLite;
using korvane::DStarLiteManager;
using korvane::DStarLiteNode;

namespace {
using Cell = std::pair<int32_t, int32_t>;
using Path = std::vector<Cell>;

class PathFinding : public ::testing::Test {
protected:
    // Bound when the fixture is built. GoogleTest builds a new fixture for each test, after the
    // previous TearDown, so Get is called again once the old instance is destroyed.
    DStarLiteManager& manager = *DStarLiteManager::Get();

    void TearDown() override { DStarLiteManager::Destroy(); }

    /// A grid whose world cells are its own cells: cell (x, y) is at (1000x, 1000y).
    void Map(int32_t a_columns, int32_t a_rows, const std::vector<Cell>& a_blocked = {}) {
        // Can be called repeatedly within a test; units have to be planned again after it, since
        // the searches belong to the grid they were planned on.
        manager.CreateMap(a_columns, a_rows, 0, 0);
        for (const auto& [x, y] : a_blocked) {
            manager.UpdateNodeEnable(x * 1000, y * 1000, false);
        }
    }
    void Plan(const std::string& a_unit, Cell a_start, Cell a_goal) {
        manager.CreateDStartLite(a_unit, a_start.first * 1000, a_start.second * 1000, a_goal.first * 1000,
                                 a_goal.second * 1000);
    }
    // Gives the cells still to be entered: the start is left out and the goal is last. An unknown
    // unit and a unit without a route both give an empty path, so tests that must tell them apart
    // look at the z of a step.
    [[nodiscard]] Path PathOf(const std::string& a_unit) const {
        Path path;
        if (const DStarLite* search = manager.Find(a_unit)) {
            for (const auto* node : search->FinalPath()) {
                path.emplace_back(node->x, node->y);
            }
        }
        return path;
    }
};

/// Shortest cost from every cell to the goal on the same rules: 10 straight, 20 diagonal, no blocked cell
/// entered or left, no blocked corner cut. -1 where the goal cannot be reached.
std::vector<int64_t> Dijkstra(const std::vector<bool>& a_blocked, int32_t a_columns, int32_t a_rows, Cell a_goal) {
    // Cells are laid out column by column, x * rows + y. Callers must build a_blocked and read the
    // result with the same formula.
    const auto index = [&](int32_t x, int32_t y) { return static_cast<size_t>(x * a_rows + y); };
    // During the search -1 also marks a cell whose cost is not settled yet.
    std::vector<int64_t> distance(a_blocked.size(), -1);
    using Item = std::pair<int64_t, Cell>;
    // std::greater turns the queue into a min-heap ordered by cost first, so the first time a cell
    // is taken out its cost is the lowest.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    // A blocked goal counts as out of reach from everywhere, whereas the manager does enter one
    // right beside the start. Tests that compare the two must therefore keep the goal free.
    if (a_blocked[index(a_goal.first, a_goal.second)]) {
        return distance;
    }
    open.push({0, a_goal});
    while (!open.empty()) {
        // Copies the entry before pop, since a reference into the queue would dangle afterwards.
        const auto [d, cell] = open.top();
        open.pop();
        const auto [x, y] = cell;
        // A cell can be queued several times by different neighbours; the later, dearer entries
        // are dropped here.
        if (distance[index(x, y)] >= 0) {
            continue;
        }
        distance[index(x, y)] = d;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const int32_t nx = x + dx;
                const int32_t ny = y + dy;
                if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= a_columns || ny >= a_rows ||
                    a_blocked[index(nx, ny)]) {
                    continue;
                }
                // A diagonal needs both cells beside it free: (0, 0) to (1, 1) is barred if (1, 0)
                // or (0, 1) is blocked. The rule reads the same in both directions, so searching
                // outwards from the goal gives the cost of walking towards it.
                if (dx != 0 && dy != 0 && (a_blocked[index(nx, y)] || a_blocked[index(x, ny)])) {
                    continue;
                }
                open.push({d + (dx != 0 && dy != 0 ? 20 : 10), {nx, ny}});
            }
        }
    }
    return distance;
}

/// The cost of walking the path from the start, or -1 if a step is not allowed.
int64_t Walk(const std::vector<bool>& a_blocked, int32_t a_rows, Cell a_start, const Path& a_path) {
    // Has no bounds check, so the path's cells must lie inside the grid.
    const auto blocked = [&](int32_t x, int32_t y) { return a_blocked[static_cast<size_t>(x * a_rows + y)]; };
    // An empty path costs 0, and the end of the path is not compared with the goal; callers check
    // that themselves. The steps (1, 1), (2, 2) from (0, 0) cost 40.
    int64_t cost = 0;
    Cell at = a_start;
    for (const Cell& next : a_path) {
        const int32_t dx = next.first - at.first;
        const int32_t dy = next.second - at.second;
        // Standing still counts as an illegal step, and so does a jump of more than one cell. The
        // start itself may be blocked, as it is left and never entered.
        if (std::abs(dx) > 1 || std::abs(dy) > 1 || (dx == 0 && dy == 0) || blocked(next.first, next.second)) {
            return -1;
        }
        if (dx != 0 && dy != 0 && (blocked(next.first, at.second) || blocked(at.first, next.second))) {
            return -1;
        }
        cost += dx != 0 && dy != 0 ? 20 : 10;
        at = next;
    }
    return cost;
}
}  // namespace

// A diagonal costs the same as the two straight steps it replaces, so crossing the open 3 by 3
// grid costs 40 by many routes. Comparing whole paths therefore fixes how ties are broken, not
// just the cost.
TEST_F(PathFinding, FirstPlanTakesTheCheapestStepsInNeighbourOrder) {
    struct Case {
        const char* what;
        int32_t columns;
        int32_t rows;
        std::vector<Cell> blocked;
        Cell goal;
        Path expected;
    };
    const Case cases[] = {
        {"open grid: the diagonal", 3, 3, {}, {2, 2}, {{1, 1}, {2, 2}}},
        {"the diagonal would cut the blocked corner", 3, 3, {{1, 0}}, {2, 2}, {{0, 1}, {1, 2}, {2, 2}}},
        {"(0, 1) and (1, 0) tie on g; (0, 1) comes first", 3, 3, {{1, 1}}, {2, 2}, {{0, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {"a wall leaves no path", 3, 1, {{1, 0}}, {2, 0}, {}},
        {"a blocked goal next to the start is still reached", 3, 3, {{1, 1}}, {1, 1}, {{1, 1}}},
        {"a blocked goal further away is not", 3, 3, {{2, 2}}, {2, 2}, {}},
        {"a blocked start still leaves", 3, 3, {{0, 0}}, {2, 2}, {{1, 1}, {2, 2}}},
        {"start and goal are the same cell", 3, 3, {}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        Map(c.columns, c.rows, c.blocked);
        Plan("unit", {0, 0}, c.goal);
        EXPECT_EQ(PathOf("unit"), c.expected) << c.what;
    }
}

TEST_F(PathFinding, WalkingReportsStepsTheGoalAndNoStep) {
    Map(3, 3);
    Plan("unit", {0, 0}, {2, 2});
    DStarLiteNode node;
    manager.ToNextNode("unit", node);
    EXPECT_EQ(node.x, 1);
    EXPECT_EQ(node.y, 1);
    EXPECT_EQ(node.z, 0);
    // The second step enters (2, 2). The arrival is reported together with that step, and the
    // search ends there.
    manager.ToNextNode("unit", node);
    EXPECT_EQ(node.z, -1);
    EXPECT_EQ(manager.GetGrid()->IdPool().back(), 0) << "the finished search gives its id back";
    manager.ToNextNode("unit", node);
    EXPECT_EQ(node.z, -2);
    // An unknown name reads as -1, like an arrival, while a known unit with nothing left to walk
    // reads as -2.
    manager.ToNextNode("nobody", node);
    EXPECT_EQ(node.z, -1);
    Plan("next", {0, 0}, {2, 0});
    EXPECT_EQ(manager.Find("next")->id, 0) << "the next search takes the freed id";
    Plan("same", {1, 1}, {1, 1});
    manager.ToNextNode("same", node);
    EXPECT_EQ(node.z, -2);
    // A trial from a cell to itself is false, although no step would be needed.
    EXPECT_FALSE(manager.IsFindPath(1000, 1000, 1000, 1000));
    // The calls since the arrival at (2, 2) had no step to report and left x as it was.
    EXPECT_EQ(node.x, 2);
}

TEST_F(PathFinding, BlockingTheLastWayLeavesNoPathNotACycle) {
    Map(3, 3);
    Plan("unit", {1, 1}, {2, 0});
    EXPECT_EQ(PathOf("unit"), (Path{{2, 0}}));
    // Closes the ways into (2, 0) one by one. Blocking (1, 0) already bars the diagonal from (1,
    // 1), which leaves the way through (2, 1) until that is blocked as well.
    manager.AddBlock(1000, 2000);
    manager.AddBlock(1000, 0);
    manager.AddBlock(2000, 1000);
    EXPECT_EQ(PathOf("unit"), Path{});
    EXPECT_FALSE(manager.GetDStarLiteLoop("unit"));
    DStarLiteNode node;
    manager.ToNextNode("unit", node);
    EXPECT_EQ(node.z, -2);
    // Freeing (2, 1) brings back a route of two straight steps; the diagonal stays barred by (1,
    // 0).
    manager.RemoveBlock(2000, 1000);
    EXPECT_EQ(PathOf("unit"), (Path{{2, 1}, {2, 0}}));
}

// Random runs of the manager's calls on two units sharing a grid; after each call every unit whose path is
// meant to be current holds a shortest one. A unit moved with UpdateStart keeps its old path until it is
// planned again. UpdateNodeEnable tells no search, so it only lays out the grid before the units come.
// Moves and blocks on a unit's way come most often: a stale key shows only when a repair needs the cells
// around a moved start.
TEST_F(PathFinding, RepairedPathsAreAsShortAsDijkstrasAfterAnyRunOfCalls) {
    enum class Call { Block, Move, Plan, Step, Create, NewGoal, Trial, Remove, Refuse };
    // Repeating an entry sets its weight: Block has 4 chances in 15, Move 3, Step 2 and the others
    // 1 each.
    const Call calls[] = {Call::Block,  Call::Block,   Call::Block, Call::Block,  Call::Move,
                          Call::Move,   Call::Move,    Call::Plan,  Call::Step,   Call::Step,
                          Call::Create, Call::NewGoal, Call::Trial, Call::Remove, Call::Refuse};
    // The test's own record of what the manager should hold. A move without planning clears
    // current; a request outside the grid sets refused, and only a new start and goal, or removal,
    // ends that.
    struct Unit {
        Cell start;
        Cell goal;
        bool current = true;
        bool refused = false;
    };
    const std::string names[] = {"a", "b"};
    // A fixed seed makes a failing round repeatable. The numbers are reduced with % because the
    // standard fixes the output of mt19937 but not that of its distributions.
    std::mt19937 random(2);
    for (int round = 0; round < 3000; ++round) {
        const int32_t columns = 3 + static_cast<int32_t>(random() % 12);
        const int32_t rows = 3 + static_cast<int32_t>(random() % 12);
        const auto cells = static_cast<size_t>(columns * rows);
        // The inverse of at below: with 5 rows, index 13 is cell (2, 3), and 2 * 5 + 3 is 13
        // again.
        const auto cellOf = [&](size_t i) {
            return Cell{static_cast<int32_t>(i) / rows, static_cast<int32_t>(i) % rows};
        };
        const auto at = [&](Cell c) { return static_cast<size_t>(c.first * rows + c.second); };
        const auto world = [](int32_t a_cell) { return a_cell * 1000; };
        std::vector<bool> blocked(cells, false);
        manager.CreateMap(columns, rows, 0, 0);
        // From open fields to mazes.
        const uint32_t density = random() % 4;
        for (size_t i = 0; i < cells; ++i) {
            if (random() % 10 < density) {
                blocked[i] = true;
                manager.UpdateNodeEnable(world(cellOf(i).first), world(cellOf(i).second), false);
            }
        }
        std::map<std::string, Unit> units;
        // Draws again until the cell is free, so the starts and goals handed out meet what
        // Dijkstra asks of a goal. It needs at least one free cell.
        const auto freeCell = [&] {
            for (;;) {
                const Cell c = cellOf(random() % cells);
                if (!blocked[at(c)]) {
                    return c;
                }
            }
        };
        // Keeps the recorded starts and goals from being toggled, so they stay free for as long as
        // a unit holds them.
        const auto used = [&](Cell c) {
            return std::any_of(units.begin(), units.end(),
                               [&](const auto& u) { return u.second.start == c || u.second.goal == c; });
        };
        for (int step = 0; step < 24; ++step) {
            const std::string& name = names[random() % 2];
            const auto unit = units.find(name);
            const bool known = unit != units.end();
            const Cell s = freeCell();
            const Cell g = freeCell();
            const Call call = calls[random() % std::size(calls)];
            const auto where = [&] { return ::testing::Message() << "round " << round << " step " << step; };
            switch (call) {
                case Call::Block: {
                    // Mostly a cell on the unit's way, where a change has something to repair.
                    Cell c = cellOf(random() % cells);
                    const Path way = known ? PathOf(name) : Path{};
                    // With a path at hand, three toggles in four hit one of its cells; the rest
                    // fall anywhere.
                    if (!way.empty() && random() % 4 != 0) {
                        c = way[random() % way.size()];
                    }
                    // Here continue leaves the whole step, not just the switch, so the checks
                    // below are skipped too; nothing has changed yet.
                    if (used(c)) {
                        continue;
                    }
                    blocked[at(c)] = !blocked[at(c)];
                    if (blocked[at(c)]) {
                        manager.AddBlock(world(c.first), world(c.second));
                    } else {
                        manager.RemoveBlock(world(c.first), world(c.second));
                    }
                    break;
                }
                case Call::Move:
                    if (!known) {
                        continue;
                    }
                    manager.UpdateStart(name, world(s.first), world(s.second));
                    unit->second.start = s;
                    // About one move in three is left unplanned. Its path still belongs to the old
                    // start, so the length check is put off until the unit is current again.
                    unit->second.current = random() % 3 != 0;
                    if (unit->second.current) {
                        manager.ComputePath(name);
                    }
                    break;
                case Call::Plan:
                    if (!known) {
                        continue;
                    }
                    manager.ComputePath(name);
                    unit->second.current = true;
                    break;
                case Call::Step: {
                    if (!known) {
                        continue;
                    }
                    // Read before the step, because ToNextNode takes the first cell off the path.
                    const Path path = PathOf(name);
                    DStarLiteNode node;
                    manager.ToNextNode(name, node);
                    if (path.empty()) {
                        ASSERT_EQ(node.z, -2) << where();
                        break;
                    }
                    ASSERT_EQ(Cell(node.x, node.y), path.front()) << where();
                    ASSERT_EQ(node.z, path.front() == unit->second.goal ? -1 : 0) << where();
                    // What is left of a shortest path is a shortest path from its first cell.
                    unit->second.start = path.front();
                    // The step puts a unit that had been moved away back on its kept path, so its
                    // path counts as current again.
                    unit->second.current = true;
                    break;
                }
                case Call::Create:
                    manager.CreateDStartLite(name, world(s.first), world(s.second), world(g.first), world(g.second));
                    // Assigning the whole record also resets current and refused to their
                    // defaults. Indexing is used because the name may be new and the iterator then
                    // points to the end.
                    units[name] = {s, g};
                    break;
                case Call::NewGoal:
                    if (!known) {
                        continue;
                    }
                    manager.UpdateStartGoal(name, world(s.first), world(s.second), world(g.first), world(g.second));
                    unit->second = {s, g};
                    break;
                case Call::Trial:
                    // The same cell twice is excluded separately, because Dijkstra gives 0 for it
                    // while the manager answers false.
                    ASSERT_EQ(manager.IsFindPath(world(s.first), world(s.second), world(g.first), world(g.second)),
                              s != g && Dijkstra(blocked, columns, rows, g)[at(s)] >= 0)
                        << where();
                    break;
                case Call::Remove:
                    // Also called for names the manager does not hold; removing one must then
                    // change nothing for the other unit.
                    manager.RemoveDStarLite(name);
                    units.erase(name);
                    break;
                case Call::Refuse:
                    if (!known) {
                        continue;
                    }
                    // The column index equal to the number of columns is the first one outside the
                    // grid.
                    manager.UpdateStart(name, world(columns), 0);
                    unit->second.refused = true;
                    break;
            }
            // Both units are checked after each call, since they share the grid and a call for one
            // must not damage the other's path.
            for (const auto& [unitName, u] : units) {
                SCOPED_TRACE(where() << " after call " << static_cast<int>(call) << ", unit " << unitName);
                const Path path = PathOf(unitName);
                if (u.refused) {
                    ASSERT_TRUE(path.empty());
                    continue;
                }
                if (!u.current) {
                    continue;
                }
                const int64_t shortest = Dijkstra(blocked, columns, rows, u.goal)[at(u.start)];
                // Covers two cases: -1 where no route exists, and 0 where the unit stands on its
                // goal.
                if (shortest <= 0) {
                    ASSERT_TRUE(path.empty());
                } else {
                    ASSERT_FALSE(path.empty());
                    ASSERT_EQ(path.back(), u.goal);
                    // The shortest cost is above 0 here, so this also fails if Walk returns -1 for
                    // an illegal step.
                    ASSERT_EQ(Walk(blocked, rows, u.start, path), shortest);
                }
                // The largest grid has 14 by 14 cells, so a shortest path stays well below the 500
                // steps at which a path is cut and flagged.
                ASSERT_FALSE(manager.GetDStarLiteLoop(unitName));
            }
        }
    }
}

// The unit leaves its path, plans again from there, and then the cell beside it is blocked: the repair
// must see the way past the new block, not turn back around the old one.
TEST_F(PathFinding, AMovedStartIsRepairedIntoAShortestPath) {
    Map(5, 9, {{2, 4}, {3, 6}});
    Plan("unit", {1, 1}, {2, 8});
    // Moves the unit to (3, 4), a cell off the planned route, and the next call plans from there
    // before the grid changes.
    manager.UpdateStart("unit", 3000, 4000);
    manager.ComputePath("unit");
    manager.AddBlock(2000, 5000);
    std::vector<bool> blocked(45, false);
    for (const auto& [x, y] : std::vector<Cell>{{2, 4}, {3, 6}, {2, 5}}) {
        blocked[static_cast<size_t>(x * 9 + y)] = true;
    }
    const int64_t shortest = Dijkstra(blocked, 5, 9, {2, 8})[3 * 9 + 4];
    // Traced by hand: the blocks close columns 2 and 3, so the way goes one column out to 4, two
    // back to 2 and four rows down. That makes seven units of 10, as a diagonal counts for two.
    ASSERT_EQ(shortest, 70);
    EXPECT_EQ(Walk(blocked, 9, {3, 4}, PathOf("unit")), shortest);
    EXPECT_EQ(PathOf("unit").back(), Cell(2, 8));
}

TEST_F(PathFinding, NewGoalPlansAsAFreshSearchWould) {
    Map(6, 6, {{2, 1}, {2, 2}, {2, 3}, {4, 4}});
    Plan("unit", {0, 0}, {5, 5});
    // Changes the grid while the unit holds a plan, so the new goal is set on a search that has
    // already been through a repair.
    manager.AddBlock(3000, 3000);
    manager.UpdateStartGoal("unit", 1000, 0, 5000, 0);
    Plan("fresh", {1, 0}, {5, 0});
    // Compares cell by cell, so ties must also be broken as in a fresh search. The two checks
    // after it rule out that both paths are merely empty.
    EXPECT_EQ(PathOf("unit"), PathOf("fresh"));
    EXPECT_FALSE(PathOf("unit").empty());
    EXPECT_EQ(PathOf("unit").back(), Cell(5, 0));
}

TEST_F(PathFinding, BlocksAndTrialsOutsideTheGridChangeNothing) {
    // Runs before any grid exists: the trial must answer false and the block must be ignored.
    EXPECT_FALSE(manager.IsFindPath(0, 0, 1000, 0)) << "no grid";
    manager.AddBlock(0, 0);
    Map(3, 3);
    Plan("unit", {0, 0}, {2, 2});
    const Path before = PathOf("unit");
    manager.AddBlock(9000, 0);
    manager.RemoveBlock(-1000, 0);
    manager.UpdateNodeEnable(0, 5000, false);
    EXPECT_EQ(PathOf("unit"), before);
    EXPECT_FALSE(manager.IsFindPath(0, 0, 3000, 0));
    // A trial inside the grid still succeeds, so the ignored calls have not upset the manager.
    EXPECT_TRUE(manager.IsFindPath(0, 0, 2000, 0));
}

// A refused request must not read as a unit on its way (z 0) or arrived (z -1): the unit has no path.
TEST_F(PathFinding, ARequestOutsideTheGridLeavesTheUnitWithNoPath) {
    // Runs one refused request against a unit that had a good path. The unit must have no step at
    // once, must not be revived by a block or by planning again, and must recover when given a
    // start and goal inside the grid.
    const auto refused = [&](const char* a_what, const std::function<void()>& a_request) {
        Map(3, 3);
        Plan("unit", {0, 0}, {2, 2});
        a_request();
        DStarLiteNode node;
        manager.ToNextNode("unit", node);
        EXPECT_EQ(node.z, -2) << a_what;
        manager.AddBlock(1000, 1000);
        manager.ComputePath("unit");
        manager.ToNextNode("unit", node);
        EXPECT_EQ(node.z, -2) << a_what << ", after a repair";
        manager.UpdateStartGoal("unit", 0, 0, 2000, 0);
        // The block on (1, 1) is still in place, which leaves the straight row as the cheapest
        // way.
        EXPECT_EQ(PathOf("unit"), (Path{{1, 0}, {2, 0}})) << a_what << ", planned again inside";
    };
    refused("create", [&] { Plan("unit", {0, 0}, {3, 0}); });
    refused("new goal", [&] { manager.UpdateStartGoal("unit", 0, 0, 0, -1000); });
    refused("new start and goal", [&] { manager.UpdateStartGoal("unit", 5000, 0, 2000, 2000); });
    refused("moved start", [&] { manager.UpdateStart("unit", -3000, 0); });
    // Two steps finish the search first, so the outside move meets a unit that has already given
    // its id back.
    refused("arrived, then moved outside", [&] {
        DStarLiteNode node;
        manager.ToNextNode("unit", node);
        manager.ToNextNode("unit", node);
        ASSERT_EQ(node.z, -1);
        manager.UpdateStart("unit", 0, 3000);
    });
    Map(3, 3);
    // No earlier search exists under this name. The refused request must still register it,
    // because an unknown name would read as -1, the value of an arrival.
    Plan("new", {0, 0}, {7, 7});
    DStarLiteNode node;
    manager.ToNextNode("new", node);
    EXPECT_EQ(node.z, -2) << "a name first seen in a refused request";
}

// An arrived search heard no change of the grid since; moved off its goal it plans afresh.
TEST_F(PathFinding, AnArrivedUnitMovedAwayPlansAgainOnTheGridAsItIsNow) {
    Map(4, 4);
    Plan("unit", {0, 0}, {1, 1});
    DStarLiteNode node;
    manager.ToNextNode("unit", node);
    ASSERT_EQ(node.z, -1);
    // Changes the grid while the search is finished. With (0, 1) and (1, 0) both blocked, the
    // diagonal from (0, 0) is barred as well.
    manager.AddBlock(0, 1000);
    manager.AddBlock(1000, 0);
    manager.UpdateStart("unit", 0, 0);
    manager.ComputePath("unit");
    EXPECT_EQ(PathOf("unit"), Path{}) << "the blocks wall the corner in";
    // No planning call follows, so the path can only come back if the search hears grid changes
    // again.
    manager.RemoveBlock(1000, 0);
    EXPECT_EQ(PathOf("unit"), (Path{{1, 0}, {1, 1}}));
}

TEST_F(PathFinding, UpdateNodeEnableTellsNoSearch) {
    Map(3, 3);
    Plan("unit", {0, 0}, {2, 2});
    // Unlike AddBlock, this only changes the cell, so the stored path keeps leading through it.
    manager.UpdateNodeEnable(1000, 1000, false);
    EXPECT_FALSE(manager.GetGrid()->At(1, 1).enabled);
    EXPECT_EQ(PathOf("unit"), (Path{{1, 1}, {2, 2}}));
    // Planning again reads the search's own values, which still lead through (1, 1).
    manager.ComputePath("unit");
    EXPECT_EQ(PathOf("unit"), (Path{{1, 1}, {2, 2}}));
}

TEST_F(PathFinding, ReleasedSearchesGiveTheirIdsBack) {
    Map(4, 4);
    EXPECT_TRUE(manager.IsFindPath(0, 0, 3000, 3000));
    Plan("a", {0, 0}, {3, 3});
    EXPECT_EQ(manager.Find("a")->id, 0) << "the trial search was released";
    Plan("a", {0, 0}, {3, 0});
    EXPECT_EQ(manager.Find("a")->id, 0) << "a stored name is replaced";
    EXPECT_EQ(PathOf("a").back(), Cell(3, 0));
    Plan("b", {0, 0}, {0, 3});
    // Frees id 0 while "b" still holds 1, so the next search must take 0 rather than a new number.
    manager.RemoveDStarLite("a");
    Plan("c", {0, 0}, {3, 3});
    EXPECT_EQ(manager.Find("c")->id, 0);
    EXPECT_EQ(manager.Find("b")->id, 1);
}

TEST_F(PathFinding, FinishedSearchNeverTouchesTheOneThatTookItsId) {
    Map(5, 5);
    Plan("done", {0, 0}, {1, 1});
    DStarLiteNode node;
    manager.ToNextNode("done", node);
    ASSERT_EQ(node.z, -1);
    Plan("walker", {0, 4}, {4, 0});
    // Sets up the case under test: the finished search still carries the number that now belongs
    // to the walker.
    ASSERT_EQ(manager.Find("walker")->id, manager.Find("done")->id);
    const Path before = PathOf("walker");
    manager.ComputePath("done");
    // The cell is freed again below, so the grid ends as it began and the walker's path must match
    // the one saved before.
    manager.AddBlock(2000, 2000);
    manager.ComputePath("done");
    manager.RemoveBlock(2000, 2000);
    EXPECT_EQ(PathOf("walker"), before);
    manager.UpdateStartGoal("done", 0, 0, 4000, 4000);
    EXPECT_NE(manager.Find("done")->id, manager.Find("walker")->id) << "planning again takes a fresh id";
    EXPECT_EQ(PathOf("done").back(), Cell(4, 4));
}

TEST_F(PathFinding, LongPathsStopAtFiveHundredStepsAndSayLoop) {
    // A corridor 700 cells long.
    Map(701, 1);
    // The goal is 700 steps away, so the path is cut at 500 and does not reach it. The flag
    // reports that cut, not a real cycle, and can be reset by the caller.
    Plan("unit", {0, 0}, {700, 0});
    EXPECT_EQ(PathOf("unit").size(), 500U);
    EXPECT_TRUE(manager.GetDStarLiteLoop("unit"));
    manager.SetDStarLiteLoop("unit", false);
    EXPECT_FALSE(manager.GetDStarLiteLoop("unit"));
}

TEST_F(PathFinding, WorldPositionsRoundToCellsWithTheOffset) {
    // Halves round away from zero: 500 becomes 1 and -500 becomes -1, while 499 and -499 both
    // become 0.
    const std::pair<int32_t, int32_t> cases[] = {{499, 0}, {500, 1}, {-500, -1}, {-499, 0}, {1500, 2}};
    for (const auto& [world, cell] : cases) {
        EXPECT_EQ(DStarLiteManager::GetCenterPosition(world), cell) << world;
    }
    manager.CreateMap(10, 10, 5, 5);
    DStarLiteNode node;
    // Rounds first, then adds the offset of 5: -2400 becomes -2 and then 3, and 1600 becomes 2 and
    // then 7. GetRealPositionX takes the offset off again and answers in whole cells, not
    // thousandths.
    manager.UpdateNode(-2400, 1600, node);
    EXPECT_EQ(node.x, 3);
    EXPECT_EQ(node.y, 7);
    EXPECT_EQ(manager.GetRealPositionX(node.x), -2);
    EXPECT_TRUE(manager.IsStartGoalSame(1400, 0, 600, 200));
    // With this offset the grid spans -5 to 4 on both axes, so these are its two opposite corner
    // cells.
    EXPECT_TRUE(manager.IsFindPath(-5000, -5000, 4000, 4000));
}

TEST(KeyQueue, EqualKeysLeaveInTheOrderTheyCameIn) {
    using korvane::DStartLite::Key;
    using korvane::DStartLite::KeyQueue;
    KeyQueue queue;
    queue.Reset(6);
    // Each insert gets the next number, which decides between equal keys; the keys themselves
    // compare by their first part, then by their second.
    uint64_t order = 0;
    queue.Insert(0, {30, 10}, ++order);
    queue.Insert(1, {20, 10}, ++order);
    queue.Insert(2, {20, 10}, ++order);
    queue.Insert(3, {20, 5}, ++order);
    queue.Insert(4, {20, 10}, ++order);
    // Queued again under the same key: it goes behind its equals.
    queue.Insert(1, {20, 10}, ++order);
    queue.Remove(4);
    // Cell 5 was never queued, so removing it must do nothing. Four cells remain, as cell 1 is
    // counted once despite being inserted twice.
    queue.Remove(5);
    EXPECT_EQ(queue.Count(), 4);
    std::vector<int32_t> served;
    while (!queue.Empty()) {
        const auto top = queue.Top();
        served.push_back(top.cell);
        // Top only looks, so the cell has to be removed by hand or the loop would not end.
        queue.Remove(top.cell);
    }
    // Cell 3 leads with the smaller second part. Cells 2 and 1 tie, and 1 was queued again later;
    // cell 0 has the largest first part.
    EXPECT_EQ(served, (std::vector<int32_t>{3, 2, 1, 0}));
    queue.Insert(5, {DStarLite::Infinity, DStarLite::Infinity}, ++order);
    queue.Insert(4, {1e9, 0}, ++order);
    EXPECT_EQ(queue.Top().cell, 4) << "an infinite key comes last";
}
