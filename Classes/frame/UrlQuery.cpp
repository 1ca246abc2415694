/*
 * Joins fields into a query string, escaping values byte by byte; add() returns the object, so
 * add("a", "x y").add("b", 3) leaves "a=x%20y&b=3".
 */
#include "frame/UrlQuery.h"

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

UrlQuery& UrlQuery::add(const std::string& name, const std::string& value) {
    if (!query_.empty()) query_ += '&';
    query_ += name;
    query_ += '=';
    query_ += percentEncode(value);
    return *this;
}

std::string UrlQuery::percentEncode(const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    for (char ch : value) {
        // A plain char may be signed, and a byte from 0x80 up would then give a negative index
        // into kHex; as unsigned, 0xC3 gives 12 and 3, hence "%C3".
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0f];
        }
    }
    return encoded;
}
