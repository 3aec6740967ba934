/*
 * Sends the replaced operator new forms through one malloc-backed function, which a process-wide
 * flag makes fail for all threads, and releases their blocks with free.
 */
#include "FailingAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> refusing{false};
std::atomic<long> refused{0};

void* Allocate(std::size_t size) noexcept
{
    if (refusing.load()) {
        ++refused;
        return nullptr;
    }
    // malloc(0) may return null, which the callers would take for a failed allocation.
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

RefusedAllocations::RefusedAllocations()
{
    // Zeroed before the flag is set, or a refusal on another thread could be wiped from the count.
    refused = 0;
    refusing = true;
}

RefusedAllocations::~RefusedAllocations()
{
    // A flag, not a depth: this ends the refusal even while another such object is alive.
    refusing = false;
}

long RefusedAllocations::Count() const
{
    return refused.load();
}

void* operator new(std::size_t size)
{
    if (void* p = Allocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Allocate(size);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

// Runs when a constructor throws inside a nothrow new expression.
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
