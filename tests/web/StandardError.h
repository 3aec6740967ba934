// What a web test program's call writes on standard error (the console),
// caught through a file in the browser's memory that stands in for
// descriptor 2 while the call runs.
#ifndef ORVANE_TESTS_WEB_STANDARD_ERROR_H
#define ORVANE_TESTS_WEB_STANDARD_ERROR_H

#include <functional>
#include <string>

std::string StandardErrorOf(const std::function<void()>& call);

#endif
