#pragma once

namespace korvane {

/// The show state of screen objects and widgets.
enum class EGuiState {
    Invalid = -1,
    Closed = 0,
    /// Visible, its fade-in running.
    FadeIn = 1,
    Opened = 2,
    /// Visible, its fade-out running.
    FadeOut = 3,
};

/// The drawing layer of a screen object: each layer owns a band of 1000 drawing orders.
enum class EGuiLayer {
    Bottom = 1,
    Low = 2,
    Middle = 3,
    High = 4,
    Top = 5,
    TopMost = 6,
    Debug = 7,
};

enum class EGuiObjectType {
    /// A top-level screen loaded into a scene.
    UI = 1,
    /// A sub-screen or a list item.
    Node = 2,
    /// A screen whose canvas is a flat object in the world.
    SceneUI = 3,
};

/// Open, or opening: the states in which a screen object is ticked and counts for the drawing order.
inline bool IsShown(EGuiState a_state) {
    return a_state == EGuiState::FadeIn || a_state == EGuiState::Opened || a_state == EGuiState::FadeOut;
}

/// The framework's described types and enumerations, so that templates can name them.
void RegisterGuiTypes();

}  // namespace korvane
