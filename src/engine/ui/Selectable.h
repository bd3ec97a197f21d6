#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/RenderAssets.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace korvane {

class RectTransform;

class Graphic;

enum class ESelectionTransition { None, ColorTint, SpriteSwap };

/// The tints of a control's target graphic in each state, times `colorMultiplier`, faded over `fadeDuration`
/// seconds of real time.
struct ColorBlock {
    static constexpr const char* kTypeName = "ColorBlock";
    static void Describe(Type<ColorBlock>& a_type);

    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

/// The sprites an image target shows in each state, as sprite paths; empty keeps its own sprite.
struct SpriteState {
    static constexpr const char* kTypeName = "SpriteState";
    static void Describe(Type<SpriteState>& a_type);

    std::string highlightedSprite;
    std::string pressedSprite;
    std::string selectedSprite;
    std::string disabledSprite;
};

/// The base of controls that answer pointers: buttons, toggles, sliders, scroll bars, dropdowns and input
/// fields. It follows the pointer (normal, highlighted, pressed, selected, disabled) and shows the state on
/// its target graphic by a colour tint or a sprite swap. It takes no pointer while not interactable, or while
/// a canvas group above says so.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    static constexpr const char* kTypeName = "Selectable";
    static void Describe(Type<Selectable>& a_type);

    enum class EState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool GetInteractable() const { return m_bInteractable; }
    void SetInteractable(bool a_interactable);
    /// Interactable, and allowed by every canvas group above.
    bool IsInteractable() const;
    ESelectionTransition GetTransition() const { return m_transition; }
    void SetTransition(ESelectionTransition a_transition);
    const ColorBlock& GetColors() const { return m_colors; }
    void SetColors(const ColorBlock& a_colors);
    const SpriteState& GetSpriteState() const { return m_spriteState; }
    void SetSpriteState(const SpriteState& a_state);
    /// The graphic that shows the state; the graphic on the same object when not set.
    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* a_graphic);
    EState GetCurrentState() const;

    void OnPointerDown(PointerEventData& a_event) override;
    void OnPointerUp(PointerEventData& a_event) override;
    void OnPointerEnter(PointerEventData& a_event) override;
    void OnPointerExit(PointerEventData& a_event) override;
    void OnSelect() override;
    void OnDeselect() override;
    /// Asks the event system to select this control.
    void Select();

protected:
    /// Where a press on `a_handle` took it, from the handle's centre, so that a drag keeps that point under the
    /// pointer; nothing when the press missed the handle.
    static std::optional<Vector2> GrabOffset(const RectTransform* a_handle, const PointerEventData& a_event);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Shows the current state at once, or starts the fade toward it.
    void Refresh(bool a_instant);

private:
    void ApplyTint(const Color& a_target, bool a_instant);
    std::shared_ptr<Sprite> SpriteFor(EState a_state);

    bool m_bInteractable = true;
    ESelectionTransition m_transition = ESelectionTransition::ColorTint;
    ColorBlock m_colors;
    SpriteState m_spriteState;
    Handle<Graphic> m_targetGraphic;
    bool m_bPointerInside = false;
    bool m_bPointerDown = false;
    bool m_bSelected = false;
    bool m_bWasInteractable = true;
    // The fade of the tint: from, to, and how far along.
    Color m_fadeFrom = Color::White();
    Color m_fadeTo = Color::White();
    float m_fFade = 1.0f;
    std::string m_loadedSpritePath;
    std::shared_ptr<AssetRequest> m_spriteRequest;
    std::shared_ptr<Sprite> m_loadedSprite;
};

}  // namespace korvane
