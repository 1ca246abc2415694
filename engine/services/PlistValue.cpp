/*
 * Builds the values of the tree and reads them leniently. Each make function sets the type tag and
 * the field that goes with it; the readers switch on that tag, convert where they can and
 * otherwise return the caller's fallback. A lookup with the wrong type, an absent key or an index
 * out of range leads to shared empty objects, so calls can be chained without checks.
 */
#include "engine/services/Plist.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {

// One object for the whole program, so operator[] can return a reference to it; v["a"]["b"] is
// None when "a" is absent.
const PlistValue& noneValue() {
    static const PlistValue none;
    return none;
}

// Whole-string number parsing: "12" and "1.5" count, "12abc" and "" do not.
bool parseInteger(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    // strtoll skips leading blanks, so " 12" counts and "12 " does not; a number beyond int64 sets
    // errno and is refused.
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = value;
    return true;
}

// Accepts whatever strtod does, such as "1e3"; there is no range check, so "1e999" gives infinity.
bool parseReal(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (*end != '\0') return false;
    out = value;
    return true;
}

// Truncates toward zero; NaN and values beyond int64 have no integer reading.
bool realToInteger(double value, int64_t& out) {
    // A negated range test, so that NaN, which fails both comparisons, is refused. The limits lie
    // just inside int64 (about 9.22e18), since casting a double outside it is undefined.
    if (!(value > -9.2e18 && value < 9.2e18)) return false;
    out = static_cast<int64_t>(value);
    return true;
}

// Shortest text that reads back as the same double.
std::string shortestReal(double value) {
    char buffer[32];
    // 0.1 is done at one digit, while 0.1 + 0.2 needs all 17 and gives 0.30000000000000004. 17
    // digits suffice for every finite double; NaN equals nothing and keeps the last text.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace

PlistValue PlistValue::makeString(std::string s) {
    PlistValue v;
    v.type_ = Type::String;
    v.string_ = std::move(s);
    return v;
}

PlistValue PlistValue::makeInteger(int64_t value) {
    PlistValue v;
    v.type_ = Type::Integer;
    v.integer_ = value;
    return v;
}

PlistValue PlistValue::makeReal(double value) {
    PlistValue v;
    v.type_ = Type::Real;
    v.real_ = value;
    return v;
}

PlistValue PlistValue::makeBool(bool value) {
    PlistValue v;
    v.type_ = Type::Bool;
    v.bool_ = value;
    return v;
}

PlistValue PlistValue::makeData(std::vector<uint8_t> bytes) {
    PlistValue v;
    v.type_ = Type::Data;
    v.data_ = std::move(bytes);
    return v;
}

PlistValue PlistValue::makeDate(double secondsSince2001) {
    PlistValue v;
    v.type_ = Type::Date;
    v.real_ = secondsSince2001;
    return v;
}

// The container sits behind a shared_ptr, so copies of a value share its members instead of
// duplicating them.
PlistValue PlistValue::makeDict(Dict d) {
    PlistValue v;
    v.type_ = Type::Dict;
    v.dict_ = std::make_shared<Dict>(std::move(d));
    return v;
}

PlistValue PlistValue::makeArray(Array a) {
    PlistValue v;
    v.type_ = Type::Array;
    v.array_ = std::make_shared<Array>(std::move(a));
    return v;
}

double PlistValue::asDouble(double fallback) const {
    switch (type_) {
        case Type::Integer: return static_cast<double>(integer_);
        case Type::Real: return real_;
        case Type::Bool: return bool_ ? 1.0 : 0.0;
        case Type::String: {
            double value = 0;
            return parseReal(string_, value) ? value : fallback;
        }
        default: return fallback;
    }
}

int64_t PlistValue::asInt(int64_t fallback) const {
    int64_t value = 0;
    switch (type_) {
        case Type::Integer: return integer_;
        case Type::Real: return realToInteger(real_, value) ? value : fallback;
        case Type::Bool: return bool_ ? 1 : 0;
        case Type::String: {
            if (parseInteger(string_, value)) return value;
            double real = 0;
            // Text that is not a whole number gets a second try as a real: "2.9" gives 2 and "1e3"
            // gives 1000, but "1e30" is out of range and gives the fallback.
            return parseReal(string_, real) && realToInteger(real, value) ? value : fallback;
        }
        default: return fallback;
    }
}

bool PlistValue::asBool(bool fallback) const {
    switch (type_) {
        case Type::Bool: return bool_;
        case Type::Integer: return integer_ != 0;
        case Type::Real: return real_ != 0.0;
        case Type::String: {
            // Exact, case-sensitive words: "TRUE" is neither listed nor a number and gives the
            // fallback, while "2" is true.
            if (string_ == "true" || string_ == "YES" || string_ == "yes") return true;
            if (string_ == "false" || string_ == "NO" || string_ == "no") return false;
            double value = 0;
            return parseReal(string_, value) ? value != 0.0 : fallback;
        }
        default: return fallback;
    }
}

std::string PlistValue::asString(const std::string& fallback) const {
    switch (type_) {
        case Type::String: return string_;
        case Type::Integer: return std::to_string(integer_);
        case Type::Real: return shortestReal(real_);
        // Bools, data, dates and containers have no text form here.
        default: return fallback;
    }
}

const PlistValue::Dict& PlistValue::dict() const {
    static const Dict empty;
    return dict_ && type_ == Type::Dict ? *dict_ : empty;
}

const PlistValue::Array& PlistValue::array() const {
    static const Array empty;
    return array_ && type_ == Type::Array ? *array_ : empty;
}

const PlistValue& PlistValue::operator[](const std::string& key) const {
    const Dict& members = dict();
    auto found = members.find(key);
    return found == members.end() ? noneValue() : found->second;
}

const PlistValue& PlistValue::operator[](size_t index) const {
    const Array& elements = array();
    return index < elements.size() ? elements[index] : noneValue();
}

// Also true for a key whose value is None, which operator[] alone cannot tell from an absent key.
bool PlistValue::has(const std::string& key) const { return dict().count(key) != 0; }

size_t PlistValue::size() const {
    if (type_ == Type::Dict) return dict().size();
    if (type_ == Type::Array) return array().size();
    return 0;
}

}  // namespace eng
