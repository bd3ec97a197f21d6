/*
 * Pins down the integer arithmetic of movement on a grid arena: map borders and cell sets, actor
 * movement with wall and corner sliding, and entities that step from cell to cell. Coordinates are
 * whole thousandths, so a cell is 1000 wide and centred on a multiple of 1000. Actors keep an
 * authoritative state and a predicted one with the prefix Pre_, and several tests check that
 * changing one leaves the other alone. Expected values are mostly exact, so a change in rounding,
 * in truncation or at a boundary makes a test fail.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/World.h"
#include "math/arena/Displacement.h"
#include "math/arena/EntityPosition.h"
#include "math/arena/MapBorder.h"
#include "math/spatial/QTreeElement.h"

using namespace korvane::QMath;
using korvane::QuadTree::QTreeElement;

namespace {
// Takes thousandths as they are: Raw(20) is 0.020, whereas LFloat(5) is five whole units.
LFloat Raw(int32_t a_raw) {
    return LFloat::FromRaw(a_raw);
}
}  // namespace

TEST(MapBorder, BoundsEncloseWholeCells) {
    MapBorder border;
    // Takes cell numbers and adds half a cell on each side: 0 becomes -500, 9 becomes 9500 and -2
    // becomes -2500.
    border.Update(0, 9, -2, 3);
    EXPECT_EQ(border.xMin._val, -500);
    EXPECT_EQ(border.xMax._val, 9500);
    EXPECT_EQ(border.zMin._val, -2500);
    EXPECT_EQ(border.zMax._val, 3500);
}

TEST(MapBorder, VoidCellsAreTheRectangleWithoutPlotDataWhichIsUsedUp) {
    MapBorder border;
    border.AddPlotData(3000, 4000);
    // Outside the rectangle used below, so it takes nothing away from the void cells and is still
    // there afterwards.
    border.AddPlotData(20000, 0);
    // Ten by ten cells less the one with plot data leaves 99. Keys are "x_z" in thousandths.
    border.InitPlotData(0, 9, 0, 9);
    EXPECT_EQ(border.listVoidPlot.size(), 99U);
    EXPECT_EQ(border.listVoidPlot.front(), "0_0");
    EXPECT_EQ(border.listVoidPlot.back(), "9000_9000");
    EXPECT_FALSE(border.IsVoidPlot("3000_4000"));
    EXPECT_EQ(border.m_dicPlot.size(), 1U) << "only plot data inside the rectangle is used";

    // The minimums are negated: columns run from -2 to 3.
    border.InitPlotData(2, 3, 0, 0);
    std::vector<std::string> expected{"-2000_0", "-1000_0", "0_0", "1000_0", "2000_0", "3000_0"};
    EXPECT_EQ(border.listVoidPlot, expected);

    // Negated, the minimum is 5, which lies above the maximum of 3. The range is empty, and the
    // cells of the previous call must be cleared, not kept.
    border.InitPlotData(-5, 3, 0, 0);
    EXPECT_TRUE(border.listVoidPlot.empty());
    EXPECT_TRUE(border.m_dicVoidPlot.empty());
}

TEST(MapBorder, CellSetsIgnoreDuplicatesAndAbsentKeys) {
    MapBorder border;
    border.AddVoidPlot("1000_0");
    border.AddVoidPlot("1000_0");
    border.AddVoidPlot("2000_0");
    EXPECT_EQ(border.listVoidPlot.size(), 2U);
    // A key that was never added is ignored.
    border.RemoveVoidPlot("5_5");
    border.RemoveVoidPlot("1000_0");
    EXPECT_EQ(border.listVoidPlot, std::vector<std::string>{"2000_0"});
    EXPECT_FALSE(border.IsVoidPlot("1000_0"));
    border.AddObsData(1000, -2000);
    EXPECT_TRUE(border.IsObs(1000, -2000));
    border.RemoveObsData(1000, -2000);
    EXPECT_FALSE(border.IsObs(1000, -2000));
    border.AddPlotData(1, 1);
    // Dispose empties the void cells but keeps the plot data.
    border.Dispose();
    EXPECT_TRUE(border.listVoidPlot.empty());
    EXPECT_EQ(border.m_dicPlot.size(), 1U);
}

TEST(Displacement, MoveAngleChoosesOneOfEightDirections) {
    struct Case {
        int32_t rot;
        int32_t x;
        int32_t z;
        int32_t kickDir;
    };
    // Angles run from +z towards +x. Diagonals use 707 on both axes, which keeps the length near
    // 1000, and have kick direction 0; straight ones are 1 for +z, 2 for +x, 3 for -z and 4 for
    // -x. An angle off the eight steps, such as 30, gets the same result as 315.
    const Case cases[] = {{0, 0, 1000, 1},     {45, 707, 707, 0},   {90, 1000, 0, 2},
                          {135, 707, -707, 0}, {180, 0, -1000, 3},  {225, -707, -707, 0},
                          {270, -1000, 0, 4},  {315, -707, 707, 0}, {30, -707, 707, 0}};
    for (const Case& c : cases) {
        Displacement d;
        d.CalculateMoveRotation(c.rot, 90, false);
        EXPECT_EQ(d.moveDirection, LVector3(true, c.x, 0, c.z)) << c.rot;
        EXPECT_EQ(d.kickDir, c.kickDir) << c.rot;
        EXPECT_EQ(d.m_moveRotation, c.rot);
    }
    Displacement predicted;
    // The last argument selects the predicted fields, so the authoritative direction and angle
    // keep their initial values.
    predicted.CalculateMoveRotation(90, 90, true);
    EXPECT_EQ(predicted.Pre_moveDirection, LVector3(true, 1000, 0, 0));
    EXPECT_EQ(predicted.moveDirection, LVector3::zero);
    EXPECT_EQ(predicted.m_moveRotation, 0);
    // The facing is the table sine and cosine of ori × 0.017 radians (1.530 for 90 degrees).
    EXPECT_EQ(predicted.Pre_rotation, LVector3(true, 999, 0, 41));
}

TEST(Displacement, WallsTurnDiagonalsIntoFullSpeedSlides) {
    Displacement d;
    d.moveDirection = {true, 707, 0, 707};
    // Walls are numbered like the kick directions. Wall 1 takes away the +z part, and the
    // remaining x is raised from 707 to the full 1000.
    d.Collision(1);
    EXPECT_EQ(d.moveDirection, LVector3(true, 1000, 0, 0));
    d.moveDirection = {true, 0, 0, -1000};
    // Moving away from wall 1 is not affected, while wall 3 straight ahead stops the actor.
    d.Collision(1);
    EXPECT_EQ(d.moveDirection, LVector3(true, 0, 0, -1000));
    d.Collision(3);
    EXPECT_EQ(d.moveDirection, LVector3::zero);
    d.Pre_moveDirection = {true, -707, 0, 707};
    d.PreCollision(4);
    EXPECT_EQ(d.Pre_moveDirection, LVector3(true, 0, 0, 1000));
    d.moveDirection = {true, 707, 0, -707};
    // True when the wall blocks either part of the diagonal: +x is wall 2 and -z is wall 3. A
    // number outside 1 to 4, such as 9, is simply false.
    EXPECT_TRUE(d.SlipCollision(2));
    EXPECT_TRUE(d.SlipCollision(3));
    EXPECT_FALSE(d.SlipCollision(1));
    EXPECT_FALSE(d.SlipCollision(9));
    d.m_moveRotation = 100;
    // The sign of the angle picks the side: 100 slides to +x, -10 to -x. The facing changes along
    // with the movement.
    d.CalculateSlipRotation();
    EXPECT_EQ(d.moveDirection, LVector3(true, 1000, 0, 0));
    d.m_moveRotation = -10;
    d.CalculateSlipRotation();
    EXPECT_EQ(d.rotation, LVector3(true, -1000, 0, 0));
}

TEST(Displacement, CornerSlidingNeedsAQuarterCellOfClearance) {
    QTreeElement obstacle;
    obstacle.UpdatePosition(2000, 3000);
    const bool collided[] = {true, false, false, false};
    const bool free[] = {false, false, false, false};
    struct Case {
        const char* what;
        std::span<const bool> flags;
        int32_t x;
        int32_t z;
        int32_t expectedX;
    };
    // The obstacle is at x 2000, and a slide needs more than 250 of clearance: 2251 slides and
    // 2250 does not. Without a collision the actor's cell decides instead: 2600 belongs to cell
    // 3000, right of the obstacle, and 2400 to cell 2000, its own column.
    const Case cases[] = {
        {"right of the corner", collided, 2251, 2500, 1000},
        {"exactly a quarter cell right", collided, 2250, 2500, 0},
        {"left of the corner", collided, 1749, 2500, -1000},
        {"already past the obstacle", collided, 2251, 3000, 0},
        {"free: the cell centre right of the obstacle", free, 2600, 2500, 1000},
        {"free: the cell centre left of the obstacle", free, 1400, 2500, -1000},
        {"free: in the obstacle's column", free, 2400, 2500, 0},
    };
    for (const Case& c : cases) {
        Displacement d;
        d.moveDirection = {true, 0, 0, 1000};
        d.MoveDirModify(1, false, c.flags, obstacle, c.x, c.z);
        EXPECT_EQ(d.moveDirection._x, c.expectedX) << c.what;
        // The slide is added to the forward movement and does not replace it.
        EXPECT_EQ(d.moveDirection._z, 1000) << c.what;
    }
    Displacement blocked;
    blocked.moveDirection = {true, 0, 0, 1000};
    obstacle.UpdateObs(3, true);
    blocked.MoveDirModify(1, false, collided, obstacle, 2251, 2500);
    EXPECT_EQ(blocked.moveDirection._x, 0) << "a blocking neighbour on +x stops the slide";
    Displacement sideways;
    sideways.Pre_moveDirection = {true, 1000, 0, 0};
    const bool east[] = {false, false, false, true};
    // The same rule turned by 90 degrees: moving along +x at z 2700, the actor is 300 below the
    // obstacle's 3000, so it slides towards -z.
    sideways.MoveDirModify(2, true, east, obstacle, 1500, 2700);
    EXPECT_EQ(sideways.Pre_moveDirection._z, -1000);
    // Too few flags for the direction must throw and not read past the end of the span.
    EXPECT_THROW(sideways.MoveDirModify(2, true, std::span<const bool>(east, 2), obstacle, 1500, 2700),
                 std::out_of_range);
}

TEST(Displacement, PositionsMovesAndRanges) {
    Displacement d;
    d.Init();
    EXPECT_EQ(d.rotation, LVector3::back);
    d.UpdatePosition(3000, 4000);
    // The squared distance of the last position change: 3000 squared plus 4000 squared is
    // 25,000,000.
    EXPECT_EQ(d.kickOffset, 25000000) << "measured from (0, 0)";
    d.UpdatePosition(3000 + 50000, 4000);
    // 50000 squared is 2,500,000,000, above the 32 bit maximum of 2,147,483,647, so the stored
    // value is negative.
    EXPECT_EQ(d.kickOffset, static_cast<int32_t>(2500000000U)) << "wraps at 32 bits";
    EXPECT_EQ(d.floatPosition.x, 53000 * 0.001f);
    d.UpdatePosition(0, 0);
    d.moveDirection = {true, 707, 0, 707};
    d.realSpeed = LFloat(5);
    d.Move(Raw(20));
    // Speed 5 for 0.020 s is 100 thousandths; times 0.707 that is 70.7 on each axis, cut to 70.
    EXPECT_EQ(d.position, LVector3(true, 70, 0, 70));
    d.ForcePreToReal();
    EXPECT_EQ(d.Pre_position, d.position);
    // The range is taken per axis and excludes its limit: (70, 70) is about 99 away in a straight
    // line, yet within 71 and not within 70.
    EXPECT_TRUE(d.IsActorRange(0, 0, 71));
    EXPECT_FALSE(d.IsActorRange(0, 0, 70));
    EXPECT_TRUE(d.IsActorRange("0_0"));
    d.UpdatePosition(1500, -1500);
    // Halves round up, also below zero: 1500 goes to cell 2000 and -1500 to cell -1000.
    EXPECT_TRUE(d.IsActorRange("2000_-1000"));
    MapBorder border;
    border.Update(0, 1, -1, 0);
    // The border spans x -500 to 1500 and z -1500 to 500, so the actor is exactly on its corner
    // and counts as inside. The rectangle check below excludes its edge: 1.5 fails and 1.6 passes.
    EXPECT_TRUE(d.IsInMapBorder(border));
    EXPECT_FALSE(d.IsPositionInRect(0.0f, 1.5f, -2.0f, 0.0f));
    EXPECT_TRUE(d.IsPositionInRect(0.0f, 1.6f, -2.0f, 0.0f));
}

TEST(EntityPosition, StepsWrapToTheOppositeBorder) {
    MapBorder border;
    border.Update(-4, 4, -4, 4);
    EntityPosition entity;
    entity.UpdatePosition(4000, 0, 0);
    // One cell along +x would be 5000, beyond the border at 4500. The border is nine cells wide,
    // so the target becomes 5000 - 9000 = -4000.
    entity.MoveNextTarget(border, 2);
    EXPECT_EQ(entity.GetTargetPosX(), -4000);
    entity.MoveNextTarget(border, 3);
    EXPECT_EQ(entity.GetTargetPosZ(), -1000);
    entity.UpdatePosition(0, 0, -4000);
    entity.MoveNextTarget(border, 3);
    EXPECT_EQ(entity.GetTargetPosZ(), 4000);

    // One range per direction, in cells: the first entry is for direction 1, the second for
    // direction 2.
    const int32_t ranges[] = {0, 3};
    entity.UpdateTargetPosition(7, 7, 7);
    // A range of 0 returns 0 and must leave the target set just before untouched.
    EXPECT_EQ(entity.CalculateCurveTarget(border, 1, ranges), 0);
    EXPECT_EQ(entity.m_targetPosition, LVector3(true, 7, 7, 7));
    entity.UpdatePosition(3000, 0, 0);
    // Three cells from 3000 is 6000, and less the width of 9000 that is -3000.
    EXPECT_EQ(entity.CalculateCurveTarget(border, 2, ranges), 3);
    EXPECT_EQ(entity.GetTargetPosX(), -3000) << "6000 leaves the border and wraps by its width";
    EXPECT_THROW((void)entity.CalculateCurveTarget(border, 2, std::span<const int32_t>(ranges, 1)), std::out_of_range);
}

TEST(EntityPosition, BlastArmsAndFourWayFacing) {
    EntityPosition entity;
    entity.UpdatePosition(1000, 0, 2000);
    RectVertex arm;
    // The arm is a cell wide and runs from the entity's centre to half a cell past its range: 2000
    // + 2 * 1000 + 500 = 4500. The y members hold z values. Arms are numbered differently from
    // move directions: 0 points to +z and 2 to -x.
    entity.UpdateRectVertex(arm, 2, 0);
    EXPECT_EQ(arm.xMin._val, 500);
    EXPECT_EQ(arm.xMax._val, 1500);
    EXPECT_EQ(arm.yMin._val, 2000);
    EXPECT_EQ(arm.yMax._val, 4500);
    entity.UpdateRectVertex(arm, 2, 2);
    EXPECT_EQ(arm.xMin._val, -1500);
    EXPECT_EQ(arm.xMax._val, 1000);
    // The entity's centre lies on the arm's edge, xMax 1000, and still counts as inside.
    EXPECT_TRUE(entity.IsInRectVertex(arm));

    struct Case {
        LVector3 direction;
        int32_t rotation;
    };
    // Rotations are thousandths of a radian, 1571 being a quarter turn. Diagonals settle on one
    // axis by the signs alone: +x with +z faces +z, +x with -z faces +x, and -x faces -x even when
    // z is just 1.
    const Case cases[] = {{{true, 0, 0, 1000}, 0},         {{true, 1000, 0, 1000}, 0},   {{true, 1000, 0, -1000}, 1571},
                          {{true, -1000, 0, -1000}, 3142}, {{true, -1000, 0, 1}, -1571}, {{true, 0, 0, -1000}, 3142}};
    for (const Case& c : cases) {
        entity.UpdateMoveDirection(c.direction, 100);
        EXPECT_EQ(entity.GetRotation()._val, c.rotation) << c.direction.ToString();
    }
    entity.UpdateMoveDirection(LVector3(true, 1000, 0, 0), 100);
    EXPECT_EQ(entity.m_frameOffset, LVector3(true, 100, 0, 0));
    // Setting a direction prepares the offset but does not move the entity, so after the loop x is
    // still 1000 and one MoveOffset makes it 1100.
    entity.MoveOffset();
    EXPECT_EQ(entity.GetPosX(), 1100);
    entity.UpdateRotation(LVector3(true, 0, 0, -5));
    EXPECT_EQ(entity.GetRotation()._val, 3142);
}

TEST(Displacement, PredictionWithoutAStepTakesTheEngineFrameInWholeMilliseconds) {
    Displacement d;
    d.Init();
    d.Pre_moveDirection = {true, 1000, 0, 0};
    d.UpdatePreSpeed(LFloat(3));
    // Called without a time step, so the elapsed time has to come from a running engine, and there
    // is none yet.
    d.PreMove();
    EXPECT_EQ(d.Pre_position, LVector3::zero) << "no engine running: no time passed";

    korvane::World world;
    world.SetFixedFrameTime(0.0167);
    // A frame has to run first, so that there is a frame time for PreMove to read.
    world.RunFrame();
    d.PreMove();
    // 16.7 ms is cut to 16: three units a second for 0.016 s is 48 thousandths along x.
    EXPECT_EQ(d.Pre_position, LVector3(true, 48, 0, 0));
    EXPECT_EQ(d.position, LVector3::zero) << "the authoritative position is not touched";
}
