#pragma once

// The math library's names as its tests, benchmarks and fuzzers use them,
// in one place. Not installed.
#include <orvane/math/BatchTransform.h>
#include <orvane/math/MathUtil.h>
#include <orvane/math/Matrix3f.h>
#include <orvane/math/Matrix4f.h>
#include <orvane/math/MatrixInverse.h>
#include <orvane/math/Vector2f.h>
#include <orvane/math/Vector3f.h>
#include <orvane/math/Vector4f.h>
#include <orvane/math/VectorOperations.h>
#include <orvane/math/ViewMatrices.h>
#include "ProductKernelSelection.h"

using orvane::Cross;
using orvane::DegreesToRadians;
using orvane::Determinant;
using orvane::Distance;
using orvane::Dot;
using orvane::FloatingPointEnvironmentIsExact;
using orvane::Frustum;
using orvane::Inverse;
using orvane::Length;
using orvane::LengthSquared;
using orvane::Lerp;
using orvane::LookAt;
using orvane::Matrix3f;
using orvane::Matrix4f;
using orvane::NearlyEqual;
using orvane::Normalize;
using orvane::NormalMatrix;
using orvane::Ortho;
using orvane::Perspective;
using orvane::Transform;
using orvane::TransformRows;
using orvane::UpperLeft;
using orvane::Vector2f;
using orvane::Vector3f;
using orvane::Vector4f;
using orvane::detail::ActiveProductKernelPath;
using orvane::detail::allProductKernelPaths;
using orvane::detail::CpuOffers;
using orvane::detail::NameOf;
using orvane::detail::ProductKernelPath;
using orvane::detail::UseProductKernels;
