#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace korvane {
namespace script {

/// A keyed collection made by scripts. It enumerates in the order keys were first added: every
/// client of a battle walks it alike, which a hash order would not guarantee.
template <class K, class V>
class Dictionary {
public:
    using Entry = std::pair<K, V>;

    /// False, and nothing changes, when the key is there already.
    bool Add(const K& a_key, const V& a_value) {
        if (m_index.contains(a_key))
            return false;
        m_index.emplace(a_key, m_entries.size());
        m_entries.emplace_back(a_key, a_value);
        return true;
    }
    bool ContainsKey(const K& a_key) const { return m_index.contains(a_key); }
    /// The value under the key, or null.
    const V* Find(const K& a_key) const {
        const auto found = m_index.find(a_key);
        return found == m_index.end() ? nullptr : &m_entries[found->second].second;
    }
    void Clear() {
        m_entries.clear();
        m_index.clear();
    }
    std::size_t Count() const { return m_entries.size(); }

    /// The entry after the one under `a_key`, or the first with no key; null at the end, or when the
    /// key is not there (the collection changed under the walk).
    const Entry* Next(const K* a_key) const {
        std::size_t position = 0;
        if (a_key) {
            const auto found = m_index.find(*a_key);
            if (found == m_index.end())
                return nullptr;
            position = found->second + 1;
        }
        return position < m_entries.size() ? &m_entries[position] : nullptr;
    }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<K, std::size_t> m_index;
};

}  // namespace script
}  // namespace korvane
