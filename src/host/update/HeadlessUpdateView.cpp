/*
 * Prints new messages, versions and prompts as lines on standard output, while progress and
 * download figures are only stored for the getters.
 */
#include "host/update/HeadlessUpdateView.h"

#include <cstdio>

namespace korvane {

namespace {

void Line(const std::string& a_text) {
    std::printf("update: %s\n", a_text.c_str());
    // Output to a file or pipe is usually buffered in blocks; flushing makes each line appear at
    // once and survive a killed run.
    std::fflush(stdout);
}

}  // namespace

void HeadlessUpdateView::OnStart() {
    m_progress = 0;
}

void HeadlessUpdateView::OnMessage(const std::string& a_msg) {
    // The copy and the download repeat their text every step; the log keeps each text once.
    if (a_msg == m_status)
        return;
    m_status = a_msg;
    Line(a_msg);
}

void HeadlessUpdateView::OnVersion(const std::string& a_ver) {
    m_version = a_ver;
    Line(a_ver);
}

// The status stays, so a message equal to the last one is still not printed again after a clear.
void HeadlessUpdateView::OnClear() {
    m_progress = 0;
    m_done = m_size = 0;
    m_speed = 0;
    m_version.clear();
}

void HeadlessUpdateView::OnDownload(std::int64_t a_done, std::int64_t a_size, float a_speed) {
    m_done = a_done;
    m_size = a_size;
    m_speed = a_speed;
}

void HeadlessUpdateView::OnPromptOpened(const Prompt& a_prompt) {
    std::string line = "prompt " + a_prompt.title + " " + a_prompt.text;
    for (const std::string& button : a_prompt.buttons)
        line += " [" + button + "]";
    Line(line);
}

void HeadlessUpdateView::OnPromptClosed(int) {}

}  // namespace korvane
