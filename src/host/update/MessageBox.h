#pragma once

#include <functional>
#include <string>
#include <vector>

namespace korvane {

/// One modal prompt: a title, a text and its buttons, each with what it does.
struct Prompt {
    int id = 0;
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    std::vector<std::function<void()>> actions;
};

/// Draws the prompts; the message box tells it when one opens and when one closes.
class IMessageBoxView {
public:
    virtual ~IMessageBoxView() = default;
    virtual void OnPromptOpened(const Prompt& a_prompt) = 0;
    virtual void OnPromptClosed(int a_id) = 0;
};

/// The modal prompts of the update flow. A prompt stays open until one of its buttons is pressed,
/// which closes it and then runs that button's action, or until `CloseAll`, which runs none.
class MessageBox final {
public:
    MessageBox() = default;
    ~MessageBox();
    MessageBox(const MessageBox&) = delete;
    MessageBox& operator=(const MessageBox&) = delete;

    void SetView(IMessageBoxView* a_view) { m_view = a_view; }

    /// Opens a prompt with two buttons; returns its id.
    int Show(std::string a_title, std::string a_text, std::string a_first, std::function<void()> a_onFirst,
             std::string a_second, std::function<void()> a_onSecond);
    /// Presses the button of that text on the newest open prompt that has one; false when none has.
    bool Press(const std::string& a_label);
    /// Presses a button of a prompt by its place; false when the prompt is not open.
    bool Press(int a_id, std::size_t a_button);
    /// Closes every open prompt without running any action.
    void CloseAll();
    /// Closes everything and forgets the view.
    void Dispose();

    const std::vector<Prompt>& GetOpen() const { return m_open; }

private:
    std::vector<Prompt> m_open;
    IMessageBoxView* m_view = nullptr;
    int m_nextId = 1;
};

}  // namespace korvane
