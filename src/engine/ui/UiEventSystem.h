#pragma once

#include <glm/vec4.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "engine/platform/InputEvent.h"
#include "engine/ui/PointerEventData.h"

namespace korvane {

class Graphic;
class Selectable;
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

    /// Who opens the keyboard or input method: told `true` and where the text is on screen (x, y, width,
    /// height from the bottom-left) when a field starts taking text, `false` when it stops.
    using TextInputRequest = Callback<void(bool a_on, glm::vec4 a_area)>;
    void SetTextInputRequest(TextInputRequest a_request) { m_textInputRequest = std::move(a_request); }
    /// Passes a field's wish on; nothing happens while nobody listens, as in a test without a keyboard.
    void RequestTextInput(bool a_on, glm::vec4 a_area = {}) const;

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
    /// The labels that `FindTapPoint` would find now, each once: a button's texts, or its object's name
    /// where it shows no text.
    std::vector<std::string> FindTapLabels() const;

private:
    /// Calls `a_visit` with each drawn graphic of a button that a finger could tap now, the button and
    /// where, until it returns true.
    void VisitTappable(const std::function<bool(const Graphic&, const Selectable&, Vector2)>& a_visit) const;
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
    TextInputRequest m_textInputRequest;
};

}  // namespace korvane
