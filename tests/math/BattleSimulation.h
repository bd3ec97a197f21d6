/*
 * Plays a seeded battle and reduces it to one 64-bit number, so that two builds can be compared by
 * a single value. Obstacles go into the path grid, the map border and the quadtree; then each
 * frame moves the units, settles their collisions and derives throws and rotations from the new
 * positions. At set intervals the quadtree is rebuilt, paths are planned and walked, and cells are
 * toggled. Results enter Fold as they arise, and Fold depends on their order. The path and tree
 * managers are shared instances, so the run empties them before it returns.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "math/QMath.h"
#include "math/arena/Displacement.h"
#include "math/arena/EntityPosition.h"
#include "math/arena/MapBorder.h"
#include "math/arena/NetJitterTime.h"
#include "math/spatial/DStarLiteManager.h"
#include "math/spatial/Geometry.h"
#include "math/spatial/QTreeManager.h"

namespace korvane::battletest {

/// The hash every compiler, optimisation level and processor must give for the simulation below.
inline constexpr uint64_t kBattleHash = 0xd7515cb7ed8d0e0fULL;

/// Folds values into a 64-bit FNV-1a hash.
class Fold {
public:
    // Shifts take the lowest byte first, so the result does not depend on the processor's byte
    // order. All eight bytes count even for a small value: 1 gives one byte 01 and seven bytes 00.
    // Callers cast to int64_t because a plain int would be ambiguous between this overload and the
    // float one.
    void Add(int64_t a_value) {
        auto bits = static_cast<uint64_t>(a_value);
        for (int i = 0; i < 8; ++i) {
            m_hash = (m_hash ^ (bits & 0xFF)) * 1099511628211ULL;
            bits >>= 8;
        }
    }
    // Folds the exact bit pattern, so a difference in the last bit of rounding shows, and 0.0f and
    // -0.0f fold differently.
    void Add(float a_value) { Add(static_cast<int64_t>(std::bit_cast<uint32_t>(a_value))); }
    void Add(QMath::LFloat a_value) { Add(static_cast<int64_t>(a_value._val)); }
    void Add(const QMath::LVector3& a_value) {
        Add(static_cast<int64_t>(a_value._x));
        Add(static_cast<int64_t>(a_value._y));
        Add(static_cast<int64_t>(a_value._z));
    }
    void Add(const QMath::LQuaternion& a_value) {
        Add(a_value.x);
        Add(a_value.y);
        Add(a_value.z);
        Add(a_value.w);
    }
    [[nodiscard]] uint64_t Value() const { return m_hash; }

private:
    uint64_t m_hash = 14695981039346656037ULL;
};

/// One seeded battle of a few thousand frames on a 24 × 24 arena: units walk, collide with obstacles
/// and each other through the quadtree, plan and repair paths while cells are blocked and freed, turn,
/// and draw random numbers; every result is folded into one hash.
inline uint64_t RunBattleSimulation(uint32_t a_seed = 20261229, int32_t a_frames = 3000) {
    using namespace QMath;
    using QuadTree::Circle;
    using QuadTree::Geometry;
    using QuadTree::QTreeElement;
    using QuadTree::QTreeManager;
    using QuadTree::Rectangle;

    constexpr int32_t kSize = 24;
    constexpr int32_t kUnits = 8;
    // The one source of chance in the run. Adding, removing or moving a draw shifts the numbers
    // that all later steps receive, and with them the hash.
    Random random(a_seed);
    Fold fold;

    MapBorder border;
    border.Update(0, kSize - 1, 0, kSize - 1);
    DStarLiteManager& paths = *DStarLiteManager::Get();
    paths.CreateMap(kSize, kSize, 0, 0);
    QTreeManager& tree = QTreeManager::Insatnce();

    std::vector<std::shared_ptr<QTreeElement>> obstacles;
    // Indexed x * kSize + z, so cell (2, 5) is entry 53. The indexing relies on Range leaving out
    // its upper bound.
    std::vector<bool> blocked(kSize * kSize, false);
    // Makes 96 attempts; a cell drawn twice is skipped before its type and angle are drawn, so
    // there can be fewer than 96 obstacles.
    for (int32_t n = 0; n < kSize * kSize / 6; ++n) {
        const int32_t x = random.Range(0, kSize);
        const int32_t z = random.Range(0, kSize);
        if (blocked[static_cast<size_t>(x * kSize + z)]) {
            continue;
        }
        blocked[static_cast<size_t>(x * kSize + z)] = true;
        paths.UpdateNodeEnable(x * 1000, z * 1000, false);
        border.AddObsData(x * 1000, z * 1000);
        auto obstacle = std::make_shared<QTreeElement>();
        obstacle->width = LFloat(1);
        obstacle->height = LFloat(1);
        obstacle->type = 1 + static_cast<int32_t>(random.Next(3U));
        auto shape = std::make_shared<Rectangle>();
        shape->Init(LFloat(1), LFloat(1), LFloat::FromRaw(random.Range(0, 3142)));
        obstacle->shape = shape;
        obstacle->UpdateRect(x * 1000, z * 1000);
        obstacle->UpdateStrPos();
        obstacles.push_back(obstacle);
    }

    // The name is the key of the unit's search in the path manager. The body is shared with the
    // quadtree, whose query results are compared with it by pointer. The walking flag is set when
    // a path is planned and cleared once a step reports anything but z 0.
    struct Unit {
        Displacement move;
        EntityPosition step;
        std::shared_ptr<QTreeElement> body = std::make_shared<QTreeElement>();
        std::string name;
        bool walking = false;
    };
    std::vector<Unit> units(kUnits);
    for (int32_t u = 0; u < kUnits; ++u) {
        Unit& unit = units[static_cast<size_t>(u)];
        unit.name = "unit" + std::to_string(u);
        unit.move.Init();
        // One draw a statement: the order of a call's arguments is up to the compiler.
        const int32_t x = random.Range(0, kSize) * 1000;
        const int32_t z = random.Range(0, kSize) * 1000;
        unit.move.UpdatePosition(x, z);
        unit.move.UpdateRealSpeed(LFloat::FromRaw(random.Range(2000, 6000)));
        unit.body->width = LFloat::FromRaw(800);
        unit.body->height = LFloat::FromRaw(800);
        auto shape = std::make_shared<Circle>();
        shape->Init(LFloat::FromRaw(400), {}, {});
        unit.body->shape = shape;
        unit.body->guid = u;
    }

    NetJitterTime jitter;
    LQuaternion facing = LQuaternion::identity;
    const LFloat dt = LFloat::FromRaw(20);
    // Kept across frames because the tree is rebuilt on every tenth frame; the frames between
    // query the same root while the bodies move on.
    std::shared_ptr<QuadTree::QTree> root;

    for (int32_t frame = 0; frame < a_frames; ++frame) {
        if (frame % 10 == 0) {
            if (root) {
                root->Clear();
            }
            tree.Init();
            for (const auto& obstacle : obstacles) {
                tree.AddNode(obstacle);
            }
            for (Unit& unit : units) {
                // Brings the body to the unit's present position before it is inserted, so the new
                // tree is built from where the units are now.
                unit.body->UpdatePosition(unit.move.position.GetX(), unit.move.position.GetZ());
                tree.AddNode(unit.body);
            }
            root = tree.CreateQTreeRoot(0);
            root->InitRect(kSize / 2, kSize / 2, kSize + 2, kSize + 2);
            tree.InsertQTree(root.get());
        }

        for (Unit& unit : units) {
            Displacement& move = unit.move;
            if (random.Range(0, 8) == 0) {
                // Each draw has its own statement, and the four are taken only on this branch, so
                // a turn also shifts the numbers that follow it.
                const int32_t rot = 45 * random.Range(0, 8);
                const int32_t ori = random.Range(0, 360);
                move.CalculateMoveRotation(rot, ori, false);
                const int32_t preRot = 45 * random.Range(0, 8);
                const int32_t preOri = random.Range(0, 360);
                move.CalculateMoveRotation(preRot, preOri, true);
            }
            move.Move(dt);
            move.PreMove(dt);
            if (!move.IsInMapBorder(border)) {
                // Brings both coordinates back into 0 to 23000, the centres of the first and last
                // cells, before the slip direction is worked out.
                move.UpdatePosition(LMath::Clamp(move.position._x, 0, (kSize - 1) * 1000),
                                    LMath::Clamp(move.position._z, 0, (kSize - 1) * 1000));
                move.CalculateSlipRotation();
            }
            unit.body->UpdatePosition(move.position.GetX(), move.position.GetZ());
            const auto near = tree.FindTargetAroundObjs(root.get(), *unit.body);
            // The count is taken before the unit itself is skipped below, and a null result counts
            // as 0.
            fold.Add(static_cast<int64_t>(near ? near->size() : 0));
            if (near) {
                for (const auto& other : *near) {
                    if (other == unit.body) {
                        continue;
                    }
                    const auto hit = Geometry::ShapCoincide(other->shape.get(), unit.body->shape.get());
                    if (!hit.result) {
                        continue;
                    }
                    fold.Add(static_cast<int64_t>(hit.index));
                    // The flags stand in the order 1, 3, 4, 2, not in index order: a hit with
                    // index 3 sets the second flag.
                    const bool flags[] = {hit.index == 1, hit.index == 3, hit.index == 4, hit.index == 2};
                    move.MoveDirModify(hit.index, false, flags, *other, move.position._x, move.position._z);
                    move.Collision(hit.index);
                    move.PreCollision(hit.index);
                }
            }
            fold.Add(move.position);
            fold.Add(move.moveDirection);
            fold.Add(move.floatPosition.x);
            fold.Add(static_cast<int64_t>(move.kickOffset));

            unit.step.UpdatePosition(move.position);
            unit.step.UpdateMoveDirection(move.moveDirection, move.realSpeed._val / 50);
            unit.step.MoveOffset();
            unit.step.MoveNextTarget(border, 1 + random.Range(0, 4));
            // Two draws may share this statement because a braced list is evaluated from left to
            // right, unlike the arguments of a call. The same holds for aim further down.
            const int32_t throwRange[] = {random.Range(0, 5), random.Range(0, 5)};
            const int32_t throwDir = 1 + random.Range(0, 4);
            fold.Add(static_cast<int64_t>(unit.step.CalculateCurveTarget(border, throwDir, throwRange)));
            fold.Add(unit.step.m_targetPosition);
            fold.Add(unit.step.GetRotation());
        }

        if (frame % 25 == 0) {
            Unit& unit = units[static_cast<size_t>(random.Range(0, kUnits))];
            const int32_t gx = random.Range(0, kSize) * 1000;
            const int32_t gz = random.Range(0, kSize) * 1000;
            // Collisions can move the unit after the border check, so its position is clamped
            // again: a start outside the grid would be refused and leave the unit without a path.
            paths.CreateDStartLite(unit.name, LMath::Clamp(unit.move.GetPosX(), 0, (kSize - 1) * 1000),
                                   LMath::Clamp(unit.move.GetPosZ(), 0, (kSize - 1) * 1000), gx, gz);
            unit.walking = true;
            fold.Add(static_cast<int64_t>(paths.IsFindPath(0, 0, gx, gz)));
        }
        // Frames 7, 47, 87 and so on are never multiples of 5, so a toggle does not fall on a
        // frame that plans or walks. Only the path grid changes; the obstacles and the border keep
        // their first layout.
        if (frame % 40 == 7) {
            const int32_t x = random.Range(0, kSize);
            const int32_t z = random.Range(0, kSize);
            // With vector<bool>, auto gives a proxy for the stored bit, so the assignment below
            // writes into blocked. A bool here would flip a copy, and blocked would no longer
            // match the path grid.
            auto cell = blocked[static_cast<size_t>(x * kSize + z)];
            cell = !cell;
            if (cell) {
                paths.AddBlock(x * 1000, z * 1000);
            } else {
                paths.RemoveBlock(x * 1000, z * 1000);
            }
        }
        if (frame % 5 == 0) {
            for (Unit& unit : units) {
                if (!unit.walking) {
                    continue;
                }
                DStarLiteNode node;
                paths.ToNextNode(unit.name, node);
                // Packs the cell into one number: (3, 5) gives 197. Coordinates below 64 cannot
                // run into each other.
                fold.Add(static_cast<int64_t>(node.x * 64 + node.y));
                fold.Add(static_cast<int64_t>(node.z));
                fold.Add(static_cast<int64_t>(paths.GetDStarLiteLoop(unit.name)));
                // Both the goal (-1) and a missing step (-2) end the walk, and the search is
                // dropped until the unit is planned again.
                if (node.z != 0) {
                    unit.walking = false;
                    paths.RemoveDStarLite(unit.name);
                }
            }
        }

        const LFloat angle = LFloat::FromRaw(random.Range(-360000, 360000));
        const LFloat blend = LFloat::FromRaw(random.Range(0, 1000));
        // Each result is the start of the next blend, so a single differing bit would carry on
        // into later frames.
        facing = LQuaternion::Slerp(facing, LQuaternion::Euler(LFloat::zero, angle, LFloat::FromRaw(frame * 7 % 90000)),
                                    blend);
        fold.Add(facing);
        fold.Add(facing * LVector3::forward);
        const LVector3 aim{true, random.Range(-5000, 5000), 0, random.Range(-5000, 5000)};
        if (aim != LVector3::zero) {
            fold.Add(LQuaternion::LookRotation(aim).GetEulerAngles());
            fold.Add(aim.RotateY(angle));
        }
        fold.Add(LVector2(true, aim._x, aim._z).Rotate(angle).GetToInt3());
        // Drawn in its own statement because the operands of a product have no fixed order; the
        // uint64_t also keeps the product from being cut to 32 bits.
        const uint64_t wide = random.Next();
        fold.Add(static_cast<int64_t>(LMath::Sqrt64(wide * random.Next())));
        fold.Add(LMath::Atan2(aim._z, aim._x));
        fold.Add(LMath::Acos(LFloat::FromRaw(random.Range(-1200, 1200))));
        fold.Add(LMath::Round(angle));
        fold.Add(static_cast<int64_t>(LMathExtension::GetAngle(aim._x, aim._z)));
        fold.Add(random.Range(LFloat::FromRaw(-1000), LFloat::FromRaw(1000)));

        jitter.Update(0.02f + static_cast<float>(random.Next(100U)) * 0.001f);
        fold.Add(static_cast<int64_t>(jitter.GetJitterLength()));
    }

    // No root exists if no frame was run. Otherwise it is cleared before Init, in the same order
    // as at a rebuild.
    if (root) {
        root->Clear();
    }
    tree.Init();
    paths.ClearMap();
    return fold.Value();
}

}  // namespace korvane::battletest
