#pragma once

#include <cstdint>
#include <string>

#include "host/update/IUpdater.h"
#include "host/update/MessageBox.h"

namespace korvane {

/// The update screen of a run without a window: it keeps what a drawn screen would show (the
/// status text, the progress bar's fraction, the sizes and speed of a download, the resource
/// version) and writes each change of text, each prompt and each closing to standard output, so
/// that a recorded run reads as a log. Prompts are answered by pressing their buttons on the
/// message box, as recorded input's `tap` steps do.
class HeadlessUpdateView final : public IUpdater, public IMessageBoxView {
public:
    void OnStart() override;
    void OnMessage(const std::string& a_msg) override;
    void OnProgress(float a_progress) override { m_progress = a_progress; }
    void OnVersion(const std::string& a_ver) override;
    void OnClear() override;
    void OnDownload(std::int64_t a_done, std::int64_t a_size, float a_speed) override;

    void OnPromptOpened(const Prompt& a_prompt) override;
    void OnPromptClosed(int a_id) override;

    const std::string& GetStatus() const { return m_status; }
    float GetProgress() const { return m_progress; }
    std::int64_t GetDone() const { return m_done; }
    std::int64_t GetSize() const { return m_size; }
    float GetSpeed() const { return m_speed; }
    const std::string& GetVersion() const { return m_version; }

private:
    std::string m_status;
    float m_progress = 0;
    std::int64_t m_done = 0;
    std::int64_t m_size = 0;
    float m_speed = 0;
    std::string m_version;
};

}  // namespace korvane
