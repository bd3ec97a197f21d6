/*
 * Pairs the fields of two described types by name once, then copies values along those pairs. The
 * constructor does all the checking, so the copy methods just walk the steps.
 */
#include "core/TransExpV2.h"

#include "engine/scene/TypeInfo.h"

namespace korvane {

namespace {

bool IsInteger(EFieldKind a_kind) {
    return a_kind == EFieldKind::Int || a_kind == EFieldKind::Long || a_kind == EFieldKind::UInt;
}

// Whether every value of `a_from` fits `a_to` as it stands, as an assignment in code would take it.
bool Fits(const FieldShape& a_from, const FieldShape& a_to) {
    // A source range of 0 to 255 fits a target of 0 to 65535, but not the reverse.
    if (IsInteger(a_from.kind) && IsInteger(a_to.kind))
        return a_from.minimum >= a_to.minimum && a_from.maximum <= a_to.maximum;
    if (a_from.kind == EFieldKind::Float && a_to.kind == EFieldKind::Double)
        return true;
    if (a_from.kind != a_to.kind)
        return false;
    switch (a_from.kind) {
        case EFieldKind::Enum:
            return a_from.enumInfo == a_to.enumInfo;
        case EFieldKind::Struct:
            return a_from.structType == a_to.structType;
        case EFieldKind::Object:
            // The object types must be identical; a derived type is refused too.
            return a_from.objectType == a_to.objectType;
        case EFieldKind::List:
            return a_from.element && a_to.element && Fits(*a_from.element, *a_to.element);
        default:
            return true;
    }
}

}  // namespace

PropertyCopyPlan::PropertyCopyPlan(const TypeInfo& a_in, const TypeInfo& a_out) {
    for (const FieldInfo& to : a_out.GetFields()) {
        // A read-only target field needs no match, and source fields without a counterpart are
        // ignored.
        if (to.readOnly)
            continue;
        const FieldInfo* from = a_in.FindField(to.name);
        if (!from)
            throw PropertyCopyError(a_out.GetName() + "." + to.name + " has no property of that name in " +
                                    a_in.GetName());
        if (!Fits(from->shape, to.shape))
            throw PropertyCopyError(a_out.GetName() + "." + to.name + " cannot take " + a_in.GetName() + "." +
                                    from->name + ": the types differ");
        // The steps keep pointers into both descriptions, which must therefore outlive the plan.
        m_steps.push_back({from, &to});
    }
}

void PropertyCopyPlan::CopyObject(const Object& a_in, Object& a_out) const {
    for (const Step& step : m_steps)
        step.to->owner->SetField(a_out, *step.to, step.from->owner->GetField(a_in, *step.from));
}

// The untyped pointers are not checked here: they must point to instances of the two types the
// plan was built from, in that order.
void PropertyCopyPlan::CopyStruct(const void* a_in, void* a_out) const {
    for (const Step& step : m_steps)
        step.to->set(a_out, step.from->get(a_in));
}

}  // namespace korvane
