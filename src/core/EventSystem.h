#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/EEventID.h"
#include "core/Event.h"
#include "core/EventDefine.h"
#include "core/IUpdate.h"
#include "core/ObjectPool.h"
#include "core/Singleton.h"

namespace korvane {

/// The numbered event bus. Each event is defined once with an id (0 to 1499) and a name; handlers
/// register by id; a send raises it by id or name with a small payload. Queued sends are delivered
/// on the next `Tick`, or some frames later, and a second queued send of an event already waiting
/// is dropped; immediate sends are delivered inside the call.
///
/// Failures go to the module logger and change nothing. Any handler may register, unregister,
/// send, or destroy the manager itself; delivery survives all of it.
class EventSystem final : public Singleton<EventSystem>, public IUpdate {
public:
    using Handler = GameEventHandler::Handler;

    /// Delivers what was queued before this call; what handlers queue now waits for the next one.
    /// The elapsed time is not used.
    void Tick(float a_fElapsed) override;

    /// Defining an id outside 0..1499, or one already defined, is reported and changes nothing.
    /// A name already in use moves to the new id; the old id keeps its definition.
    void DefineEvent(int a_nID, std::string_view a_strName);
    /// The empty string for an id that is not defined.
    std::string GetEventName(int a_eventID) const;
    void RegisterEventHandler(int a_nID, const Handler& a_eventHandler);
    void UnRegisterEventHandler(int a_nID, const Handler& a_eventHandler);
    /// Handlers carry no group, so this changes nothing.
    void UnRegisterEventHandlers(int a_nGroupID);
    /// The largest id defined so far; -1 before any definition.
    int GetCurrentMaxEventID() const { return m_nCurrentMaxEventID; }

    void SendEvent(int a_nID, std::any a_param, std::any a_param2 = {}, std::any a_param3 = {}, std::any a_param4 = {});
    void SendEvent(int a_nID, int a_nParam1);
    void SendEvent(int a_nID, std::string_view a_strParam1);
    void SendEvent(int a_nID, const char* a_strParam1) { SendEvent(a_nID, std::string_view(a_strParam1)); }
    /// Delivered on the (n+1)-th `Tick` after the send.
    void SendEventDelay(int a_nID, int a_nDelayFrames, std::any a_param);
    void SendEvent(std::string_view a_strName, int a_nParam);
    void SendEvent(std::string_view a_strName, std::string_view a_strParam);
    void SendEvent(std::string_view a_strName, const char* a_strParam) {
        SendEvent(a_strName, std::string_view(a_strParam));
    }
    void SendEvent(std::string_view a_strName);
    void SendEvent(std::string_view a_strName, std::any a_param, std::any a_param2 = {}, std::any a_param3 = {},
                   std::any a_param4 = {});
    void SendEventImmediate(int a_nID, std::any a_param, std::any a_param2 = {}, std::any a_param3 = {},
                            std::any a_param4 = {});
    void SendEventImmediate(std::string_view a_strName, std::any a_param);

protected:
    void _Initialize() override;
    void _Clear() override;

private:
    static constexpr int kMaxEventCount = 1500;

    std::shared_ptr<EventDefine> FindDefine(int a_nID) const;
    std::shared_ptr<EventDefine> FindDefine(std::string_view a_strName) const;
    /// True, with the warning, when an event of that id or name is already queued.
    bool IsQueued(int a_nID) const;
    bool IsQueued(std::string_view a_strName) const;
    std::shared_ptr<Event> TakeEvent(std::shared_ptr<EventDefine> a_define);
    /// The pooled event for a send by id or name; null when the event is not defined (logged) or,
    /// for a queued send, already waiting.
    template <class Key>
    std::shared_ptr<Event> Prepare(const Key& a_key, bool a_bQueued);
    void Queue(std::shared_ptr<Event> a_event);
    /// Delivers `a_event` and gives it back to the pool, unless someone (a script) still holds it.
    void Deliver(std::shared_ptr<Event> a_event);

    int m_nMaxEventCount = kMaxEventCount;
    std::vector<std::shared_ptr<EventDefine>> m_arrEventDefines;
    std::vector<std::shared_ptr<EventDefine>> m_listEventDefines;
    std::map<std::string, std::shared_ptr<EventDefine>, std::less<>> m_dictEventDefines;
    int m_nCurrentMaxEventID = -1;
    std::vector<std::shared_ptr<Event>> m_eventBuffers;
    std::vector<std::shared_ptr<Event>> m_listExcuteEvents;
    std::unique_ptr<ObjectPool<Event>> m_eventPool;
    bool m_bTicking = false;
};

}  // namespace korvane
