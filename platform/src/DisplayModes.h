// Display modes in Win32's terms over SDL's (DisplayModes.cpp).
#ifndef ORVANE_PLATFORM_DISPLAY_MODES_H
#define ORVANE_PLATFORM_DISPLAY_MODES_H

#include "State.h"

#include <vector>

namespace platform_internal {

bool CurrentDisplayModeInfo(DisplayModeInfo& mode);
// A table in place of SDL's modes; the real display is then never changed.
void UseDisplayModeTable(const std::vector<DisplayModeEntry>& modes, size_t defaultIndex);
bool CurrentDisplayModeEntry(DisplayModeEntry& mode);
// Takes the window into SDL's full screen or out of it, as its placement and
// the current mode ask (see DisplayModes.cpp); false when SDL refused.
bool FollowDisplayMode(WindowRecord& record);
// GetDeviceCaps's colour depth and refresh rate: the current mode's, unless
// the test controls gave others.
bool CurrentDeviceCaps(DisplayModeInfo& mode);
// Win32 undoes a program's temporary display change when it ends; so does
// the entry point, with this.
void RestoreChangedDisplayMode();

}  // namespace platform_internal

#endif
