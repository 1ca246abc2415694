#pragma once
// Checks made on property-list bytes before libplist sees them, for inputs that the Debian
// build of libplist 2.2 cannot survive:
// - containers nested deep enough exhaust its recursive parsers' stack (measured: a million
//   levels, in XML and in binary lists);
// - a NUL byte inside a dict key trips an assertion when the key is read back, which aborts
//   the process (NUL is never valid in XML; in a binary list it can sit inside any string).

#include <cstddef>
#include <cstdint>
#include <string>

namespace eng {

class PlistInputCheck {
public:
    // Empty when the bytes may go to libplist, otherwise why not.
    static std::string problem(const uint8_t* bytes, size_t length, int maxDepth);

    // Deepest nesting of <array> and <dict> elements in XML text.
    static int xmlNestingDepth(const std::string& text);
    // Binary lists: empty when no string object holds a NUL character and containers nest at
    // most `maxDepth` levels below the top object. A list whose tables cannot be read, or
    // whose containers refer to themselves, is "malformed property list".
    static std::string binaryProblem(const uint8_t* bytes, size_t length, int maxDepth);
};

}  // namespace eng
