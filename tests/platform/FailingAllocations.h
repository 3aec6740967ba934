// The test binary that links FailingAllocations.cpp replaces the global
// operator new: while a RefusedAllocations is alive every allocation through
// it fails (bad_alloc, or null for the nothrow forms) and is counted.
#ifndef ORVANE_TESTS_PLATFORM_FAILING_ALLOCATIONS_H
#define ORVANE_TESTS_PLATFORM_FAILING_ALLOCATIONS_H

class RefusedAllocations {
public:
    RefusedAllocations();
    ~RefusedAllocations();
    RefusedAllocations(const RefusedAllocations&) = delete;
    RefusedAllocations& operator=(const RefusedAllocations&) = delete;

    // The allocations refused so far.
    long Count() const;
};

#endif
