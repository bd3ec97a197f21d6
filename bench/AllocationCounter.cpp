/*
 * Replaces global allocation operators so that requests are counted in one atomic total, which
 * AllocationCount reads. The replaced forms of new go through two helpers, and the matching forms
 * of delete all end in free, which takes memory from both malloc and aligned_alloc.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> g_allocations{0};

void* Allocate(std::size_t a_size) {
    // Counted before the attempt, so a failed request counts too. Relaxed order is enough because
    // only the total matters and no other data depends on it.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a lack of memory, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(a_size ? a_size : 1))
        return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t a_size, std::align_val_t a_align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // Rounding up turns size 100 at alignment 64 into (100 + 63) / 64 * 64 = 128. Size 0 stays 0
    // and is replaced by one alignment unit.
    const std::size_t align = static_cast<std::size_t>(a_align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t size = (a_size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, size ? size : align))
        return memory;
    throw std::bad_alloc();
}

}  // namespace

std::uint64_t korvane::bench::AllocationCount() {
    return g_allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t a_size) {
    return Allocate(a_size);
}
void* operator new[](std::size_t a_size) {
    return Allocate(a_size);
}
void* operator new(std::size_t a_size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the program, so failure becomes null
    // here.
    try {
        return Allocate(a_size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t a_size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(a_size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t a_size, std::align_val_t a_align) {
    return AllocateAligned(a_size, a_align);
}
void* operator new[](std::size_t a_size, std::align_val_t a_align) {
    return AllocateAligned(a_size, a_align);
}

void operator delete(void* a_memory) noexcept {
    std::free(a_memory);
}
void operator delete[](void* a_memory) noexcept {
    std::free(a_memory);
}
void operator delete(void* a_memory, std::size_t) noexcept {
    std::free(a_memory);
}
void operator delete[](void* a_memory, std::size_t) noexcept {
    std::free(a_memory);
}
void operator delete(void* a_memory, std::align_val_t) noexcept {
    std::free(a_memory);
}
void operator delete[](void* a_memory, std::align_val_t) noexcept {
    std::free(a_memory);
}
void operator delete(void* a_memory, std::size_t, std::align_val_t) noexcept {
    std::free(a_memory);
}
void operator delete[](void* a_memory, std::size_t, std::align_val_t) noexcept {
    std::free(a_memory);
}
