/*
 * Replaces the plain operator new and delete with ones over malloc and free, so that allocations
 * pass through Allocate. While a LargestAllocation lives, Allocate keeps the largest size seen and
 * returns null above the limit, which the throwing form turns into bad_alloc. The state is global
 * and atomic, since any thread may allocate.
 */
#include "LargestAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace Server {
namespace {

std::atomic<bool> watching = false;
std::atomic<std::size_t> largest = 0;
std::atomic<std::size_t> allowed = 0;

void* Allocate(std::size_t size) noexcept {
    if (watching.load(std::memory_order_relaxed)) {
        std::size_t seen = largest.load(std::memory_order_relaxed);
        // A failed exchange reloads seen, so the loop ends once this size is stored or another
        // thread has stored one at least as large.
        while (size > seen && !largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
        }
        if (size > allowed.load(std::memory_order_relaxed))
            return nullptr;
    }
    // malloc may return null for zero bytes, which would look like a failure.
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

LargestAllocation::LargestAllocation(std::size_t limit) {
    largest = 0;
    allowed = limit;
    // Set last, so no allocation is held to an old limit.
    watching = true;
}

LargestAllocation::~LargestAllocation() {
    watching = false;
}

std::size_t LargestAllocation::Bytes() const {
    return largest;
}

}  // namespace Server

// The plain forms only; the array and aligned forms keep their own pairs, so each block goes back the way it came.
void* operator new(std::size_t size) {
    if (void* block = Server::Allocate(size))
        return block;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Server::Allocate(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
