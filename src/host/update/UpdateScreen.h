#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Image.h"
#include "engine/scene/Component.h"
#include "host/update/IUpdater.h"
#include "host/update/MessageBox.h"
#include "host/update/UpdateScreenPicture.h"

namespace korvane {

class Camera;
class GlyphFace;
class SpriteRenderer;
struct Sprite;
template <class T>
class Type;

/// The update screen of the launch scene. It hears the `Updater` and its message box, paints what
/// they report into one picture as large as the screen, and shows it through a camera of its own,
/// so that it draws before any resource is there. A pointer press on a prompt's button presses it.
/// Everything it hears it also passes to the echo, when one is set.
class UpdateScreen final : public Component, public IUpdater, public IMessageBoxView {
public:
    static constexpr const char* kTypeName = "UpdateScreen";
    static void Describe(Type<UpdateScreen>& a_type);

    UpdateScreen();
    ~UpdateScreen() override;

    /// The box whose buttons a press reaches.
    void SetMessageBox(MessageBox* a_box) { m_box = a_box; }
    void SetEcho(IUpdater* a_updater, IMessageBoxView* a_view);
    /// A pointer press at screen pixels (origin bottom-left, y up); true when it pressed a button.
    bool Press(glm::vec2 a_screenPoint);

    /// Paints what changed since the last paint, as the late step does each frame.
    void Refresh();

    const UpdateScreenState& GetState() const { return m_state; }
    const Image& GetPicture() const { return m_picture; }

    void OnStart() override;
    void OnMessage(const std::string& a_msg) override;
    void OnProgress(float a_progress) override;
    void OnVersion(const std::string& a_ver) override;
    void OnClear() override;
    void OnDownload(std::int64_t a_done, std::int64_t a_size, float a_speed) override;
    void OnPromptOpened(const Prompt& a_prompt) override;
    void OnPromptClosed(int a_id) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Changed() { m_dirty = true; }
    void Repaint();

    UpdateScreenState m_state;
    MessageBox* m_box = nullptr;
    IUpdater* m_echo = nullptr;
    IMessageBoxView* m_echoView = nullptr;
    std::unique_ptr<GlyphFace> m_face;
    Image m_picture;
    std::vector<PromptButtonArea> m_buttons;
    std::shared_ptr<Sprite> m_sprite;
    Handle<SpriteRenderer> m_renderer;
    Handle<Camera> m_camera;
    bool m_dirty = true;
};

}  // namespace korvane
