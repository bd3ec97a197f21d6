#pragma once

#include <memory>
#include <string>

#include "base/Callback.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/GuiControl.h"

namespace korvane {

class AssetRequest;
class Transform;

/// The skill-aim stick. A press reports (0, stop); while the finger drags, the knob follows it within
/// `m_radius` of the press point and the compass angle of the knob (0 up, 90 right) is reported at
/// most once per 0.02 s of frame time; the release reports with the stop flag. With `m_bChangePos` the
/// panel jumps under the press, and with `m_bMove` too it is pulled along by a finger beyond the rim.
/// An optional cancel circle turns red while the knob is over it. Inactive, the knob is grey and
/// presses report nothing. The stick follows the finger that pressed it; other fingers pass.
class GuiJoystick : public GuiControl,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler,
                    public IDragHandler {
public:
    static constexpr const char* kTypeName = "GuiJoystick";
    static void Describe(Type<GuiJoystick>& a_type);

    using DragDeal = Callback<void(int, bool)>;
    static constexpr const char* kGrayMaterialPath = "Main/UI/Common/Material/GrayMaterial";

    GuiJoystick();
    ~GuiJoystick() override;

    void SetOnDragDeal(DragDeal a_callback) { m_onDragDeal = std::move(a_callback); }
    const DragDeal& GetOnDragDeal() const { return m_onDragDeal; }
    /// False, with an error logged, when the widget has no image of its own to take touches.
    bool Initialize(GuiObject* a_object) override;
    void Clear() override;
    void Tick(float a_fElapsed) override;
    /// Only while pressed: puts knob and panel back and reports (0, stop).
    void ResetJoyStick();
    /// Inactive, the knob turns grey and presses are ignored.
    void SetJoyActive(bool a_active);
    bool GetJoyActive() const { return m_bActive; }
    void SetSkillDetail(const std::string& a_text);
    /// Whether the panel is transparent while not touched.
    void SetPanelActive(bool b_status) { m_bHidePanel = b_status; }
    /// Whether a finger beyond the rim pulls the panel along.
    void SetMoveActive(bool b_status) { m_bMove = b_status; }
    /// The panel's current place becomes the one it returns to.
    void RefreshLocalPosition();

    /// The screen point in the local space of the widget's own image.
    Vector2 _GetPos(Vector2 a_screenPosition) const;
    void _DragDeal(Vector2 a_position, bool b_stop);
    void _CollisionCancel(Vector2 a_position);

    bool IsDown() const { return m_bDown; }
    Vector2 GetTouchOrigin() const { return m_touchOrigin; }
    Transform* GetPanel() const;
    Transform* GetTouch() const;

    void OnPointerDown(PointerEventData& a_event) override;
    void OnPointerUp(PointerEventData& a_event) override;
    void OnPointerClick(PointerEventData&) override {}
    void OnDrag(PointerEventData& a_event) override;

    float m_radius = 0;
    bool m_bHidePanel = false;
    Handle<UiImage> m_cancelImage;
    Handle<Text> m_skillDetail;

protected:
    void Awake() override;

private:
    void _SetPanelPosition(Vector2 a_position);
    void _ReleaseGrayMaterial();

    Vector3 m_downScale{0.95f, 0.95f, 0.95f};
    Vector3 m_upScale{1, 1, 1};
    bool m_bMove = true;
    bool m_bChangePos = true;
    Handle<Transform> m_panel;
    Handle<Transform> m_touch;
    Handle<UiImage> m_image;
    Handle<UiImage> m_touchImage;
    Handle<UiImage> m_panelImage;
    Handle<CanvasGroup> m_canvasGroup;
    Vector2 m_startPos;
    int m_touchID = 0;
    bool m_bDown = false;
    bool m_bDrag = false;
    bool m_bActive = false;
    Vector2 m_dragPos;
    Vector2 m_touchOrigin;
    Vector2 m_dragOffset;
    float m_cancelRadius = 0;
    std::shared_ptr<AssetRequest> m_touchMaterial;
    DragDeal m_onDragDeal;
};

}  // namespace korvane
