#pragma once

// The test binary that links CountingAllocator.cpp replaces the global
// operator new; this is the number of allocations made through it so far.
long AllocationCount();
