// Each operation of the math library next to its GLM equivalent. After the
// usual Google Benchmark output a table gives the time ratio ours / GLM
// (median over repetitions when --benchmark_repetitions is given). The
// operations that use the Matrix4f product kernels run once for every kernel
// path this processor offers ("ours[avx2+fma]/..."); the others run on the
// path the library chooses.
//
// Inputs are passed through DoNotOptimize on every iteration, so neither side
// can hoist the work out of the loop, and every result is consumed by it.
//
// The batch transforms run on arrays of 1, 16, 1024 and 65536 vectors, on
// every kernel path, against GLM's loop over the same vectors; their table
// gives ns per vector.

#include "LibraryNames.h"

#include <benchmark/benchmark.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// Elements 12 to 14 hold the offset 1.5, -2, 3.25 and elements 3, 7 and 11 are zero, so the matrix
// is affine. These constants live at namespace scope because the case lambdas below capture
// nothing and so can only reach shared inputs by name.
const Matrix4f oursA(0.9f, 0.1f, -0.3f, 0, 0.2f, 1.1f, 0.4f, 0, -0.5f, 0.3f, 0.8f, 0, 1.5f, -2, 3.25f, 1);
// A rotation combined with a translation has an inverse, which is why the Inverse, Determinant and
// NormalMatrix cases take this matrix and not the free-form oursA.
const Matrix4f oursB = Matrix4f::Rotation(33, 1, 2, 3).Translate(4, 5, 6, 1);
const Vector4f oursV(1.5f, -2.5f, 3.5f, 1);
const Matrix3f ours3A(0.9f, 0.1f, -0.3f, 0.2f, 1.1f, 0.4f, -0.5f, 0.3f, 0.8f);
const Matrix3f ours3B = Matrix3f::Rotation(33, 1, 2, 3);
const Vector3f ours3V(1.5f, -2.5f, 3.5f);
const Vector3f ours3W(-0.25f, 4.5f, 2.0f);
// The glm constants repeat the figures of their ours counterparts by hand, so a change to one side
// must be made on the other too.
const glm::vec3 glm3V(1.5f, -2.5f, 3.5f);
const glm::vec3 glm3W(-0.25f, 4.5f, 2.0f);
const Vector4f oursW(0.5f, 1.25f, -3, 2);
const glm::vec4 glmV(1.5f, -2.5f, 3.5f, 1);
const glm::vec4 glmW(0.5f, 1.25f, -3, 2);

// Copies in index order: each run of four elements becomes one GLM column, so oursA's element 13,
// the -2, lands in r[3][1]. Nothing is transposed here; a case that needs the other reading swaps
// its operands instead.
glm::mat4 Glm(const Matrix4f& m)
{
    // The loop writes all sixteen elements, so it does not matter whether the default constructor
    // sets any.
    glm::mat4 r;
    for (int i = 0; i < 16; ++i) {
        r[i / 4][i % 4] = m[i];
    }
    return r;
}

// The same index-order copy for nine elements: each run of three becomes a column, so element 5
// lands in r[1][2].
glm::mat3 Glm(const Matrix3f& m)
{
    glm::mat3 r;
    for (int i = 0; i < 9; ++i) {
        r[i / 3][i % 3] = m[i];
    }
    return r;
}

// Times one operation on its own copies of the inputs. The arguments are evaluated before the
// call, so a conversion such as Glm(oursA) happens once and outside the timed loop. Holding the
// inputs by value also keeps DoNotOptimize on local copies and away from the shared constants.
template <typename... Inputs, typename Operation>
void Run(benchmark::State& state, Operation operation, Inputs... inputs)
{
    for (auto _ : state) {
        (benchmark::DoNotOptimize(inputs), ...);
        // The operation takes its parameters by value, so one that modifies them, like the *=
        // case, starts every iteration from the same inputs.
        auto result = operation(inputs...);
        benchmark::DoNotOptimize(result);
    }
}

// One operation as two ready-made benchmark bodies. Lambdas without captures convert to these
// plain function pointers, which lets the whole table be constant data.
struct Pair {
    // Becomes part of the benchmark's name and later the key its times are looked up by, so two
    // cases sharing a name would have their times pooled.
    const char* name;
    void (*ours)(benchmark::State&);
    void (*glm)(benchmark::State&);
    // When true, the case is registered once per kernel path the processor offers, under
    // "ours[path]"; when false, once under plain "ours". Registration and OurSides both follow
    // this flag.
    bool onProductKernels;
};

// clang-format off: one row per case
const Pair pairs[] = {
    {"Matrix4f * Matrix4f",
     [](benchmark::State& s) {
         Run(
             s, [](Matrix4f a, Matrix4f b) { return a * b; }, oursA, oursB);
     },
     [](benchmark::State& s) {
         // The operands are swapped because Glm makes columns out of runs of four. GLM's b * a
         // then sums a[4c + k] * b[4k + r] over k for element 4c + r, which is the product a * b
         // with those runs read as rows.
         Run(
             s, [](glm::mat4 a, glm::mat4 b) { return b * a; }, Glm(oursA), Glm(oursB));
     },
     true},
    {"Matrix4f *= Matrix4f",
     [](benchmark::State& s) {
         // The lambda's deduced return type drops the reference that *= may give, so the result is
         // a copy and not a reference to a parameter that is gone.
         Run(
             s, [](Matrix4f a, Matrix4f b) { return a *= b; }, oursA, oursB);
     },
     [](benchmark::State& s) {
         Run(
             s, [](glm::mat4 a, glm::mat4 b) { return b *= a; }, Glm(oursA), Glm(oursB));
     },
     true},
    {"Matrix4f * Vector4f",
     [](benchmark::State& s) {
         Run(
             s, [](Matrix4f a, Vector4f v) { return a * v; }, oursA, oursV);
     },
     [](benchmark::State& s) {
         // GLM scales the columns and adds them up, so the offset takes part: x is 0.9 * 1.5 - 0.2
         // * 2.5 - 0.5 * 3.5 + 1.5 * 1 = 0.6.
         Run(
             s, [](glm::mat4 a, glm::vec4 v) { return a * v; }, Glm(oursA), glm::vec4(1.5f, -2.5f, 3.5f, 1));
     },
     false},
    {"Vector4f * Matrix4f",
     [](benchmark::State& s) {
         Run(
             s, [](Matrix4f a, Vector4f v) { return v * a; }, oursA, oursV);
     },
     [](benchmark::State& s) {
         // With the vector on the left, GLM takes its dot product with each column: x is 0.9 * 1.5
         // - 0.1 * 2.5 - 0.3 * 3.5 + 0 = 0.05, and the offset goes into w instead.
         Run(
             s, [](glm::mat4 a, glm::vec4 v) { return v * a; }, Glm(oursA), glm::vec4(1.5f, -2.5f, 3.5f, 1));
     },
     false},
    {"Transpose",
     [](benchmark::State& s) {
         Run(
             s, [](Matrix4f a) { return a.Transpose(); }, oursA);
     },
     [](benchmark::State& s) {
         Run(
             s, [](glm::mat4 a) { return glm::transpose(a); }, Glm(oursA));
     },
     false},
    {"RotateY applier",
     [](benchmark::State& s) {
         Run(
             s, [](Matrix4f a, float d) { return a.RotateY(d, 0); }, oursA, 0.4f);
     },
     [](benchmark::State& s) {
         // GLM takes radians, so the conversion from degrees is part of the timed work; 0.4
         // degrees is about 0.00698 radians.
         Run(
             s, [](glm::mat4 a, float d) { return glm::rotate(a, glm::radians(d), glm::vec3(0, 1, 0)); }, Glm(oursA),
             0.4f);
     },
     true},
    {"Rotation",
     [](benchmark::State& s) {
         Run(
             s, [](float d, float x, float y, float z) { return Matrix4f::Rotation(d, x, y, z); }, 33.0f, 1.0f, 2.0f,
             3.0f);
     },
     [](benchmark::State& s) {
         Run(
             s,
             [](float d, float x, float y, float z) {
                 // Negating the angle transposes a rotation matrix, which matches the
                 // run-of-four-as-row reading used for the products. The axis (1, 2, 3) is not of
                 // unit length; glm::rotate normalizes it, and that work is timed as well.
                 return glm::rotate(glm::mat4(1), -glm::radians(d), glm::vec3(x, y, z));
             },
             33.0f, 1.0f, 2.0f, 3.0f);
     },
     false},
    {"Perspective",
     [](benchmark::State& s) {
         Run(
             s,
             [](float angle, float aspect, float near, float far) {
                 // Perspective writes through its first argument, so the matrix is returned to
                 // give Run a result to consume.
                 Matrix4f m;
                 Perspective(m, angle, aspect, near, far);
                 return m;
             },
             35.0f, 1.3333334f, 1.0f, 100.0f);
     },
     [](benchmark::State& s) {
         Run(
             s,
             [](float angle, float aspect, float near, float far) {
                 // glm::perspective wants the full vertical angle in radians, hence the doubling:
                 // 35 becomes 70 degrees, about 1.22 radians.
                 return glm::perspective(glm::radians(2 * angle), aspect, near, far);
             },
             35.0f, 1.3333334f, 1.0f, 100.0f);
     },
     false},
    {"Matrix3f * Matrix3f",
     [](benchmark::State& s) {
         Run(
             s, [](Matrix3f a, Matrix3f b) { return a * b; }, ours3A, ours3B);
     },
     [](benchmark::State& s) {
         Run(
             s, [](glm::mat3 a, glm::mat3 b) { return a * b; }, Glm(ours3A), Glm(ours3B));
     },
     false},
    {"Matrix3f * Vector3f",
     [](benchmark::State& s) {
         Run(
             s, [](Matrix3f a, Vector3f v) { return a * v; }, ours3A, ours3V);
     },
     [](benchmark::State& s) {
         // Vector on the left, so each result element is a dot product with one run of three: the
         // first is 0.9 * 1.5 - 0.1 * 2.5 - 0.3 * 3.5 = 0.05.
         Run(
             s, [](glm::mat3 a, glm::vec3 v) { return v * a; }, Glm(ours3A), glm::vec3(1.5f, -2.5f, 3.5f));
     },
     false},
    {"Vector3f + Vector3f",
     [](benchmark::State& s) {
         Run(
             s, [](Vector3f a, Vector3f b) { return a + b; }, ours3V, ours3W);
     },
     [](benchmark::State& s) {
         Run(
             s, [](glm::vec3 a, glm::vec3 b) { return a + b; }, glm3V, glm3W);
     },
     false},
    {"Vector4f * float",
     [](benchmark::State& s) {
         Run(
             s, [](Vector4f a, float f) { return a * f; }, oursV, 1.25f);
     },
     [](benchmark::State& s) {
         Run(
             s, [](glm::vec4 a, float f) { return a * f; }, glmV, 1.25f);
     },
     false},
    {"Dot Vector3f",
     [](benchmark::State& s) {
         Run(
             s, [](Vector3f a, Vector3f b) { return Dot(a, b); }, ours3V, ours3W);
     },
     [](benchmark::State& s) {
         Run(
             s, [](glm::vec3 a, glm::vec3 b) { return glm::dot(a, b); }, glm3V, glm3W);
     },
     false},
    {"Dot Vector4f",
     [](benchmark::State& s) {
         Run(
             s, [](Vector4f a, Vector4f b) { return Dot(a, b); }, oursV, oursW);
     },
     [](benchmark::State& s) {
         Run(
             s, [](glm::vec4 a, glm::vec4 b) { return glm::dot(a, b); }, glmV, glmW);
     },
     false},
    {"Cross",
     [](benchmark::State& s) {
         Run(
             s, [](Vector3f a, Vector3f b) { return Cross(a, b); }, ours3V, ours3W);
     },
     [](benchmark::State& s) {
         Run(
             s, [](glm::vec3 a, glm::vec3 b) { return glm::cross(a, b); }, glm3V, glm3W);
     },
     false},
    {"Length",
     [](benchmark::State& s) {
         Run(
             s, [](Vector3f a) { return Length(a); }, ours3V);
     },
     [](benchmark::State& s) {
         Run(
             s, [](glm::vec3 a) { return glm::length(a); }, glm3V);
     },
     false},
    {"Normalize",
     [](benchmark::State& s) {
         Run(
             s, [](Vector3f a) { return Normalize(a); }, ours3V);
     },
     [](benchmark::State& s) {
         Run(
             s, [](glm::vec3 a) { return glm::normalize(a); }, glm3V);
     },
     false},
    {"Lerp",
     [](benchmark::State& s) {
         Run(
             s, [](Vector3f a, Vector3f b, float t) { return Lerp(a, b, t); }, ours3V, ours3W, 0.3f);
     },
     [](benchmark::State& s) {
         Run(
             s, [](glm::vec3 a, glm::vec3 b, float t) { return glm::mix(a, b, t); }, glm3V, glm3W, 0.3f);
     },
     false},
    {"Inverse Matrix4f",
     [](benchmark::State& s) {
         Run(
             s, [](Matrix4f a) { return Inverse(a); }, oursB);
     },
     [](benchmark::State& s) {
         Run(
             s, [](glm::mat4 a) { return glm::inverse(a); }, Glm(oursB));
     },
     false},
    {"Determinant Matrix4f",
     [](benchmark::State& s) {
         Run(
             s, [](Matrix4f a) { return Determinant(a); }, oursB);
     },
     [](benchmark::State& s) {
         Run(
             s, [](glm::mat4 a) { return glm::determinant(a); }, Glm(oursB));
     },
     false},
    {"Inverse Matrix3f",
     [](benchmark::State& s) {
         Run(
             s, [](Matrix3f a) { return Inverse(a); }, ours3B);
     },
     [](benchmark::State& s) {
         Run(
             s, [](glm::mat3 a) { return glm::inverse(a); }, Glm(ours3B));
     },
     false},
    {"NormalMatrix",
     [](benchmark::State& s) {
         Run(
             s, [](Matrix4f a) { return NormalMatrix(a); }, oursB);
     },
     [](benchmark::State& s) {
         // Narrowing to mat3 drops the translation before the inverse transpose is taken.
         Run(
             s, [](glm::mat4 a) { return glm::inverseTranspose(glm::mat3(a)); }, Glm(oursB));
     },
     false},
    {"LookAt",
     [](benchmark::State& s) {
         // The line from eye to centre is (-1.75, 7, -1.5), which is not parallel to the up
         // vector, so the cross products that build the view axes do not vanish. Keep that true
         // when changing ours3V or ours3W.
         Run(
             s, [](Vector3f eye, Vector3f centre) { return LookAt(eye, centre, Vector3f(0, 1, 0)); }, ours3V, ours3W);
     },
     [](benchmark::State& s) {
         Run(
             s, [](glm::vec3 eye, glm::vec3 centre) { return glm::lookAtRH(eye, centre, glm::vec3(0, 1, 0)); }, glm3V,
             glm3W);
     },
     false},
    {"Ortho",
     [](benchmark::State& s) {
         // The depth range -1 to 10 is a literal inside both lambdas and does not pass through
         // DoNotOptimize, so the compiler may fold it on either side.
         Run(
             s, [](float l, float r, float b, float t) { return Ortho(l, r, b, t, -1, 10); }, -2.0f, 2.0f, -1.5f, 1.5f);
     },
     [](benchmark::State& s) {
         // The RH_NO variant fixes a right-handed view and a clip depth of -1 to 1, whatever GLM's
         // configuration macros select.
         Run(
             s, [](float l, float r, float b, float t) { return glm::orthoRH_NO(l, r, b, t, -1.0f, 10.0f); }, -2.0f,
             2.0f, -1.5f, 1.5f);
     },
     false},
};
// clang-format on

const std::size_t batchSizes[] = {1, 16, 1024, 65536};

// One array transform per side. Unlike Pair, these are the bare operations; RunBatch supplies the
// benchmark loop and the buffers.
struct BatchPair {
    const char* name;
    void (*ours)(const Matrix4f& m, const Vector4f* in, Vector4f* out, std::size_t count);
    void (*glm)(const glm::mat4& m, const glm::vec4* in, glm::vec4* out, std::size_t count);
};

// The GLM loops use the same operand orders as the single-vector cases: matrix first for
// Transform, vector first for TransformRows.
const BatchPair batchPairs[] = {
    {"Transform", Transform,
     [](const glm::mat4& m, const glm::vec4* in, glm::vec4* out, std::size_t count) {
         for (std::size_t n = 0; n < count; ++n) {
             out[n] = m * in[n];
         }
     }},
    {"TransformRows", TransformRows,
     [](const glm::mat4& m, const glm::vec4* in, glm::vec4* out, std::size_t count) {
         for (std::size_t n = 0; n < count; ++n) {
             out[n] = in[n] * m;
         }
     }},
};

// Vectors of moderate values, the same on both sides.
template <typename Vector>
std::vector<Vector> BatchInput(std::size_t count)
{
    std::vector<Vector> in(count);
    for (std::size_t n = 0; n < count; ++n) {
        // Repeats every 97 vectors and keeps values small at any count: x runs from -3 to 21, y
        // from 1.5 down to -10.5 and z from 0 to 6. Vector 98 gives f = 1 and so (-2.75, 1.375,
        // 0.0625, 1).
        const float f = static_cast<float>(n % 97);
        in[n] = Vector(f * 0.25f - 3, 1.5f - f * 0.125f, f * 0.0625f, 1);
    }
    return in;
}

// Matrix and Vector are named by the caller and Run is deduced; inside this template that name
// hides the function Run above. The reported time covers a whole batch, and main divides it by
// count.
template <typename Matrix, typename Vector, typename Run>
void RunBatch(benchmark::State& state, Run run, Matrix m, std::size_t count)
{
    // Both buffers are filled or allocated before the loop, so the timing covers neither
    // allocation nor input generation.
    const std::vector<Vector> in = BatchInput<Vector>(count);
    std::vector<Vector> out(count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(in.data());
        run(m, in.data(), out.data(), count);
        benchmark::DoNotOptimize(out.data());
        // Makes the compiler treat the stores into out as observed and the contents of in as
        // possibly changed. Without it, passing only the pointers would not force every element to
        // be written.
        benchmark::ClobberMemory();
    }
}

// Used for both registration and lookup, giving for example "glm/Transform/16"; the two must agree
// or the table row disappears.
std::string BatchName(const std::string& side, const char* operation, std::size_t count)
{
    return side + "/" + operation + "/" + std::to_string(count);
}

// Keeps the per-iteration CPU times of every run besides printing them.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Single repetitions are collected raw. Of the aggregates that repetitions add, only
            // the median is kept; mean and deviation pass through to the console alone.
            if (run.run_type == Run::RT_Iteration) {
                times[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
            } else if (run.aggregate_name == "median") {
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
            }
        }
        // The base class does the printing, so without this call the usual output would be lost.
        ConsoleReporter::ReportRuns(runs);
    }

    // Prefers the median the library computed and otherwise takes the middle of the collected
    // times: the only value after one run, the larger of two. An unknown name makes times.at
    // throw, so callers ask Has first.
    double Median(const std::string& name) const
    {
        if (medians.count(name) != 0) {
            return medians.at(name);
        }
        std::vector<double> values = times.at(name);
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }

    // False for a benchmark that did not run, such as one left out by --benchmark_filter. Both
    // maps are checked because a run that reports aggregates only may deliver no single
    // repetitions.
    bool Has(const std::string& name) const { return times.count(name) != 0 || medians.count(name) != 0; }

private:
    std::map<std::string, std::vector<double>> times;
    std::map<std::string, double> medians;
};

// The names of the benchmarks of one side of a pair: "glm/<operation>",
// "ours/<operation>", or "ours[<path>]/<operation>" on the product kernels.
std::string NameOf(const char* side, const char* operation)
{
    return std::string(side) + "/" + operation;
}

// Lists the sides to look up for one case's table rows. Its labels and its CpuOffers test must
// mirror the registration in main, or times that were measured would not be found.
std::vector<std::string> OurSides(const Pair& pair)
{
    std::vector<std::string> sides;
    if (!pair.onProductKernels) {
        return {"ours"};
    }
    for (ProductKernelPath path : allProductKernelPaths) {
        if (CpuOffers(path)) {
            sides.push_back(std::string("ours[") + NameOf(path) + "]");
        } else {
            // Printed while the table is being written, just ahead of this case's own rows.
            std::printf("%s: skipped on %s, which this processor cannot run\n", pair.name, NameOf(path));
        }
    }
    return sides;
}

}  // namespace

// Works in three stages: register every case under a name, run those the command line selects,
// then rebuild the same names to fetch the times for the two tables.
int main(int argc, char** argv)
{
    for (const Pair& pair : pairs) {
        for (ProductKernelPath path : allProductKernelPaths) {
            if (!pair.onProductKernels || !CpuOffers(path)) {
                continue;
            }
            const std::string side = std::string("ours[") + NameOf(path) + "]";
            // The lambda copies the path and the function pointer because it is called long after
            // this loop has ended.
            benchmark::RegisterBenchmark(NameOf(side.c_str(), pair.name).c_str(),
                                         [path, run = pair.ours](benchmark::State& state) {
                                             // The path is selected when the benchmark runs, not
                                             // when it is registered, since all registrations
                                             // finish before the first run. It stays outside the
                                             // timed loop, which is inside run.
                                             UseProductKernels(path);
                                             run(state);
                                         });
        }
        if (!pair.onProductKernels) {
            benchmark::RegisterBenchmark(NameOf("ours", pair.name).c_str(), pair.ours);
        }
        benchmark::RegisterBenchmark(NameOf("glm", pair.name).c_str(), pair.glm);
    }
    for (const BatchPair& pair : batchPairs) {
        for (std::size_t count : batchSizes) {
            for (ProductKernelPath path : allProductKernelPaths) {
                if (!CpuOffers(path)) {
                    continue;
                }
                const std::string side = std::string("ours[") + NameOf(path) + "]";
                benchmark::RegisterBenchmark(BatchName(side, pair.name, count).c_str(),
                                             [path, run = pair.ours, count](benchmark::State& state) {
                                                 UseProductKernels(path);
                                                 RunBatch<Matrix4f, Vector4f>(state, run, oursA, count);
                                             });
            }
            // GLM has no kernel paths, so one run per size serves as the reference for every
            // path's row.
            benchmark::RegisterBenchmark(BatchName("glm", pair.name, count).c_str(),
                                         [run = pair.glm, count](benchmark::State& state) {
                                             RunBatch<glm::mat4, glm::vec4>(state, run, Glm(oursA), count);
                                         });
        }
    }
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it recognizes from argv, so whatever is left is a mistake, and
    // the program stops before spending time on measurements.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\n%-24s %-10s %10s %10s %8s\n", "operation", "path", "ours ns", "GLM ns", "ours/GLM");
    for (const Pair& pair : pairs) {
        const std::string glm = NameOf("glm", pair.name);
        for (const std::string& side : OurSides(pair)) {
            const std::string ours = NameOf(side.c_str(), pair.name);
            // A row needs both sides; a filter that drops either one drops the row. A ratio below
            // 1 means the library was faster than GLM.
            if (reporter.Has(ours) && reporter.Has(glm)) {
                const double oursTime = reporter.Median(ours);
                const double glmTime = reporter.Median(glm);
                std::printf("%-24s %-10s %10.2f %10.2f %8.2f\n", pair.name, side.c_str(), oursTime, glmTime,
                            oursTime / glmTime);
            }
        }
    }

    std::printf("\n%-24s %-10s %8s %14s %14s %8s\n", "batch", "path", "vectors", "ours ns/vector", "GLM ns/vector",
                "ours/GLM");
    for (const BatchPair& pair : batchPairs) {
        for (std::size_t count : batchSizes) {
            const std::string glm = BatchName("glm", pair.name, count);
            // No CpuOffers test is needed here: a path the processor lacks was never registered,
            // so Has returns false for it.
            for (ProductKernelPath path : allProductKernelPaths) {
                const std::string ours = BatchName(std::string("ours[") + NameOf(path) + "]", pair.name, count);
                if (reporter.Has(ours) && reporter.Has(glm)) {
                    // Turns the time per batch into time per vector: 2048 ns for 1024 vectors
                    // prints as 2 ns. Both sides are divided alike, so the ratio is unchanged.
                    const double oursTime = reporter.Median(ours) / static_cast<double>(count);
                    const double glmTime = reporter.Median(glm) / static_cast<double>(count);
                    std::printf("%-24s %-10s %8zu %14.3f %14.3f %8.2f\n", pair.name, NameOf(path), count, oursTime,
                                glmTime, oursTime / glmTime);
                }
            }
        }
    }
    benchmark::Shutdown();
    return 0;
}
