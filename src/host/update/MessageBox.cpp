/*
 * Keeps the open prompts in a list, oldest first, and tells the view, if one is set, of each
 * opening and closing. Pressing by label only finds the prompt and the button's place; pressing by
 * id does the closing and runs the action.
 */
#include "host/update/MessageBox.h"

#include <algorithm>

namespace korvane {

MessageBox::~MessageBox() {
    Dispose();
}

int MessageBox::Show(std::string a_title, std::string a_text, std::string a_first, std::function<void()> a_onFirst,
                     std::string a_second, std::function<void()> a_onSecond) {
    Prompt prompt;
    prompt.id = m_nextId++;
    prompt.title = std::move(a_title);
    prompt.text = std::move(a_text);
    prompt.buttons = {std::move(a_first), std::move(a_second)};
    prompt.actions = {std::move(a_onFirst), std::move(a_onSecond)};
    m_open.push_back(prompt);
    if (m_view)
        m_view->OnPromptOpened(m_open.back());
    return prompt.id;
}

bool MessageBox::Press(const std::string& a_label) {
    // Searched from the back, so when two open prompts share a label the newer one takes the
    // press.
    for (auto prompt = m_open.rbegin(); prompt != m_open.rend(); ++prompt) {
        const auto button = std::find(prompt->buttons.begin(), prompt->buttons.end(), a_label);
        if (button != prompt->buttons.end())
            return Press(prompt->id, static_cast<std::size_t>(button - prompt->buttons.begin()));
    }
    return false;
}

bool MessageBox::Press(int a_id, std::size_t a_button) {
    const auto found = std::find_if(m_open.begin(), m_open.end(), [a_id](const Prompt& a_p) { return a_p.id == a_id; });
    if (found == m_open.end() || a_button >= found->actions.size())
        return false;
    // Closed before the action runs: the action may open another prompt, or close them all.
    const std::function<void()> action = found->actions[a_button];
    // The action was copied out beforehand, since erasing destroys the prompt that holds it.
    m_open.erase(found);
    if (m_view)
        m_view->OnPromptClosed(a_id);
    if (action)
        action();
    return true;
}

void MessageBox::CloseAll() {
    // The list is emptied before the view hears of it, so a view that opens a prompt in response
    // does not disturb this loop.
    const std::vector<Prompt> closing = std::move(m_open);
    m_open.clear();
    if (m_view)
        for (const Prompt& prompt : closing)
            m_view->OnPromptClosed(prompt.id);
}

// The view is dropped last so that it still hears the closings. The destructor comes here too, so
// a view that is still set must outlive the message box.
void MessageBox::Dispose() {
    CloseAll();
    m_view = nullptr;
}

}  // namespace korvane
