// Threads that run products, batch transforms and rotations at the same time
// each get the results a single thread gets, bit for bit, from their very
// first call on: the kernels are chosen by whichever calls come first, all
// at once on the worker threads. The choice is the best path the processor
// offers.

#include "LibraryNames.h"
#include "ExactFloat.h"
#include "RandomMatrices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

struct Inputs {
    Matrix4f a, b;
    Vector4f v;
    float degrees, x, y, z;
};

struct Results {
    Matrix4f product, compound, transpose, rotation, rotated, sum, negated;
    Vector4f matrixTimesVector, vectorTimesMatrix;
    Vector4f transformed[2], transformedRows[2];
    Matrix3f product3;
};

Results Compute(const Inputs& in)
{
    Results r;
    r.product = in.a * in.b;
    r.compound = in.a;
    r.compound *= in.b;
    r.transpose = in.a.Transpose();
    r.rotation = Matrix4f::Rotation(in.degrees, in.x, in.y, in.z);
    r.rotated = in.a.RotateY(in.degrees, 0).Rotate(in.degrees, in.z, in.y, in.x, 1);
    r.sum = in.a + in.b;
    r.negated = -in.b;
    r.matrixTimesVector = in.a * in.v;
    r.vectorTimesMatrix = in.v * in.b;
    const Vector4f batch[2] = {in.v, Vector4f(in.x, in.y, in.z, in.degrees)};
    Transform(in.a, batch, r.transformed, 2);
    TransformRows(in.b, batch, r.transformedRows, 2);
    r.product3 = Matrix3f::Rotation(in.degrees, in.x, in.y, in.z) * Matrix3f::RotationX(in.degrees);
    return r;
}

bool Same(const Results& a, const Results& b)
{
    return SameBits(a.product, b.product) && SameBits(a.compound, b.compound) && SameBits(a.transpose, b.transpose) &&
           SameBits(a.rotation, b.rotation) && SameBits(a.rotated, b.rotated) && SameBits(a.sum, b.sum) &&
           SameBits(a.negated, b.negated) && SameBits(a.matrixTimesVector, b.matrixTimesVector) &&
           SameBits(a.vectorTimesMatrix, b.vectorTimesMatrix) && SameBits(a.transformed[0], b.transformed[0]) &&
           SameBits(a.transformed[1], b.transformed[1]) && SameBits(a.transformedRows[0], b.transformedRows[0]) &&
           SameBits(a.transformedRows[1], b.transformedRows[1]) && SameBits(a.product3, b.product3);
}

ProductKernelPath BestOffered()
{
    ProductKernelPath best = ProductKernelPath::Baseline;
    for (ProductKernelPath path : allProductKernelPaths) {
        if (CpuOffers(path)) {
            best = path;
        }
    }
    return best;
}

// Nothing in this binary forces a path, so this is the library's own choice.
TEST(MathThreads, ConcurrentFirstCallsGiveTheSingleThreadResults)
{
    RandomMatrices random(51);
    std::vector<Inputs> inputs(64);
    for (Inputs& in : inputs) {
        in = {random.Matrix4(), random.Matrix4(), random.Vector4(), random.Value(-360, 360),
              random.Value(),   random.Value(),   random.Value()};
    }

    // Each thread keeps what it got on its first round; they are compared
    // with this thread's results once the workers are done. Later rounds must
    // repeat the first.
    const int threadCount = 8;
    const int rounds = 200;
    std::vector<std::vector<Results>> first(threadCount, std::vector<Results>(inputs.size()));
    std::vector<int> mismatches(threadCount, 0);
    std::atomic<int> waiting{threadCount};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) {
            }
            for (int round = 0; round < rounds; ++round) {
                for (std::size_t k = 0; k < inputs.size(); ++k) {
                    // Each thread walks the inputs from a different start.
                    const std::size_t index = (k + t * 7) % inputs.size();
                    const Results results = Compute(inputs[index]);
                    if (round == 0) {
                        first[t][index] = results;
                    } else if (!Same(results, first[t][index])) {
                        ++mismatches[t];
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int t = 0; t < threadCount; ++t) {
        EXPECT_EQ(mismatches[t], 0) << "thread " << t;
        for (std::size_t k = 0; k < inputs.size(); ++k) {
            EXPECT_TRUE(Same(first[t][k], Compute(inputs[k]))) << "thread " << t << ", input " << k;
        }
    }
    EXPECT_EQ(ActiveProductKernelPath(), BestOffered())
        << "the racing first calls chose " << NameOf(ActiveProductKernelPath()) << ", not " << NameOf(BestOffered());
}

TEST(MathKernelChoice, TakesTheBestPathTheProcessorOffers)
{
    EXPECT_EQ(ActiveProductKernelPath(), BestOffered())
        << "chose " << NameOf(ActiveProductKernelPath()) << ", not " << NameOf(BestOffered());
}

}  // namespace
