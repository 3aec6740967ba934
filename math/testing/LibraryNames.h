#pragma once

// The math library's names as its tests, benchmarks and fuzzers use them,
// in one place. Not installed.
#include <orvane/math/BatchTransform.h>
#include <orvane/math/MathUtil.h>
#include <orvane/math/Matrix3f.h>
#include <orvane/math/Matrix4f.h>
#include <orvane/math/Vector2f.h>
#include <orvane/math/Vector3f.h>
#include <orvane/math/Vector4f.h>
#include "ProductKernelSelection.h"

using orvane::DegreesToRadians;
using orvane::FloatingPointEnvironmentIsExact;
using orvane::Frustum;
using orvane::Matrix3f;
using orvane::Matrix4f;
using orvane::NearlyEqual;
using orvane::Perspective;
using orvane::Transform;
using orvane::TransformRows;
using orvane::Vector2f;
using orvane::Vector3f;
using orvane::Vector4f;
using orvane::detail::ActiveProductKernelPath;
using orvane::detail::allProductKernelPaths;
using orvane::detail::CpuOffers;
using orvane::detail::NameOf;
using orvane::detail::ProductKernelPath;
using orvane::detail::UseProductKernels;
