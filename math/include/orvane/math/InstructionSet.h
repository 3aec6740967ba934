#pragma once

// ORVANE_MATH_INSTRUCTION_SET_TAG marks every function these headers define
// inline. Code compiled for wider instructions (-mavx2, -march=x86-64-v3,
// -march=native) gets bodies that use them, so there each such function
// takes a name of its own, an ABI tag for the widest SSE or AVX level the
// compiler may use ("avx2_fma", "avx" and so on). Files of one program built
// for different processors then never share a copy that differs: the linker
// cannot hand a baseline file the AVX copy a wider file left behind. Code
// for the baseline (SSE2 on x86, any other processor) keeps the plain names.
#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#if defined(__AVX512F__)
#define ORVANE_MATH_INSTRUCTION_SET_TAG [[gnu::abi_tag("avx512f")]]
#elif defined(__AVX2__) && defined(__FMA__)
#define ORVANE_MATH_INSTRUCTION_SET_TAG [[gnu::abi_tag("avx2_fma")]]
#elif defined(__AVX2__)
#define ORVANE_MATH_INSTRUCTION_SET_TAG [[gnu::abi_tag("avx2")]]
#elif defined(__AVX__)
#define ORVANE_MATH_INSTRUCTION_SET_TAG [[gnu::abi_tag("avx")]]
#elif defined(__SSE4_2__)
#define ORVANE_MATH_INSTRUCTION_SET_TAG [[gnu::abi_tag("sse4_2")]]
#elif defined(__SSE4_1__)
#define ORVANE_MATH_INSTRUCTION_SET_TAG [[gnu::abi_tag("sse4_1")]]
#elif defined(__SSSE3__)
#define ORVANE_MATH_INSTRUCTION_SET_TAG [[gnu::abi_tag("ssse3")]]
#elif defined(__SSE3__)
#define ORVANE_MATH_INSTRUCTION_SET_TAG [[gnu::abi_tag("sse3")]]
#endif
#endif
#if !defined(ORVANE_MATH_INSTRUCTION_SET_TAG)
#define ORVANE_MATH_INSTRUCTION_SET_TAG
#endif
