#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiEvent.h"

namespace korvane {

enum class EMovementType {
    /// The content goes wherever it is dragged.
    Unrestricted,
    /// The content may be pulled past its ends, ever harder, and springs back when let go.
    Elastic,
    /// The content stops at its ends.
    Clamped,
};

/// Lets a pointer drag a `content` larger than its `viewport` (its own rectangle when none is set) along the
/// axes it allows. Let go, the content glides on with its speed (`inertia`), slowing by `decelerationRate`
/// each second; at its ends it stops or springs back in about `elasticity` seconds, by `movementType`. The
/// wheel scrolls it too. Scroll bars follow the content and move it when dragged.
///
/// Positions are the content's anchored position; normalised positions run from 0 (left, bottom) to 1
/// (right, top) over the part of the content that does not fit.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static constexpr const char* kTypeName = "ScrollRect";
    static void Describe(Type<ScrollRect>& a_type);

    RectTransform* GetContent() const { return m_content.Get(); }
    void SetContent(RectTransform* a_content) { m_content = Handle<RectTransform>(a_content); }
    RectTransform* GetViewport() const { return m_viewport.Get(); }
    void SetViewport(RectTransform* a_viewport) { m_viewport = Handle<RectTransform>(a_viewport); }
    bool GetHorizontal() const { return m_bHorizontal; }
    void SetHorizontal(bool a_allow) { m_bHorizontal = a_allow; }
    bool GetVertical() const { return m_bVertical; }
    void SetVertical(bool a_allow) { m_bVertical = a_allow; }
    EMovementType GetMovementType() const { return m_movementType; }
    void SetMovementType(EMovementType a_type) { m_movementType = a_type; }
    float GetElasticity() const { return m_fElasticity; }
    void SetElasticity(float a_seconds) { m_fElasticity = a_seconds > 0.0f ? a_seconds : 0.0f; }
    bool GetInertia() const { return m_bInertia; }
    void SetInertia(bool a_inertia) { m_bInertia = a_inertia; }
    /// The part of its speed the content keeps after a second of gliding, between 0 and 1.
    float GetDecelerationRate() const { return m_fDecelerationRate; }
    void SetDecelerationRate(float a_rate);
    float GetScrollSensitivity() const { return m_fScrollSensitivity; }
    void SetScrollSensitivity(float a_sensitivity) { m_fScrollSensitivity = a_sensitivity; }
    Scrollbar* GetHorizontalScrollbar() const { return m_horizontalScrollbar.Get(); }
    void SetHorizontalScrollbar(Scrollbar* a_bar);
    Scrollbar* GetVerticalScrollbar() const { return m_verticalScrollbar.Get(); }
    void SetVerticalScrollbar(Scrollbar* a_bar);

    /// Units a second, of the content's gliding or of the drag.
    Vector2 GetVelocity() const { return m_velocity; }
    void SetVelocity(const Vector2& a_velocity) { m_velocity = a_velocity; }
    void StopMovement() { m_velocity = {}; }
    bool IsDragging() const { return m_bDragging; }

    Vector2 GetNormalizedPosition() const {
        return {GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(const Vector2& a_position);
    float GetHorizontalNormalizedPosition() const { return GetNormalizedOnAxis(0); }
    void SetHorizontalNormalizedPosition(float a_value) { SetNormalizedOnAxis(a_value, 0); }
    float GetVerticalNormalizedPosition() const { return GetNormalizedOnAxis(1); }
    void SetVerticalNormalizedPosition(float a_value) { SetNormalizedOnAxis(a_value, 1); }
    /// The normalised position, each time the content moved or changed size.
    UiEvent<Vector2>& GetOnValueChanged() { return m_onValueChanged; }

    /// The viewport, or the own rectangle.
    RectTransform* GetViewRect() const;

    void OnInitializePotentialDrag(PointerEventData& a_event) override;
    void OnBeginDrag(PointerEventData& a_event) override;
    void OnDrag(PointerEventData& a_event) override;
    void OnEndDrag(PointerEventData& a_event) override;
    void OnScroll(PointerEventData& a_event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return {max.x - min.x, max.y - min.y}; }
        friend bool operator==(const Bounds&, const Bounds&) = default;
    };

    /// The content's and the view's rectangles in the view's space; a content smaller than the view counts
    /// as the view's size, grown around its pivot.
    bool UpdateBounds(Bounds& a_view, Bounds& a_content) const;
    /// How far the content, moved by `a_delta`, would have to move back to lie within its ends.
    Vector2 CalculateOffset(const Bounds& a_view, const Bounds& a_content, Vector2 a_delta) const;
    float GetNormalizedOnAxis(int a_axis) const;
    void SetNormalizedOnAxis(float a_value, int a_axis);
    void SetContentAnchoredPosition(Vector2 a_position);
    void UpdateScrollbars(const Bounds& a_view, const Bounds& a_content, Vector2 a_offset);
    void Listen(Scrollbar* a_bar, int a_axis, bool a_listen);

    Handle<RectTransform> m_content;
    Handle<RectTransform> m_viewport;
    bool m_bHorizontal = true;
    bool m_bVertical = true;
    EMovementType m_movementType = EMovementType::Elastic;
    float m_fElasticity = 0.1f;
    bool m_bInertia = true;
    float m_fDecelerationRate = 0.135f;
    float m_fScrollSensitivity = 1.0f;
    Handle<Scrollbar> m_horizontalScrollbar;
    Handle<Scrollbar> m_verticalScrollbar;

    Vector2 m_velocity;
    bool m_bDragging = false;
    Vector2 m_pointerStartLocal;
    Vector2 m_contentStartPosition;
    // What the last frame saw, to tell listeners only of changes.
    Vector2 m_prevPosition;
    Bounds m_prevView;
    Bounds m_prevContent;
    bool m_bHasPrev = false;
    UiEvent<Vector2> m_onValueChanged;
};

}  // namespace korvane
