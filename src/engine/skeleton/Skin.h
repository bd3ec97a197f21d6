#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/Attachment.h"

namespace korvane {

/// A set of attachments by slot and name: which picture "head" of slot 3 means in this skin. A
/// skeleton shows its skin's attachments, and those of the data's default skin where its own has
/// none.
class Skin {
public:
    struct Entry {
        int slotIndex = 0;
        std::string name;
        std::shared_ptr<Attachment> attachment;
    };

    explicit Skin(std::string a_name) : m_name(std::move(a_name)) {}

    const std::string& GetName() const { return m_name; }
    /// Replaces what the skin had there; a null attachment removes the entry.
    void SetAttachment(int a_slotIndex, const std::string& a_name, std::shared_ptr<Attachment> a_attachment);
    /// Null when the skin has none there.
    std::shared_ptr<Attachment> GetAttachment(int a_slotIndex, const std::string& a_name) const;
    void RemoveAttachment(int a_slotIndex, const std::string& a_name);
    /// Copies every entry of `a_other` in, over those of the same slot and name.
    void AddSkin(const Skin& a_other);
    void Clear() { m_entries.clear(); }
    bool IsEmpty() const { return m_entries.empty(); }
    /// By slot, then by name.
    std::vector<Entry> GetEntries() const;

private:
    std::string m_name;
    std::map<std::pair<int, std::string>, std::shared_ptr<Attachment>> m_entries;
};

}  // namespace korvane
