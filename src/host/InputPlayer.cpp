#include "host/InputPlayer.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>

#include "base/ErrorLog.h"
#include "engine/platform/Platform.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiSystem.h"
#include "host/update/Updater.h"

namespace korvane {

namespace {

// The finger that recorded taps press with; real fingers count from 0 as they touch.
constexpr int kTapFinger = 9;

}  // namespace

InputPlayer::InputPlayer(InputScript a_script, Platform& a_platform, Graphics& a_graphics)
    : m_script(std::move(a_script)), m_platform(a_platform), m_graphics(a_graphics) {}

InputPlayer::EState InputPlayer::Step() {
    const auto& steps = m_script.GetSteps();
    while (m_next < steps.size()) {
        const InputStep& step = steps[m_next];
        if (step.type == EInputStep::Wait) {
            if (m_waited++ < step.frames)
                return EState::Playing;
            m_waited = 0;
        } else if (step.type == EInputStep::Quit) {
            ++m_next;
            return EState::Quit;
        } else if (step.type == EInputStep::Shot) {
            Shoot(step.text);
        } else if (step.type == EInputStep::Tap) {
            const auto now = m_clock();
            if (!m_tapSince)
                m_tapSince = now;
            if (!Tap(step.text)) {
                if (std::chrono::duration<double>(now - *m_tapSince).count() < m_tapTimeout)
                    return EState::Playing;
                m_failure = DescribeMissingTap(step);
                return EState::Failed;
            }
            m_tapSince.reset();
        } else {
            InputScript::Feed(step, m_platform);
        }
        ++m_next;
    }
    return EState::Playing;
}

bool InputPlayer::Tap(const std::string& a_label) {
    if (Updater* flow = m_updater.Get(); flow && flow->GetMessageBox().Press(a_label))
        return true;
    UiSystem* ui = UiSystem::Find();
    const std::optional<Vector2> point = ui ? ui->GetEventSystem().FindTapPoint(a_label) : std::nullopt;
    // The finger lands in the next frame: a button still moving, as on a screen that is opening, would
    // have moved away by then, so the tap waits until it holds still.
    const bool bStill = point && point == m_lastPoint;
    m_lastPoint = point;
    if (!bStill)
        return false;
    m_lastPoint.reset();
    const glm::vec2 pixel{point->x, static_cast<float>(m_platform.GetScreenSize().y) - point->y};
    m_platform.InjectPointer(EInputEvent::PointerDown, pixel, kTapFinger);
    m_platform.InjectPointer(EInputEvent::PointerUp, pixel, kTapFinger);
    return true;
}

std::string InputPlayer::DescribeMissingTap(const InputStep& a_step) const {
    std::vector<std::string> labels;
    if (Updater* flow = m_updater.Get())
        for (const Prompt& prompt : flow->GetMessageBox().GetOpen())
            labels.insert(labels.end(), prompt.buttons.begin(), prompt.buttons.end());
    if (UiSystem* ui = UiSystem::Find())
        for (std::string& label : ui->GetEventSystem().FindTapLabels())
            labels.push_back(std::move(label));
    std::string visible;
    for (const std::string& label : labels)
        visible += fmt::format("{}\"{}\"", visible.empty() ? "" : ", ", label);
    return fmt::format("input line {}: tap {}: no visible button with that label after {} s; visible: {}", a_step.line,
                       a_step.text, m_tapTimeout, visible.empty() ? "none" : visible);
}

void InputPlayer::Shoot(const std::string& a_file) {
    const std::filesystem::path path(a_file);
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    try {
        m_graphics.SaveScreenshot(a_file);
        std::printf("saved %s\n", a_file.c_str());
    } catch (const std::exception& failure) {
        ErrorLog::Error(std::string("shot ") + a_file + ": " + failure.what());
    }
}

}  // namespace korvane
