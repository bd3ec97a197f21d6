/*
 * Keeps a list of handlers without duplicates and calls a snapshot of it for each event, so
 * changes made during a delivery count from the next one on.
 */
#include "core/GameEventHandler.h"

#include <algorithm>
#include <exception>

#include "base/ErrorLog.h"
#include "core/ListPool.h"

namespace korvane {

void GameEventHandler::RegisterHandler(const Handler& a_handler) {
    if (!a_handler)
        return;
    // The list is searched in place, which keeps the order of registration that delivery follows.
    if (std::find(m_listHandlers.begin(), m_listHandlers.end(), a_handler) == m_listHandlers.end())
        m_listHandlers.push_back(a_handler);
}

void GameEventHandler::UnregisterHandler(const Handler& a_handler) {
    const auto found = std::find(m_listHandlers.begin(), m_listHandlers.end(), a_handler);
    if (found != m_listHandlers.end())
        m_listHandlers.erase(found);
}

void GameEventHandler::UnregisterHandlers(int) {}

void GameEventHandler::Handle(Event& a_event) const {
    if (m_listHandlers.empty())
        return;
    // A pooled copy: handlers may change this list, or destroy its owner, while it is walked.
    struct Copy {
        std::shared_ptr<ListPool<Handler>::List> list = ListPool<Handler>::Get();
        // Runs on the early returns too. Emptying the list first keeps the pool from holding on to
        // handlers.
        ~Copy() {
            list->clear();
            ListPool<Handler>::Release(std::move(list));
        }
    } copy;
    copy.list->assign(m_listHandlers.begin(), m_listHandlers.end());
    // A handler unregistered by an earlier one is still called for this event, as the copy has it.
    for (const Handler& handler : *copy.list) {
        try {
            handler(a_event);
        } catch (const std::exception& a_error) {
            ErrorLog::Error(a_error.what());
            return;
        } catch (...) {
            ErrorLog::Error("an event handler threw something that is not an exception");
            return;
        }
    }
}

}  // namespace korvane
