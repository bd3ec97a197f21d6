#include "net/MessageRef.h"

#include "net/ProtoError.h"

#include <google/protobuf/arena.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace korvane {

namespace gpb = google::protobuf;

namespace {

gpb::ArenaOptions ArenaOptionsFor(size_t a_sizeHint) {
    gpb::ArenaOptions options;
    // The arena keeps its cleanup list at the end of a block, which must therefore be 8-byte aligned.
    a_sizeHint = (a_sizeHint + 7) & ~size_t{7};
    if (a_sizeHint > options.start_block_size)
        options.start_block_size = a_sizeHint;
    if (options.start_block_size > options.max_block_size)
        options.max_block_size = options.start_block_size;
    return options;
}

}  // namespace

/// The arena of one message tree, and the count of handles that hold each record in it.
class MessageBlock : public std::enable_shared_from_this<MessageBlock> {
public:
    explicit MessageBlock(size_t a_sizeHint) : m_arena(ArenaOptionsFor(a_sizeHint)) {}

    gpb::Arena& GetArena() { return m_arena; }

    void Hold(const gpb::Message* a_record) {
        std::lock_guard lock(m_mutex);
        ++m_holds[a_record];
    }

    void Release(const gpb::Message* a_record) {
        std::lock_guard lock(m_mutex);
        auto it = m_holds.find(a_record);
        if (it != m_holds.end() && --it->second == 0)
            m_holds.erase(it);
    }

    bool IsHeld(const gpb::Message* a_record) {
        std::lock_guard lock(m_mutex);
        return m_holds.contains(a_record);
    }

    /// Keeps a tree whose root now stands in this one alive as long as this one.
    void Adopt(std::shared_ptr<MessageBlock> a_tree) {
        std::lock_guard lock(m_mutex);
        for (const auto& adopted : m_adopted) {
            if (adopted == a_tree)
                return;
        }
        // A message that is given new records again and again would keep every one it ever had. Pruned
        // before the new tree joins, which is not linked in yet.
        if (m_adopted.size() + 1 >= m_pruneAt) {
            PruneAdopted();
            m_pruneAt = std::max<size_t>(kFirstPrune, 2 * (m_adopted.size() + 1));
        }
        m_adopted.push_back(std::move(a_tree));
    }

    /// The block whose arena holds `a_record`: this one, or one that it has adopted, however deep.
    /// Null when none does, which a record that lies in this tree never is.
    std::shared_ptr<MessageBlock> BlockOf(const gpb::Message& a_record) {
        if (a_record.GetArena() == &m_arena)
            return shared_from_this();
        std::vector<std::shared_ptr<MessageBlock>> adopted;
        {
            std::lock_guard lock(m_mutex);
            adopted = m_adopted;
        }
        for (const auto& tree : adopted) {
            if (auto block = tree->BlockOf(a_record))
                return block;
        }
        return nullptr;
    }

    /// True once trees of others stand in this one: their records must never be cleared and reused as
    /// this tree's own, and a record of this tree may now hold one of them somewhere below.
    bool HasAdopted() {
        std::lock_guard lock(m_mutex);
        return !m_adopted.empty();
    }

    size_t SpaceUsed() {
        size_t used = static_cast<size_t>(m_arena.SpaceUsed());
        std::lock_guard lock(m_mutex);
        for (const auto& adopted : m_adopted)
            used += adopted->SpaceUsed();
        return used;
    }

    gpb::Message* m_root = nullptr;

private:
    static constexpr size_t kFirstPrune = 64;

    /// Lets go of the adopted trees that neither this tree nor a record of it that a handle holds
    /// reaches: a held record may have been taken out of the tree with records of others in it. A
    /// handle into an adopted tree keeps that tree itself. Called with the lock taken.
    void PruneAdopted() {
        std::unordered_set<const gpb::Message*> reached;
        CollectRecords(*m_root, reached);
        for (const auto& [record, count] : m_holds)
            CollectRecords(*record, reached);
        std::erase_if(m_adopted,
                      [&](const std::shared_ptr<MessageBlock>& a_tree) { return !reached.contains(a_tree->m_root); });
    }

    static void CollectRecords(const gpb::Message& a_message, std::unordered_set<const gpb::Message*>& a_out) {
        if (!a_out.insert(&a_message).second)
            return;
        const gpb::Reflection& reflection = *a_message.GetReflection();
        std::vector<const gpb::FieldDescriptor*> fields;
        reflection.ListFields(a_message, &fields);
        for (const gpb::FieldDescriptor* field : fields) {
            if (field->cpp_type() != gpb::FieldDescriptor::CPPTYPE_MESSAGE)
                continue;
            if (!field->is_repeated()) {
                CollectRecords(reflection.GetMessage(a_message, field), a_out);
                continue;
            }
            for (int i = 0; i < reflection.FieldSize(a_message, field); ++i)
                CollectRecords(reflection.GetRepeatedMessage(a_message, field, i), a_out);
        }
    }

    size_t m_pruneAt = kFirstPrune;
    // Declared first, so that this tree's own arena is gone before the trees that it points into.
    std::vector<std::shared_ptr<MessageBlock>> m_adopted;
    gpb::Arena m_arena;
    // Pools may clear a message on another thread than the one that let go of a handle.
    std::mutex m_mutex;
    std::unordered_map<const gpb::Message*, int> m_holds;
};

namespace {

/// Keeps a record counted as held by the block whose arena holds it, that block, and its parent handle
/// (and so the whole chain up to the root) alive.
struct RecordHold {
    RecordHold(MessageRef a_parent, std::shared_ptr<MessageBlock> a_block, const gpb::Message& a_record)
        : parent(std::move(a_parent)), block(std::move(a_block)), record(&a_record) {
        block->Hold(record);
    }
    ~RecordHold() { block->Release(record); }
    RecordHold(const RecordHold&) = delete;
    RecordHold& operator=(const RecordHold&) = delete;

    MessageRef parent;
    std::shared_ptr<MessageBlock> block;
    const gpb::Message* record;
};

}  // namespace

MessageRef MessageRef::Create(const gpb::Descriptor& a_type, size_t a_sizeHint) {
    const gpb::Message* prototype = gpb::MessageFactory::generated_factory()->GetPrototype(&a_type);
    if (prototype == nullptr)
        return {};
    auto block = std::make_shared<MessageBlock>(a_sizeHint);
    block->m_root = prototype->New(&block->GetArena());
    MessageRef ref;
    ref.m_message = block->m_root;
    ref.m_block = block.get();
    ref.m_owner = std::move(block);
    return ref;
}

MessageRef MessageRef::Child(gpb::Message& a_record) const {
    if (&a_record == m_message)
        return *this;
    // A record belongs to the tree whose arena holds it, which is this one's or one that stands in it.
    std::shared_ptr<MessageBlock> block = m_block->BlockOf(a_record);
    if (!block)
        throw ProtoError("a record outside the tree of " + m_message->GetDescriptor()->full_name());
    MessageRef ref;
    ref.m_block = block.get();
    ref.m_owner = std::make_shared<RecordHold>(*this, std::move(block), a_record);
    ref.m_message = &a_record;
    return ref;
}

const gpb::Descriptor* MessageRef::Type() const {
    return m_message != nullptr ? m_message->GetDescriptor() : nullptr;
}

bool MessageRef::IsRoot() const {
    // Only a handle made by `Create` holds the block itself; a record's handle holds its parent.
    return m_block != nullptr && m_owner.get() == m_block && m_block->m_root == m_message;
}

bool MessageRef::MustKeep(const gpb::Message& a_record) const {
    return m_block != nullptr &&
           (a_record.GetArena() != m_message->GetArena() || m_block->IsHeld(&a_record) || m_block->HasAdopted());
}

size_t MessageRef::ArenaSpaceUsed() const {
    return m_block != nullptr ? m_block->SpaceUsed() : 0;
}

void ClearRecords(const MessageRef& a_owner, const gpb::FieldDescriptor& a_field) {
    if (!a_owner || a_owner.Type() != a_field.containing_type() ||
        a_field.cpp_type() != gpb::FieldDescriptor::CPPTYPE_MESSAGE)
        throw ProtoError("no record field " + a_field.full_name() + " to clear");
    gpb::Message& message = *a_owner;
    const gpb::Reflection& reflection = *message.GetReflection();
    if (a_field.is_repeated()) {
        // From the back: a kept record swaps places with the last one, already looked at, and leaves.
        for (int i = reflection.FieldSize(message, &a_field); i-- > 0;) {
            if (a_owner.MustKeep(reflection.GetRepeatedMessage(message, &a_field, i))) {
                reflection.SwapElements(&message, &a_field, i, reflection.FieldSize(message, &a_field) - 1);
                reflection.UnsafeArenaReleaseLast(&message, &a_field);
            }
        }
        reflection.ClearField(&message, &a_field);
    } else if (reflection.HasField(message, &a_field)) {
        if (a_owner.MustKeep(reflection.GetMessage(message, &a_field)))
            reflection.UnsafeArenaReleaseMessage(&message, &a_field);
        else
            reflection.ClearField(&message, &a_field);
    }
}

void StoreRecord(const MessageRef& a_owner, const gpb::FieldDescriptor& a_field, const MessageRef& a_record,
                 int a_index) {
    gpb::Message& message = *a_owner;
    const gpb::Reflection& reflection = *message.GetReflection();
    if (a_record.IsRoot() && a_record.m_block != a_owner.m_block) {
        a_owner.m_block->Adopt(std::static_pointer_cast<MessageBlock>(a_record.m_owner));
        if (!a_field.is_repeated()) {
            ClearRecords(a_owner, a_field);
            reflection.UnsafeArenaSetAllocatedMessage(&message, a_record.Get(), &a_field);
            return;
        }
        reflection.UnsafeArenaAddAllocatedMessage(&message, &a_field, a_record.Get());
        if (a_index >= 0) {
            const int last = reflection.FieldSize(message, &a_field) - 1;
            reflection.SwapElements(&message, &a_field, a_index, last);
            reflection.UnsafeArenaReleaseLast(&message, &a_field);  // the adopted tree keeps others
        }
        return;
    }
    // A copy. A new element can be filled straight from the source, which no slot of the list can be;
    // anything that replaces goes through a copy of its own, as the source may lie inside what it replaces.
    if (a_field.is_repeated() && a_index < 0) {
        reflection.AddMessage(&message, &a_field)->CopyFrom(*a_record);
        return;
    }
    const std::unique_ptr<gpb::Message> scratch(a_record->New());
    scratch->CopyFrom(*a_record);
    const gpb::Message* source = scratch.get();
    if (!a_field.is_repeated()) {
        ClearRecords(a_owner, a_field);
        reflection.MutableMessage(&message, &a_field)->CopyFrom(*source);
        return;
    }
    gpb::Message& slot = *reflection.MutableRepeatedMessage(&message, &a_field, a_index);
    if (!a_owner.MustKeep(slot)) {
        slot.CopyFrom(*source);
        return;
    }
    reflection.AddMessage(&message, &a_field)->CopyFrom(*source);
    const int last = reflection.FieldSize(message, &a_field) - 1;
    reflection.SwapElements(&message, &a_field, a_index, last);
    reflection.UnsafeArenaReleaseLast(&message, &a_field);  // left whole to its holder
}

}  // namespace korvane
