/*
 * Runs the event bus on an array of definitions by id, a list and a map by name, plus two event
 * buffers. A send goes through `Prepare`, which finds the definition and draws a pooled event; the
 * payload is filled in, and the event is then queued or passed straight to `Deliver`. `Tick` swaps
 * the buffers, delivers what is due and puts delayed events back. Definitions are accepted only
 * between `_Initialize` and `_Clear`.
 */
#include "core/EventSystem.h"

#include "core/Logger.h"

namespace korvane {

void EventSystem::_Initialize() {
    m_nMaxEventCount = kMaxEventCount;
    // Full size with null slots, so an id is a direct index and null means "not defined".
    m_arrEventDefines.assign(kMaxEventCount, nullptr);
    m_listEventDefines.clear();
    m_dictEventDefines.clear();
    m_eventBuffers.clear();
    m_eventBuffers.reserve(25);
    m_listExcuteEvents.clear();
    m_listExcuteEvents.reserve(25);
    // The reset on return frees the payload and definition at once, not when the event is next
    // handed out.
    m_eventPool = std::make_unique<ObjectPool<Event>>([](Event& a_event) { a_event.Initialize(); },
                                                      [](Event& a_event) { a_event.Clear(); });
}

void EventSystem::_Clear() {
    // Queued events are dropped undelivered. Handlers, and the events a script still holds, live on
    // in whoever holds them.
    m_arrEventDefines.clear();
    m_listEventDefines.clear();
    m_dictEventDefines.clear();
    m_eventBuffers.clear();
    m_listExcuteEvents.clear();
    // From here `TakeEvent` returns null and `Deliver` lets its event go instead of pooling it.
    m_eventPool.reset();
}

std::shared_ptr<EventDefine> EventSystem::FindDefine(int a_nID) const {
    // The array's size is checked as well as the limit, because the array is empty before
    // `_Initialize` and after `_Clear` while the limit stays 1500.
    if (a_nID < 0 || a_nID >= m_nMaxEventCount || a_nID >= static_cast<int>(m_arrEventDefines.size()))
        return nullptr;
    return m_arrEventDefines[a_nID];
}

std::shared_ptr<EventDefine> EventSystem::FindDefine(std::string_view a_strName) const {
    const auto found = m_dictEventDefines.find(a_strName);
    return found == m_dictEventDefines.end() ? nullptr : found->second;
}

void EventSystem::DefineEvent(int a_nID, std::string_view a_strName) {
    if (a_nID < 0 || a_nID >= m_nMaxEventCount) {
        // Shows the highest valid id, so defining 1500 reports 1500/1499.
        Logger::Error("事件数量超出上限（{0}/{1}）", a_nID, m_nMaxEventCount - 1);
        return;
    }
    if (a_nID >= static_cast<int>(m_arrEventDefines.size()))
        return;  // a cleared manager that a script still holds defines nothing
    if (const std::shared_ptr<EventDefine> existing = FindDefine(a_nID)) {
        Logger::Error("事件重复定义（id：{0} oldName:{1} newName:{2}）", a_nID, existing->GetName(), a_strName);
        return;
    }
    auto define = std::make_shared<EventDefine>(a_nID, a_strName);
    m_arrEventDefines[a_nID] = define;
    m_listEventDefines.push_back(define);
    // Defining 3 and then 7 under one name makes sends by that name reach 7, while id 3 keeps its
    // own handlers.
    const auto found = m_dictEventDefines.find(a_strName);
    if (found == m_dictEventDefines.end())
        m_dictEventDefines.emplace(std::string(a_strName), std::move(define));
    else
        found->second = std::move(define);
    // Ids may come in any order: defining 5 after 9 leaves this at 9.
    if (a_nID > m_nCurrentMaxEventID)
        m_nCurrentMaxEventID = a_nID;
}

std::string EventSystem::GetEventName(int a_eventID) const {
    const std::shared_ptr<EventDefine> define = FindDefine(a_eventID);
    return define ? define->GetName() : std::string();
}

void EventSystem::RegisterEventHandler(int a_nID, const Handler& a_eventHandler) {
    const std::shared_ptr<EventDefine> define = FindDefine(a_nID);
    if (!define) {
        Logger::Error("事件定义不存在 id:{0}", a_nID);
        return;
    }
    define->RegisterHandler(a_eventHandler);
}

void EventSystem::UnRegisterEventHandler(int a_nID, const Handler& a_eventHandler) {
    const std::shared_ptr<EventDefine> define = FindDefine(a_nID);
    if (!define) {
        Logger::Error("事件定义不存在 id:{0}", a_nID);
        return;
    }
    define->UnregisterHandler(a_eventHandler);
}

void EventSystem::UnRegisterEventHandlers(int a_nGroupID) {
    for (const std::shared_ptr<EventDefine>& define : m_listEventDefines)
        define->UnregisterHandlers(a_nGroupID);
}

// Looks only at waiting events. Those that `Tick` has swapped out for delivery don't count, so a
// handler may queue its own event again.
bool EventSystem::IsQueued(int a_nID) const {
    for (const std::shared_ptr<Event>& queued : m_eventBuffers) {
        if (queued->eventDefine && queued->eventDefine->GetID() == a_nID) {
            Logger::Warning("重复发送的事件：{0}", queued->eventDefine->GetName());
            return true;
        }
    }
    return false;
}

bool EventSystem::IsQueued(std::string_view a_strName) const {
    for (const std::shared_ptr<Event>& queued : m_eventBuffers) {
        if (queued->eventDefine && queued->eventDefine->GetName() == a_strName) {
            Logger::Warning("重复发送的事件：{0}", a_strName);
            return true;
        }
    }
    return false;
}

// Takes a blank event and binds it to its definition. Callers treat null as a dropped send.
std::shared_ptr<Event> EventSystem::TakeEvent(std::shared_ptr<EventDefine> a_define) {
    if (!m_eventPool)
        return nullptr;
    std::shared_ptr<Event> event = m_eventPool->Get();
    event->eventDefine = std::move(a_define);
    return event;
}

namespace {

void SetVarParams(Event& a_event, std::any a_param, std::any a_param2 = {}, std::any a_param3 = {},
                  std::any a_param4 = {}) {
    a_event.eParamType = Event::EParamType::Var;
    a_event.varParam1 = std::move(a_param);
    a_event.varParam2 = std::move(a_param2);
    a_event.varParam3 = std::move(a_param3);
    a_event.varParam4 = std::move(a_param4);
}

void SetIntParam(Event& a_event, int a_value) {
    a_event.eParamType = Event::EParamType::Int;
    a_event.intParam = a_value;
}

void SetStringParam(Event& a_event, std::string_view a_value) {
    a_event.eParamType = Event::EParamType::String;
    a_event.stringParam = a_value;
}

}  // namespace

template <class Key>
std::shared_ptr<Event> EventSystem::Prepare(const Key& a_key, bool a_bQueued) {
    // Comes first, so a repeat takes no pooled event. Immediate sends skip it and go out even
    // while the same event waits in the queue.
    if (a_bQueued && IsQueued(a_key))
        return nullptr;
    std::shared_ptr<EventDefine> define = FindDefine(a_key);
    if (!define) {
        if constexpr (std::is_same_v<Key, int>)
            Logger::Error("事件定义不存在 id:{0}", a_key);
        else
            Logger::Error("事件定义不存在 name:{0}", a_key);
        return nullptr;
    }
    return TakeEvent(std::move(define));
}

// Accepts the null of a refused `Prepare`, so a send without payload can pass the result straight
// on.
void EventSystem::Queue(std::shared_ptr<Event> a_event) {
    if (a_event)
        m_eventBuffers.push_back(std::move(a_event));
}

void EventSystem::SendEvent(int a_nID, std::any a_param, std::any a_param2, std::any a_param3, std::any a_param4) {
    if (auto event = Prepare(a_nID, true)) {
        SetVarParams(*event, std::move(a_param), std::move(a_param2), std::move(a_param3), std::move(a_param4));
        Queue(std::move(event));
    }
}

// A `bool` or `float` argument also picks this overload over the `std::any` one, since built-in
// conversions rank first. Wrap the value in `std::any` to send it as itself.
void EventSystem::SendEvent(int a_nID, int a_nParam1) {
    if (auto event = Prepare(a_nID, true)) {
        SetIntParam(*event, a_nParam1);
        Queue(std::move(event));
    }
}

void EventSystem::SendEvent(int a_nID, std::string_view a_strParam1) {
    if (auto event = Prepare(a_nID, true)) {
        SetStringParam(*event, a_strParam1);
        Queue(std::move(event));
    }
}

void EventSystem::SendEventDelay(int a_nID, int a_nDelayFrames, std::any a_param) {
    if (auto event = Prepare(a_nID, true)) {
        SetVarParams(*event, std::move(a_param));
        event->nDelayFrames = a_nDelayFrames;
        Queue(std::move(event));
    }
}

void EventSystem::SendEvent(std::string_view a_strName, int a_nParam) {
    if (auto event = Prepare(a_strName, true)) {
        SetIntParam(*event, a_nParam);
        Queue(std::move(event));
    }
}

void EventSystem::SendEvent(std::string_view a_strName, std::string_view a_strParam) {
    if (auto event = Prepare(a_strName, true)) {
        SetStringParam(*event, a_strParam);
        Queue(std::move(event));
    }
}

void EventSystem::SendEvent(std::string_view a_strName) {
    // With no payload set, handlers see `EParamType::Invalid`.
    Queue(Prepare(a_strName, true));
}

void EventSystem::SendEvent(std::string_view a_strName, std::any a_param, std::any a_param2, std::any a_param3,
                            std::any a_param4) {
    if (auto event = Prepare(a_strName, true)) {
        SetVarParams(*event, std::move(a_param), std::move(a_param2), std::move(a_param3), std::move(a_param4));
        Queue(std::move(event));
    }
}

void EventSystem::SendEventImmediate(int a_nID, std::any a_param, std::any a_param2, std::any a_param3,
                                     std::any a_param4) {
    if (auto event = Prepare(a_nID, false)) {
        SetVarParams(*event, std::move(a_param), std::move(a_param2), std::move(a_param3), std::move(a_param4));
        Deliver(std::move(event));
    }
}

void EventSystem::SendEventImmediate(std::string_view a_strName, std::any a_param) {
    if (auto event = Prepare(a_strName, false)) {
        SetVarParams(*event, std::move(a_param));
        Deliver(std::move(event));
    }
}

// Callers must move their pointer in: a copy kept by the caller would hold the count above 1 and
// keep the event out of the pool.
void EventSystem::Deliver(std::shared_ptr<Event> a_event) {
    // Keeps the manager, and through the event its definition, alive while handlers run: a
    // handler may destroy either.
    const std::shared_ptr<EventSystem> self = weak_from_this().lock();
    const std::shared_ptr<EventDefine> define = a_event->eventDefine;
    define->Handle(*a_event);
    // An event that a handler kept (a script storing it) is left to it rather than handed to the
    // next sender, so what it holds stays this event's.
    if (m_eventPool && a_event.use_count() == 1)
        m_eventPool->Release(std::move(a_event));
}

void EventSystem::Tick(float) {
    // A handler that calls `Tick` itself returns here; going on would clear the list being walked.
    if (m_bTicking || IsCleared())
        return;
    // Members are still read after a handler has run, so the manager must outlive the loop.
    const std::shared_ptr<EventSystem> self = weak_from_this().lock();
    m_bTicking = true;
    m_listExcuteEvents.clear();
    // Sends made by handlers now land in the other buffer, so an event that sends itself again
    // can't keep this loop going forever.
    m_listExcuteEvents.swap(m_eventBuffers);
    // By index: a handler may destroy the manager, which empties this list.
    for (std::size_t i = 0; i < m_listExcuteEvents.size(); ++i) {
        // Moved out, not copied: a reference left in the list would look to `Deliver` like a
        // handler keeping the event.
        std::shared_ptr<Event> event = std::move(m_listExcuteEvents[i]);
        // Tested before counting down: a delay of 2 drops to 1, then 0, over two ticks and is
        // delivered by the third. Zero or less goes out on the first.
        if (event->nDelayFrames <= 0) {
            Deliver(std::move(event));
            if (IsCleared())
                break;
        } else {
            --event->nDelayFrames;
            // Lands behind whatever handlers have queued so far in this tick.
            m_eventBuffers.push_back(std::move(event));
        }
    }
    m_listExcuteEvents.clear();
    m_bTicking = false;
}

}  // namespace korvane
