/*
 * Turns queued input into calls on the handlers of UI objects. `Process` drains the queue in
 * order: text and keys go to the selected object, the wheel to what lies under the mouse, and a
 * pointer event updates its `PointerEventData`, is raycast, settles enter and exit, and then
 * reaches `Press`, `Drag` or `Release`. Those three share the press state kept in that data from
 * one event to the next. Handlers may destroy objects, so objects are kept as handles and read
 * again after calls. The tap finders use the same raycast, so they agree with what a real pointer
 * would hit.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace korvane {
namespace {

// Two presses on the same object within this many seconds count as a double click.
constexpr double kMultiClickSeconds = 0.3;

double Now() {
    const World* world = World::TryCurrent();
    return world ? world->GetTime().GetPreciseUnscaledTime() : 0.0;
}

// Climbs from the first object to the nearest ancestor that the second also lies under: for
// Panel/A and Panel/B that is Panel. Null means nothing is shared, and the walks in
// `HandleEnterExit` then run up to the top of the hierarchy.
Transform* FindCommonRoot(GameObject* a_first, GameObject* a_second) {
    if (!a_first || !a_second)
        return nullptr;
    for (Transform* node = a_first->GetTransform(); node; node = node->GetParent())
        if (a_second->GetTransform()->IsChildOf(*node))
            return node;
    return nullptr;
}

}  // namespace

// Uses the raycaster hit at the press, so a drag that wanders over another canvas keeps the camera
// it began with.
const Camera* PointerEventData::GetPressEventCamera() const {
    const GraphicRaycaster* module = pointerPressRaycast.module.Get();
    return module ? module->GetEventCamera() : nullptr;
}

const Camera* PointerEventData::GetEnterEventCamera() const {
    const GraphicRaycaster* module = pointerCurrentRaycast.module.Get();
    return module ? module->GetEventCamera() : nullptr;
}

// Only stores the event; no handler runs before `Process`. Kinds not listed here are dropped.
void UiEventSystem::QueueInput(const InputEvent& a_event) {
    switch (a_event.type) {
        case EInputEvent::PointerDown:
        case EInputEvent::PointerMove:
        case EInputEvent::PointerUp:
        case EInputEvent::Wheel:
        case EInputEvent::TextInput:
        case EInputEvent::TextEditing:
        case EInputEvent::KeyDown:
            m_queue.push_back(a_event);
            break;
        default:
            break;
    }
}

void UiEventSystem::RequestTextInput(bool a_on, glm::vec4 a_area) const {
    if (m_textInputRequest)
        m_textInputRequest(a_on, a_area);
}

// The first use of an id creates its entry, which then carries position, hover and press state
// between events.
PointerEventData& UiEventSystem::Pointer(int a_id) {
    PointerEventData& pointer = m_pointers[a_id];
    pointer.pointerId = a_id;
    return pointer;
}

// Unlike `Pointer`, this creates no entry. A finger's entry is gone once its release has been
// processed, so null is the normal answer then.
const PointerEventData* UiEventSystem::GetPointer(int a_pointerId) const {
    const auto found = m_pointers.find(a_pointerId);
    return found == m_pointers.end() ? nullptr : &found->second;
}

std::vector<RaycastResult> UiEventSystem::RaycastAll(Vector2 a_screenPoint) const {
    std::vector<RaycastResult> hits;
    // Canvases in the order they draw; later ones lie on top.
    const std::vector<Canvas*> canvases = m_system.GetCanvasesInDrawOrder();
    for (std::size_t rank = 0; rank < canvases.size(); ++rank) {
        for (const GraphicRaycaster* raycaster : canvases[rank]->GetGameObject()->GetComponents<GraphicRaycaster>()) {
            // Raycasters append to one shared list, so the entries from `first` on are this
            // raycaster's, and they get this canvas's rank.
            const std::size_t first = hits.size();
            raycaster->Raycast(a_screenPoint, hits);
            for (std::size_t i = first; i < hits.size(); ++i)
                hits[i].sortingOrder = static_cast<int>(rank);
        }
    }
    // Topmost first: rank is compared before depth, so rank 1 with depth 0 precedes rank 0 with
    // depth 9. The sort is stable, so full ties keep the order in which they were added.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a_left, const RaycastResult& a_right) {
        return std::tie(a_left.sortingOrder, a_left.depth) > std::tie(a_right.sortingOrder, a_right.depth);
    });
    return hits;
}

// Answers from the last processed event and casts no new ray; an unknown pointer gives false.
bool UiEventSystem::IsPointerOverGameObject(int a_pointerId) const {
    const PointerEventData* pointer = GetPointer(a_pointerId);
    return pointer && pointer->pointerEnter.Get();
}

// A miss stores an empty result, so the object hit before does not linger as the current one.
void UiEventSystem::Raycast(PointerEventData& a_pointer) const {
    const std::vector<RaycastResult> hits = RaycastAll(a_pointer.position);
    a_pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void UiEventSystem::SetSelectedGameObject(GameObject* a_object) {
    // A select or deselect handler that selects again is not followed into a loop.
    if (m_bSelecting || a_object == m_selected.Get())
        return;
    m_bSelecting = true;
    GameObject* previous = m_selected.Get();
    // The new selection is stored before the old object is told, so a deselect handler already
    // sees it. The select call reads the handle again, because the deselect handler may have
    // destroyed the new object.
    m_selected = Handle<GameObject>(a_object);
    ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& a_handler) { a_handler.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(m_selected.Get(), [](ISelectHandler& a_handler) { a_handler.OnSelect(); });
    m_bSelecting = false;
}

// Compares the select handler found for the object, not the object itself, so pressing a part of
// the selected control keeps it selected. This only clears; selecting something new is left to the
// handlers.
void UiEventSystem::DeselectIfSelectionChanged(GameObject* a_over) {
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(a_over) != m_selected.Get())
        SetSelectedGameObject(nullptr);
}

// Moves the pointer's hover to a new object. Only the part of the hierarchy that differs is told:
// going from Panel/A to Panel/B, A hears an exit and B an enter, while Panel hears nothing. Null
// leaves everything.
void UiEventSystem::HandleEnterExit(PointerEventData& a_pointer, GameObject* a_newEnter) {
    // An exit handler may destroy, at once, the object being entered: it is read again after them.
    const Handle<GameObject> entered(a_newEnter);
    // Also taken when the object last entered was destroyed and its handle reads null. Its
    // surviving parents are still in `hovered`, so they get their exit here and, if the new object
    // lies under them, an enter again below.
    if (!a_newEnter || !a_pointer.pointerEnter.Get()) {
        const std::vector<Handle<GameObject>> hovered = std::move(a_pointer.hovered);
        a_pointer.hovered.clear();
        for (const Handle<GameObject>& object : hovered)
            ExecuteEvents::Execute<IPointerExitHandler>(
                object.Get(), [&](IPointerExitHandler& a_handler) { a_handler.OnPointerExit(a_pointer); });
        a_newEnter = entered.Get();
        if (!a_newEnter) {
            a_pointer.pointerEnter = nullptr;
            return;
        }
    }
    // Moving about within one object raises no events.
    if (a_pointer.pointerEnter.Get() == a_newEnter)
        return;
    Transform* commonRoot = FindCommonRoot(a_pointer.pointerEnter.Get(), a_newEnter);
    if (GameObject* old = a_pointer.pointerEnter.Get()) {
        // The chain is collected before any handler runs, since a handler that destroys or
        // reparents an object would break a walk still going up.
        std::vector<Handle<GameObject>> leaving;
        for (Transform* node = old->GetTransform(); node && node != commonRoot; node = node->GetParent())
            leaving.emplace_back(node->GetGameObject());
        for (const Handle<GameObject>& object : leaving) {
            std::erase(a_pointer.hovered, object);
            ExecuteEvents::Execute<IPointerExitHandler>(
                object.Get(), [&](IPointerExitHandler& a_handler) { a_handler.OnPointerExit(a_pointer); });
        }
    }
    a_newEnter = entered.Get();
    if (!a_newEnter) {
        a_pointer.pointerEnter = nullptr;
        return;
    }
    // Set before the enter handlers run, so `IsPointerOverGameObject` is already true inside them.
    a_pointer.pointerEnter = Handle<GameObject>(a_newEnter);
    std::vector<Handle<GameObject>> entering;
    for (Transform* node = a_newEnter->GetTransform(); node && node != commonRoot; node = node->GetParent())
        entering.emplace_back(node->GetGameObject());
    // Goes from the object upwards and stops below the common root, whose entry in `hovered` still
    // stands.
    for (const Handle<GameObject>& object : entering) {
        a_pointer.hovered.push_back(object);
        ExecuteEvents::Execute<IPointerEnterHandler>(
            object.Get(), [&](IPointerEnterHandler& a_handler) { a_handler.OnPointerEnter(a_pointer); });
    }
}

// Starts a press: resets the click and drag state, then finds which object takes the press and
// which one a drag would move. `pressPosition` is the point `Drag` measures its threshold from.
void UiEventSystem::Press(PointerEventData& a_pointer) {
    GameObject* over = a_pointer.pointerCurrentRaycast.gameObject.Get();
    a_pointer.pressed = true;
    a_pointer.eligibleForClick = true;
    a_pointer.delta = {};
    a_pointer.dragging = false;
    a_pointer.useDragThreshold = true;
    a_pointer.used = false;
    a_pointer.pressPosition = a_pointer.position;
    a_pointer.pointerPressRaycast = a_pointer.pointerCurrentRaycast;
    // Done before the down handler runs, so a selection made by that handler is not cleared again.
    DeselectIfSelectionChanged(over);

    // Handlers may destroy, at once, what the pointer is over, themselves included: what they
    // leave is read again through its handle after each of them.
    over = a_pointer.pointerCurrentRaycast.gameObject.Get();
    const Handle<GameObject> downHandler(ExecuteEvents::GetEventHandler<IPointerDownHandler>(over));
    // Remembered apart from the handle, so that a down handler that destroyed itself is told from
    // there having been none. In the first case the press belongs to nothing; it does not fall to
    // a click handler.
    const bool handledDown = downHandler.Get() != nullptr;
    ExecuteEvents::Execute<IPointerDownHandler>(
        downHandler.Get(), [&](IPointerDownHandler& a_handler) { a_handler.OnPointerDown(a_pointer); });
    over = a_pointer.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed = handledDown ? downHandler.Get() : ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    const double now = Now();
    if (pressed && pressed == a_pointer.pointerPress.Get() && now - a_pointer.clickTime < kMultiClickSeconds)
        ++a_pointer.clickCount;
    else
        a_pointer.clickCount = 1;
    a_pointer.clickTime = now;
    a_pointer.pointerPress = Handle<GameObject>(pressed);
    a_pointer.rawPointerPress = Handle<GameObject>(over);
    a_pointer.pointerDrag = Handle<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    // Called before any movement. `useDragThreshold` was set to true above, so a handler that
    // clears it here makes the drag begin at the first move.
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        a_pointer.pointerDrag.Get(),
        [&](IInitializePotentialDragHandler& a_handler) { a_handler.OnInitializePotentialDrag(a_pointer); });
}

void UiEventSystem::Drag(PointerEventData& a_pointer) {
    GameObject* dragged = a_pointer.pointerDrag.Get();
    if (!dragged)
        return;
    if (!a_pointer.dragging) {
        // Lengths are compared squared. With a threshold of 10, a move of (6, 7) gives 85 against
        // 100 and waits, while (6, 8) gives 100 and begins the drag. The distance is from the
        // press, so slow moves add up.
        const Vector2 moved = a_pointer.position - a_pointer.pressPosition;
        const float threshold = static_cast<float>(m_nPixelDragThreshold);
        if (a_pointer.useDragThreshold && moved.SqrMagnitude() < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(
            dragged, [&](IBeginDragHandler& a_handler) { a_handler.OnBeginDrag(a_pointer); });
        a_pointer.dragging = true;
    }
    // Once dragging, the press is over: the pressed object hears its release now and no click follows.
    if (GameObject* pressed = a_pointer.pointerPress.Get(); pressed && pressed != a_pointer.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            pressed, [&](IPointerUpHandler& a_handler) { a_handler.OnPointerUp(a_pointer); });
        a_pointer.pointerPress = nullptr;
        a_pointer.rawPointerPress = nullptr;
    }
    // Holds also when the pressed object is the dragged one: that object keeps its press and hears
    // the release in `Release`, but gets no click.
    a_pointer.eligibleForClick = false;
    // The handle is read again, since the begin or release handler may have destroyed the dragged
    // object.
    ExecuteEvents::Execute<IDragHandler>(a_pointer.pointerDrag.Get(),
                                         [&](IDragHandler& a_handler) { a_handler.OnDrag(a_pointer); });
}

// Ends a press in a fixed order: release, then click or drop, then the end of the drag. If `Drag`
// has already sent the release, `pointerPress` is null here and the object does not hear it twice.
void UiEventSystem::Release(PointerEventData& a_pointer) {
    GameObject* over = a_pointer.pointerCurrentRaycast.gameObject.Get();
    a_pointer.pressed = false;
    ExecuteEvents::Execute<IPointerUpHandler>(a_pointer.pointerPress.Get(),
                                              [&](IPointerUpHandler& a_handler) { a_handler.OnPointerUp(a_pointer); });
    // The release's handler may have destroyed, at once, what the pointer is over.
    over = a_pointer.pointerCurrentRaycast.gameObject.Get();
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the release to lead to the same object as the press: pressing a button,
    // sliding off it and letting go gives a release but no click.
    if (a_pointer.pointerPress.Get() && a_pointer.pointerPress.Get() == clickHandler && a_pointer.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            clickHandler, [&](IPointerClickHandler& a_handler) { a_handler.OnPointerClick(a_pointer); });
    } else if (a_pointer.pointerDrag.Get() && a_pointer.dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over,
                                                      [&](IDropHandler& a_handler) { a_handler.OnDrop(a_pointer); });
    }
    a_pointer.eligibleForClick = false;
    a_pointer.pointerPress = nullptr;
    a_pointer.rawPointerPress = nullptr;
    // Comes after the drop, and `dragging` and `pointerDrag` are cleared only afterwards, so the
    // handler can still read both.
    if (a_pointer.pointerDrag.Get() && a_pointer.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(a_pointer.pointerDrag.Get(),
                                                [&](IEndDragHandler& a_handler) { a_handler.OnEndDrag(a_pointer); });
    a_pointer.dragging = false;
    a_pointer.pointerDrag = nullptr;
}

void UiEventSystem::Process() {
    // Handlers may queue more input (a tap injected from a callback); that waits for the next frame.
    const std::vector<InputEvent> queue = std::move(m_queue);
    m_queue.clear();
    for (const InputEvent& event : queue) {
        // Text and keys belong to no pointer. The selection is read for each event, so a press
        // earlier in the same queue already decides who gets the text after it.
        if (event.type == EInputEvent::TextInput || event.type == EInputEvent::TextEditing ||
            event.type == EInputEvent::KeyDown) {
            ExecuteEvents::Execute<ITextInputHandler>(m_selected.Get(), [&](ITextInputHandler& a_handler) {
                if (event.type == EInputEvent::TextInput)
                    a_handler.OnTextInput(event.text.c_str());
                else if (event.type == EInputEvent::TextEditing)
                    a_handler.OnTextEditing(event.text.c_str(), event.cursor);
                else
                    a_handler.OnKeyDown(event.key, event.shift);
            });
            continue;
        }
        const bool finger = event.pointerId != kMousePointerId;
        // Wheel events are booked on the mouse whatever id they carry, and are cast from its last
        // known position.
        PointerEventData& pointer = Pointer(event.type == EInputEvent::Wheel ? kMousePointerId : event.pointerId);
        if (event.type == EInputEvent::Wheel) {
            pointer.scrollDelta = {event.delta.x, event.delta.y};
            Raycast(pointer);
            ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
                pointer.pointerCurrentRaycast.gameObject.Get(),
                [&](IScrollHandler& a_handler) { a_handler.OnScroll(pointer); });
            // The scroll amount is valid only during the call; cleared, it cannot be taken for
            // part of a later event.
            pointer.scrollDelta = {};
            continue;
        }
        const Vector2 position{event.position.x, event.position.y};
        // A press counts as no movement: a new finger has no earlier position, and the difference
        // would be a false jump.
        pointer.delta = event.type == EInputEvent::PointerDown ? Vector2{} : position - pointer.position;
        pointer.position = position;
        Raycast(pointer);
        // Precedes the press, so an object touched by a finger hears its enter before its down.
        HandleEnterExit(pointer, pointer.pointerCurrentRaycast.gameObject.Get());
        if (event.type == EInputEvent::PointerDown) {
            Press(pointer);
        } else if (event.type == EInputEvent::PointerMove) {
            // Without a press a move is only hovering, and a release that no press came before is
            // ignored.
            if (pointer.pressed)
                Drag(pointer);
        } else if (pointer.pressed) {
            Release(pointer);
        }
        // A finger that lifts leaves everything it was over.
        if (finger && event.type == EInputEvent::PointerUp) {
            // Exits come after the release and its click. Erasing the entry ends the life of
            // `pointer`, so nothing may use it beyond this point. The mouse keeps its entry and
            // goes on hovering.
            HandleEnterExit(pointer, nullptr);
            m_pointers.erase(event.pointerId);
        }
    }
}

// Calls the visitor for each drawn graphic whose enclosing selectable could be tapped now, until
// the visitor returns true. The visits are per graphic, so a button with two graphics comes up
// twice, both times with the same point.
void UiEventSystem::VisitTappable(
    const std::function<bool(const Graphic&, const Selectable&, Vector2)>& a_visit) const {
    for (Canvas* canvas : m_system.GetCanvasesInDrawOrder()) {
        for (const Handle<Graphic>& handle : canvas->GetDrawnGraphics()) {
            Graphic* graphic = handle.Get();
            if (!graphic || !graphic->IsActiveAndEnabled())
                continue;
            Selectable* button = graphic->GetGameObject()->GetComponentInParent<Selectable>();
            if (!button || !button->IsActiveAndEnabled() || !button->IsInteractable())
                continue;
            const auto* rect = dynamic_cast<const RectTransform*>(button->GetTransform());
            if (!rect)
                continue;
            const Rect area = rect->GetRect();
            // The point is the centre of the selectable's rectangle, not of the graphic, and a
            // control whose centre is covered is skipped even if its edges are free.
            const Vector2 centre = area.GetCenter();
            const Vector3 world = rect->TransformPoint({centre.x, centre.y, 0.0f});
            const Vector2 screen = RectTransformUtility::WorldToScreenPoint(canvas->GetEventCamera(), world);
            const glm::ivec2 size = Camera::GetScreenSize();
            // Zero is on the screen and the size is not: at a width of 1920, x = 1919.5 passes and
            // 1920 does not.
            if (screen.x < 0 || screen.y < 0 || screen.x >= static_cast<float>(size.x) ||
                screen.y >= static_cast<float>(size.y))
                continue;
            // What a finger there would hit must be the button or something on it.
            const std::vector<RaycastResult> hits = RaycastAll(screen);
            if (hits.empty() || !hits.front().gameObject->GetTransform()->IsChildOf(*button->GetTransform()))
                continue;
            if (a_visit(*graphic, *button, screen))
                return;
        }
    }
}

// Matches the label exactly against the selectable's object name or the graphic's text. Canvases
// are visited in draw order, so of several matches the one on the lowest canvas wins. Empty when
// nothing tappable matches.
std::optional<Vector2> UiEventSystem::FindTapPoint(std::string_view a_label) const {
    std::optional<Vector2> point;
    VisitTappable([&](const Graphic& a_graphic, const Selectable& a_button, Vector2 a_screen) {
        if (a_button.GetGameObject()->GetName() != a_label && a_graphic.GetLabelText() != a_label)
            return false;
        point = a_screen;
        return true;
    });
    return point;
}

std::vector<std::string> UiEventSystem::FindTapLabels() const {
    std::vector<std::string> labels;
    VisitTappable([&](const Graphic& a_graphic, const Selectable& a_button, Vector2) {
        std::string label(a_graphic.GetLabelText());
        // A graphic without text stands for its selectable by name, which `FindTapPoint` accepts
        // as well.
        if (label.empty())
            label = a_button.GetGameObject()->GetName();
        if (std::find(labels.begin(), labels.end(), label) == labels.end())
            labels.push_back(std::move(label));
        // False keeps the visit going, so that all the labels are gathered.
        return false;
    });
    return labels;
}

}  // namespace korvane
