/*
 * Moves a content rectangle behind a view by drag, wheel, scroll bar or glide. The bounds of both
 * are measured in the view's space, the overshoot past an end is worked out from them, and the
 * result is written as the content's anchored position. Input moves the content at once; the late
 * update then glides or springs it, takes the drag's speed, and refreshes bars and listeners if
 * anything changed. The velocity links these steps: a drag builds it up and the glide uses it up.
 * Clearing `m_bHasPrev` makes the next late update refresh the bars without telling listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/SmoothDamp.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace korvane {
namespace {

// Axis 0 is x and anything else is y, which lets the loops below treat both directions alike. This
// overload gives a reference to write through; the const one also takes temporaries such as a
// `Size()` result.
float& On(Vector2& a_vector, int a_axis) {
    return a_axis == 0 ? a_vector.x : a_vector.y;
}

float On(const Vector2& a_vector, int a_axis) {
    return a_axis == 0 ? a_vector.x : a_vector.y;
}

// How far a pull of `a_over` past an end shows: ever less of each further unit, never more than the view.
float RubberDelta(float a_over, float a_viewSize) {
    if (a_viewSize <= 0.0f)
        return 0.0f;
    // With a view of 100, a pull of 100 shows as (1 - 1 / 1.55) * 100, about 35.5, and a pull of
    // 200 as about 52.4. The sign is put back afterwards, so both ends behave the same.
    const float shown = (1.0f - 1.0f / (std::abs(a_over) * 0.55f / a_viewSize + 1.0f)) * a_viewSize;
    return a_over < 0.0f ? -shown : shown;
}

constexpr float kRestingError = 1e-3f;

}  // namespace

// Values set here go through the ordinary setters, so the elasticity and the deceleration rate are
// limited, and a bar swapped while the scroll rect is enabled has its listener moved too.
void ScrollRect::Describe(Type<ScrollRect>& a_type) {
    a_type
        .Property(
            "content", [](const ScrollRect& a_self) { return Handle<RectTransform>(a_self.GetContent()); },
            [](ScrollRect& a_self, const Handle<RectTransform>& a_rect) { a_self.SetContent(a_rect.Get()); })
        .Property(
            "viewport", [](const ScrollRect& a_self) { return Handle<RectTransform>(a_self.GetViewport()); },
            [](ScrollRect& a_self, const Handle<RectTransform>& a_rect) { a_self.SetViewport(a_rect.Get()); })
        .Property("horizontal", &ScrollRect::GetHorizontal, &ScrollRect::SetHorizontal)
        .Property("vertical", &ScrollRect::GetVertical, &ScrollRect::SetVertical)
        .Property("movementType", &ScrollRect::GetMovementType, &ScrollRect::SetMovementType)
        .Property("elasticity", &ScrollRect::GetElasticity, &ScrollRect::SetElasticity)
        .Property("inertia", &ScrollRect::GetInertia, &ScrollRect::SetInertia)
        .Property("decelerationRate", &ScrollRect::GetDecelerationRate, &ScrollRect::SetDecelerationRate)
        .Property("scrollSensitivity", &ScrollRect::GetScrollSensitivity, &ScrollRect::SetScrollSensitivity)
        .Property(
            "horizontalScrollbar",
            [](const ScrollRect& a_self) { return Handle<Scrollbar>(a_self.GetHorizontalScrollbar()); },
            [](ScrollRect& a_self, const Handle<Scrollbar>& a_bar) { a_self.SetHorizontalScrollbar(a_bar.Get()); })
        .Property(
            "verticalScrollbar",
            [](const ScrollRect& a_self) { return Handle<Scrollbar>(a_self.GetVerticalScrollbar()); },
            [](ScrollRect& a_self, const Handle<Scrollbar>& a_bar) { a_self.SetVerticalScrollbar(a_bar.Get()); });
}

// A rate above 1 would make the glide speed up. NaN would pass through the clamp and spoil the
// velocity, so it becomes 0, which stops a glide on its next step.
void ScrollRect::SetDecelerationRate(float a_rate) {
    m_fDecelerationRate = std::isnan(a_rate) ? 0.0f : std::clamp(a_rate, 0.0f, 1.0f);
}

// Ties a bar's value to the content's position on one axis. The same object and method are bound
// for adding and for removing, so that the removal names the listener added earlier.
void ScrollRect::Listen(Scrollbar* a_bar, int a_axis, bool a_listen) {
    if (!a_bar)
        return;
    const auto listener = a_axis == 0 ? Callback<void(float)>::Bind(this, &ScrollRect::SetHorizontalNormalizedPosition)
                                      : Callback<void(float)>::Bind(this, &ScrollRect::SetVerticalNormalizedPosition);
    if (a_listen)
        a_bar->GetOnValueChanged().AddListener(listener);
    else
        a_bar->GetOnValueChanged().RemoveListener(listener);
}

// The old bar must be let go before the handle is overwritten, or it would go on moving the
// content. While the scroll rect is disabled nothing is attached here; `OnEnable` does that for
// whichever bar is set by then.
void ScrollRect::SetHorizontalScrollbar(Scrollbar* a_bar) {
    const bool listening = IsActiveAndEnabled();
    if (listening)
        Listen(m_horizontalScrollbar.Get(), 0, false);
    m_horizontalScrollbar = Handle<Scrollbar>(a_bar);
    if (listening)
        Listen(a_bar, 0, true);
    // The next frame brings the new bar up to date.
    m_bHasPrev = false;
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* a_bar) {
    const bool listening = IsActiveAndEnabled();
    if (listening)
        Listen(m_verticalScrollbar.Get(), 1, false);
    m_verticalScrollbar = Handle<Scrollbar>(a_bar);
    if (listening)
        Listen(a_bar, 1, true);
    m_bHasPrev = false;
}

// Null when there is no viewport and the component has no game object, or its own transform is not
// a rectangle. Callers have to check.
RectTransform* ScrollRect::GetViewRect() const {
    if (RectTransform* viewport = m_viewport.Get())
        return viewport;
    return GetGameObject() ? dynamic_cast<RectTransform*>(GetTransform()) : nullptr;
}

// Returns false, with both outputs untouched, when the view or the content is missing; callers
// must then stop, as the bounds mean nothing.
bool ScrollRect::UpdateBounds(Bounds& a_view, Bounds& a_content) const {
    RectTransform* view = GetViewRect();
    RectTransform* content = m_content.Get();
    if (!view || !content)
        return false;
    const Rect viewRect = view->GetRect();
    a_view = {{viewRect.x, viewRect.y}, {viewRect.GetXMax(), viewRect.GetYMax()}};
    const float inf = std::numeric_limits<float>::infinity();
    // The box starts inside out, so the first corner sets all its sides.
    a_content = {{inf, inf}, {-inf, -inf}};
    // The corners go through world space because the content may be scaled or turned against the
    // view; the result is the upright box around it in the view's space.
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector3 local = view->InverseTransformPoint(corner);
        a_content.min = {std::min(a_content.min.x, local.x), std::min(a_content.min.y, local.y)};
        a_content.max = {std::max(a_content.max.x, local.x), std::max(a_content.max.y, local.y)};
    }
    // A content smaller than the view rests where its pivot says: a list pinned at its top stays there.
    const Vector2 pivot = content->GetPivot();
    for (int axis = 0; axis < 2; ++axis) {
        // Take a view from 0 to 100 and a content from 40 to 100 with its pivot at 1: the excess
        // of 40 all goes below, giving 0 to 100, so no offset arises. With the pivot at 0.5, each
        // side would grow by 20.
        const float excess = On(a_view.Size(), axis) - On(a_content.Size(), axis);
        if (excess > 0.0f) {
            On(a_content.min, axis) -= excess * On(pivot, axis);
            On(a_content.max, axis) += excess * (1.0f - On(pivot, axis));
        }
    }
    return true;
}

// The result is added to the wanted move. With a view from 0 to 100 and a content from -50 to 150,
// a move of 80 would put the left side at 30, so the offset is -30 and only 50 of the move
// remains. Unrestricted movement and axes that may not scroll give 0.
Vector2 ScrollRect::CalculateOffset(const Bounds& a_view, const Bounds& a_content, Vector2 a_delta) const {
    Vector2 offset;
    if (m_movementType == EMovementType::Unrestricted)
        return offset;
    const bool allowed[2] = {m_bHorizontal, m_bVertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!allowed[axis])
            continue;
        const float min = On(a_content.min, axis) + On(a_delta, axis);
        const float max = On(a_content.max, axis) + On(a_delta, axis);
        if (axis == 0) {
            if (min > a_view.min.x)
                offset.x = a_view.min.x - min;
            else if (max < a_view.max.x)
                offset.x = a_view.max.x - max;
        } else {
            // The top wins over the bottom, as a list is read from its top.
            if (max < a_view.max.y)
                offset.y = a_view.max.y - max;
            else if (min > a_view.min.y)
                offset.y = a_view.min.y - min;
        }
        // The corners' trip through world space leaves a rounding error; a content resting on its end
        // must not count as off it, or it would never come to rest.
        if (std::abs(On(offset, axis)) < kRestingError)
            On(offset, axis) = 0.0f;
    }
    return offset;
}

// Dragging, the wheel and the glide write through here, so an axis that is switched off keeps its
// place whatever they ask for.
void ScrollRect::SetContentAnchoredPosition(Vector2 a_position) {
    RectTransform* content = m_content.Get();
    if (!content)
        return;
    const Vector2 current = content->GetAnchoredPosition();
    if (!m_bHorizontal)
        a_position.x = current.x;
    if (!m_bVertical)
        a_position.y = current.y;
    if (a_position.x != current.x || a_position.y != current.y)
        content->SetAnchoredPosition(a_position);
}

// With a view starting at 0 and 100 units hidden, a content starting at -25 gives 0.25. The result
// is not limited: a content pulled past an end reads below 0 or above 1.
float ScrollRect::GetNormalizedOnAxis(int a_axis) const {
    Bounds view;
    Bounds content;
    if (!UpdateBounds(view, content))
        return 0.0f;
    const float hidden = On(content.Size(), a_axis) - On(view.Size(), a_axis);
    // Nothing is hidden, so there is no range to divide by; the answer is one end or the other.
    if (hidden <= 0.0f)
        return On(view.min, a_axis) > On(content.min, a_axis) ? 1.0f : 0.0f;
    return (On(view.min, a_axis) - On(content.min, a_axis)) / hidden;
}

// The reverse of `GetNormalizedOnAxis`: for 0.25 with 100 units hidden, the content's lower side
// must stand 25 below the view's. Values outside 0 to 1 are taken as they are. It writes the
// position directly, so it also moves an axis that is closed to dragging.
void ScrollRect::SetNormalizedOnAxis(float a_value, int a_axis) {
    Bounds view;
    Bounds content;
    if (std::isnan(a_value) || !UpdateBounds(view, content))
        return;
    const float hidden = On(content.Size(), a_axis) - On(view.Size(), a_axis);
    const float wantedMin = On(view.min, a_axis) - a_value * hidden;
    Vector2 position = m_content.Get()->GetAnchoredPosition();
    // The distance is measured in the view's space but added to the anchored position, which
    // relies on the view and the content's parent having the same scale and direction.
    const float moved = On(position, a_axis) + wantedMin - On(content.min, a_axis);
    // Moves of 0.01 or less are dropped and leave a glide running. A larger one ends the glide on
    // this axis, which would otherwise carry the content away from the place just set.
    if (std::abs(moved - On(position, a_axis)) > 0.01f) {
        On(position, a_axis) = moved;
        m_content.Get()->SetAnchoredPosition(position);
        On(m_velocity, a_axis) = 0.0f;
    }
}

// Each call measures the bounds anew, so the second sees the content where the first put it.
void ScrollRect::SetNormalizedPosition(const Vector2& a_position) {
    SetNormalizedOnAxis(a_position.x, 0);
    SetNormalizedOnAxis(a_position.y, 1);
}

void ScrollRect::UpdateScrollbars(const Bounds& a_view, const Bounds& a_content, Vector2 a_offset) {
    Scrollbar* const bars[2] = {m_horizontalScrollbar.Get(), m_verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar)
            continue;
        // A view of 100 over a content of 400 gives a handle of 0.25; pulled 20 past an end, it is
        // (100 - 20) / 400 = 0.2.
        const float contentSize = On(a_content.Size(), axis);
        // Pulled past an end, the handle shrinks by the part of the view left empty.
        bar->SetSize(contentSize > 0.0f ? (On(a_view.Size(), axis) - std::abs(On(a_offset, axis))) / contentSize
                                        : 1.0f);
        // Notifying would come back through `Listen` into `SetNormalizedOnAxis`, which would stop
        // the glide and pull the content to the bar's limited, perhaps stepped, value.
        bar->SetValueWithoutNotify(GetNormalizedOnAxis(axis));
    }
}

// Stops a glide before any drag has begun. A content past its end still springs back until
// `OnBeginDrag` succeeds, since the spring is driven by the offset.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    m_velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& a_event) {
    RectTransform* view = GetViewRect();
    if (!IsActiveAndEnabled() || !view || !m_content.Get())
        return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, a_event.position,
                                                                                a_event.GetPressEventCamera());
    if (!local)
        return;
    // `OnDrag` places the content by the whole way from these two starting points rather than step
    // by step, so rounding and the rubber band's shortening do not add up.
    m_pointerStartLocal = *local;
    m_contentStartPosition = m_content.Get()->GetAnchoredPosition();
    m_bDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& a_event) {
    RectTransform* view = GetViewRect();
    if (!m_bDragging || !IsActiveAndEnabled() || !view || !m_content.Get())
        return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, a_event.position,
                                                                                a_event.GetPressEventCamera());
    Bounds viewBounds;
    Bounds contentBounds;
    if (!local || !UpdateBounds(viewBounds, contentBounds))
        return;
    Vector2 position{m_contentStartPosition.x + local->x - m_pointerStartLocal.x,
                     m_contentStartPosition.y + local->y - m_pointerStartLocal.y};
    const Vector2 current = m_content.Get()->GetAnchoredPosition();
    // The bounds show the content where it stands now, not where the drag began, so the move is
    // counted from the current position.
    const Vector2 offset = CalculateOffset(viewBounds, contentBounds, {position.x - current.x, position.y - current.y});
    position = {position.x + offset.x, position.y + offset.y};
    // The line above put the content back at its end; the part of the pull that shows is now added
    // again. Pulled 100 past the left end of a view 100 wide, the offset is -100 and the content
    // rests about 35.5 past that end. Clamped movement stays at the end.
    if (m_movementType == EMovementType::Elastic) {
        if (offset.x != 0.0f)
            position.x -= RubberDelta(offset.x, viewBounds.Size().x);
        if (offset.y != 0.0f)
            position.y -= RubberDelta(offset.y, viewBounds.Size().y);
    }
    SetContentAnchoredPosition(position);
}

// The velocity is kept, because `LateUpdate` glides on with it.
void ScrollRect::OnEndDrag(PointerEventData&) {
    m_bDragging = false;
}

void ScrollRect::OnScroll(PointerEventData& a_event) {
    Bounds view;
    Bounds content;
    if (!IsActiveAndEnabled() || !UpdateBounds(view, content))
        return;
    // The wheel moves the view: away from the user toward the top, or toward the left where only that
    // way scrolls. The content moves the other way.
    Vector2 move = a_event.scrollDelta;
    // Where only one axis scrolls, a wheel turned mostly along the other one is used for it, with
    // its sign turned. For a horizontal list, (0, 1) becomes (-1, 0), and the subtraction below
    // then moves the content right.
    if (m_bVertical && !m_bHorizontal && std::abs(move.x) > std::abs(move.y))
        move = {0.0f, -move.x};
    if (m_bHorizontal && !m_bVertical && std::abs(move.y) > std::abs(move.x))
        move = {-move.y, 0.0f};
    const Vector2 current = m_content.Get()->GetAnchoredPosition();
    Vector2 position{current.x - move.x * m_fScrollSensitivity, current.y - move.y * m_fScrollSensitivity};
    // Only clamped movement is held back here. Elastic content may go past its end and is brought
    // back by `LateUpdate`.
    if (m_movementType == EMovementType::Clamped) {
        const Vector2 offset = CalculateOffset(view, content, {position.x - current.x, position.y - current.y});
        position = {position.x + offset.x, position.y + offset.y};
    }
    SetContentAnchoredPosition(position);
}

// Attaches the bars that were set while disabled. Forgetting the previous frame also keeps a stale
// position from being taken for movement.
void ScrollRect::OnEnable() {
    Listen(m_horizontalScrollbar.Get(), 0, true);
    Listen(m_verticalScrollbar.Get(), 1, true);
    m_bHasPrev = false;
}

// Besides letting go of the bars, this drops the drag, so enabling again does not resume it from
// old starting points.
void ScrollRect::OnDisable() {
    Listen(m_horizontalScrollbar.Get(), 0, false);
    Listen(m_verticalScrollbar.Get(), 1, false);
    m_bDragging = false;
    m_velocity = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* content = m_content.Get();
    Bounds view;
    Bounds bounds;
    if (!content || !UpdateBounds(view, bounds))
        return;
    const float dt = World::Current().GetTime().GetUnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(view, bounds, {});
    const bool allowed[2] = {m_bHorizontal, m_bVertical};
    const bool moving = m_velocity.x != 0.0f || m_velocity.y != 0.0f;
    // A drag places the content itself, so spring and glide wait until it ends. With no time
    // passed there is nothing to move.
    if (!m_bDragging && dt > 0.0f && (offset.x != 0.0f || offset.y != 0.0f || moving)) {
        Vector2 position = content->GetAnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = On(m_velocity, axis);
            if (!allowed[axis]) {
                speed = 0.0f;
            } else if (m_movementType == EMovementType::Elastic && On(offset, axis) != 0.0f) {
                // The target is the end itself. The spring works on the axis's own speed, so a
                // glide that runs past the end flows into it without a jolt.
                const float target = On(position, axis) + On(offset, axis);
                float& at = On(position, axis);
                at = SmoothDamp(at, target, speed, m_fElasticity, std::numeric_limits<float>::infinity(), dt);
                // The spring never quite arrives; so close, it has.
                if (std::abs(target - at) < 0.01f) {
                    at = target;
                    speed = 0.0f;
                }
            } else if (m_bInertia) {
                // Raising the rate to the elapsed time makes the slowing independent of the frame
                // rate: at 0.135, a speed of 1000 is 135 after one second, whether in one step or
                // in sixty.
                speed *= std::pow(m_fDecelerationRate, dt);
                // The decay alone never reaches zero, so below one unit a second the content is
                // taken to rest.
                if (std::abs(speed) < 1.0f)
                    speed = 0.0f;
                On(position, axis) += speed * dt;
            } else {
                speed = 0.0f;
            }
        }
        if (m_movementType == EMovementType::Clamped) {
            const Vector2 current = content->GetAnchoredPosition();
            // The bounds are from before this frame's step, so the step is passed as the delta and
            // any part beyond an end is taken off.
            const Vector2 back = CalculateOffset(view, bounds, {position.x - current.x, position.y - current.y});
            position = {position.x + back.x, position.y + back.y};
        }
        SetContentAnchoredPosition(position);
        // The content has moved; the comparison and the bars below need its new bounds.
        UpdateBounds(view, bounds);
    }
    const Vector2 position = content->GetAnchoredPosition();
    if (m_bDragging && m_bInertia && dt > 0.0f && m_bHasPrev) {
        // The release speed is the drag's recent speed, smoothed over the last frames.
        const float blend = std::min(1.0f, dt * 10.0f);
        // At 0.02 seconds a frame the blend is 0.2: a drag at a steady 500 units a second brings
        // the velocity from 0 to 100, then to 180. Frames of 0.1 seconds or longer take the
        // measured speed whole.
        const Vector2 now{(position.x - m_prevPosition.x) / dt, (position.y - m_prevPosition.y) / dt};
        m_velocity = {m_velocity.x + (now.x - m_velocity.x) * blend, m_velocity.y + (now.y - m_velocity.y) * blend};
    }
    if (!m_bHasPrev || !(view == m_prevView) || !(bounds == m_prevContent) || position.x != m_prevPosition.x ||
        position.y != m_prevPosition.y) {
        UpdateScrollbars(view, bounds, CalculateOffset(view, bounds, {}));
        // Read before the flag is set below, so the first pass after enabling or changing a bar
        // updates the bars silently.
        const bool report = m_bHasPrev;
        m_prevView = view;
        m_prevContent = bounds;
        m_prevPosition = position;
        m_bHasPrev = true;
        // Last: a listener may destroy this scroll rect at once.
        if (report)
            m_onValueChanged.Invoke(GetNormalizedPosition());
    }
}

}  // namespace korvane
