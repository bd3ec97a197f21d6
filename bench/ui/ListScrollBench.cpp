#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTypes.h"
#include "ui/widgets/ComUIListElementScript.h"
#include "ui/widgets/ComUIListScript.h"
#include "ui/widgets/ScrollViewTypes.h"

namespace korvane {
namespace {

// A virtualised list of 30-high items in a 100 x 400 area, scrolled 7 units a frame back and forth over
// its whole range, with no canvas, so that nothing is drawn. About a quarter of an item enters and
// leaves each frame, whatever the amount.
struct ScrollingList {
    explicit ScrollingList(int a_amount) {
        RegisterUiTypes();
        RegisterScrollViewTypes();
        GameObject* view = GameObject::Create("List");
        view->AddComponent<RectTransform>()->SetSizeDelta({100, 400});
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetMovementType(EMovementType::Unrestricted);
        GameObject* content = GameObject::Create("Content", view->GetTransform());
        m_content = content->AddComponent<RectTransform>();
        scroll->SetContent(m_content);
        GameObject* item = GameObject::Create("Item", content->GetTransform());
        item->AddComponent<RectTransform>()->SetSizeDelta({100, 30});
        item->AddComponent<ComUIListElementScript>();
        m_list = view->AddComponent<ComUIListScript>();
        m_list->m_useOptimized = true;
        m_list->m_elementAmount = a_amount;
        m_list->Initialize();
        m_range = m_list->GetContentSize().y - 400.0f;
        world.RunFrame();
    }

    void Frame() {
        m_y += m_step;
        if (m_y > m_range || m_y < 0) {
            m_step = -m_step;
            m_y += 2 * m_step;
        }
        m_content->SetAnchoredPosition({0, m_y});
        world.RunFrame();
    }

    World world;
    RectTransform* m_content = nullptr;
    ComUIListScript* m_list = nullptr;
    float m_range = 0;
    float m_y = 0;
    float m_step = 7;
};

void Scroll(benchmark::State& a_state, int a_amount) {
    ScrollingList list(a_amount);
    for (int i = 0; i < 100; ++i)
        list.Frame();
    bench::CountAllocs allocs(a_state);
    for (auto _ : a_state)
        list.Frame();
}

// The baseline is a list of a hundred: the same scrolling over a list a thousand times longer should cost
// about as much, as only the items in view are found and placed.
void ListScrollBaseline(benchmark::State& a_state) {
    Scroll(a_state, 100);
}
void ListScroll(benchmark::State& a_state) {
    Scroll(a_state, 100000);
}

BENCHMARK(ListScroll)->Name("List/Scroll");
BENCHMARK(ListScrollBaseline)->Name("List/Scroll/baseline");

}  // namespace
}  // namespace korvane
