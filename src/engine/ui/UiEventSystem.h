#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/InputEvent.h"
#include "engine/ui/PointerEventData.h"

namespace korvane {

class UiSystem;

/// Turns the platform's pointers into UI events. Each pointer (the mouse and every finger) is followed on its
/// own: what it is over is found by the canvases' raycasters, and it sends enter and exit as it moves, down
/// and up, click when released on what it pressed, begin-drag, drag and end-drag once it has moved past the
/// drag threshold, scroll for the wheel, and selection to what it pressed. Events bubble up to the nearest
/// object that handles them.
///
/// Input is queued as it arrives and handled in the frame's input phase, in order.
class UiEventSystem {
public:
    explicit UiEventSystem(UiSystem& a_system) : m_system(a_system) {}

    void QueueInput(const InputEvent& a_event);
    /// Handles what was queued.
    void Process();

    /// How far, in pixels, a pointer must move from its press before a drag begins.
    int GetPixelDragThreshold() const { return m_nPixelDragThreshold; }
    void SetPixelDragThreshold(int a_pixels) { m_nPixelDragThreshold = a_pixels < 0 ? 0 : a_pixels; }

    GameObject* GetCurrentSelectedGameObject() const { return m_selected.Get(); }
    /// Sends deselect to the old selection and select to the new one.
    void SetSelectedGameObject(GameObject* a_object);

    /// Every hit at the screen point over all canvases, the topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 a_screenPoint) const;
    /// Whether the pointer is over a UI object now.
    bool IsPointerOverGameObject(int a_pointerId = kMousePointerId) const;
    /// The pointer's state, or null when it is not known (a finger that is not down).
    const PointerEventData* GetPointer(int a_pointerId) const;

    /// Where a finger would tap the button of that name (or showing that text): the centre of a button that
    /// is active, interactable, on screen and not covered there by anything outside it. Screen pixels from the
    /// bottom-left corner; empty while there is no such button.
    std::optional<Vector2> FindTapPoint(std::string_view a_label) const;

private:
    PointerEventData& Pointer(int a_id);
    void Raycast(PointerEventData& a_pointer) const;
    void HandleEnterExit(PointerEventData& a_pointer, GameObject* a_newEnter);
    void Press(PointerEventData& a_pointer);
    void Release(PointerEventData& a_pointer);
    void Drag(PointerEventData& a_pointer);
    void DeselectIfSelectionChanged(GameObject* a_over);

    UiSystem& m_system;
    std::vector<InputEvent> m_queue;
    std::map<int, PointerEventData> m_pointers;
    Handle<GameObject> m_selected;
    bool m_bSelecting = false;
    int m_nPixelDragThreshold = 10;
};

}  // namespace korvane
