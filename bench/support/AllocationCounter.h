#pragma once

namespace cs::bench {

// Heap allocations made so far by the whole process: every call of malloc, calloc, realloc,
// aligned_alloc, posix_memalign, memalign, valloc and pvalloc, whichever library made it (Bullet
// and SQLite call malloc themselves), and with them every operator new, which takes its memory
// from malloc. A benchmark binary linking this file counts; the others pay nothing.
long long allocationCount();

}  // namespace cs::bench
