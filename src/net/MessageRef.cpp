#include "net/MessageRef.h"

#include <google/protobuf/arena.h>
#include <google/protobuf/message.h>

#include <mutex>
#include <unordered_map>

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
class MessageBlock {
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

private:
    gpb::Arena m_arena;
    // Pools may clear a message on another thread than the one that let go of a handle.
    std::mutex m_mutex;
    std::unordered_map<const gpb::Message*, int> m_holds;
};

namespace {

/// Keeps a record counted as held, and its parent handle (and so the whole chain up to the root) alive.
struct RecordHold {
    RecordHold(MessageRef a_parent, MessageBlock& a_block, const gpb::Message& a_record)
        : parent(std::move(a_parent)), block(a_block), record(&a_record) {
        block.Hold(record);
    }
    ~RecordHold() { block.Release(record); }
    RecordHold(const RecordHold&) = delete;
    RecordHold& operator=(const RecordHold&) = delete;

    MessageRef parent;
    MessageBlock& block;
    const gpb::Message* record;
};

}  // namespace

MessageRef MessageRef::Create(const gpb::Descriptor& a_type, size_t a_sizeHint) {
    const gpb::Message* prototype = gpb::MessageFactory::generated_factory()->GetPrototype(&a_type);
    if (prototype == nullptr)
        return {};
    auto block = std::make_shared<MessageBlock>(a_sizeHint);
    MessageRef ref;
    ref.m_message = prototype->New(&block->GetArena());
    ref.m_block = block.get();
    ref.m_owner = std::move(block);
    return ref;
}

MessageRef MessageRef::Child(gpb::Message& a_record) const {
    if (&a_record == m_message)
        return *this;
    MessageRef ref;
    ref.m_owner = std::make_shared<RecordHold>(*this, *m_block, a_record);
    ref.m_message = &a_record;
    ref.m_block = m_block;
    return ref;
}

const gpb::Descriptor* MessageRef::Type() const {
    return m_message != nullptr ? m_message->GetDescriptor() : nullptr;
}

bool MessageRef::IsHeld(const gpb::Message& a_record) const {
    return m_block != nullptr && m_block->IsHeld(&a_record);
}

size_t MessageRef::ArenaSpaceUsed() const {
    return m_block != nullptr ? static_cast<size_t>(m_block->GetArena().SpaceUsed()) : 0;
}

void ClearRecords(const MessageRef& a_owner, const gpb::FieldDescriptor& a_field) {
    gpb::Message& message = *a_owner;
    const gpb::Reflection& reflection = *message.GetReflection();
    if (a_field.is_repeated()) {
        // From the back: a held record swaps places with the last one, already looked at, and leaves.
        for (int i = reflection.FieldSize(message, &a_field); i-- > 0;) {
            if (a_owner.IsHeld(reflection.GetRepeatedMessage(message, &a_field, i))) {
                reflection.SwapElements(&message, &a_field, i, reflection.FieldSize(message, &a_field) - 1);
                reflection.UnsafeArenaReleaseLast(&message, &a_field);
            }
        }
        reflection.ClearField(&message, &a_field);
    } else if (reflection.HasField(message, &a_field)) {
        if (a_owner.IsHeld(reflection.GetMessage(message, &a_field)))
            reflection.UnsafeArenaReleaseMessage(&message, &a_field);
        else
            reflection.ClearField(&message, &a_field);
    }
}

}  // namespace korvane
