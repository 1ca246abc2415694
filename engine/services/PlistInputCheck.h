#pragma once
// Checks made on property-list bytes before libplist sees them, for inputs that the Debian
// build of libplist 2.2 cannot survive:
// - XML nested deep enough exhausts its recursive parser's stack (measured: a million levels);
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
    // True when no string object of a binary property list holds a NUL character. A list
    // whose object table cannot be read counts as not clean.
    static bool binaryStringsClean(const uint8_t* bytes, size_t length);
};

}  // namespace eng
