#ifndef ORVANE_TESTS_SUPPORT_APPLICATIONGLOBALS_H
#define ORVANE_TESTS_SUPPORT_APPLICATIONGLOBALS_H

// Puts the application's globals back to the values they have before WinMain
// runs, so that each test starts as the program does. Releases nothing: the
// GL objects and the window they named belong to the layer, which
// platform_testing::Reset() clears.
void ResetApplicationGlobals();

#endif
