/*
 * Puts the battle's fixed-point maths within reach of scripts. BindMath, at the end, runs one
 * binder per family, from the LFloat scalar through vectors, matrices and rectangles to the
 * quadtree, path finding, arena movers and jitter timing. Templates ahead of the binders carry the
 * shared work: comparison fallbacks, array copies, manager facades, forwarding lambdas and cell
 * tables. A script call passes through a bound pointer or lambda into the C++ type. The facades
 * are the only objects kept here, and they hold no data; the managers behind them own the real
 * state.
 */
#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "host/bindings/Bindings.h"
#include "math/QMath.h"
#include "math/arena/Displacement.h"
#include "math/arena/EntityPosition.h"
#include "math/arena/MapBorder.h"
#include "math/arena/NetJitterTime.h"
#include "math/arena/RectVertex.h"
#include "math/spatial/DStarLiteManager.h"
#include "math/spatial/Geometry.h"
#include "math/spatial/QTreeManager.h"
#include "script/ScriptDomain.h"

// The battle maths as scripts see it. Value types (numbers, vectors, rotations, rectangles) are copied
// whenever they cross; the quadtree, the arena's movers and the managers are held by reference. A
// family of free functions (LMath, LMathExtension, ...) is a class of statics under its own name.
//
// Where C++ has a static and an instance member of the same name that Lua cannot tell apart (`Min(a, b)`
// and `a:Min(b)` are the same call), the static one is bound: it returns its result and changes nothing.
// An indexer is `get_Item` / `set_Item`.

namespace korvane {
namespace {

using namespace QMath;
using QuadTree::Circle;
using QuadTree::Geometry;
using QuadTree::GeometryResult;
using QuadTree::QTree;
using QuadTree::QTreeElement;
using QuadTree::QTreeManager;
using QuadTree::Rectangle;

/// `a:Equals(other)` where `other` is not of a's type, nil included: false, as for any other object.
template <class T>
bool NotEqual(const T&, const std::any&) {
    // Both parameters are ignored, because the typed Equals bound under the same name takes the
    // arguments that are of type T. LFloat, the integer vectors, LMatrix33 and LRect use this
    // fallback.
    return false;
}

/// The same for the vectors, which answer nil with false but fail for a value of another type.
template <class T>
bool NotEqualUnlessCast(const T&, const std::any& a_other) {
    // An empty std::any stands for nil and falls through to false. For an LVector3 v,
    // `v:Equals(nil)` is therefore false, while `v:Equals("x")` raises the error, which shows a
    // script that it compared the wrong thing.
    if (a_other.has_value())
        throw std::invalid_argument("invalid cast: the value compared is of another type");
    return false;
}
using QuadTree::Shape;

/// Tags for the families of free functions: classes that only carry statics.
struct LMathStatics {};
// Each family needs a C++ type of its own because Class is a template over the type it registers.
// The structs are empty and no object of them is made here; they serve as template arguments
// alone.
struct LMathExtensionStatics {};
struct HashCodeExtensionStatics {};
struct PrimerLUTStatics {};
struct LUTSinCosStatics {};
struct LUTAcosStatics {};
struct LUTAsinStatics {};
struct LUTAtan2Statics {};
/// The integer vectors' nested helper class, reached as `LVector2Int.Mathf` and `LVector3Int.Mathf`.
template <class Vector>
struct IntVectorMathfStatics {};

// Answers at compile time whether a type is a std::shared_ptr. The general case is false and the
// specialisation below makes it true. BindCellTable branches on it to decide how an absent key is
// reported and whether a null value must be refused.
template <class T>
inline constexpr bool IsSharedPointer = false;
template <class T>
inline constexpr bool IsSharedPointer<std::shared_ptr<T>> = true;

// Copies a fixed-size array into a vector that the domain can hand over as a list. The script gets
// a snapshot: changing it leaves the C++ array as it was, and later changes to the array do not
// show in it. For an array of shared pointers the pointers are copied, not the objects, so the
// list refers to the same nodes and keeps them alive.
template <class T, std::size_t N>
std::vector<T> ToVector(const std::array<T, N>& a_array) {
    return std::vector<T>(a_array.begin(), a_array.end());
}

/// The managers own pools of their nodes and cannot be copied, which the script classes of reference
/// types require; scripts reach the one instance through a stand-in that forwards every call to it.
struct QTreeManagerFacade {
    // Asked for again on every forwarded call instead of being stored, so the facade holds no
    // pointer that could go stale. The spelling of the accessor is QTreeManager's own.
    static QTreeManager& Instance() { return QTreeManager::Insatnce(); }
};
// The same arrangement for path finding. Get() returns a pointer here, so it is dereferenced to
// give Forward the reference it expects from any facade.
struct DStarLiteManagerFacade {
    static DStarLiteManager& Instance() { return *DStarLiteManager::Get(); }
};

// Gives scripts a shared pointer to the facade, the form in which the domain takes objects of a
// reference type. The static lives inside a template, so there is one facade per manager, and
// repeated calls return the same address.
template <class Facade>
std::shared_ptr<Facade> FacadeOf() {
    // The return below uses the aliasing constructor of std::shared_ptr with an empty owner: the
    // pointer is set, the use count stays 0, and no deleter runs when the last copy goes. An
    // ordinary shared_ptr built from this address would try to delete a static object.
    static Facade facade;
    // Never destroyed: the managers live for the whole run.
    return std::shared_ptr<Facade>(std::shared_ptr<void>(), &facade);
}

// Turns a pointer to a manager method into a lambda on the facade. R, C and the argument types are
// deduced from the pointer, so the bound signature follows the manager's own and needs no edit
// here when a parameter changes. An overloaded method has to be cast to one signature before it is
// passed in, as InsertQTree is, since deduction cannot choose between two.
template <class Facade, class R, class C, class... A>
auto Forward(R (C::*a_method)(A...)) {
    // The facade argument only satisfies the method-call form; the work goes to Instance(). The
    // explicit return type keeps a reference result a reference, where a deduced one would copy
    // it. Forwarding with A moves parameters taken by value and passes references through
    // unchanged.
    return [a_method](Facade&, A... a_args) -> R { return (Facade::Instance().*a_method)(std::forward<A>(a_args)...); };
}
// A pointer to a const method has a different type from a pointer to a non-const one, so this
// second overload is needed for the managers' const methods. The body is the same.
template <class Facade, class R, class C, class... A>
auto Forward(R (C::*a_method)(A...) const) {
    return [a_method](Facade&, A... a_args) -> R { return (Facade::Instance().*a_method)(std::forward<A>(a_args)...); };
}

/// The cell sets of the arena and the quadtree are hash maps keyed by cell text ("1000_-2000").
/// Scripts reach the very map through its owner. Entries go through `get_Item` and `set_Item`, since a
/// text key could be the name of a member, and `Keys` walks them in ordinal order, the same on every
/// client, which the hash order would not be.
template <class V>
void BindCellTable(ScriptDomain& a_domain, const std::string& a_name) {
    using Map = std::unordered_map<std::string, V>;
    // The maths reads what a cell holds without asking for null: a table of elements takes no nil.
    static constexpr auto Checked = [](const V& a_value) -> const V& {
        // The test is compiled for shared pointers alone. In the number and flag tables `!a_value`
        // would refuse 0 and false, which are proper contents there. When set_Item refuses a nil,
        // the map is left untouched: an assignment evaluates its right side first, so the
        // exception leaves before a_map[a_key] could create an empty entry.
        if constexpr (IsSharedPointer<V>) {
            if (!a_value)
                throw std::invalid_argument("a cell holds an element, not nil");
        }
        // Returns the caller's own reference without copying. Both uses consume it within the same
        // expression, while the argument is still alive.
        return a_value;
    };
    // Held in a local so that the note can be put on the class itself; a Note call in a chain
    // describes the member bound just before it.
    auto binder = a_domain.Class<Map>(a_name);
    binder.Info().note =
        "The owner's own table of cells by key: what a script changes, the owner sees. `get_Item` is nil "
        "for an absent key; `Keys` lists the keys in ordinal order.";
    // The size is narrowed from size_t to int32_t, the integer width used for counts throughout
    // these bindings.
    binder.Property("Count", [](const Map& a_map) { return static_cast<int32_t>(a_map.size()); })
        .Property("Keys",
                  [](const Map& a_map) {
                      // The keys are copied out, so a script may add or remove entries while it
                      // walks the list; walking the map itself during such changes could
                      // invalidate the iteration.
                      std::vector<std::string> keys;
                      // One allocation for the whole list, since the final size is known.
                      keys.reserve(a_map.size());
                      for (const auto& entry : a_map)
                          keys.push_back(entry.first);
                      // Strings compare byte by byte, not as numbers: "1000_0" comes before
                      // "200_0" because '1' is less than '2', and "0_-1000" comes before "0_0"
                      // because '-' precedes the digits. A script that needs the cells in order of
                      // position has to split and sort the keys itself.
                      std::sort(keys.begin(), keys.end());
                      return keys;
                  })
        .Method("ContainsKey", [](const Map& a_map, const std::string& a_key) { return a_map.contains(a_key); })
        // Nil for a key that is not there.
        .Method("get_Item",
                [](const Map& a_map, const std::string& a_key) {
                    // Uses find instead of the index operator, which would insert a default entry
                    // for an absent key and so could not be used on a const map. A read therefore
                    // leaves the owner's table as it was.
                    const auto found = a_map.find(a_key);
                    if constexpr (IsSharedPointer<V>) {
                        // A default-constructed shared pointer is null, which already means nil to
                        // the script. No stored element can be mistaken for it, because set_Item
                        // and Add refuse null.
                        return found == a_map.end() ? V() : found->second;
                    } else {
                        // Numbers and flags have no null of their own, so the result is wrapped in
                        // an optional. In the integer table a stored 0 comes back as 0 and an
                        // absent key as nil; returning a bare V would make the two look alike.
                        return found == a_map.end() ? std::optional<V>() : std::optional<V>(found->second);
                    }
                })
        .Method("set_Item",
                [](Map& a_map, const std::string& a_key, const V& a_value) { a_map[a_key] = Checked(a_value); })
        .Method("Add",
                [](Map& a_map, const std::string& a_key, const V& a_value) {
                    // try_emplace leaves an existing entry as it is and reports false, which
                    // becomes the error; set_Item, by contrast, overwrites. The value is checked
                    // before the map is touched, so a nil element raises its own error even when
                    // the key is also a duplicate.
                    if (!a_map.try_emplace(a_key, Checked(a_value)).second)
                        throw std::invalid_argument("an entry with the key \"" + a_key + "\" is there already");
                })
        .Method("Remove", [](Map& a_map, const std::string& a_key) { return a_map.erase(a_key) > 0; })
        .Method("Clear", [](Map& a_map) { a_map.clear(); });
}

// Binds the scalar on which the other fixed-point types rest. The stored integer counts
// thousandths, so a script has to keep raw values and whole numbers apart: 1500 is one and a half
// when given as raw, and fifteen hundred when given as a number.
void BindLFloat(ScriptDomain& a_domain) {
    // The wrapped figure in the note on large integers can be checked by hand: 5,000,000,000 times
    // 1000 is 5,000,000,000,000, and taking away 1164 times 2^32 leaves 658,067,456. Equals is
    // bound twice, first for another LFloat and then through NotEqual for anything else. The two
    // op_Implicit entries run in opposite directions and are told apart by the argument's type.
    a_domain.Value<LFloat>("LFloat")
        .Constructor<>()
        .Constructor<bool, int32_t>()
        .Note(
            "The raw value as it is, in thousandths: `LFloat(true, 1500)` is 1.5. The flag is kept and read by "
            "nothing.")
        .Constructor<bool, int64_t>()
        .Constructor<int32_t>()
        .Note("A whole number: `LFloat(3)` is 3, raw 3000.")
        .Constructor<int64_t>()
        .Note(
            "A whole number past the range of an int, converted as an int64 is: `LFloat(5000000000)` wraps to raw "
            "658067456.")
        .Constructor<float>()
        .Note("A Lua float times 1000 in single precision, truncated: `LFloat(0.5)` is raw 500.")
        .Field("_val", &LFloat::_val)
        .Field("_raw", &LFloat::_raw)
        .StaticField("Precision", &LFloat::Precision)
        .StaticField("HalfPrecision", &LFloat::HalfPrecision)
        .StaticField("PrecisionFactor", &LFloat::PrecisionFactor)
        .StaticField("zero", &LFloat::zero)
        .StaticField("one", &LFloat::one)
        .StaticField("negOne", &LFloat::negOne)
        .StaticField("half", &LFloat::half)
        .StaticField("FLT_MAX", &LFloat::FltMax)
        .StaticField("FLT_MIN", &LFloat::FltMin)
        .StaticField("EPSILON", &LFloat::EPSILON)
        .StaticField("INTERVAL_EPSI_LON", &LFloat::INTERVAL_EPSI_LON)
        .StaticField("MaxValue", &LFloat::MaxValue)
        .StaticField("MinValue", &LFloat::MinValue)
        .Static("FromRaw", &LFloat::FromRaw)
        .Note("The raw value in thousandths, as `LFloat(true, raw)`.")
        // The two implicit conversions: a whole number to an LFloat, an LFloat to its whole part.
        .Static("op_Implicit", [](int32_t a_value) { return LFloat(a_value); })
        .Static("op_Implicit", [](LFloat a_value) { return a_value.ToInt(); })
        // The explicit conversions that no method spells: from a long (a Lua integer beyond int), from
        // a double (a Lua float, scaled in 64 bits), and from an LFloat to a short.
        .Static("op_Explicit", [](int64_t a_value) { return LFloat(a_value); })
        .Static("op_Explicit", [](double a_value) { return LFloat(a_value); })
        .Static("op_Explicit", [](LFloat a_value) { return static_cast<int16_t>(a_value); })
        .Method("ToInt", &LFloat::ToInt)
        .Note("The whole part, truncated toward zero.")
        .Method("ToLong", &LFloat::ToLong)
        .Method("ToFloat", &LFloat::ToFloat)
        .Note(
            "The raw value times 0.001 in single precision, so `LFloat(3):ToFloat()` is 3.0000002: for what is drawn, "
            "never for the battle logic.")
        .Method("ToDouble", &LFloat::ToDouble)
        .Method("Floor", &LFloat::Floor)
        .Method("Ceil", &LFloat::Ceil)
        .Method("ToString", &LFloat::ToString)
        .Method("Equals", &LFloat::Equals)
        .Method("Equals", &NotEqual<LFloat>)
        .Method("CompareTo", &LFloat::CompareTo)
        .Method("GetHashCode", &LFloat::GetHashCode)
        .Arithmetic<int32_t>()
        .Negate()
        .Comparisons<int32_t>()
        .Equality()
        .ToString([](const LFloat& a_value) { return a_value.ToString(); });
}

// Exposes the free maths functions as statics. V2 and V3 are short names for const references to
// the vectors, used to keep the overload casts readable.
void BindLMath(ScriptDomain& a_domain) {
    using V2 = const LVector2&;
    using V3 = const LVector3&;
    // A static_cast beside a name marks an overloaded function: its bare address is ambiguous, and
    // the cast picks the one signature being bound. A further overload added to LMath stays
    // unknown to scripts until it is listed here as well. The integer forms of Clamp, Abs, Max and
    // Min return integers, and the LFloat forms return an LFloat. The lambdas over lists view the
    // vector through a std::span, so the values are not copied again.
    a_domain.Class<LMathStatics>("LMath")
        .StaticField("PIHalf", &LMath::PIHalf)
        .StaticField("PI", &LMath::PI)
        .StaticField("PI2", &LMath::PI2)
        .StaticField("Rad2Deg", &LMath::Rad2Deg)
        .StaticField("Deg2Rad", &LMath::Deg2Rad)
        .Static("Pi", &LMath::Pi)
        .Static("Sin", &LMath::Sin)
        .Static("Cos", &LMath::Cos)
        .Static("SinCos",
                [](LFloat a_radians) {
                    // The C++ function returns its two results through reference parameters, which
                    // a Lua call does not have, so the lambda supplies the variables itself.
                    LFloat s;
                    LFloat c;
                    LMath::SinCos(s, c, a_radians);
                    // The order of the results is part of the script interface: s comes first and
                    // c second, as in the C++ parameter list.
                    return std::tuple(s, c);
                })
        .Static("Acos", &LMath::Acos)
        .Static("Asin", &LMath::Asin)
        .Static("Atan2", static_cast<LFloat (*)(int32_t, int32_t)>(&LMath::Atan2))
        .Static("Atan2", static_cast<LFloat (*)(LFloat, LFloat)>(&LMath::Atan2))
        .Static("Sqrt32", &LMath::Sqrt32)
        .Static("Sqrt64", &LMath::Sqrt64)
        .Static("Sqrt32Digits", &LMath::Sqrt32Digits)
        .Static("Sqrt64Digits", &LMath::Sqrt64Digits)
        .Static("Sqrt", static_cast<int32_t (*)(int32_t)>(&LMath::Sqrt))
        .Static("Sqrt", static_cast<int32_t (*)(int64_t)>(&LMath::Sqrt))
        .Static("Sqrt", static_cast<LFloat (*)(LFloat)>(&LMath::Sqrt))
        .Static("Sqr", &LMath::Sqr)
        .Static("Clamp", static_cast<int32_t (*)(int32_t, int32_t, int32_t)>(&LMath::Clamp))
        .Static("Clamp", static_cast<int64_t (*)(int64_t, int64_t, int64_t)>(&LMath::Clamp))
        .Static("Clamp", static_cast<LFloat (*)(LFloat, LFloat, LFloat)>(&LMath::Clamp))
        .Static("Clamp01", &LMath::Clamp01)
        .Static("SameSign", &LMath::SameSign)
        .Static("Abs", static_cast<int32_t (*)(int32_t)>(&LMath::Abs))
        .Static("Abs", static_cast<int64_t (*)(int64_t)>(&LMath::Abs))
        .Static("Abs", static_cast<LFloat (*)(LFloat)>(&LMath::Abs))
        .Static("Sign", &LMath::Sign)
        .Static("Round", &LMath::Round)
        // A Lua sequence is read as LFloat values (a whole number as n.0); a host list of ints keeps ints.
        .Static("Max", static_cast<int32_t (*)(int32_t, int32_t)>(&LMath::Max))
        .Static("Max", static_cast<int64_t (*)(int64_t, int64_t)>(&LMath::Max))
        .Static("Max", static_cast<LFloat (*)(LFloat, LFloat)>(&LMath::Max))
        .Static("Max", [](const std::vector<LFloat>& a_values) { return LMath::Max(std::span(a_values)); })
        .Static("Max", [](const std::vector<int32_t>& a_values) { return LMath::Max(std::span(a_values)); })
        .Static("Min", static_cast<int32_t (*)(int32_t, int32_t)>(&LMath::Min))
        .Static("Min", static_cast<int64_t (*)(int64_t, int64_t)>(&LMath::Min))
        .Static("Min", static_cast<LFloat (*)(LFloat, LFloat)>(&LMath::Min))
        .Static("Min", [](const std::vector<LFloat>& a_values) { return LMath::Min(std::span(a_values)); })
        .Static("Min", [](const std::vector<int32_t>& a_values) { return LMath::Min(std::span(a_values)); })
        .Static("FloorToInt", &LMath::FloorToInt)
        .Static("CeilToInt", &LMath::CeilToInt)
        .Static("ToLFloat", static_cast<LFloat (*)(float)>(&LMath::ToLFloat))
        .Static("ToLFloat", static_cast<LFloat (*)(int32_t)>(&LMath::ToLFloat))
        .Static("ToLFloat", static_cast<LFloat (*)(int64_t)>(&LMath::ToLFloat))
        .Static("Lerp", static_cast<LFloat (*)(LFloat, LFloat, LFloat)>(&LMath::Lerp))
        .Static("Lerp", static_cast<LVector2 (*)(V2, V2, LFloat)>(&LMath::Lerp))
        .Static("Lerp", static_cast<LVector3 (*)(V3, V3, LFloat)>(&LMath::Lerp))
        .Static("InverseLerp", &LMath::InverseLerp)
        .Static("IsPowerOfTwo", &LMath::IsPowerOfTwo)
        .Static("CeilPowerOfTwo", &LMath::CeilPowerOfTwo)
        .Static("Vector2DistanceSquare",
                static_cast<int32_t (*)(int32_t, int32_t, int32_t, int32_t)>(&LMath::Vector2DistanceSquare))
        .Static("Vector2DistanceSquare",
                static_cast<LFloat (*)(LFloat, LFloat, LFloat, LFloat)>(&LMath::Vector2DistanceSquare))
        .Static("GetMul2LFloat", &LMath::GetMul2LFloat)
        .Static("IsInRect", &LMath::IsInRect)
        .Static("GetCenterPosition", static_cast<LFloat (*)(LFloat)>(&LMath::GetCenterPosition))
        .Static("GetCenterPosition", static_cast<int32_t (*)(int32_t)>(&LMath::GetCenterPosition))
        .Static("Dot", static_cast<LFloat (*)(V2, V2)>(&LMath::Dot))
        .Static("Dot", static_cast<LFloat (*)(V3, V3)>(&LMath::Dot))
        .Static("Dot2D", &LMath::Dot2D)
        .Static("Cross", &LMath::Cross)
        .Static("Cross2D", &LMath::Cross2D)
        .Static("Transform", static_cast<LVector3 (*)(V3, V3, V3, V3, V3)>(&LMath::Transform))
        .Static("Transform", static_cast<LVector3 (*)(V3, V3, V3, V3, V3, V3)>(&LMath::Transform))
        .Static("Transform", static_cast<LVector3 (*)(V3, V3, V3)>(&LMath::Transform))
        .Static("Transform", static_cast<LVector3 (*)(V3, V3, V3, V3)>(&LMath::Transform))
        .Static("MoveTowards", &LMath::MoveTowards)
        .Static("AngleInt", &LMath::AngleInt);
}

// These are the conversions between the fixed-point types, their integer forms and the engine's
// float types, with a few direction and angle helpers beside them.
void BindLMathExtension(ScriptDomain& a_domain) {
    using V2 = const LVector2&;
    using V3 = const LVector3&;
    // ToVector3 is bound for both vector sizes and ToVector3XZ with or without its LFloat
    // argument, each under one script name. The engine vectors they return hold floats, so a value
    // sent that way and back need not be the same in its last thousandth.
    a_domain.Class<LMathExtensionStatics>("LMathExtension")
        .Static("ToLVector2", &LMathExtension::ToLVector2)
        .Static("ToLVector3", &LMathExtension::ToLVector3)
        .Static("ToLVector2Int", &LMathExtension::ToLVector2Int)
        .Static("ToLVector3Int", &LMathExtension::ToLVector3Int)
        .Static("Floor", static_cast<LVector2Int (*)(V2)>(&LMathExtension::Floor))
        .Static("Floor", static_cast<LVector3Int (*)(V3)>(&LMathExtension::Floor))
        .Static("ToLFloat", static_cast<LFloat (*)(float)>(&LMathExtension::ToLFloat))
        .Static("ToLFloat", static_cast<LFloat (*)(int32_t)>(&LMathExtension::ToLFloat))
        .Static("ToLFloat", static_cast<LFloat (*)(int64_t)>(&LMathExtension::ToLFloat))
        .Static("GetAngle", static_cast<int32_t (*)(int32_t, int32_t)>(&LMathExtension::GetAngle))
        .Static("GetAngle", static_cast<LFloat (*)(LFloat, LFloat)>(&LMathExtension::GetAngle))
        .Static("GetArcRadian", &LMathExtension::GetArcRadian)
        .Static("RightVec", &LMathExtension::RightVec)
        .Static("LeftVec", &LMathExtension::LeftVec)
        .Static("BackVec", &LMathExtension::BackVec)
        .Static("Abs", &LMathExtension::Abs)
        .Static("ToVector2", &LMathExtension::ToVector2)
        .Static("ToVector3", static_cast<Vector3 (*)(V2)>(&LMathExtension::ToVector3))
        .Static("ToVector3", static_cast<Vector3 (*)(V3)>(&LMathExtension::ToVector3))
        .Static("ToVector3XZ", static_cast<Vector3 (*)(V2, LFloat)>(&LMathExtension::ToVector3XZ))
        .Static("ToVector3XZ", static_cast<Vector3 (*)(V2)>(&LMathExtension::ToVector3XZ))
        .Static("ToRect", &LMathExtension::ToRect);
}

/// A hash and the index it was given: the index is a `ref` parameter, so it comes back as well.
template <class T>
auto HashOf() {
    // The index is taken by value, which gives the lambda a copy of its own that GetHash may
    // change. The script's variable cannot be altered through the call, so a script that goes on
    // hashing has to pass on the index it got back.
    return [](T a_value, int32_t a_index) {
        // This call comes before the tuple is built because it also updates a_index, and the value
        // wanted is the one after the call.
        const int32_t hash = HashCodeExtension::GetHash(a_value, a_index);
        // The tuple type is deduced as plain values, so the results do not refer to parameters
        // that are gone once the lambda returns. The hash comes first, the index second.
        return std::tuple(hash, a_index);
    };
}

// Binds the hash functions and the lookup tables that the sine, arc and prime helpers read.
void BindHashes(ScriptDomain& a_domain) {
    // One HashOf instantiation per supported type, since a template has no single address to bind.
    // The vectors are named as const references and so are not copied, and the std::string_view
    // form borrows the text for the length of the call.
    a_domain.Class<HashCodeExtensionStatics>("HashCodeExtension")
        .Static("GetHash", HashOf<bool>())
        .Static("GetHash", HashOf<int32_t>())
        .Static("GetHash", HashOf<uint32_t>())
        .Static("GetHash", HashOf<int64_t>())
        .Static("GetHash", HashOf<uint64_t>())
        .Static("GetHash", HashOf<std::string_view>())
        .Static("GetHash", HashOf<LFloat>())
        .Static("GetHash", HashOf<const LVector2&>())
        .Static("GetHash", HashOf<const LVector3&>());

    // Each read of primers builds a new list from the array. A script that goes through it in a
    // loop should read the property once into a local variable; GetPrimer does its work without
    // such a copy.
    a_domain.Class<PrimerLUTStatics>("PrimerLUT")
        .StaticProperty("primers", [] { return ToVector(PrimerLUT::primers); })
        .Static("GetPrimer", &PrimerLUT::GetPrimer);
    // Single constants can be bound as static fields, but the tables are arrays and go through
    // ToVector, which is why they appear as computed properties. A script cannot alter the tables
    // used by the maths, since it edits its own copy.
    a_domain.Class<LUTSinCosStatics>("LUTSinCos")
        .StaticField("BITS", &LUTSinCos::BITS)
        .StaticField("MASK", &LUTSinCos::MASK)
        .StaticField("COUNT", &LUTSinCos::COUNT)
        .StaticField("FACTOR", &LUTSinCos::FACTOR)
        .StaticField("NOM_MUL", &LUTSinCos::NOM_MUL)
        .StaticProperty("sin_table", [] { return ToVector(LUTSinCos::sin_table); })
        .StaticProperty("cos_table", [] { return ToVector(LUTSinCos::cos_table); });
    a_domain.Class<LUTAcosStatics>("LUTAcos")
        .StaticField("COUNT", &LUTAcos::COUNT)
        .StaticField("HALF_COUNT", &LUTAcos::HALF_COUNT)
        .StaticProperty("table", [] { return ToVector(LUTAcos::table); });
    a_domain.Class<LUTAsinStatics>("LUTAsin")
        .StaticField("COUNT", &LUTAsin::COUNT)
        .StaticField("HALF_COUNT", &LUTAsin::HALF_COUNT)
        .StaticProperty("table", [] { return ToVector(LUTAsin::table); });
    // Follows the same pattern as the three tables above: constants as fields, and a table that is
    // copied on each read.
    a_domain.Class<LUTAtan2Statics>("LUTAtan2")
        .StaticField("BITS", &LUTAtan2::BITS)
        .StaticField("BITS2", &LUTAtan2::BITS2)
        .StaticField("MASK", &LUTAtan2::MASK)
        .StaticField("COUNT", &LUTAtan2::COUNT)
        .StaticField("DIM", &LUTAtan2::DIM)
        .StaticProperty("table", [] { return ToVector(LUTAtan2::table); });
}

// Random is bound as a class, not a value: scripts that hold the same generator share one
// sequence, and a draw by one of them moves it on for the others. Clients that must stay in step
// have to make the same draws in the same order.
void BindRandom(ScriptDomain& a_domain) {
    // The signed and unsigned casts on randSeed keep all 64 bits: a seed of 2^64 - 1 reads as -1,
    // and writing -1 restores 2^64 - 1. Next and Range are overloaded by argument type, so the
    // kind of number passed in also decides the kind that comes back; an LFloat range yields an
    // LFloat.
    a_domain.Class<Random>("Random")
        .Constructor<>()
        .Constructor<uint32_t>()
        // The state uses all 64 bits; a Lua integer holds them as they are (above 2^63 it reads negative),
        // so a seed read and written back is the same seed.
        .Property(
            "randSeed", [](const Random& a_self) { return static_cast<int64_t>(a_self.randSeed); },
            [](Random& a_self, int64_t a_seed) { a_self.randSeed = static_cast<uint64_t>(a_seed); })
        .Method("Next", static_cast<uint32_t (Random::*)()>(&Random::Next))
        .Method("Next", static_cast<int32_t (Random::*)(int32_t)>(&Random::Next))
        .Method("Next", static_cast<uint32_t (Random::*)(uint32_t)>(&Random::Next))
        .Method("Range", static_cast<int32_t (Random::*)(int32_t, int32_t)>(&Random::Range))
        .Method("Range", static_cast<uint32_t (Random::*)(uint32_t, uint32_t)>(&Random::Range))
        .Method("Range", static_cast<LFloat (Random::*)(LFloat, LFloat)>(&Random::Range))
        .Property("value", &Random::GetValue);
}

/// The engine's float types as the maths hands them to the view (the vectors are bound with the
/// scene); a script makes one empty and sets its fields.
void BindEngineValues(ScriptDomain& a_domain) {
    // This is the float rectangle and holds just these four fields. LRect, bound further down, is
    // its fixed-point counterpart and stores its far edges in place of a size.
    a_domain.Value<Rect>("Rect")
        .Constructor<>()
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height);
}

// Being a value type, a vector is copied when it crosses: changing one that was read from an
// object's field does not change the object until the script writes the vector back.
void BindLVector3(ScriptDomain& a_domain) {
    // The constructors that begin with a bool are separate overloads, so adding or dropping the
    // flag reaches different code. The underscored members are the stored fields, while x, y and z
    // go through accessors. The Normalize lambdas take the vector by non-const reference, so they
    // act on the receiver as well as returning a result. Equals falls back to the strict form,
    // which raises an error for a value of another type.
    a_domain.Value<LVector3>("LVector3")
        .Constructor<>()
        .Constructor<bool, int32_t, int32_t, int32_t>()
        .Constructor<bool, int64_t, int64_t, int64_t>()
        .Constructor<int32_t, int32_t, int32_t>()
        .Constructor<LFloat, LFloat, LFloat>()
        .Field("_x", &LVector3::_x)
        .Field("_y", &LVector3::_y)
        .Field("_z", &LVector3::_z)
        .Property("x", &LVector3::GetX, &LVector3::SetX)
        .Property("y", &LVector3::GetY, &LVector3::SetY)
        .Property("z", &LVector3::GetZ, &LVector3::SetZ)
        .StaticField("zero", &LVector3::zero)
        .StaticField("one", &LVector3::one)
        .StaticField("half", &LVector3::half)
        .StaticField("forward", &LVector3::forward)
        .StaticField("up", &LVector3::up)
        .StaticField("right", &LVector3::right)
        .StaticField("back", &LVector3::back)
        .StaticField("down", &LVector3::down)
        .StaticField("left", &LVector3::left)
        .Property("rawSqrMagnitude", &LVector3::RawSqrMagnitude)
        .Property("magnitude", &LVector3::GetMagnitude)
        .Property("sqrMagnitude", &LVector3::GetSqrMagnitude)
        .Property("abs", &LVector3::GetAbs)
        .Property("normalized", &LVector3::GetNormalized)
        .Method("Normalize", [](LVector3& a_self) { return a_self.Normalize(); })
        .Method("Normalize", [](LVector3& a_self, LFloat a_newMagn) { return a_self.Normalize(a_newMagn); })
        .Method("RotateY", &LVector3::RotateY)
        .Method("get_Item", &LVector3::operator[])
        .Method("set_Item", &LVector3::SetItem)
        .Static("Dot", &LVector3::Dot)
        .Static("Cross", &LVector3::Cross)
        .Static("Lerp", &LVector3::Lerp)
        .Method("Equals", &LVector3::Equals)
        .Method("Equals", &NotEqualUnlessCast<LVector3>)
        .Method("GetHashCode", &LVector3::GetHashCode)
        .Method("ToString", &LVector3::ToString)
        .Arithmetic<LFloat>()
        .Negate()
        .Equality()
        .ToString([](const LVector3& a_value) { return a_value.ToString(); });
}

// Mirrors the three-component vector, with quarter-turn constants and conversions to and from
// LVector3 added.
void BindLVector2(ScriptDomain& a_domain) {
    // The quarter-turn form of Rotate is a static function in C++; the lambda passes the receiver
    // as its first argument, so scripts write `v:Rotate(1)` for either form. Because an integer
    // and an LFloat choose different overloads, `v:Rotate(90)` means ninety quarter turns, and
    // ninety degrees has to be given as `LFloat(90)`. ToInt3 is a property despite its verb-like
    // name, so it is read without parentheses. Rotations is a copied list.
    a_domain.Value<LVector2>("LVector2")
        .Constructor<>()
        .Constructor<bool, int32_t, int32_t>()
        .Constructor<LFloat, LFloat>()
        .Constructor<int32_t, int32_t>()
        .Constructor<const LVector3&>()
        .Field("_x", &LVector2::_x)
        .Field("_y", &LVector2::_y)
        .Property("x", &LVector2::GetX, &LVector2::SetX)
        .Property("y", &LVector2::GetY, &LVector2::SetY)
        .StaticField("zero", &LVector2::zero)
        .StaticField("one", &LVector2::one)
        .StaticField("half", &LVector2::half)
        .StaticField("up", &LVector2::up)
        .StaticField("down", &LVector2::down)
        .StaticField("right", &LVector2::right)
        .StaticField("left", &LVector2::left)
        .StaticProperty("Rotations", [] { return ToVector(LVector2::Rotations); })
        .StaticField("ROTATE_CW_90", &LVector2::ROTATE_CW_90)
        .StaticField("ROTATE_CW_180", &LVector2::ROTATE_CW_180)
        .StaticField("ROTATE_CW_270", &LVector2::ROTATE_CW_270)
        .StaticField("ROTATE_CW_360", &LVector2::ROTATE_CW_360)
        // A whole number turns by quarter turns (the static form), an LFloat by degrees.
        .Method("Rotate", [](const LVector2& a_v, int32_t a_r) { return LVector2::Rotate(a_v, a_r); })
        .Note("Quarter turns, exact: 1 turns (x, y) into (y, -x), 2 into (-x, -y), 3 into (-y, x).")
        .Method("Rotate", static_cast<LVector2 (LVector2::*)(LFloat) const>(&LVector2::Rotate))
        .Note(
            "Degrees, counter-clockwise, through the factor 0.017 and the sine tables: (1, 0) turned by 90 is (0.041, "
            "0.999).")
        .Static("Min", static_cast<LVector2 (*)(const LVector2&, const LVector2&)>(&LVector2::Min))
        .Static("Max", static_cast<LVector2 (*)(const LVector2&, const LVector2&)>(&LVector2::Max))
        .Method("Normalize", &LVector2::Normalize)
        .Property("normalized", &LVector2::GetNormalized)
        .Property("rawSqrMagnitude", &LVector2::GetRawSqrMagnitude)
        .Property("sqrMagnitude", &LVector2::GetSqrMagnitude)
        .Property("magnitude", &LVector2::GetMagnitude)
        .Property("ToInt3", &LVector2::GetToInt3)
        .Method("get_Item", &LVector2::operator[])
        .Method("set_Item", &LVector2::SetItem)
        .Static("Dot", &LVector2::Dot)
        .Static("Cross", &LVector2::Cross)
        .Static("Lerp", &LVector2::Lerp)
        .Static("op_Implicit", [](const LVector3& a_vector) { return LVector2(a_vector); })
        .Static("op_Implicit", [](const LVector2& a_vector) { return static_cast<LVector3>(a_vector); })
        .Method("Equals", &LVector2::Equals)
        .Method("Equals", &NotEqualUnlessCast<LVector2>)
        .Method("GetHashCode", &LVector2::GetHashCode)
        .Method("ToString", &LVector2::ToString)
        .Arithmetic<LFloat, int32_t>()
        .Negate()
        .Equality()
        .ToString([](const LVector2& a_value) { return a_value.ToString(); });
}

// Covers the integer vectors and the plain integer triples that go to the view. The maths vectors
// use NotEqual as their fallback, so comparing one with an unrelated value is false and raises no
// error.
void BindIntVectors(ScriptDomain& a_domain) {
    // Each constant can be reached in two ways: s_Zero and its kin are the static objects, while
    // zero and the others call functions of that name. Scale also has an overload that is not
    // static; the cast picks the static one, which takes two vectors and returns the result.
    a_domain.Value<LVector2Int>("LVector2Int")
        .Constructor<>()
        .Constructor<int32_t, int32_t>()
        .Field("m_X", &LVector2Int::m_X)
        .Field("m_Y", &LVector2Int::m_Y)
        .StaticField("s_Zero", &LVector2Int::s_Zero)
        .StaticField("s_One", &LVector2Int::s_One)
        .StaticField("s_Up", &LVector2Int::s_Up)
        .StaticField("s_Down", &LVector2Int::s_Down)
        .StaticField("s_Left", &LVector2Int::s_Left)
        .StaticField("s_Right", &LVector2Int::s_Right)
        .StaticProperty("zero", &LVector2Int::zero)
        .StaticProperty("one", &LVector2Int::one)
        .StaticProperty("up", &LVector2Int::up)
        .StaticProperty("down", &LVector2Int::down)
        .StaticProperty("left", &LVector2Int::left)
        .StaticProperty("right", &LVector2Int::right)
        .Property("x", &LVector2Int::GetX, &LVector2Int::SetX)
        .Property("y", &LVector2Int::GetY, &LVector2Int::SetY)
        .Method("Set", &LVector2Int::Set)
        .Method("get_Item", &LVector2Int::operator[])
        .Method("set_Item", &LVector2Int::SetItem)
        .Property("sqrMagnitude", &LVector2Int::GetSqrMagnitude)
        .Property("magnitude", &LVector2Int::GetMagnitude)
        .Static("Distance", &LVector2Int::Distance)
        .Static("Min", &LVector2Int::Min)
        .Static("Max", &LVector2Int::Max)
        .Static("Scale", static_cast<LVector2Int (*)(const LVector2Int&, const LVector2Int&)>(&LVector2Int::Scale))
        .Method("Clamp", &LVector2Int::Clamp)
        .Method("Equals", &LVector2Int::Equals)
        .Method("Equals", &NotEqual<LVector2Int>)
        .Method("GetHashCode", &LVector2Int::GetHashCode)
        .Method("ToString", &LVector2Int::ToString)
        .Arithmetic<int32_t>()
        .Equality()
        .ToString([](const LVector2Int& a_value) { return a_value.ToString(); });

    // A flat vector is widened by the constructor that takes an LVector2Int, and op_Explicit goes
    // the other way. That direction has to be named by the script, since a component is lost.
    // ToString is bound twice, plain and with a format text.
    a_domain.Value<LVector3Int>("LVector3Int")
        .Constructor<>()
        .Constructor<int32_t, int32_t, int32_t>()
        .Constructor<const LVector2Int&>()
        .Field("m_X", &LVector3Int::m_X)
        .Field("m_Y", &LVector3Int::m_Y)
        .Field("m_Z", &LVector3Int::m_Z)
        .StaticField("s_Zero", &LVector3Int::s_Zero)
        .StaticField("s_One", &LVector3Int::s_One)
        .StaticField("s_Up", &LVector3Int::s_Up)
        .StaticField("s_Down", &LVector3Int::s_Down)
        .StaticField("s_Left", &LVector3Int::s_Left)
        .StaticField("s_Right", &LVector3Int::s_Right)
        .StaticProperty("zero", &LVector3Int::zero)
        .StaticProperty("one", &LVector3Int::one)
        .StaticProperty("up", &LVector3Int::up)
        .StaticProperty("down", &LVector3Int::down)
        .StaticProperty("left", &LVector3Int::left)
        .StaticProperty("right", &LVector3Int::right)
        .Property("x", &LVector3Int::GetX, &LVector3Int::SetX)
        .Property("y", &LVector3Int::GetY, &LVector3Int::SetY)
        .Property("z", &LVector3Int::GetZ, &LVector3Int::SetZ)
        .Method("Set", &LVector3Int::Set)
        .Method("get_Item", &LVector3Int::operator[])
        .Method("set_Item", &LVector3Int::SetItem)
        .Property("sqrMagnitude", &LVector3Int::GetSqrMagnitude)
        .Property("magnitude", &LVector3Int::GetMagnitude)
        .Static("Distance", &LVector3Int::Distance)
        .Static("Min", &LVector3Int::Min)
        .Static("Max", &LVector3Int::Max)
        .Static("Scale", static_cast<LVector3Int (*)(const LVector3Int&, const LVector3Int&)>(&LVector3Int::Scale))
        .Static("op_Explicit", [](const LVector3Int& a_vector) { return static_cast<LVector2Int>(a_vector); })
        .Method("Clamp", &LVector3Int::Clamp)
        .Method("Equals", &LVector3Int::Equals)
        .Method("Equals", &NotEqual<LVector3Int>)
        .Method("GetHashCode", &LVector3Int::GetHashCode)
        .Method("ToString", static_cast<std::string (LVector3Int::*)() const>(&LVector3Int::ToString))
        .Method("ToString", static_cast<std::string (LVector3Int::*)(std::string_view) const>(&LVector3Int::ToString))
        .Arithmetic<int32_t>()
        .Equality()
        .ToString([](const LVector3Int& a_value) { return a_value.ToString(); });

    // Carries three fields and nothing else; the Vector3Int constructor below accepts it, which is
    // how a triple of this kind enters the effect code.
    a_domain.Value<EngineVector3Int>("EngineVector3Int")
        .Constructor<>()
        .Field("x", &EngineVector3Int::x)
        .Field("y", &EngineVector3Int::y)
        .Field("z", &EngineVector3Int::z);
    // The copy constructor gives a script an explicit way to obtain an independent triple.
    // ToVector3 and FromVector3 convert to and from the engine's float vector; intRate and
    // floatRate are exposed as static fields beside them.
    a_domain.Value<Vector3Int>("Vector3Int")
        .Constructor<>()
        .Constructor<int32_t, int32_t, int32_t>()
        .Constructor<const Vector3Int&>()
        .StaticField("intRate", &Vector3Int::intRate)
        .StaticField("floatRate", &Vector3Int::floatRate)
        .StaticField("zero", &Vector3Int::zero)
        .StaticField("one", &Vector3Int::one)
        .Field("x", &Vector3Int::x)
        .Field("y", &Vector3Int::y)
        .Field("z", &Vector3Int::z)
        .Method("Set", &Vector3Int::Set)
        .Method("Square", &Vector3Int::Square)
        .Method("GetSign", &Vector3Int::GetSign)
        .Constructor<const EngineVector3Int&>()
        .Method("ToVector3", &Vector3Int::ToVector3)
        .Method("ToHalvexVector3Int", &Vector3Int::ToHalvexVector3Int)
        .Static("FromVector3", &Vector3Int::FromVector3)
        .Method("Equals", &Vector3Int::Equals)
        .Method("Equals", &NotEqual<Vector3Int>)
        .Method("GetHashCode", &Vector3Int::GetHashCode)
        .Arithmetic<int32_t>()
        .Equality();
    // Positions and scales in thousandths, handed to the battle view's effect players.
    a_domain.List<Vector3Int>("Vector3IntList");
}

// Binds the helper class nested in an integer vector. One template serves both vectors because the
// nested class offers the same three functions in each.
template <class Vector>
void BindIntVectorMathf(ScriptDomain& a_domain, const std::string& a_vectorName) {
    using Mathf = typename Vector::Mathf;
    // The tag is itself a template over the vector, so the two instantiations are different C++
    // types and can be registered as two classes. The script name is built from the text passed
    // in, not from the type, so the caller has to keep the two in agreement.
    a_domain.Class<IntVectorMathfStatics<Vector>>(a_vectorName + ".Mathf")
        .Static("Min", &Mathf::Min)
        .Static("Max", &Mathf::Max)
        .Static("Sqrt", &Mathf::Sqrt);
}

// Registers the axis sets as values. The numeric get_Item and set_Item sit beside the named
// fields, so scripts can loop over the axes instead of naming them.
void BindAxes(ScriptDomain& a_domain) {
    a_domain.Value<LAxis2D>("LAxis2D")
        .Constructor<>()
        .Constructor<const LVector3&, const LVector3&>()
        .Field("x", &LAxis2D::x)
        .Field("y", &LAxis2D::y)
        .StaticField("identity", &LAxis2D::identity)
        .Method("get_Item", &LAxis2D::operator[])
        .Method("set_Item", &LAxis2D::SetItem);
    // In contrast to LAxis2D, this type also converts points: WorldToLocal and LocalToWorld are
    // the two directions of one change of basis.
    a_domain.Value<LAxis3D>("LAxis3D")
        .Constructor<>()
        .Constructor<const LVector3&, const LVector3&, const LVector3&>()
        .Field("x", &LAxis3D::x)
        .Field("y", &LAxis3D::y)
        .Field("z", &LAxis3D::z)
        .StaticField("identity", &LAxis3D::identity)
        .Method("WorldToLocal", &LAxis3D::WorldToLocal)
        .Method("LocalToWorld", &LAxis3D::LocalToWorld)
        .Method("get_Item", &LAxis3D::operator[])
        .Method("set_Item", &LAxis3D::SetItem);
}

// The matrix can be addressed by field, by item, by row or by column, and each of these ways can
// be used for writing as well as for reading.
void BindMatrix(ScriptDomain& a_domain) {
    // Two forms of get_Item and set_Item share a name: the index operator with its SetItem, and
    // Get with its Set. Multiplication is registered by hand through Operator because it is the
    // one arithmetic operation offered and its result depends on the right operand: a matrix times
    // a matrix is a matrix, a matrix times a vector is a vector.
    a_domain.Value<LMatrix33>("LMatrix33")
        .Constructor<>()
        .Constructor<const LVector3&, const LVector3&, const LVector3&>()
        .Field("m00", &LMatrix33::m00)
        .Field("m10", &LMatrix33::m10)
        .Field("m20", &LMatrix33::m20)
        .Field("m01", &LMatrix33::m01)
        .Field("m11", &LMatrix33::m11)
        .Field("m21", &LMatrix33::m21)
        .Field("m02", &LMatrix33::m02)
        .Field("m12", &LMatrix33::m12)
        .Field("m22", &LMatrix33::m22)
        .StaticField("zero", &LMatrix33::zero)
        .StaticField("identity", &LMatrix33::identity)
        .Method("get_Item", &LMatrix33::operator[])
        .Method("get_Item", &LMatrix33::Get)
        .Method("set_Item", &LMatrix33::SetItem)
        .Method("set_Item", &LMatrix33::Set)
        .Method("GetColumn", &LMatrix33::GetColumn)
        .Method("GetRow", &LMatrix33::GetRow)
        .Method("SetColumn", &LMatrix33::SetColumn)
        .Method("SetRow", &LMatrix33::SetRow)
        .Method("Equals", &LMatrix33::Equals)
        .Method("Equals", &NotEqual<LMatrix33>)
        .Method("GetHashCode", &LMatrix33::GetHashCode)
        .Operator(EOperator::Multiply, [](const LMatrix33& a, const LMatrix33& b) { return a * b; })
        .Operator(EOperator::Multiply, [](const LMatrix33& a_m, const LVector3& a_v) { return a_m * a_v; })
        .Equality();
}

// Rotations are values too, so the Set... methods change the copy that the script holds.
void BindQuaternion(ScriptDomain& a_domain) {
    using Q = const LQuaternion&;
    using V3 = const LVector3&;
    // The raw integer constructor is easy to misread: 1000 stands for one, so `LQuaternion(0, 0,
    // 0, 1)` gives its last component the value 0.001. Lerp and Slerp each have an unclamped
    // partner for factors outside the usual range. The two Multiply entries differ in their right
    // operand: a rotation combines with a rotation, and a vector is turned by one. Euler and
    // LookRotation are overloaded, hence their casts.
    a_domain.Value<LQuaternion>("LQuaternion")
        .Constructor<>()
        .Constructor<LFloat, LFloat, LFloat, LFloat>()
        // Four integers are raw values, not scaled by a thousand as an int made into an LFloat is.
        .Constructor<int32_t, int32_t, int32_t, int32_t>()
        .Field("x", &LQuaternion::x)
        .Field("y", &LQuaternion::y)
        .Field("z", &LQuaternion::z)
        .Field("w", &LQuaternion::w)
        .StaticField("identity", &LQuaternion::identity)
        .Method("Set", &LQuaternion::Set)
        .Method("get_Item", &LQuaternion::operator[])
        .Method("set_Item", &LQuaternion::SetItem)
        .Static("Dot", &LQuaternion::Dot)
        .Static("Inverse", &LQuaternion::Inverse)
        .Static("Euler", static_cast<LQuaternion (*)(LFloat, LFloat, LFloat)>(&LQuaternion::Euler))
        .Static("Euler", static_cast<LQuaternion (*)(V3)>(&LQuaternion::Euler))
        .Property("eulerAngles", &LQuaternion::GetEulerAngles, &LQuaternion::SetEulerAngles)
        .Static("AngleAxis", &LQuaternion::AngleAxis)
        .Method("ToAngleAxis",
                [](const LQuaternion& a_self) {
                    // ToAngleAxis fills two reference parameters, so local variables take the
                    // results and a tuple carries them out, the angle first and the axis second.
                    LFloat angle;
                    LVector3 axis;
                    a_self.ToAngleAxis(angle, axis);
                    return std::tuple(angle, axis);
                })
        .Static("Angle", &LQuaternion::Angle)
        .Static("Lerp", &LQuaternion::Lerp)
        .Static("LerpUnclamped", &LQuaternion::LerpUnclamped)
        .Static("Slerp", &LQuaternion::Slerp)
        .Static("SlerpUnclamped", &LQuaternion::SlerpUnclamped)
        .Static("RotateTowards", &LQuaternion::RotateTowards)
        .Static("LookRotation", static_cast<LQuaternion (*)(V3, V3)>(&LQuaternion::LookRotation))
        .Static("LookRotation", static_cast<LQuaternion (*)(V3)>(&LQuaternion::LookRotation))
        .Method("SetLookRotation", static_cast<void (LQuaternion::*)(V3)>(&LQuaternion::SetLookRotation))
        .Method("SetLookRotation", static_cast<void (LQuaternion::*)(V3, V3)>(&LQuaternion::SetLookRotation))
        .Static("FromToRotation", &LQuaternion::FromToRotation)
        .Method("SetFromToRotation", &LQuaternion::SetFromToRotation)
        .Static("QuaternionToMatrix", &LQuaternion::QuaternionToMatrix)
        .Static("MatrixToQuaternion", &LQuaternion::MatrixToQuaternion)
        .Static("LookRotationToMatrix", &LQuaternion::LookRotationToMatrix)
        .Static("MatrixToEuler", &LQuaternion::MatrixToEuler)
        .Method("Equals", &LQuaternion::Equals)
        .Method("GetHashCode", &LQuaternion::GetHashCode)
        .Method("ToString", &LQuaternion::ToString)
        .Operator(EOperator::Multiply, [](Q a, Q b) { return a * b; })
        .Operator(EOperator::Multiply, [](Q a_q, V3 a_p) { return a_q * a_p; })
        .Equality()
        .ToString([](Q a_value) { return a_value.ToString(); });
}

// LRect is the fixed-point rectangle of the battle logic. It can be built from four numbers, from
// two vectors, or through CreateRect and MinMaxRect; which numbers are sizes and which are edges
// depends on the function chosen.
void BindRect(ScriptDomain& a_domain) {
    using V2 = const LVector2&;
    // The type exposes its near corner and its far edges as fields, while width, height, size and
    // center are worked out by accessors. Writing a field runs no code, whereas writing one of
    // those properties goes through its setter. Contains accepts either vector type, and Overlaps
    // takes an optional flag as a second overload.
    a_domain.Value<LRect>("LRect")
        .Constructor<>()
        .Constructor<LFloat, LFloat, LFloat, LFloat>()
        .Constructor<V2, V2>()
        .Field("x", &LRect::x)
        .Field("y", &LRect::y)
        .Field("xMax", &LRect::xMax)
        .Field("yMax", &LRect::yMax)
        .StaticField("zero", &LRect::zero)
        .Static("CreateRect", &LRect::CreateRect)
        .Static("MinMaxRect", &LRect::MinMaxRect)
        .Method("Set", &LRect::Set)
        .Property("width", &LRect::GetWidth, &LRect::SetWidth)
        .Property("height", &LRect::GetHeight, &LRect::SetHeight)
        .Property("position", &LRect::GetPosition, &LRect::SetPosition)
        .Property("min", &LRect::GetMin, &LRect::SetMin)
        .Property("max", &LRect::GetMax, &LRect::SetMax)
        .Property("size", &LRect::GetSize, &LRect::SetSize)
        .Property("halfSize", &LRect::GetHalfSize)
        .Property("center", &LRect::GetCenter, &LRect::SetCenter)
        .Method("Contains", static_cast<bool (LRect::*)(V2) const>(&LRect::Contains))
        .Method("Contains", static_cast<bool (LRect::*)(const LVector3&) const>(&LRect::Contains))
        .Static("OrderMinMax", &LRect::OrderMinMax)
        .Method("Overlaps", static_cast<bool (LRect::*)(const LRect&) const>(&LRect::Overlaps))
        .Method("Overlaps", static_cast<bool (LRect::*)(const LRect&, bool) const>(&LRect::Overlaps))
        .Static("NormalizedToPoint", &LRect::NormalizedToPoint)
        .Method("Equals", &LRect::Equals)
        .Method("Equals", &NotEqual<LRect>)
        .Method("GetHashCode", &LRect::GetHashCode)
        .Method("ToString", &LRect::ToString)
        .Equality()
        .ToString([](const LRect& a_value) { return a_value.ToString(); });
}

// Sets up the collision shapes and the tests between them. These are classes, so a shape that a
// script shares with an element is the same object on both sides.
void BindShapes(ScriptDomain& a_domain) {
    a_domain.Enum<QuadTree::EShape>("EShape")
        .Value("Rect", QuadTree::EShape::Rect)
        .Value("Circle", QuadTree::EShape::Circle);

    // No constructor is bound for the base: a script makes a Circle or a Rectangle and can pass
    // either wherever a Shape is asked for. The position is held in plain fields, so a write to it
    // does not by itself run CalculateMinAndMax.
    a_domain.Class<Shape>("Shape")
        .Field("x", &Shape::x)
        .Field("y", &Shape::y)
        .Field("z", &Shape::z)
        .Field("shape", &Shape::shape)
        .Method("Init", &Shape::Init)
        .Method("CalculateMinAndMax", &Shape::CalculateMinAndMax)
        .Method("UpdateRotation", &Shape::UpdateRotation);
    a_domain.Class<Circle, Shape>("Circle").Constructor<>().Field("r", &Circle::r);
    a_domain.Class<Rectangle, Shape>("Rectangle")
        .Constructor<>()
        .Field("xMin", &Rectangle::xMin)
        .Field("xMax", &Rectangle::xMax)
        .Field("zMin", &Rectangle::zMin)
        .Field("zMax", &Rectangle::zMax)
        .Field("rotation", &Rectangle::rotation)
        .Field("width", &Rectangle::width)
        .Field("height", &Rectangle::height)
        .Field("clip", &Rectangle::clip);

    // Held by reference: the three-argument tests write into the result they are given.
    a_domain.Class<GeometryResult>("GeometryResult")
        .Constructor<>()
        .Field("result", &GeometryResult::result)
        .Field("index", &GeometryResult::index);
    // The form with two arguments takes shapes of either kind and returns a new result. The forms
    // with three arguments need the exact kinds and fill the result passed in, so one
    // GeometryResult can be reused over many tests. In the mixed test the rectangle comes first
    // and the circle second. GetCollisionAngle has a single form and needs no cast.
    a_domain.Class<Geometry>("Geometry")
        .Static("ShapCoincide", static_cast<GeometryResult (*)(const Shape*, const Shape*)>(&Geometry::ShapCoincide))
        .Static("ShapCoincide",
                static_cast<void (*)(const Rectangle&, const Rectangle&, GeometryResult&)>(&Geometry::ShapCoincide))
        .Static("ShapCoincide",
                static_cast<void (*)(const Rectangle&, const Circle&, GeometryResult&)>(&Geometry::ShapCoincide))
        .Static("ShapCoincide",
                static_cast<void (*)(const Circle&, const Circle&, GeometryResult&)>(&Geometry::ShapCoincide))
        .Static("GetCollisionAngle", &Geometry::GetCollisionAngle);
}

// Binds the tree from the inside out: elements, nodes, the quadrant list, the list and table
// types, and finally the manager that works on them.
void BindQuadTree(ScriptDomain& a_domain) {
    a_domain.Enum<QuadTree::QuadrantType>("QuadrantType")
        .Value("LT", QuadTree::QuadrantType::LT)
        .Value("RT", QuadTree::QuadrantType::RT)
        .Value("RB", QuadTree::QuadrantType::RB)
        .Value("LB", QuadTree::QuadrantType::LB);

    // Elements travel as shared pointers, so the same one can sit in a script's list, in the
    // manager's list and in a cell table at once, and it lives until the last of them lets go. The
    // overloads of UpdatePosition take integers or LFloat values; passing the wrong kind changes
    // the scale by a thousand. Fields such as min_x are stored values, and writing them does not
    // run UpdateBorder or UpdateRect.
    a_domain.Class<QTreeElement>("QTreeElement")
        .Constructor<>()
        .AutoProperty("x", &QTreeElement::x)
        .AutoProperty("y", &QTreeElement::y)
        .AutoProperty("width", &QTreeElement::width)
        .AutoProperty("height", &QTreeElement::height)
        .Field("min_x", &QTreeElement::min_x)
        .Field("min_y", &QTreeElement::min_y)
        .Field("max_x", &QTreeElement::max_x)
        .Field("max_y", &QTreeElement::max_y)
        .Field("id", &QTreeElement::id)
        .Field("guid", &QTreeElement::guid)
        .Field("type", &QTreeElement::type)
        .Field("entityType", &QTreeElement::entityType)
        .Field("param", &QTreeElement::param)
        .Field("shape", &QTreeElement::shape)
        .Field("pass", &QTreeElement::pass)
        .Field("strPos", &QTreeElement::strPos)
        .Field("nearObs", &QTreeElement::nearObs)
        .Property("posX", &QTreeElement::GetPosX, &QTreeElement::SetPosX)
        .Property("posY", &QTreeElement::GetPosY, &QTreeElement::SetPosY)
        .Method("UpdatePosition", static_cast<void (QTreeElement::*)(int32_t, int32_t)>(&QTreeElement::UpdatePosition))
        .Method("UpdatePosition", static_cast<void (QTreeElement::*)(LFloat, LFloat)>(&QTreeElement::UpdatePosition))
        .Method("UpdateRect", &QTreeElement::UpdateRect)
        .Method("UpdateBorder", &QTreeElement::UpdateBorder)
        .Method("UpdateStrPos", &QTreeElement::UpdateStrPos)
        .Method("ResetListObs", &QTreeElement::ResetListObs)
        .Method("UpdateObs", &QTreeElement::UpdateObs)
        .Method("IsPass", &QTreeElement::IsPass);
    // The battle logic gathers elements in its own lists and tables by id.
    a_domain.List<std::shared_ptr<QTreeElement>>("QTreeElementList");
    // Keyed by integer id, unlike the cell tables, whose keys are text.
    a_domain.Dictionary<int32_t, std::shared_ptr<QTreeElement>>("QTreeElementDictionary");

    // Nodes come from the manager alone (`CreateQTreeRoot`): the pool keeps every node it made, so a
    // node a script holds stays valid after `Clear`, and the pool never takes in a node it does not own.
    a_domain.Class<QTree>("QTree")
        .Field("x", &QTree::x)
        .Field("y", &QTree::y)
        .Field("width", &QTree::width)
        .Field("height", &QTree::height)
        .Field("halfWidth", &QTree::halfWidth)
        .Field("halfHeight", &QTree::halfHeight)
        .Field("quarterWidth", &QTree::quarterWidth)
        .Field("quarterHeight", &QTree::quarterHeight)
        .Field("depth", &QTree::depth)
        .Field("childCount", &QTree::childCount)
        .Field("isLeaf", &QTree::isLeaf)
        .Field("childList", &QTree::childList)
        .Method("GetChildNode",
                [](QTree& a_self, int32_t a_index) -> std::shared_ptr<QTree> {
                    // Valid indices run from 0 to 3, counted from zero as in C++. For -1 or 4 the
                    // script gets nil, where the plain array access would be undefined. The check
                    // comes before the cast because a negative index turned into size_t would
                    // become a huge one. A valid index with no child gives nil too.
                    return a_index >= 0 && a_index < 4 ? a_self.childNodes[static_cast<std::size_t>(a_index)] : nullptr;
                })
        // The four children as a list, an absent one nil; nodes a script holds stay valid after `Clear`.
        .Property("childNodes", [](const QTree& a_self) { return ToVector(a_self.childNodes); })
        .Method("InitRect", static_cast<void (QTree::*)(int32_t, int32_t, int32_t, int32_t)>(&QTree::InitRect))
        .Method("InitRect", static_cast<void (QTree::*)(LFloat, LFloat, LFloat, LFloat)>(&QTree::InitRect))
        .Method("Clear", &QTree::Clear);

    // The items property copies the whole fixed array, so the length of the list it returns is the
    // array's size and not count. A script should go by count when it walks the entries.
    a_domain.Value<QuadTree::QuadrantList>("QuadrantList")
        .Constructor<>()
        .Property("items", [](const QuadTree::QuadrantList& a_self) { return ToVector(a_self.items); })
        .Field("count", &QuadTree::QuadrantList::count)
        .Field("inside", &QuadTree::QuadrantList::inside)
        .Method("empty", &QuadTree::QuadrantList::empty);

    // This is the list type that the two query methods below append to; a script creates one and
    // passes it in.
    a_domain.List<std::shared_ptr<QTree>>("QTreeList");
    // Registers the map type behind m_dicObstacle, so that the property can hand the table itself
    // to a script.
    BindCellTable<std::shared_ptr<QTreeElement>>(a_domain, "CellElementTable");
    using Element = const std::shared_ptr<QTreeElement>&;
    // The class is registered on the facade but carries the manager's name, so scripts see a
    // single QTreeManager. Constants are taken from the real type, and most methods go through
    // Forward. The property's spelling is the one scripts have to use, so correcting it here would
    // break their access.
    a_domain.Class<QTreeManagerFacade>("QTreeManager")
        .StaticField("MAXDEPTH", &QTreeManager::MAXDEPTH)
        .StaticField("MAXCHILDCOUNT", &QTreeManager::MAXCHILDCOUNT)
        .StaticProperty("Insatnce", &FacadeOf<QTreeManagerFacade>)
        .Property("m_listQTreeElement",
                  [](QTreeManagerFacade&) -> QuadTree::QTreeElementList& {
                      // The explicit reference in the lambda's return type matters: a deduced type
                      // would drop it and give the script a copy, and whatever it added would
                      // never reach the manager.
                      return QTreeManagerFacade::Instance().m_listQTreeElement;
                  })
        .Property("m_dicObstacle",
                  [](QTreeManagerFacade&) -> std::unordered_map<std::string, std::shared_ptr<QTreeElement>>& {
                      // Returned by reference for the same reason. A script that writes entries
                      // here changes the map directly, without passing through AddNode or
                      // RemoveNode.
                      return QTreeManagerFacade::Instance().m_dicObstacle;
                  })
        .Property(
            "onBindNodeToBlock", [](QTreeManagerFacade&) { return QTreeManagerFacade::Instance().onBindNodeToBlock; },
            [](QTreeManagerFacade&, const Callback<void(QTreeElement&)>& a_callback) {
                // Assignment replaces the callback set before; it does not add a second one. The
                // getter returns a copy, so a script can keep the old callback and put it back
                // later.
                QTreeManagerFacade::Instance().onBindNodeToBlock = a_callback;
            })
        .Method("Init", Forward<QTreeManagerFacade>(&QTreeManager::Init))
        .Method("AddNode", Forward<QTreeManagerFacade>(&QTreeManager::AddNode))
        .Method("RemoveNode", Forward<QTreeManagerFacade>(&QTreeManager::RemoveNode))
        .Method("CreateBorder", Forward<QTreeManagerFacade>(&QTreeManager::CreateBorder))
        .Method("GetObstacle", Forward<QTreeManagerFacade>(&QTreeManager::GetObstacle))
        .Method("IsObstacle", Forward<QTreeManagerFacade>(&QTreeManager::IsObstacle))
        .Method("GetObstacleType", Forward<QTreeManagerFacade>(&QTreeManager::GetObstacleType))
        .Method("IsPlotInBoomRange", Forward<QTreeManagerFacade>(&QTreeManager::IsPlotInBoomRange))
        .Method("BindNodeToBlock", Forward<QTreeManagerFacade>(&QTreeManager::BindNodeToBlock))
        .Method("CreateQTreeRoot", Forward<QTreeManagerFacade>(&QTreeManager::CreateQTreeRoot))
        .Method("InsertQTree",
                Forward<QTreeManagerFacade>(static_cast<void (QTreeManager::*)(QTree*)>(&QTreeManager::InsertQTree)))
        .Method("InsertQTree", Forward<QTreeManagerFacade>(
                                   static_cast<void (QTreeManager::*)(QTree*, Element)>(&QTreeManager::InsertQTree)))
        .Method("SplitQTree", Forward<QTreeManagerFacade>(&QTreeManager::SplitQTree))
        .Method("CreateChildNode", Forward<QTreeManagerFacade>(&QTreeManager::CreateChildNode))
        .Method("FindTargetAroundObjs", Forward<QTreeManagerFacade>(&QTreeManager::FindTargetAroundObjs))
        // Members of the one instance, as the other operations are, though they read none of its state.
        .Method("GetTargetQuadrantIndex",
                [](QTreeManagerFacade&, const QTree& a_node, const QTreeElement& a_target) {
                    // Forward cannot be used here, because it takes pointers to non-static members
                    // and this is a static function. The unnamed facade parameter is there so that
                    // scripts can call it with a colon like the rest.
                    return QTreeManager::GetTargetQuadrantIndex(a_node, a_target);
                })
        .Method("IsNodeInRange", [](QTreeManagerFacade&, const QTreeElement& a_node,
                                    const QTreeElement& a_rect) { return QTreeManager::IsNodeInRange(a_node, a_rect); })
        .Method("IsNodeInRange", [](QTreeManagerFacade&, const LVector3& a_node,
                                    const QTreeElement& a_rect) { return QTreeManager::IsNodeInRange(a_node, a_rect); })
        // The list is a `ref` to an object: the nodes are appended to the script's own list.
        .Method("QueryQTreeRetrunList",
                [](QTreeManagerFacade&, QTree& a_node, std::vector<std::shared_ptr<QTree>>& a_qTreeList) {
                    // The manager collects raw pointers while the script's list holds shared ones,
                    // so the nodes are gathered in a local vector first. It starts out empty,
                    // which means that only the nodes of this query are added after whatever the
                    // list already held.
                    std::vector<QTree*> nodes;
                    QTreeManager::QueryQTreeRetrunList(&a_node, nodes);
                    // shared_from_this joins the ownership the node already has; wrapping the raw
                    // pointer in a new shared_ptr would create a second owner and delete the node
                    // twice. It relies on the node being owned by a shared pointer already, and
                    // throws std::bad_weak_ptr otherwise. The order of the query is kept.
                    for (QTree* node : nodes)
                        a_qTreeList.push_back(node->shared_from_this());
                })
        .Method("QueryQTreeReturnRiseList",
                [](QTreeManagerFacade&, QTree& a_node, std::vector<std::shared_ptr<QTree>>& a_qTreeList) {
                    // The second query needs the same conversion from raw to shared pointers and
                    // likewise appends, so a script that reuses one list for several queries has
                    // to empty it in between.
                    std::vector<QTree*> nodes;
                    QTreeManager::QueryQTreeReturnRiseList(&a_node, nodes);
                    for (QTree* node : nodes)
                        a_qTreeList.push_back(node->shared_from_this());
                })
        .Method("ReleaseNode", Forward<QTreeManagerFacade>(&QTreeManager::ReleaseNode));
}

// Opens the path finder to scripts. Its work is done through the manager; the node type is bound
// so that scripts can create nodes and read their fields.
void BindPathFinding(ScriptDomain& a_domain) {
    a_domain.Class<DStarLiteNode>("DStarLiteNode")
        .Constructor<>()
        .Field("x", &DStarLiteNode::x)
        .Field("y", &DStarLiteNode::y)
        .Field("z", &DStarLiteNode::z);

    // Get is bound as a static function here, so a script calls `DStarLiteManager.Get()`, whereas
    // the quadtree manager is read as a property without parentheses. GetCenterPosition is static
    // in C++ and so has a lambda of its own. The other methods go through Forward, which finds the
    // manager anew on each call, so the object a script keeps does not hold the manager itself.
    a_domain.Class<DStarLiteManagerFacade>("DStarLiteManager")
        .Static("Get", &FacadeOf<DStarLiteManagerFacade>)
        .Method("GetCenterPosition",
                [](DStarLiteManagerFacade&, int32_t a_value) { return DStarLiteManager::GetCenterPosition(a_value); })
        .Method("CreateMap", Forward<DStarLiteManagerFacade>(&DStarLiteManager::CreateMap))
        .Method("ClearMap", Forward<DStarLiteManagerFacade>(&DStarLiteManager::ClearMap))
        .Method("GetNodeX", Forward<DStarLiteManagerFacade>(&DStarLiteManager::GetNodeX))
        .Method("GetNodeY", Forward<DStarLiteManagerFacade>(&DStarLiteManager::GetNodeY))
        .Method("GetRealPositionX", Forward<DStarLiteManagerFacade>(&DStarLiteManager::GetRealPositionX))
        .Method("GetRealPositionY", Forward<DStarLiteManagerFacade>(&DStarLiteManager::GetRealPositionY))
        .Method("UpdateNode", Forward<DStarLiteManagerFacade>(&DStarLiteManager::UpdateNode))
        .Method("IsStartGoalSame", Forward<DStarLiteManagerFacade>(&DStarLiteManager::IsStartGoalSame))
        .Method("CreateDStartLite", Forward<DStarLiteManagerFacade>(&DStarLiteManager::CreateDStartLite))
        .Method("IsFindPath", Forward<DStarLiteManagerFacade>(&DStarLiteManager::IsFindPath))
        .Method("RemoveDStarLite", Forward<DStarLiteManagerFacade>(&DStarLiteManager::RemoveDStarLite))
        .Method("ToNextNode", Forward<DStarLiteManagerFacade>(&DStarLiteManager::ToNextNode))
        .Method("GetDStarLiteLoop", Forward<DStarLiteManagerFacade>(&DStarLiteManager::GetDStarLiteLoop))
        .Method("SetDStarLiteLoop", Forward<DStarLiteManagerFacade>(&DStarLiteManager::SetDStarLiteLoop))
        .Method("UpdateStart", Forward<DStarLiteManagerFacade>(&DStarLiteManager::UpdateStart))
        .Method("UpdateStartGoal", Forward<DStarLiteManagerFacade>(&DStarLiteManager::UpdateStartGoal))
        .Method("ComputePath", Forward<DStarLiteManagerFacade>(&DStarLiteManager::ComputePath))
        .Method("UpdateNodeEnable", Forward<DStarLiteManagerFacade>(&DStarLiteManager::UpdateNodeEnable))
        .Method("AddBlock", Forward<DStarLiteManagerFacade>(&DStarLiteManager::AddBlock))
        .Method("RemoveBlock", Forward<DStarLiteManagerFacade>(&DStarLiteManager::RemoveBlock))
        .Method("DebugNode", Forward<DStarLiteManagerFacade>(&DStarLiteManager::DebugNode));
}

// Binds the map limits and the types that move entities about inside them, after the two table
// types that MapBorder hands out.
void BindArena(ScriptDomain& a_domain) {
    // Used by m_dicVoidPlot and m_dicPlot below, which are both maps from cell text to int32_t.
    BindCellTable<int32_t>(a_domain, "CellIntTable");
    // Used by m_dicObs. A stored false and an absent key differ here, as false and nil, yet both
    // count as false in a Lua condition. A script that cares about the difference has to use
    // ContainsKey or compare with nil.
    BindCellTable<bool>(a_domain, "CellBoolTable");
    // The three tables are returned by reference, so scripts see and change the border's own maps.
    // Such a write goes straight into the map and does not run AddPlotData, AddObsData or
    // AddVoidPlot. Keys should come from CellKey, since a key spelled in any other way is simply
    // another entry.
    a_domain.Class<MapBorder>("MapBorder")
        .Constructor<>()
        .Field("xMin", &MapBorder::xMin)
        .Field("xMax", &MapBorder::xMax)
        .Field("zMin", &MapBorder::zMin)
        .Field("zMax", &MapBorder::zMax)
        .Field("listVoidPlot", &MapBorder::listVoidPlot)
        .Property("m_dicVoidPlot",
                  [](MapBorder& a_self) -> std::unordered_map<std::string, int32_t>& { return a_self.m_dicVoidPlot; })
        .Property("m_dicPlot",
                  [](MapBorder& a_self) -> std::unordered_map<std::string, int32_t>& { return a_self.m_dicPlot; })
        .Property("m_dicObs",
                  [](MapBorder& a_self) -> std::unordered_map<std::string, bool>& { return a_self.m_dicObs; })
        .Static("CellKey", &MapBorder::CellKey)
        .Method("Update", &MapBorder::Update)
        .Method("InitPlotData", &MapBorder::InitPlotData)
        .Method("AddVoidPlot", &MapBorder::AddVoidPlot)
        .Method("RemoveVoidPlot", &MapBorder::RemoveVoidPlot)
        .Method("IsVoidPlot", &MapBorder::IsVoidPlot)
        .Method("AddPlotData", &MapBorder::AddPlotData)
        .Method("AddObsData", &MapBorder::AddObsData)
        .Method("RemoveObsData", &MapBorder::RemoveObsData)
        .Method("IsObs", &MapBorder::IsObs)
        .Method("Dispose", &MapBorder::Dispose);

    // Holds four limits and no behaviour. It is a class, so when a script passes one to a method
    // that fills it, the script sees the new values.
    a_domain.Class<RectVertex>("RectVertex")
        .Constructor<>()
        .Field("xMin", &RectVertex::xMin)
        .Field("xMax", &RectVertex::xMax)
        .Field("yMin", &RectVertex::yMin)
        .Field("yMax", &RectVertex::yMax);

    // Much of the state comes in pairs, realSpeed with Pre_realSpeed, position with Pre_position
    // and so on, and many methods follow suit, as Move with PreMove and Collision with
    // PreCollision. When changing one side, check whether its partner needs the same change. The
    // members are plain fields, so a script can overwrite them in the middle of a move without any
    // update running. IsActorRange is bound for integers, for LFloat values and for a text.
    a_domain.Class<Displacement>("Displacement")
        .Constructor<>()
        .Field("realSpeed", &Displacement::realSpeed)
        .Field("position", &Displacement::position)
        .Field("rotation", &Displacement::rotation)
        .Field("moveDirection", &Displacement::moveDirection)
        .Field("floatPosition", &Displacement::floatPosition)
        .Field("kickDir", &Displacement::kickDir)
        .Field("kickOffset", &Displacement::kickOffset)
        .Field("Pre_realSpeed", &Displacement::Pre_realSpeed)
        .Field("Pre_position", &Displacement::Pre_position)
        .Field("Pre_rotation", &Displacement::Pre_rotation)
        .Field("Pre_moveDirection", &Displacement::Pre_moveDirection)
        .Field("m_moveRotation", &Displacement::m_moveRotation)
        .Field("m_lastX", &Displacement::m_lastX)
        .Field("m_lastY", &Displacement::m_lastY)
        .Property("posX", &Displacement::GetPosX)
        .Property("posZ", &Displacement::GetPosZ)
        .Property("prePosX", &Displacement::GetPrePosX)
        .Property("prePosZ", &Displacement::GetPrePosZ)
        .Method("GetPrePosition", &Displacement::GetPrePosition)
        .Method("GetPreRotation", &Displacement::GetPreRotation)
        .Method("GetMoveDirX", &Displacement::GetMoveDirX)
        .Method("GetMoveDirZ", &Displacement::GetMoveDirZ)
        .Method("Init", &Displacement::Init)
        .Method("UpdateRealSpeed", &Displacement::UpdateRealSpeed)
        .Method("UpdatePreSpeed", static_cast<void (Displacement::*)(int32_t)>(&Displacement::UpdatePreSpeed))
        .Method("UpdatePreSpeed", static_cast<void (Displacement::*)(LFloat)>(&Displacement::UpdatePreSpeed))
        .Method("UpdateMoveDirX", &Displacement::UpdateMoveDirX)
        .Method("UpdateMoveDirZ", &Displacement::UpdateMoveDirZ)
        .Method("UpdatePosition", &Displacement::UpdatePosition)
        .Method("ForcePreToReal", &Displacement::ForcePreToReal)
        .Method("Move", &Displacement::Move)
        .Method("PreMove", static_cast<void (Displacement::*)(LFloat)>(&Displacement::PreMove))
        .Method("PreMove", static_cast<void (Displacement::*)()>(&Displacement::PreMove))
        .Method("CalculateMoveRotation", &Displacement::CalculateMoveRotation)
        .Method("CalculateSlipRotation", &Displacement::CalculateSlipRotation)
        .Method("Collision", &Displacement::Collision)
        .Method("PreCollision", &Displacement::PreCollision)
        .Method("SlipCollision", &Displacement::SlipCollision)
        .Method("MoveDirModify",
                [](Displacement& a_self, int32_t a_index, bool a_isPre, const std::vector<bool>& a_bPosCollision,
                   const QTreeElement& a_result, int32_t a_x, int32_t a_z) {
                    // std::vector<bool> packs its bits, so the sides are laid out as plain bools first.
                    const auto sides = std::make_unique<bool[]>(a_bPosCollision.size());
                    // std::span needs contiguous bool objects, which the packed vector cannot
                    // supply. The unique_ptr frees the array when the lambda ends, also if the
                    // call throws. An empty list gives an array of length zero and an empty span.
                    std::copy(a_bPosCollision.begin(), a_bPosCollision.end(), sides.get());
                    // The span borrows the temporary array and is valid for this call alone. Its
                    // length is that of the script's list, and it is passed on without a check, so
                    // the caller is answerable for giving one flag for each side that is looked
                    // at.
                    a_self.MoveDirModify(a_index, a_isPre, std::span<const bool>(sides.get(), a_bPosCollision.size()),
                                         a_result, a_x, a_z);
                })
        .Method("IsPositionInRect", &Displacement::IsPositionInRect)
        .Method("IsActorRange",
                static_cast<bool (Displacement::*)(int32_t, int32_t, int32_t) const>(&Displacement::IsActorRange))
        .Method("IsActorRange",
                static_cast<bool (Displacement::*)(LFloat, LFloat, int32_t) const>(&Displacement::IsActorRange))
        .Method("IsActorRange",
                static_cast<bool (Displacement::*)(const std::string&) const>(&Displacement::IsActorRange))
        .Method("IsActorPreRange", &Displacement::IsActorPreRange)
        .Method("IsInMapBorder", &Displacement::IsInMapBorder);

    using V3 = const LVector3&;
    // Keeps a current and a target position side by side, each with an update method that takes
    // either three integers or a vector. The m_ fields give direct access to the stored state,
    // while position, range and the properties like them have getters alone. Scripts should prefer
    // the update methods, because a write to a field runs none of their code.
    a_domain.Class<EntityPosition>("EntityPosition")
        .Constructor<>()
        .Field("m_frameOffset", &EntityPosition::m_frameOffset)
        .Field("m_frame", &EntityPosition::m_frame)
        .Field("m_position", &EntityPosition::m_position)
        .Field("m_targetPosition", &EntityPosition::m_targetPosition)
        .Field("m_range", &EntityPosition::m_range)
        .Field("m_rotation", &EntityPosition::m_rotation)
        .Property("position", &EntityPosition::GetPosition)
        .Property("posX", &EntityPosition::GetPosX)
        .Property("posZ", &EntityPosition::GetPosZ)
        .Property("targetPosX", &EntityPosition::GetTargetPosX)
        .Property("targetPosZ", &EntityPosition::GetTargetPosZ)
        .Property("range", &EntityPosition::GetRange)
        .Property("graphPosition", &EntityPosition::GetGraphPosition)
        .Property("targetGraph", &EntityPosition::GetTargetGraph)
        .Method("GetRotation", &EntityPosition::GetRotation)
        .Method("GetFrameOffset", &EntityPosition::GetFrameOffset)
        .Method("UpdateRange", &EntityPosition::UpdateRange)
        .Method("UpdatePosition",
                static_cast<void (EntityPosition::*)(int32_t, int32_t, int32_t)>(&EntityPosition::UpdatePosition))
        .Method("UpdatePosition", static_cast<void (EntityPosition::*)(V3)>(&EntityPosition::UpdatePosition))
        .Method("UpdateTargetPosition",
                static_cast<void (EntityPosition::*)(int32_t, int32_t, int32_t)>(&EntityPosition::UpdateTargetPosition))
        .Method("UpdateTargetPosition",
                static_cast<void (EntityPosition::*)(V3)>(&EntityPosition::UpdateTargetPosition))
        .Method("SetPosition2Target", &EntityPosition::SetPosition2Target)
        .Method("UpdateRotation", &EntityPosition::UpdateRotation)
        .Method("UpdateMoveDirection", &EntityPosition::UpdateMoveDirection)
        .Method("MoveOffset", &EntityPosition::MoveOffset)
        .Method("MoveNextTarget", &EntityPosition::MoveNextTarget)
        .Method("CalculateCurveTarget",
                [](EntityPosition& a_self, const MapBorder& a_border, int32_t a_dir,
                   const std::vector<int32_t>& a_arrRange) {
                    // The script's list arrives as a std::vector that stays alive for the whole
                    // call, so the method can read from it without taking a copy.
                    return a_self.CalculateCurveTarget(a_border, a_dir, a_arrRange);
                })
        .Method("UpdateRectVertex", &EntityPosition::UpdateRectVertex)
        .Method("IsInBorder", static_cast<bool (EntityPosition::*)(const MapBorder&, LFloat, LFloat) const>(
                                  &EntityPosition::IsInBorder))
        .Method("IsInBorder",
                static_cast<bool (EntityPosition::*)(const MapBorder&) const>(&EntityPosition::IsInBorder))
        .Method("IsInRectVertex", &EntityPosition::IsInRectVertex)
        .Method("IsNodePositionEquals", &EntityPosition::IsNodePositionEquals)
        .Method("IsNodeInRange", &EntityPosition::IsNodeInRange);
}

// Binds the timing helper that gathers network delays; scripts feed it samples and ask it for the
// jitter.
void BindJitter(ScriptDomain& a_domain) {
    // Both delay arrays are returned as copies, so a script can look at the samples but has to use
    // InsertOneDelay to add one. oldestIndex and isInitialed, by contrast, are live fields, and
    // overwriting them changes the helper's own bookkeeping. BinarySearch is static and works on a
    // list that the script supplies, with the bounds given by the caller.
    a_domain.Class<NetJitterTime>("NetJitterTime")
        .Constructor<>()
        .StaticField("MAX_CALC_DELAY_LEN", &NetJitterTime::MAX_CALC_DELAY_LEN)
        .StaticField("AVERAGE_NUM", &NetJitterTime::AVERAGE_NUM)
        .StaticField("DISCARD_NUM", &NetJitterTime::DISCARD_NUM)
        .Property("delayArr", [](const NetJitterTime& a_self) { return ToVector(a_self.delayArr); })
        .Property("sortedDelayArr", [](const NetJitterTime& a_self) { return ToVector(a_self.sortedDelayArr); })
        .Field("isInitialed", &NetJitterTime::isInitialed)
        .Field("oldestIndex", &NetJitterTime::oldestIndex)
        .Field("FrameIntervalL", &NetJitterTime::FrameIntervalL)
        .Method("Update", &NetJitterTime::Update)
        .Method("Initial", &NetJitterTime::Initial)
        .Method("InsertOneDelay", &NetJitterTime::InsertOneDelay)
        .Method("GetJitterTime", &NetJitterTime::GetJitterTime)
        .Method("GetJitterLength", &NetJitterTime::GetJitterLength)
        .Static("BinarySearch", [](const std::vector<float>& a_arr, int32_t a_low, int32_t a_high,
                                   float a_key) { return NetJitterTime::BinarySearch(a_arr, a_low, a_high, a_key); })
        // Both arguments are `ref`: they come back exchanged.
        .Static("Swap",
                [](float a_first, float a_second) {
                    // The parameters are the lambda's own copies, so the exchange does not touch
                    // the script's variables.
                    NetJitterTime::Swap(a_first, a_second);
                    // Returning both makes the exchange visible: `Swap(1, 2)` gives 2 and then 1,
                    // and the script assigns them back itself.
                    return std::tuple(a_first, a_second);
                })
        .Method("Clear", &NetJitterTime::Clear);
}

}  // namespace

// The binders have internal linkage and are called from here alone, so a new one has no effect
// until it is added to this list.
void BindMath(ScriptDomain& a_domain) {
    BindLFloat(a_domain);
    BindLMath(a_domain);
    BindRandom(a_domain);
    BindEngineValues(a_domain);
    BindLVector3(a_domain);
    BindLVector2(a_domain);
    BindIntVectors(a_domain);
    // The name has to match the one under which BindIntVectors registered the vector, because the
    // nested class is named by adding ".Mathf" to this text. A mismatch would compile and leave
    // the helper under a name that scripts do not look for.
    BindIntVectorMathf<LVector2Int>(a_domain, "LVector2Int");
    BindIntVectorMathf<LVector3Int>(a_domain, "LVector3Int");
    BindAxes(a_domain);
    BindMatrix(a_domain);
    BindQuaternion(a_domain);
    BindRect(a_domain);
    BindLMathExtension(a_domain);
    BindHashes(a_domain);
    BindShapes(a_domain);
    BindQuadTree(a_domain);
    BindPathFinding(a_domain);
    BindArena(a_domain);
    BindJitter(a_domain);
}

}  // namespace korvane
