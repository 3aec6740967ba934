// In the browser the program has no display connection to lose: the page
// ends with the program or the program with the page.
#include "../Internal.h"

namespace platform_internal {

void EndProcessWhenDisplayIsLost() {}

}  // namespace platform_internal
