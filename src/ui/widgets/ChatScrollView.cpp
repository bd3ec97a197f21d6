#include "ui/widgets/ChatScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/GuiObject.h"

namespace korvane {
namespace {

constexpr float kPageScrollSeconds = 0.2f;

void SetFitter(ContentSizeFitter* a_fitter, bool a_enabled) {
    if (a_fitter)
        a_fitter->SetEnabled(a_enabled);
}

}  // namespace

void ChatBrenlo::Describe(Type<ChatBrenlo>& a_type) {
    a_type.Base<VariableHeightList>().Field("isPendingSizeChange", &ChatBrenlo::isPendingSizeChange);
}

void ChatBrenlo::Init() {
    onCreateHolder = [this](int) -> GameObject* {
        const GameObject* original = itemTemplate.Get();
        const ScrollRect* scroll = GetComponent<ScrollRect>();
        RectTransform* content = scroll ? scroll->GetContent() : nullptr;
        if (!original || !content)
            return nullptr;
        GameObject* copy = Instantiate(*original, content);
        const Handle<GameObject> made(copy);
        if (GuiObject* line = ViewsOf(copy).Obj)
            line->Initialize(nullptr, "", EGuiObjectType::Node, false);
        // Setting the line up may have destroyed it, or the list.
        if (!made)
            return nullptr;
        SetFitter(ViewsOf(copy).contentSizeFitter, false);
        return copy;
    };
    onFill = [this](GameObject* a_holder, int a_index) { Fill(a_holder, a_index); };
    onMeasure = [this](GameObject* a_holder, int a_index) { return Measure(a_holder, a_index); };
    ReleaseAll();
    VariableHeightList::ResetItems(0);
}

BrenloBaseVH ChatBrenlo::ViewsOf(GameObject* a_holder) const {
    if (!a_holder)
        return {};
    return {a_holder->GetComponent<GuiObject>(), a_holder->GetComponent<ContentSizeFitter>()};
}

std::shared_ptr<BrenloBaseModel> ChatBrenlo::CreateNewModel(int) {
    std::shared_ptr<BrenloBaseModel> model = m_modelPool.Get();
    model->HasPendingSizeChange = isPendingSizeChange;
    return model;
}

void ChatBrenlo::ReleaseAll() {
    for (std::shared_ptr<BrenloBaseModel>& model : m_data)
        m_modelPool.Release(std::move(model));
    m_data.clear();
}

void ChatBrenlo::SetCount(int a_nAmount) {
    ++m_dataSerial;
    ReleaseAll();
    const int count = std::max(a_nAmount, 0);
    m_data.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        m_data.push_back(CreateNewModel(i));
    ResetItems(count);
}

void ChatBrenlo::AddItem(int a_index) {
    if (a_index < 0 || a_index > GetItemCount())
        return;
    ++m_dataSerial;
    m_data.insert(m_data.begin() + a_index, CreateNewModel(a_index));
    InsertItem(a_index);
}

void ChatBrenlo::RemoveItem(int a_index) {
    if (a_index < 0 || a_index >= GetItemCount())
        return;
    ++m_dataSerial;
    m_modelPool.Release(std::move(m_data[static_cast<std::size_t>(a_index)]));
    m_data.erase(m_data.begin() + a_index);
    VariableHeightList::RemoveItem(a_index);
}

void ChatBrenlo::UpdateItem(int a_index) {
    RefillVisible(a_index, a_index);
}

void ChatBrenlo::ScrollToPage(int a_index) {
    SmoothScrollTo(a_index, kPageScrollSeconds, 0.5f, 0.5f, nullptr);
}

void ChatBrenlo::SmoothScrollTo(int a_index, float a_duration, float a_viewportPoint, float a_itemPivot,
                                Callback<bool(float)> a_onProgress) {
    if (IsSmoothScrolling())
        return;
    VariableHeightList::SmoothScrollTo(a_index, a_duration, a_viewportPoint, a_itemPivot);
    m_onProgress = IsSmoothScrolling() ? std::move(a_onProgress) : nullptr;
    m_scrollDuration = a_duration;
    m_scrollElapsed = 0;
}

void ChatBrenlo::Tick(float a_fElapsed) {
    std::vector<Handle<GuiObject>> shown;
    for (int position = 0; position < GetVisibleCount(); ++position)
        if (GuiObject* object = ViewsOf(GetVisibleHolder(position)).Obj)
            shown.emplace_back(object);
    for (const Handle<GuiObject>& object : shown)
        if (GuiObject* alive = object.Get())
            alive->Tick(a_fElapsed);
}

void ChatBrenlo::ScheduleViewsHolderForRebuild(GameObject* a_holder, int a_index) {
    SetFitter(ViewsOf(a_holder).contentSizeFitter, true);
    MarkForRemeasure(a_index);
}

void ChatBrenlo::Fill(GameObject* a_holder, int a_index) {
    const std::uint64_t serial = m_dataSerial;
    const Handle<ChatBrenlo> self(this);
    const Handle<GameObject> holder(a_holder);
    if (m_onVisible && a_index < GetItemCount()) {
        // Held by a copy: the callback may replace itself, or destroy the list and its screen.
        const ItemCallback callback = m_onVisible;
        callback(ViewsOf(a_holder).Obj, a_index, 0);
        if (!self || serial != m_dataSerial || !holder)
            return;
    }
    SetFitter(ViewsOf(a_holder).contentSizeFitter, false);
    if (a_index < GetItemCount() && m_data[static_cast<std::size_t>(a_index)]->HasPendingSizeChange)
        ScheduleViewsHolderForRebuild(a_holder, a_index);
}

float ChatBrenlo::Measure(GameObject* a_holder, int a_index) {
    if (a_index >= GetItemCount() || !m_data[static_cast<std::size_t>(a_index)]->HasPendingSizeChange)
        return GetItemHeight(a_index);
    const BrenloBaseVH views = ViewsOf(a_holder);
    auto* rect = dynamic_cast<RectTransform*>(a_holder->GetTransform());
    float height = GetItemHeight(a_index);
    if (rect) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        height = rect->GetRect().height;
    }
    m_data[static_cast<std::size_t>(a_index)]->HasPendingSizeChange = false;
    SetFitter(views.contentSizeFitter, false);
    return height;
}

void ChatBrenlo::Update() {
    const ScrollRect* scroll = GetComponent<ScrollRect>();
    const RectTransform* view = scroll ? scroll->GetViewRect() : nullptr;
    const float viewHeight = view ? view->GetRect().height : 0.0f;
    if (viewHeight != m_viewHeight) {
        // A view of another size lays its lines out again: every line is measured anew.
        if (m_viewHeight >= 0) {
            for (const std::shared_ptr<BrenloBaseModel>& model : m_data)
                model->HasPendingSizeChange = true;
            MarkAllForRemeasure();
        }
        m_viewHeight = viewHeight;
    }
    if (m_onProgress) {
        // The share of the time, as the lines' heights may still move the end of the way.
        const bool running = IsSmoothScrolling();
        m_scrollElapsed += World::Current().GetTime().GetDeltaTime();
        const float done =
            running && m_scrollDuration > 0 ? std::clamp(m_scrollElapsed / m_scrollDuration, 0.0f, 1.0f) : 1.0f;
        // A copy: the callback may scroll again or drop the list.
        const Callback<bool(float)> progress = m_onProgress;
        if (!running)
            m_onProgress = nullptr;
        const Handle<ChatBrenlo> self(this);
        const bool goOn = progress(done);
        if (!self)
            return;
        if (running && !goOn) {
            StopSmoothScroll();
            m_onProgress = nullptr;
        }
    }
    Refresh();
}

void ChatScrollView::Describe(Type<ChatScrollView>& a_type) {
    a_type.Base<GuiControl>();
}

bool ChatScrollView::Initialize(GuiObject* a_object) {
    if (!GuiControl::Initialize(a_object))
        return false;
    m_multiPrefabScrollView = GetComponent<ChatBrenlo>();
    ChatBrenlo* list = m_multiPrefabScrollView.Get();
    if (!list)
        return false;
    list->Init();
    list->SetOnVisible(m_onVisible);
    return true;
}

void ChatScrollView::Clear() {
    GuiControl::Clear();
    SetOnVisible(nullptr);
}

void ChatScrollView::Tick(float a_fElapsed) {
    const Handle<ChatScrollView> self(this);
    GuiControl::Tick(a_fElapsed);
    if (ChatBrenlo* list = self ? GetList() : nullptr)
        list->Tick(a_fElapsed);
}

void ChatScrollView::SetOnVisible(ItemCallback a_callback) {
    m_onVisible = std::move(a_callback);
    if (ChatBrenlo* list = GetList())
        list->SetOnVisible(m_onVisible);
}

double ChatScrollView::GetNormalizedPosition() const {
    const ChatBrenlo* list = GetList();
    return list ? list->GetNormalizedPosition() : 0.0;
}

void ChatScrollView::SetNormalizedPosition(double a_value) {
    if (ChatBrenlo* list = GetList())
        list->SetNormalizedPosition(a_value);
}

bool ChatScrollView::IsDraging() const {
    const ChatBrenlo* list = GetList();
    return list && list->IsDragging();
}

void ChatScrollView::SetCount(int a_nAmount) {
    if (ChatBrenlo* list = GetList())
        list->SetCount(a_nAmount);
}

void ChatScrollView::AddItem(int a_index) {
    if (ChatBrenlo* list = GetList())
        list->AddItem(a_index);
}

void ChatScrollView::RemoveItem(int a_index) {
    if (ChatBrenlo* list = GetList())
        list->RemoveItem(a_index);
}

void ChatScrollView::UpdateItem(int a_index) {
    if (ChatBrenlo* list = GetList())
        list->UpdateItem(a_index);
}

void ChatScrollView::UpdateAllItem(int a_nAmount) {
    const Handle<ChatScrollView> self(this);
    for (int i = 0; i < a_nAmount && self; ++i)
        UpdateItem(i);
}

void ChatScrollView::ScrollTo(int a_itemIndex, float a_normalizedOffsetFromViewportStart,
                              float a_normalizedPositionOfItemPivotToUse) {
    if (ChatBrenlo* list = GetList())
        list->ScrollTo(a_itemIndex, a_normalizedOffsetFromViewportStart, a_normalizedPositionOfItemPivotToUse);
}

void ChatScrollView::SmoothScrollTo(int a_itemIndex, float a_duration, float a_normalizedOffsetFromViewportStart,
                                    float a_normalizedPositionOfItemPivotToUse, Callback<bool(float)> a_onProgress) {
    if (ChatBrenlo* list = GetList())
        list->SmoothScrollTo(a_itemIndex, a_duration, a_normalizedOffsetFromViewportStart,
                             a_normalizedPositionOfItemPivotToUse, std::move(a_onProgress));
}

}  // namespace korvane
