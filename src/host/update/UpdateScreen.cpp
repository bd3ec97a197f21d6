/*
 * Keeps a copy of what the updater and the prompts report, and repaints one screen-sized picture
 * when that copy or the screen size changes. Events only alter the state and mark it dirty;
 * painting waits for the late step, so many events within a frame cost one repaint. The paint also
 * returns the button areas of the top prompt, which presses are tested against, so what can be
 * pressed matches what was last drawn. Each event is passed on to the echo after the screen has
 * taken it in.
 */
#include "host/update/UpdateScreen.h"

#include <algorithm>

#include "base/ErrorLog.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Type.h"
#include "host/update/GlyphFace.h"

namespace korvane {

namespace {

// The pixels per unit of the picture's sprite; the camera's size follows from it.
constexpr float kPixelsPerUnit = 100.0f;

}  // namespace

void UpdateScreen::Describe(Type<UpdateScreen>&) {}

UpdateScreen::UpdateScreen() = default;

UpdateScreen::~UpdateScreen() = default;

void UpdateScreen::SetEcho(IUpdater* a_updater, IMessageBoxView* a_view) {
    m_echo = a_updater;
    m_echoView = a_view;
}

void UpdateScreen::Awake() {
    m_face = GlyphFace::OpenBuiltIn();
    if (!m_face)
        ErrorLog::Error("the update screen has no font; it shows its bar and buttons without their texts");

    GameObject* view = GameObject::Create("UpdateScreenCamera", GetTransform());
    // Picture and camera are both children of this object; the camera stands 10 units away from
    // the picture along z.
    view->GetTransform()->SetLocalPosition({0, 0, -10});
    Camera* camera = view->AddComponent<Camera>();
    m_camera = camera;
    camera->SetOrthographic(true);
    camera->SetBackgroundColor({kUpdateScreenBackground.r / 255.0f, kUpdateScreenBackground.g / 255.0f,
                                kUpdateScreenBackground.b / 255.0f, 1});

    GameObject* picture = GameObject::Create("UpdateScreenPicture", GetTransform());
    m_renderer = picture->AddComponent<SpriteRenderer>();
}

void UpdateScreen::LateUpdate() {
    Refresh();
}

void UpdateScreen::Refresh() {
    const glm::ivec2 screen = Camera::GetScreenSize();
    // A window without area still gets a picture of at least 1 by 1, and a huge one stops at the
    // image limit.
    const int width = std::clamp(screen.x, 1, Image::kMaxSize);
    const int height = std::clamp(screen.y, 1, Image::kMaxSize);
    if (m_picture.GetWidth() != width || m_picture.GetHeight() != height) {
        m_picture = Image(width, height);
        // The sprite's texture and rectangle have the old size, so dropping it makes `Repaint`
        // build a new one instead of uploading into it.
        m_sprite.reset();
        m_dirty = true;
    }
    if (m_dirty)
        Repaint();
}

void UpdateScreen::Repaint() {
    m_dirty = false;
    // Painting comes before the renderer is checked, so the picture and the button areas stay
    // current even when there is nothing to show them with.
    m_buttons = PaintUpdateScreen(m_state, m_picture, m_face.get());
    SpriteRenderer* renderer = m_renderer.Get();
    if (!renderer)
        return;
    // The size is unchanged here, so only the pixels are uploaded; the sprite and the camera size
    // still fit.
    if (m_sprite) {
        m_sprite->texture->SetPixels(m_picture);
        return;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "update screen";
    sprite->texture = Texture::FromImage(m_picture, sprite->name);
    sprite->texture->SetFilterMode(EFilterMode::Point);
    sprite->texture->SetWrapMode(EWrapMode::Clamp);
    sprite->rect = {0, 0, static_cast<float>(m_picture.GetWidth()), static_cast<float>(m_picture.GetHeight())};
    sprite->pixelsPerUnit = kPixelsPerUnit;
    m_sprite = sprite;
    renderer->SetSprite(std::move(sprite));
    // The orthographic size is half the visible height in units: a picture 1080 pixels high gives
    // 1080 / 200 = 5.4, which makes it fill the view exactly.
    if (Camera* camera = m_camera.Get())
        camera->SetOrthographicSize(static_cast<float>(m_picture.GetHeight()) / (2 * kPixelsPerUnit));
}

bool UpdateScreen::Press(glm::vec2 a_screenPoint) {
    const int x = static_cast<int>(a_screenPoint.x);
    // Screen points count up from the bottom, while picture rows count down from the top: with a
    // height of 1080, y 0 becomes row 1079.
    const int y = m_picture.GetHeight() - 1 - static_cast<int>(a_screenPoint.y);
    // The right and bottom edges are exclusive, so a point lies in just one of two touching
    // buttons. Without a message box a hit still returns false.
    for (const PromptButtonArea& area : m_buttons)
        if (x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height)
            return m_box && m_box->Press(area.promptId, area.button);
    return false;
}

void UpdateScreen::OnStart() {
    m_state.progress = 0;
    Changed();
    if (m_echo)
        m_echo->OnStart();
}

void UpdateScreen::OnMessage(const std::string& a_msg) {
    // An unchanged status causes no repaint, but the echo still hears each call.
    if (a_msg != m_state.status) {
        m_state.status = a_msg;
        Changed();
    }
    if (m_echo)
        m_echo->OnMessage(a_msg);
}

void UpdateScreen::OnProgress(float a_progress) {
    if (a_progress != m_state.progress) {
        m_state.progress = a_progress;
        Changed();
    }
    if (m_echo)
        m_echo->OnProgress(a_progress);
}

void UpdateScreen::OnVersion(const std::string& a_ver) {
    m_state.version = a_ver;
    Changed();
    if (m_echo)
        m_echo->OnVersion(a_ver);
}

void UpdateScreen::OnClear() {
    // Resets everything except the open prompts, which still wait for an answer and leave only
    // through `OnPromptClosed`.
    m_state = UpdateScreenState{.prompts = std::move(m_state.prompts)};
    Changed();
    if (m_echo)
        m_echo->OnClear();
}

void UpdateScreen::OnDownload(std::int64_t a_done, std::int64_t a_size, float a_speed) {
    m_state.done = a_done;
    m_state.size = a_size;
    m_state.speed = a_speed;
    Changed();
    if (m_echo)
        m_echo->OnDownload(a_done, a_size, a_speed);
}

void UpdateScreen::OnPromptOpened(const Prompt& a_prompt) {
    m_state.prompts.push_back(a_prompt);
    // Only the newest prompt takes presses; its buttons are there from the next paint.
    m_buttons.clear();
    Changed();
    if (m_echoView)
        m_echoView->OnPromptOpened(a_prompt);
}

void UpdateScreen::OnPromptClosed(int a_id) {
    // Prompts are found by id, as an older one may close while a newer one is on top. If the top
    // one closes, the next paint supplies the buttons of the prompt below it.
    std::erase_if(m_state.prompts, [a_id](const Prompt& a_prompt) { return a_prompt.id == a_id; });
    // A press before the next paint must not reach a closed prompt's buttons.
    std::erase_if(m_buttons, [a_id](const PromptButtonArea& a_area) { return a_area.promptId == a_id; });
    Changed();
    if (m_echoView)
        m_echoView->OnPromptClosed(a_id);
}

}  // namespace korvane
