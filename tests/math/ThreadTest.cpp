// Threads that run products and rotations at the same time each get the
// results a single thread gets, bit for bit.

#include "LibraryNames.h"
#include "ExactFloat.h"
#include "RandomMatrices.h"

#include <gtest/gtest.h>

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
    r.product3 = Matrix3f::Rotation(in.degrees, in.x, in.y, in.z) * Matrix3f::RotationX(in.degrees);
    return r;
}

bool Same(const Results& a, const Results& b)
{
    return SameBits(a.product, b.product) && SameBits(a.compound, b.compound) && SameBits(a.transpose, b.transpose) &&
           SameBits(a.rotation, b.rotation) && SameBits(a.rotated, b.rotated) && SameBits(a.sum, b.sum) &&
           SameBits(a.negated, b.negated) && SameBits(a.matrixTimesVector, b.matrixTimesVector) &&
           SameBits(a.vectorTimesMatrix, b.vectorTimesMatrix) && SameBits(a.product3, b.product3);
}

TEST(MathThreads, ConcurrentCallsGiveTheSingleThreadResults)
{
    RandomMatrices random(51);
    std::vector<Inputs> inputs(64);
    for (Inputs& in : inputs) {
        in = {random.Matrix4(), random.Matrix4(), random.Vector4(), random.Value(-360, 360),
              random.Value(),   random.Value(),   random.Value()};
    }
    std::vector<Results> expected;
    for (const Inputs& in : inputs) {
        expected.push_back(Compute(in));
    }

    const int threadCount = 8;
    const int rounds = 200;
    std::vector<int> mismatches(threadCount, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < rounds; ++round) {
                for (std::size_t k = 0; k < inputs.size(); ++k) {
                    // Each thread walks the inputs from a different start.
                    const std::size_t index = (k + t * 7) % inputs.size();
                    if (!Same(Compute(inputs[index]), expected[index])) {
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
    }
}

}  // namespace
