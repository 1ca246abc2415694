#pragma once
// XML property lists read through libplist into a small value tree.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class PlistValue {
public:
    enum class Type { None, Dict, Array, String, Integer, Real, Bool, Data, Date };
    using Dict = std::map<std::string, PlistValue>;
    using Array = std::vector<PlistValue>;

    PlistValue() = default;
    static PlistValue makeString(std::string s);
    static PlistValue makeInteger(int64_t v);
    static PlistValue makeReal(double v);
    static PlistValue makeBool(bool v);
    static PlistValue makeData(std::vector<uint8_t> bytes);
    static PlistValue makeDate(double secondsSince2001);
    static PlistValue makeDict(Dict d);
    static PlistValue makeArray(Array a);

    Type type() const { return type_; }
    bool isNone() const { return type_ == Type::None; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }

    // Lenient readers: numbers from integers, reals, bools or numeric strings; fallback else.
    double asDouble(double fallback = 0.0) const;
    int64_t asInt(int64_t fallback = 0) const;
    bool asBool(bool fallback = false) const;
    // Strings as they are; numbers in decimal; fallback else.
    std::string asString(const std::string& fallback = {}) const;
    const std::vector<uint8_t>& asData() const { return data_; }
    // Seconds since 2001-01-01 00:00:00 UTC for dates; fallback else.
    double asDate(double fallback = 0.0) const { return type_ == Type::Date ? real_ : fallback; }

    const Dict& dict() const;    // empty for non-dicts
    const Array& array() const;  // empty for non-arrays
    // Member of a dict, or a None value.
    const PlistValue& operator[](const std::string& key) const;
    // Element of an array, or a None value.
    const PlistValue& operator[](size_t index) const;
    bool has(const std::string& key) const;
    size_t size() const;

private:
    Type type_ = Type::None;
    std::string string_;
    int64_t integer_ = 0;
    double real_ = 0.0;
    bool bool_ = false;
    std::vector<uint8_t> data_;
    std::shared_ptr<Dict> dict_;
    std::shared_ptr<Array> array_;
};

class Plist {
public:
    // Parses XML (or binary) property-list bytes. On failure returns None and sets `error`
    // ("malformed property list", "empty property list", "property list nested too deeply":
    // more than 128 levels). A NUL character anywhere in a string makes the list malformed.
    static PlistValue parse(const uint8_t* bytes, size_t length, std::string* error = nullptr);
    static PlistValue parse(const std::string& text, std::string* error = nullptr);
    // Reads an asset by name (or a full path). Missing or malformed: None, `error` set to
    // "missing property list: <name>" or "malformed property list: <name>", and logged.
    static PlistValue readFile(const std::string& nameOrPath, std::string* error = nullptr);
};

}  // namespace eng
