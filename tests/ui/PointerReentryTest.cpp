#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/EventHandlers.h"

namespace korvane::test {
namespace {

/// Notes each pointer event it hears and runs what the test gives it for that event.
class Pad : public Component,
            public IPointerDownHandler,
            public IPointerUpHandler,
            public IPointerClickHandler,
            public IPointerExitHandler {
public:
    static constexpr const char* kTypeName = "TestPad";
    static void Describe(Type<Pad>&) {}

    void OnPointerDown(PointerEventData&) override { Hear("down"); }
    void OnPointerUp(PointerEventData&) override { Hear("up"); }
    void OnPointerClick(PointerEventData&) override { Hear("click"); }
    void OnPointerExit(PointerEventData&) override { Hear("exit"); }

    std::vector<std::string>* heard = nullptr;
    std::string destroyOn;
    GameObject* victim = nullptr;

private:
    void Hear(const std::string& a_event) {
        heard->push_back(a_event);
        if (a_event == destroyOn && victim)
            World::Current().DestroyImmediate(std::exchange(victim, nullptr));
    }
};

class PointerReentry : public UiTest {};

// A handler that closes the screen it is on, at once, as a backdrop's click often does: the
// press, release and click that follow find nothing left rather than the freed objects.
TEST_F(PointerReentry, AHandlerMayDestroyAtOnceTheObjectsThePointerIsOver) {
    struct Case {
        const char* destroyOn;
        bool parent;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"down", false, {"down"}}, {"up", false, {"down", "up"}}, {"click", false, {"down", "up", "click"}},
        {"down", true, {"down"}},  {"up", true, {"down", "up"}},  {"click", true, {"down", "up", "click"}},
    };
    for (const Case& c : cases) {
        RectTransform* screen = Node("Screen", Root(), {}, {160, 120});
        UiImage* image = Box("Backdrop", screen, {}, {100, 100}, {1, 1, 1, 1});
        // The pad sits on the image's parent when `parent` is set: the pointer is then over a
        // child of the object the handler destroys.
        Pad* pad = (c.parent ? screen->GetGameObject() : image->GetGameObject())->AddComponent<Pad>();
        std::vector<std::string> heard;
        pad->heard = &heard;
        pad->destroyOn = c.destroyOn;
        pad->victim = screen->GetGameObject();
        Frame();
        Tap({80, 60});
        EXPECT_EQ(heard, c.heard) << c.destroyOn << (c.parent ? " on the parent" : "");
        EXPECT_EQ(GameObject::Find("Screen"), nullptr);
        Tap({80, 60});
    }
}

TEST_F(PointerReentry, AnExitHandlerMayDestroyAtOnceTheObjectThePointerEnters) {
    UiImage* left = Box("Left", Root(), {-40, 0}, {60, 60}, {1, 0, 0, 1});
    UiImage* right = Box("Right", Root(), {40, 0}, {60, 60}, {0, 0, 1, 1});
    Pad* pad = left->GetGameObject()->AddComponent<Pad>();
    std::vector<std::string> heard;
    pad->heard = &heard;
    pad->destroyOn = "exit";
    pad->victim = right->GetGameObject();
    Frame();
    Pointer(EInputEvent::PointerMove, {40, 60});
    Pointer(EInputEvent::PointerMove, {120, 60});
    EXPECT_EQ(heard, std::vector<std::string>{"exit"});
    EXPECT_EQ(GameObject::Find("Right"), nullptr);
    Pointer(EInputEvent::PointerMove, {40, 60});
    Pointer(EInputEvent::PointerMove, {120, 60});
    EXPECT_EQ(heard, (std::vector<std::string>{"exit", "exit"}));
}

}  // namespace
}  // namespace korvane::test
