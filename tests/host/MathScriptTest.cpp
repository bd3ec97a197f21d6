/*
 * Compares the maths that scripts reach through BindAll with the same maths called directly in
 * C++. Three functions fill one Expectations object, which turns each result into Lua source;
 * MathScript runs that source as the global table expect, after the helpers and before the case
 * file that reads both. A separate test walks the bound classes and calls their members with
 * unfitting arguments. The path manager outlives a single test, so the code that fills its map
 * clears it again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/bindings/Bindings.h"
#include "math/QMath.h"
#include "math/arena/Displacement.h"
#include "math/arena/EntityPosition.h"
#include "math/arena/MapBorder.h"
#include "math/arena/NetJitterTime.h"
#include "math/spatial/DStarLiteManager.h"
#include "math/spatial/Geometry.h"
#include "math/spatial/QTreeManager.h"
#include "script/ScriptDomain.h"
#include "script/ScriptError.h"
#include "support/LuaCases.h"

namespace korvane {
namespace {

using namespace QMath;

// Each file in math/ runs in a domain made by BindAll. Its cases compare what the bound maths answer in
// Lua with `expect`, a table of the same computations done here in C++.
constexpr const char* kHelpers = R"lua(
function same(actual, expected, what)
  if actual ~= expected or math.type(actual) ~= math.type(expected) then
    error((what or "value") .. ": " .. tostring(actual) .. " (" .. tostring(math.type(actual)) .. "), expected " ..
          tostring(expected) .. " (" .. tostring(math.type(expected)) .. ")", 2)
  end
end
function raw3(v) return {v._x, v._y, v._z} end
function same3(v, e, what)
  same(v._x, e[1], (what or "") .. ".x") same(v._y, e[2], (what or "") .. ".y") same(v._z, e[3], (what or "") .. ".z")
end
)lua";

/// The expected values, as Lua source.
class Expectations {
public:
    // Written without a decimal point, so Lua reads an integer. The helper same also compares
    // math.type, so a script result of 1500.0 does not pass for an expected 1500 although Lua
    // calls them equal.
    void Int(const std::string& a_name, long long a_value) { Add(a_name, std::to_string(a_value)); }
    void Bool(const std::string& a_name, bool a_value) { Add(a_name, a_value ? "true" : "false"); }
    /// Written in hexadecimal, so the Lua number has exactly the same bits.
    void Float(const std::string& a_name, double a_value) {
        // The value must be finite: infinity would be printed as inf, which Lua reads as a
        // variable name and not as a number.
        char text[64];
        std::snprintf(text, sizeof text, "%a", a_value);
        Add(a_name, text);
    }
    // Nothing is escaped, so the text must hold no quote, backslash or line break, or the chunk
    // would no longer parse as intended.
    void Text(const std::string& a_name, const std::string& a_value) { Add(a_name, "\"" + a_value + "\""); }
    // Compares the stored integer itself, so a difference of one raw unit fails instead of
    // vanishing in a conversion to floating point.
    void Raw(const std::string& a_name, LFloat a_value) { Int(a_name, a_value._val); }
    // Becomes a Lua array of the three raw components, in the order in which same3 reads e[1],
    // e[2] and e[3].
    void Vec(const std::string& a_name, const LVector3& a_value) {
        Add(a_name, "{" + std::to_string(a_value._x) + ", " + std::to_string(a_value._y) + ", " +
                        std::to_string(a_value._z) + "}");
    }
    // Assigns a global, so that case files run later as chunks of their own can see it. The comma
    // after the last entry is legal in a Lua table.
    std::string Chunk() const { return "expect = {\n" + m_text + "}\n"; }

private:
    // Names are written as bare table keys, so each must be a valid Lua identifier and no reserved
    // word. A repeated name marks the test as failed but does not stop it.
    void Add(const std::string& a_name, const std::string& a_value) {
        // A name given twice would silently replace the first value in the Lua table.
        EXPECT_TRUE(m_names.insert(a_name).second) << "expected value named twice: " << a_name;
        m_text += a_name + " = " + a_value + ",\n";
    }

    std::string m_text;
    // Names must be unique across all three expectation functions, as they fill the same object.
    std::set<std::string> m_names;
};

void ScalarExpectations(Expectations& e) {
    e.Raw("speed", LFloat(true, 1500) * LFloat::half);
    e.Float("sinPiHalf", LMath::Sin(LMath::PIHalf).ToFloat());
    e.Raw("quotient", LFloat(true, 7000) / 2);
    // With the plain number on the left, Lua finds the operator through the right operand but
    // still passes both in written order. Division and subtraction would show a binding that swaps
    // them, which addition and multiplication would not.
    e.Raw("intOverLFloat", 5000 / LFloat(true, 2500));
    e.Raw("intPlus", 3 + LFloat::half);
    e.Raw("intMinus", 2 - LFloat::half);
    e.Raw("timesInt", LFloat(true, 1234) * 3);
    e.Raw("intTimes", 3 * LFloat(true, 1234));
    e.Raw("tiny", LFloat(true, 1) * LFloat::half);
    e.Raw("divided", LFloat(true, 3000000) / LFloat(true, 2000));
    // One raw unit past the largest int32 value. The expectation is whatever the C++ operator
    // answers, so the script side must treat the overflow in the same way.
    e.Raw("wrapped", LFloat(true, std::numeric_limits<int32_t>::max()) + LFloat(true, 1));
    // The raw quotient would be 2147483648, one more than int32 can hold, so this too pins the
    // behaviour at the limit.
    e.Raw("minOverMinusOne", LFloat(true, std::numeric_limits<int32_t>::min()) / -1);
    e.Text("text", LFloat(true, -1500).ToString());
    e.Raw("lerp", LMath::Lerp(LFloat(0), LFloat(10), LFloat::half));
    e.Raw("sqrtTwo", LMath::Sqrt(LFloat(2)));
    // The braces pick the overload by type: int32_t here, int64_t on the next line. There 1 << 40
    // would not fit in 32 bits, and its exact root is 1048576.
    e.Int("sqrtInt", LMath::Sqrt(int32_t{99}));
    e.Int("sqrtLong", LMath::Sqrt(int64_t{1} << 40));
    e.Raw("round", LMath::Round(LFloat(true, 2500)));
    e.Raw("atan2", LMath::Atan2(1, -1));
    e.Raw("acos", LMath::Acos(LFloat(true, -2000)));
    e.Int("ceil", LMath::CeilToInt(LFloat(true, -1500)));
    // Negative inputs tell rounding down from cutting off: for a value just below zero the first
    // gives -1, the second 0.
    e.Int("floor", LMath::FloorToInt(LFloat(true, -1)));
    e.Raw("centerPosition", LMath::GetCenterPosition(LFloat(true, 500)));
    e.Int("groundAngle", LMathExtension::GetAngle(3, 4));
    e.Raw("toLFloat", LMathExtension::ToLFloat(1.25f));
    LFloat s;
    LFloat c;
    // One call fills both s and c, which are then recorded under separate names.
    LMath::SinCos(s, c, LFloat(true, 785));
    e.Raw("sin", s);
    e.Raw("cos", c);
    e.Raw("maxOfList", LMath::Max(std::vector<LFloat>{LFloat(1), LFloat(true, 2500), LFloat(-4)}));
    e.Int("distanceSquare", LMath::Vector2DistanceSquare(1, 2, 4, 6));

    Random random(1);
    e.Int("firstNext", random.Next());
    e.Int("secondNext", random.Next());
    // The third number is drawn and dropped, so laterNext is the fourth of this sequence. A case
    // that compares it must make the same number of draws from the same seed.
    random.Next();
    e.Bool("seedTopBit", (random.randSeed >> 63) != 0);
    e.Int("laterNext", random.Next());
    Random ranged(7);
    e.Int("range", ranged.Range(10, 20));
    // Drawn from the generator that already served range, so this value depends on that earlier
    // draw.
    e.Raw("rangeF", ranged.Range(LFloat::zero, LFloat(3)));
    // A fresh generator, independent of the draws made above.
    e.Raw("value", Random(1).GetValue());

    int32_t index = 5;
    e.Int("hashF", HashCodeExtension::GetHash(LFloat(true, -1), index));
    e.Int("hashText", HashCodeExtension::GetHash(std::string_view("abc"), index));
    e.Int("hashV3", HashCodeExtension::GetHash(LVector3(true, 1, 2, 3), index));
}

void GeometryExpectations(Expectations& e) {
    const LVector3 a(true, 1500, -200, 3000);
    const LVector3 b(true, -700, 2500, 400);
    e.Vec("sum", a + b);
    e.Vec("scaled", a * LFloat(true, 2500));
    e.Vec("cross", LVector3::Cross(a, b));
    e.Raw("dot", LVector3::Dot(a, b));
    e.Vec("normalized", a.GetNormalized());
    // Normalize works in place, so it gets a copy; the lines below still need the original a.
    LVector3 n = a;
    n.Normalize(LFloat(2));
    e.Vec("normalizedTo2", n);
    e.Vec("rotateY", LVector3::forward.RotateY(LFloat(90)));
    e.Raw("magnitude", a.GetMagnitude());
    e.Vec("moveTowards", LMath::MoveTowards(a, b, LFloat::one));
    e.Vec("transform", LMath::Transform(a, LVector3::right, b));

    const LVector2 v(true, 1000, 0);
    // Two functions share the name Rotate: a static one taking a plain integer, and a member
    // taking an LFloat. Both are recorded so that neither can stand in for the other unnoticed.
    const LVector2 quarter = LVector2::Rotate(v, 1);
    const LVector2 degrees = v.Rotate(LFloat(90));
    // Vec takes three components, so a two-dimensional result travels in an LVector3 with a zero
    // at the end.
    e.Vec("quarter", LVector3(true, quarter._x, quarter._y, 0));
    e.Vec("degrees", LVector3(true, degrees._x, degrees._y, 0));
    e.Raw("cross2", LVector2::Cross(LVector2(3, 4), LVector2(1, 2)));
    e.Raw("intMagnitude", LVector2Int(3, 4).GetMagnitude());

    const LQuaternion q = LQuaternion::Euler(LFloat(0), LFloat(90), LFloat(0));
    // The true flag passes the raw values through as they are. A quaternion has four parts, so w
    // is recorded separately below.
    e.Vec("quat", LVector3(true, q.x._val, q.y._val, q.z._val));
    e.Raw("quatW", q.w);
    e.Vec("turned", q * LVector3::forward);
    const LQuaternion half = LQuaternion::Slerp(LQuaternion::identity, q, LFloat::half);
    e.Raw("slerpY", half.y);
    LFloat angle;
    LVector3 axis;
    // Fills angle and axis through its arguments instead of returning them.
    q.ToAngleAxis(angle, axis);
    e.Raw("angle", angle);
    e.Vec("axis", axis);
    e.Vec("euler", q.GetEulerAngles());
    const LMatrix33 m = LQuaternion::QuaternionToMatrix(q);
    e.Vec("column0", m.GetColumn(0));
    e.Vec("matrixTimes", m * a);

    const LRect rect(LFloat(1), LFloat(2), LFloat(3), LFloat(4));
    e.Bool("containsEdge", rect.Contains(LVector2(1, 2)));
    // Position (1, 2) plus size (3, 4) puts the far corner at (4, 6), so these two queries probe
    // opposite corners of the rectangle, where an inclusive and an exclusive border differ.
    e.Bool("containsFar", rect.Contains(LVector2(4, 6)));
    e.Vec("center", LVector3(true, rect.GetCenter()._x, rect.GetCenter()._y, 0));
    e.Bool("overlaps", rect.Overlaps(LRect(LFloat(3), LFloat(5), LFloat(1), LFloat(1))));
    e.Text("rectText", rect.ToString());
}

void SpatialExpectations(Expectations& e) {
    using namespace QuadTree;
    Rectangle block;
    block.x = LFloat(2);
    block.z = LFloat(0);
    block.Init(LFloat(2), LFloat(2), LFloat::zero);
    Circle ball;
    ball.x = LFloat(0);
    ball.z = LFloat(0);
    ball.Init(LFloat(true, 1200), LFloat::zero, LFloat::zero);
    const GeometryResult hit = Geometry::ShapCoincide(&block, &ball);
    e.Bool("hit", hit.result);
    e.Int("hitIndex", hit.index);
    // The same pair with the arguments swapped, because the two shapes have different types and
    // the answer must be bound for either order.
    const GeometryResult reversed = Geometry::ShapCoincide(&ball, &block);
    e.Bool("reversed", reversed.result);

    QTree node;
    node.InitRect(-8, -8, 16, 16);
    QTreeElement probe;
    probe.UpdatePosition(2000, 0);
    const QuadrantList quadrants = QTreeManager::GetTargetQuadrantIndex(node, probe);
    e.Int("quadrants", quadrants.count);
    e.Int("firstQuadrant", quadrants.items[0]);
    e.Bool("inside", quadrants.inside);

    MapBorder border;
    border.Update(0, 4, 0, 4);
    e.Raw("xMax", border.xMax);
    // The order of these calls is part of the expectation: the plot is added before the plots are
    // initialized, and the void list is counted last. The same border then serves MoveNextTarget
    // further down.
    border.AddPlotData(1000, 1000);
    border.InitPlotData(0, 1, 0, 1);
    e.Int("voids", static_cast<long long>(border.listVoidPlot.size()));

    // Each call builds on the state left by the one before, so a case must repeat them in this
    // order. Vec turns position into text at once, so the later UpdatePosition cannot change what
    // moved holds.
    Displacement mover;
    mover.Init();
    mover.CalculateMoveRotation(90, 90, false);
    mover.UpdateRealSpeed(LFloat(5));
    mover.Move(LFloat(true, 100));
    e.Vec("moved", mover.position);
    e.Int("kickDir", mover.kickDir);
    mover.UpdatePosition(3000, 4000);
    e.Int("kickOffset", mover.kickOffset);

    EntityPosition entity;
    entity.UpdatePosition(0, 0, 0);
    entity.MoveNextTarget(border, 2);
    e.Vec("target", entity.m_targetPosition);

    NetJitterTime jitter;
    for (int i = 0; i < 120; ++i) {
        // Uses no clock: the 120 samples cycle through seven values, from 0 to about 0.06, so the
        // result is repeatable.
        jitter.Update(0.01f * static_cast<float>(i % 7));
    }
    e.Int("jitter", jitter.GetJitterLength());

    DStarLiteManager& paths = *DStarLiteManager::Get();
    paths.CreateMap(5, 5, 0, 0);
    // The middle block lies on the straight line from (0, 2000) to (4000, 2000) and the other two
    // flank it, so a path has to go around them.
    paths.AddBlock(2000, 1000);
    paths.AddBlock(2000, 2000);
    paths.AddBlock(2000, 3000);
    e.Bool("pathFound", paths.IsFindPath(0, 2000, 4000, 2000));
    paths.CreateDStartLite("unit", 0, 2000, 4000, 2000);
    DStarLiteNode step;
    paths.ToNextNode("unit", step);
    e.Vec("step", LVector3(true, step.x, step.y, step.z));
    // Scripts get the same manager through DStarLiteManager.Get, so a unit or map left here would
    // still be present when the Lua cases start.
    paths.RemoveDStarLite("unit");
    paths.ClearMap();
}

// Every member of the maths, called with wrong arguments: each call ends in a result or in a Lua
// error that names the member, never in a crash (run it under the sanitizers too).
TEST(MathBindings, EveryMemberSurvivesWrongArguments) {
    using QuadTree::QTreeManager;
    // Walk tries every pair out of ten unfitting values, so a method gets 300 calls. A call may
    // succeed; if it fails, check demands the member's label in the message. A member that is
    // listed but missing from its class fails too, as Lua's error for calling nil lacks the label.
    // Subjects are not renewed between calls, so a value one call manages to store is there for
    // the next.
    constexpr const char* kWalker = R"lua(
local wrong = {false, {}, "x", 1.5, 1 << 40, -1, 0, function() end, LFloat.zero, LVector3.zero}
local ops = {
  __add = function(a, b) return a + b end, __sub = function(a, b) return a - b end,
  __mul = function(a, b) return a * b end, __div = function(a, b) return a / b end,
  __unm = function(a) return -a end, __lt = function(a, b) return a < b end,
  __le = function(a, b) return a <= b end, __eq = function(a, b) return a == b end,
  __tostring = function(a) return tostring(a) end,
}
local function check(label, ok, message)
  -- Lua may call the other operand's operator, so an operator's error may name that one.
  local named = tostring(message):find(label, 1, true) or (label:find(".__", 1, true) and
    tostring(message):find("%.__%a+: "))
  if not ok and not named then
    error("an error of " .. label .. " does not name it: " .. tostring(message), 0)
  end
end
subjects = {
  LFloat = LFloat.one, LVector2 = LVector2.one, LVector3 = LVector3.one, LVector2Int = LVector2Int(1, 2),
  LVector3Int = LVector3Int(1, 2, 3), Vector3Int = Vector3Int(1, 2, 3), LAxis2D = LAxis2D.identity,
  LAxis3D = LAxis3D.identity, LMatrix33 = LMatrix33.identity, LQuaternion = LQuaternion.identity,
  LRect = LRect(0, 0, 1, 1), Random = Random(3), Vector2 = Vector2(), Vector3 = Vector3(), Rect = Rect(),
  Circle = Circle(), Rectangle = Rectangle(), Shape = Circle(), GeometryResult = GeometryResult(),
  QTreeElement = QTreeElement(), QTreeManager = QTreeManager.Insatnce, DStarLiteNode = DStarLiteNode(),
  DStarLiteManager = DStarLiteManager.Get(), MapBorder = MapBorder(), RectVertex = RectVertex(),
  Displacement = Displacement(), EntityPosition = EntityPosition(), NetJitterTime = NetJitterTime(),
  QuadrantList = QuadrantList(), EngineVector3Int = EngineVector3Int(), CellIntTable = MapBorder().m_dicPlot,
  CellBoolTable = MapBorder().m_dicObs, CellElementTable = QTreeManager.Insatnce.m_dicObstacle,
}
local root = QTreeManager.Insatnce:CreateQTreeRoot(0)
root:InitRect(-4, -4, 8, 8)
subjects.QTree = root
function Walk(path, member, kind)
  -- A nested class ("LVector2Int.Mathf") is found through its outer one.
  local T, subject = _G, subjects[path]
  for part in path:gmatch("[^.]+") do T = rawget(T, part) end
  local label = path .. "." .. (kind == "Constructor" and "new" or member)
  for _, a in ipairs(wrong) do
    for _, b in ipairs(wrong) do
      if kind == "Method" then
        check(label, pcall(T[member], subject, a))
        check(label, pcall(T[member], subject, a, b))
        check(label, pcall(T[member], a))
      elseif kind == "Static" then
        check(label, pcall(T[member], a, b))
        check(label, pcall(T[member], a))
      elseif kind == "Constructor" then
        check(label, pcall(T, a, b))
        check(label, pcall(T, a))
      elseif kind == "Property" or kind == "Field" then
        check(label, pcall(function() subject[member] = a end))
        check(label, pcall(function() return subject[member] end))
      elseif kind == "StaticField" or kind == "StaticProperty" then
        check(label, pcall(function() T[member] = a end))
      elseif kind == "Operator" and ops[member] then
        check(label, pcall(ops[member], subject, a))
        if member ~= "__unm" and member ~= "__tostring" then check(label, pcall(ops[member], a, subject)) end
      end
    end
  end
end
)lua";
    ScriptDomain domain;
    BindAll(domain);
    domain.Run(kWalker, "walker.lua");
    const auto walk = domain.Function<void(std::string, std::string, std::string)>("Walk");
    // Works from a chunk of its own because subjects is a global, unlike the walker's other
    // tables.
    domain.Run("function HasSubject(path) return subjects[path] ~= nil end", "subjects.lua");
    const auto has = domain.Function<bool(std::string)>("HasSubject");
    // Indexed by the numeric value of member.kind, so the order must follow that enumeration.
    const char* const kinds[] = {"Constructor", "Method",      "Static",         "Property",
                                 "Field",       "StaticField", "StaticProperty", "Operator"};
    // Classes walked although subjects holds no instance of them. A class found in neither place
    // is skipped.
    const std::set<std::string> families = {"LMath",     "LMathExtension",    "HashCodeExtension", "PrimerLUT",
                                            "LUTSinCos", "LUTAcos",           "LUTAsin",           "LUTAtan2",
                                            "Geometry",  "LVector2Int.Mathf", "LVector3Int.Mathf"};
    std::vector<std::array<std::string, 3>> members;
    for (const script::ClassInfo& info : domain.Registry().Classes())
        if (has(info.name) || families.count(info.name))
            for (const MemberInfo& member : info.listed)
                members.push_back({info.name, member.name, kinds[static_cast<int>(member.kind)]});
    // Guards against a filter that matches next to nothing, which would let the loop below pass
    // without testing much.
    EXPECT_GT(members.size(), 400u);
    for (const auto& [path, member, kind] : members) {
        try {
            // Caught for each member, so one failure does not hide those after it.
            walk(path, member, kind);
        } catch (const ScriptError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    // The walk has stored arbitrary values in these two shared managers, so they are reset for
    // whichever test runs next in this process.
    QTreeManager::Insatnce().Init();
    DStarLiteManager::Get()->ClearMap();
}

std::filesystem::path CaseFolder() {
    return std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/host/math";
}

// The parameter is the name of a case file relative to CaseFolder.
class MathScript : public testing::TestWithParam<std::string> {};

// Each case file gets its own domain and freshly computed expectations, so globals set by one file
// cannot reach another.
TEST_P(MathScript, MatchesTheMathsInCpp) {
    Expectations expectations;
    ScalarExpectations(expectations);
    GeometryExpectations(expectations);
    SpatialExpectations(expectations);

    ScriptDomain domain;
    BindAll(domain);
    domain.Run(kHelpers, "helpers");
    domain.Run(expectations.Chunk(), "expect");
    test::RunLuaCases(domain, CaseFolder() / GetParam(), "math/" + GetParam());
}

// Every entry LuaCaseFiles returns becomes a test of its own, so a further case file needs no
// change here.
INSTANTIATE_TEST_SUITE_P(Host, MathScript, testing::ValuesIn(test::LuaCaseFiles(CaseFolder())), test::LuaCaseName);

}  // namespace
}  // namespace korvane
