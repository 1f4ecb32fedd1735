#pragma once
// Lines of a text protocol taken apart: the commands the UCI program reads and the answers
// an installed UCI program gives both come as words separated by blanks, and both compare
// some of them without regard to case.

#include <string>
#include <string_view>
#include <vector>

namespace text {

/// The blank-separated words of a line, in order.
std::vector<std::string> Words(std::string_view line);

/// The text in lower case (ASCII letters only).
std::string Lower(std::string_view text);

}  // namespace text
