#pragma once

#include <cstddef>
#include <memory>

namespace google::protobuf {
class Descriptor;
class FieldDescriptor;
class Message;
}  // namespace google::protobuf

namespace korvane {

class MessageBlock;

/// A protocol message, or a record inside one, as the host and the scripts hold it.
///
/// Lifetime: a root message and every record in it live in one arena owned by a shared block, and a
/// `MessageRef` shares that block. What a handle points at therefore stays valid for as long as the
/// handle is held, also a record whose parent has since been cleared, recycled or dropped. When a list
/// of records is cleared or a record field is replaced (see `ClearRecords`), a record that some handle
/// still holds is taken out of its parent whole and keeps its values; the records that nobody holds are
/// cleared and reused by the parent as usual.
///
/// Storing a record (see `StoreRecord`): a record that stands alone, the root of its own tree, is stored
/// itself, and the message keeps its tree alive; changes through either handle are then one change. A
/// record from inside another message is copied. The message set has no type that contains itself, so
/// no tree can come to contain itself.
///
/// Handles take no locks: one message tree is used by one thread at a time.
class MessageRef {
public:
    MessageRef() = default;
    MessageRef(std::nullptr_t) {}

    /// A new, empty message of the type, root of an arena of its own. `a_sizeHint` is the first arena
    /// block's size, for a caller that knows roughly how large the message will grow.
    static MessageRef Create(const google::protobuf::Descriptor& a_type, size_t a_sizeHint = 0);

    /// A handle to `a_record`, which must lie inside this message. It holds this handle too, so the
    /// record's ancestors also count as held while it lives, and it holds the tree whose arena holds
    /// the record: this message's, or that of a record of another tree stored in it. A record stored
    /// through the handle is then kept by the tree that holds it, however it was reached.
    MessageRef Child(google::protobuf::Message& a_record) const;

    google::protobuf::Message* Get() const { return m_message; }
    google::protobuf::Message* operator->() const { return m_message; }
    google::protobuf::Message& operator*() const { return *m_message; }
    explicit operator bool() const { return m_message != nullptr; }
    const google::protobuf::Descriptor* Type() const;

    /// The generated message, or null when the handle is empty or of another type.
    template <class T>
    T* As() const {
        return m_message != nullptr && Type() == T::descriptor() ? static_cast<T*>(m_message) : nullptr;
    }

    /// True for a handle made by `Create` (or a copy of one), false for a record reached through
    /// another message, even one that was stored there from a tree of its own.
    bool IsRoot() const;
    /// True when `a_record`, a record in this message's tree, must not be cleared and reused by its
    /// parent: a handle holds it, it stands in from another tree, or other trees stand anywhere in this
    /// one, possibly below it.
    bool MustKeep(const google::protobuf::Message& a_record) const;
    /// Bytes the tree's arenas have taken so far, records taken out of it and stored trees included.
    size_t ArenaSpaceUsed() const;

    friend bool operator==(const MessageRef& a_left, const MessageRef& a_right) {
        return a_left.m_message == a_right.m_message;
    }

private:
    friend void StoreRecord(const MessageRef&, const google::protobuf::FieldDescriptor&, const MessageRef&, int);

    std::shared_ptr<void> m_owner;  // the block itself, or the hold on a record in it
    google::protobuf::Message* m_message = nullptr;
    MessageBlock* m_block = nullptr;
};

/// Stores `a_record` in a record field of `a_owner`, or with an index in the element of a list of records,
/// or with the index -1 at the end of that list. The caller has checked the record's type and the index.
void StoreRecord(const MessageRef& a_owner, const google::protobuf::FieldDescriptor& a_field,
                 const MessageRef& a_record, int a_index = -1);

/// Empties a record field or a list of records of `a_owner`. Records held by a handle are taken out
/// whole and left to their holders; the others are cleared for reuse.
void ClearRecords(const MessageRef& a_owner, const google::protobuf::FieldDescriptor& a_field);

}  // namespace korvane
