/*
 * Ties an event's id and name to its handler list, and forwards registration and delivery to that
 * list.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/GameEventHandler.h"

namespace korvane {

/// One defined event: its id, its name and its handlers.
class EventDefine final {
public:
    // The name is copied, so the view need only live through the call.
    EventDefine(int a_nID, std::string_view a_strName) : m_nID(a_nID), m_strName(a_strName) {}

    int GetID() const { return m_nID; }
    const std::string& GetName() const { return m_strName; }

    void RegisterHandler(const GameEventHandler::Handler& a_handler) { m_handler.RegisterHandler(a_handler); }
    void UnregisterHandler(const GameEventHandler::Handler& a_handler) { m_handler.UnregisterHandler(a_handler); }
    void UnregisterHandlers(int a_nGroupID) { m_handler.UnregisterHandlers(a_nGroupID); }
    void Handle(Event& a_event) const { m_handler.Handle(a_event); }
    const GameEventHandler& GetHandler() const { return m_handler; }

private:
    // No method changes the id or name, so tables keyed by them stay right.
    int m_nID;
    std::string m_strName;
    GameEventHandler m_handler;
};

}  // namespace korvane
