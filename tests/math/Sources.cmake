# The math test programs' sources, for every build that runs them: the
# host's (tests/math), WebAssembly's under node (tests/web) and Windows' under
# Wine (tests/wine). Included, so the source properties below hold in the
# including folder.
set(ORVANE_MATH_TEST_SOURCES
  MathUtilTest.cpp
  DocumentedRecipesTest.cpp
  Matrix4fTest.cpp
  Matrix4fTransformsTest.cpp
  Matrix3fTest.cpp
  VectorOperationsTest.cpp
  MatrixInverseTest.cpp
  ViewMatricesTest.cpp
  SameBitsTest.cpp
  NoexceptTest.cpp
  ProductKernelPathEnvironment.cpp)
# What WebAssembly cannot run: other rounding modes, which it does not have,
# and NaNs printed and read back with their sign, which its C library loses.
set(ORVANE_MATH_NATIVE_TEST_SOURCES FloatingPointEnvironmentTest.cpp PrintingTest.cpp)
# Compares with GLM, a package of the host.
set(ORVANE_MATH_GLM_TEST_SOURCES GlmDifferentialTest.cpp)
# Replaces the global operator new to count allocations, so it is a program of its own.
set(ORVANE_MATH_ALLOCATION_TEST_SOURCES AllocationTest.cpp CountingAllocator.cpp ProductKernelPathEnvironment.cpp)
set(ORVANE_MATH_THREAD_TEST_SOURCES ThreadTest.cpp)
# Every product kernel path against the exact recipes; ORVANE_CROSS_PATH_CASES
# raises the number of cases.
set(ORVANE_MATH_CROSS_PATH_TEST_SOURCES CrossPathTest.cpp)
foreach(list ORVANE_MATH_TEST_SOURCES ORVANE_MATH_NATIVE_TEST_SOURCES ORVANE_MATH_GLM_TEST_SOURCES
        ORVANE_MATH_ALLOCATION_TEST_SOURCES ORVANE_MATH_THREAD_TEST_SOURCES ORVANE_MATH_CROSS_PATH_TEST_SOURCES)
  list(TRANSFORM ${list} PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
endforeach()

# GCC 12's SLP vectoriser at -O3 gives one applier recipe of this file a
# result one ulp away from the recipe evaluated as written (which the library,
# clang, GCC at -O2 and the same code not inlined all give), in one of its
# random cases; the recipes are meant to be evaluated as written.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/DocumentedRecipesTest.cpp PROPERTIES
  COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-fno-tree-slp-vectorize>)
