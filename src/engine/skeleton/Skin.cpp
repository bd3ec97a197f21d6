/*
 * Keeps a skin's attachments in a map sorted by slot and then name, with one attachment for each
 * pair. No stored attachment is null, so callers may use those from GetEntries without checking.
 */
#include "engine/skeleton/Skin.h"

namespace korvane {

void Skin::SetAttachment(int a_slotIndex, const std::string& a_name, std::shared_ptr<Attachment> a_attachment) {
    if (!a_attachment) {
        RemoveAttachment(a_slotIndex, a_name);
        return;
    }
    m_entries[{a_slotIndex, a_name}] = std::move(a_attachment);
}

std::shared_ptr<Attachment> Skin::GetAttachment(int a_slotIndex, const std::string& a_name) const {
    const auto found = m_entries.find({a_slotIndex, a_name});
    return found == m_entries.end() ? nullptr : found->second;
}

void Skin::RemoveAttachment(int a_slotIndex, const std::string& a_name) {
    m_entries.erase({a_slotIndex, a_name});
}

void Skin::AddSkin(const Skin& a_other) {
    // The attachments themselves are shared, not cloned. Adding a skin to itself inserts no key,
    // so the loop stays valid.
    for (const auto& [key, attachment] : a_other.m_entries)
        m_entries[key] = attachment;
}

std::vector<Skin::Entry> Skin::GetEntries() const {
    std::vector<Entry> entries;
    entries.reserve(m_entries.size());
    for (const auto& [key, attachment] : m_entries)
        entries.push_back({key.first, key.second, attachment});
    return entries;
}

}  // namespace korvane
