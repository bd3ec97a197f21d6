#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/TypeRegistry.h"

namespace korvane {

/// A pair of types whose properties cannot be copied by name: a writable property of the target
/// has no readable property of that name and a fitting type in the source.
class PropertyCopyError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Which field of the source fills each writable field of the target, worked out once per pair.
class PropertyCopyPlan {
public:
    /// Throws `PropertyCopyError` naming the first target field without a match.
    PropertyCopyPlan(const TypeInfo& a_in, const TypeInfo& a_out);

    /// `a_in` and `a_out` are the instances as the descriptions' own types see them: the object for
    /// engine objects, the struct itself for plain structs.
    void CopyObject(const Object& a_in, Object& a_out) const;
    void CopyStruct(const void* a_in, void* a_out) const;

private:
    struct Step {
        const FieldInfo* from;
        const FieldInfo* to;
    };
    std::vector<Step> m_steps;
};

/// Copies every same-named property of a `TIn` into a new `TOut`, through the two types'
/// descriptions. The pairing is built at the first use of the pair; a pair that cannot be paired
/// throws `PropertyCopyError` then, and at every later use.
template <class TIn, class TOut>
class TransExpV2 final {
public:
    /// A value for plain structs; an owned object for engine objects.
    using Result = std::conditional_t<std::is_base_of_v<Object, TOut>, std::unique_ptr<TOut>, TOut>;

    static Result Trans(const TIn& a_tIn) {
        const PropertyCopyPlan& plan = GetFunc();
        if constexpr (std::is_base_of_v<Object, TOut>) {
            auto out = std::make_unique<TOut>();
            plan.CopyObject(a_tIn, *out);
            return out;
        } else {
            TOut out{};
            plan.CopyStruct(&a_tIn, &out);
            return out;
        }
    }

    static const PropertyCopyPlan& GetFunc() {
        static const PropertyCopyPlan cache(TypeOf<TIn>(), TypeOf<TOut>());
        return cache;
    }

private:
    static_assert(std::is_base_of_v<Object, TIn> == std::is_base_of_v<Object, TOut>,
                  "copy between two engine objects or two plain structs");
};

}  // namespace korvane
