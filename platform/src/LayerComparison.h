// Whether two states of the layer, or two sets of test controls, are the
// same, member by member (LayerComparison.cpp).
#ifndef ORVANE_PLATFORM_LAYER_COMPARISON_H
#define ORVANE_PLATFORM_LAYER_COMPARISON_H

#include "State.h"
#include "TestControls.h"

namespace platform_internal {

bool SameLayerState(const LayerState& a, const LayerState& b);
bool SameTestControls(const TestControls& a, const TestControls& b);

}  // namespace platform_internal

#endif
