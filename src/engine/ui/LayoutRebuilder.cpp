/*
 * Queues the roots of changed layouts and solves them in four passes: ask widths, set widths, ask
 * heights, set heights. MarkLayoutForRebuild climbs to the root and stores a handle; RebuildMarked
 * empties the queue and runs ForceRebuildLayoutImmediate on the roots still alive and active.
 * Calculate walks children before parents, Control parents before children. The queue, the solving
 * flag and the counter are plain statics without locking, so all calls belong on one thread.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace korvane::LayoutRebuilder {
namespace {

std::vector<Handle<RectTransform>>& Marked() {
    static std::vector<Handle<RectTransform>> marked;
    return marked;
}
// While set, MarkLayoutForRebuild returns at once; otherwise each size set by a solve would queue
// another solve.
bool g_rebuilding = false;
std::uint64_t g_rebuilds = 0;

// Disabled components do not count, so switching off a group also ends its hold on the rectangles
// around it.
template <class I>
bool Has(const RectTransform& a_rect) {
    for (Component* component : a_rect.GetGameObject()->GetComponents())
        if (dynamic_cast<I*>(component) && component->IsActiveAndEnabled())
            return true;
    return false;
}

std::vector<RectTransform*> RectChildren(const RectTransform& a_rect) {
    std::vector<RectTransform*> children;
    for (Transform* child : a_rect.GetChildren())
        if (auto* rect = dynamic_cast<RectTransform*>(child); rect && rect->GetGameObject()->GetActiveInHierarchy())
            children.push_back(rect);
    return children;
}

// Children first: a group sums up what its children already said.
template <class Step>
void Calculate(RectTransform& a_rect, Step a_step) {
    if (!a_rect.GetGameObject()->GetActiveInHierarchy())
        return;
    // Goes down only through objects with an enabled group; below any other object the sizes have
    // no bearing on this one.
    if (Has<ILayoutGroup>(a_rect))
        for (RectTransform* child : RectChildren(a_rect))
            Calculate(*child, a_step);
    // Gathers handles before calling any of them, since a step may add or destroy components and
    // upset the list being walked.
    std::vector<Handle<Component>> elements;
    for (Component* component : a_rect.GetGameObject()->GetComponents())
        if (dynamic_cast<ILayoutElement*>(component) && component->IsActiveAndEnabled())
            elements.emplace_back(component);
    for (const Handle<Component>& element : elements)
        if (Component* alive = element.Get())
            a_step(*dynamic_cast<ILayoutElement*>(alive));
}

// Parents first, and on one object the fitters of its own size before the groups that place its children.
template <class Step>
void Control(RectTransform& a_rect, Step a_step) {
    if (!a_rect.GetGameObject()->GetActiveInHierarchy())
        return;
    std::vector<Handle<Component>> controllers;
    // Two rounds over the components: the first picks the self controllers, the second the rest,
    // whatever their order on the object.
    for (const bool self : {true, false})
        for (Component* component : a_rect.GetGameObject()->GetComponents())
            if (auto* controller = dynamic_cast<ILayoutController*>(component);
                controller && component->IsActiveAndEnabled() &&
                (dynamic_cast<ILayoutSelfController*>(component) != nullptr) == self)
                controllers.emplace_back(component);
    // An object that controls nothing ends the walk, so a layout further below it is solved from
    // its own root.
    if (controllers.empty())
        return;
    for (const Handle<Component>& controller : controllers)
        if (Component* alive = controller.Get())
            a_step(*dynamic_cast<ILayoutController*>(alive));
    for (RectTransform* child : RectChildren(a_rect))
        Control(*child, a_step);
}

}  // namespace

void ForceRebuildLayoutImmediate(RectTransform& a_rect) {
    // A step may destroy the rectangle, so the handle is tested before each further pass touches
    // the reference.
    const Handle<RectTransform> rect(&a_rect);
    // A solve started from inside another must leave the flag set on return, because the outer one
    // is still moving rectangles.
    const bool outer = !g_rebuilding;
    g_rebuilding = true;
    Calculate(a_rect, [](ILayoutElement& a_element) { a_element.CalculateLayoutInputHorizontal(); });
    if (rect)
        Control(a_rect, [](ILayoutController& a_controller) { a_controller.SetLayoutHorizontal(); });
    // Heights are asked only after the widths are set, since a height may depend on the width, as
    // with wrapped text.
    if (rect)
        Calculate(a_rect, [](ILayoutElement& a_element) { a_element.CalculateLayoutInputVertical(); });
    if (rect)
        Control(a_rect, [](ILayoutController& a_controller) { a_controller.SetLayoutVertical(); });
    if (outer)
        g_rebuilding = false;
    ++g_rebuilds;
}

void MarkLayoutForRebuild(RectTransform& a_rect) {
    if (g_rebuilding || !a_rect.GetGameObject())
        return;
    // Climbs while the direct parent has an enabled group. For a label in a row in a column, both
    // groups, the column becomes the root; a plain rectangle in between ends the climb.
    RectTransform* root = &a_rect;
    while (auto* parent = dynamic_cast<RectTransform*>(root->GetParent())) {
        if (!Has<ILayoutGroup>(*parent))
            break;
        root = parent;
    }
    // Without a group above or a controller of its own, the rectangle belongs to no layout and
    // there is nothing to solve.
    if (root == &a_rect && !Has<ILayoutController>(a_rect))
        return;
    std::vector<Handle<RectTransform>>& marked = Marked();
    const Handle<RectTransform> handle(root);
    if (std::find(marked.begin(), marked.end(), handle) == marked.end())
        marked.push_back(handle);
}

void RebuildMarked() {
    std::vector<Handle<RectTransform>> marked = std::move(Marked());
    // A moved-from vector has no promised content, so it is emptied explicitly.
    Marked().clear();
    // Outer layouts first: they may resize the inner ones.
    auto depth = [](const Handle<RectTransform>& a_handle) {
        int levels = 0;
        // A handle whose rectangle is gone counts 0 levels; it sorts to the front and is skipped
        // below.
        for (const Transform* node = a_handle.Get(); node; node = node->GetParent())
            ++levels;
        return levels;
    };
    std::stable_sort(marked.begin(), marked.end(),
                     [&](const auto& a_left, const auto& a_right) { return depth(a_left) < depth(a_right); });
    for (const Handle<RectTransform>& handle : marked)
        if (RectTransform* rect = handle.Get(); rect && rect->GetGameObject()->GetActiveInHierarchy())
            ForceRebuildLayoutImmediate(*rect);
}

std::uint64_t GetRebuildCount() {
    return g_rebuilds;
}

}  // namespace korvane::LayoutRebuilder
