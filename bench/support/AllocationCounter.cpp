#include "support/AllocationCounter.h"

#include <errno.h>

#include <atomic>
#include <cstddef>

// The C library's allocator under its own names: the functions below stand in front of it for
// the whole process, count, and hand the call on. Its free needs no stand-in.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
}

namespace {

// Standing in for malloc is process-wide by nature, so this counter is the benchmark binary's
// one process-wide value.
std::atomic<long long> allocations{0};

void count() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) {
    count();
    return __libc_malloc(size);
}

void* calloc(std::size_t count_, std::size_t size) {
    count();
    return __libc_calloc(count_, size);
}

void* realloc(void* memory, std::size_t size) {
    count();
    return __libc_realloc(memory, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    count();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    count();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) {
    const bool powerOfTwo = alignment != 0 && (alignment & (alignment - 1)) == 0;
    if (!powerOfTwo || alignment % sizeof(void*) != 0) {
        return EINVAL;
    }
    count();
    void* got = __libc_memalign(alignment, size);
    if (got == nullptr) {
        return ENOMEM;
    }
    *memory = got;
    return 0;
}

void* valloc(std::size_t size) {
    count();
    return __libc_valloc(size);
}

void* pvalloc(std::size_t size) {
    count();
    return __libc_pvalloc(size);
}

}  // extern "C"

namespace cs::bench {

long long allocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace cs::bench
