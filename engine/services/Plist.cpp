/*
 * Turns property-list bytes into a PlistValue tree. readFile() loads an asset and hands it to
 * parse(), which screens the bytes with PlistInputCheck, lets libplist build its own tree and
 * copies that node by node through convert(), which calls itself by way of the dict and array
 * helpers. The result owns its data, so the libplist tree is freed as parse() returns. Failures
 * come back as a None value with a text in the optional error string.
 */
#include "engine/services/Plist.h"

#include "engine/platform/Platform.h"
#include "engine/services/PlistInputCheck.h"

#include <plist/plist.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <limits>

namespace eng {

namespace {

// Real property lists nest a handful of levels; a deeper tree is hostile input and would only
// exhaust the stack.
constexpr int kMaxDepth = 128;

// Frees the whole libplist tree on each way out of parse(); child nodes and the string and data
// pointers read from them belong to it and are not freed singly.
struct PlistTree {
    plist_t root = nullptr;
    ~PlistTree() {
        if (root) plist_free(root);
    }
};

// libplist hands out copies made with malloc: they are freed with free().
std::string takeString(char* text) {
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

bool convert(plist_t node, int depth, PlistValue& out);

// On failure the members read so far still go to out; parse() drops them when convert() returns
// false.
bool convertDict(plist_t node, int depth, PlistValue& out) {
    PlistValue::Dict members;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(node, &iter);
    bool ok = true;
    while (ok && iter) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, iter, &key, &item);
        if (!item) {
            std::free(key);
            break;
        }
        PlistValue value;
        std::string name = takeString(key);
        ok = convert(item, depth + 1, value);
        members[name] = std::move(value);
    }
    std::free(iter);
    out = PlistValue::makeDict(std::move(members));
    return ok;
}

// Stops at the first element that fails and then leaves out untouched.
bool convertArray(plist_t node, int depth, PlistValue& out) {
    PlistValue::Array elements;
    uint32_t count = plist_array_get_size(node);
    elements.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        PlistValue value;
        if (!convert(plist_array_get_item(node, i), depth + 1, value)) return false;
        elements.push_back(std::move(value));
    }
    out = PlistValue::makeArray(std::move(elements));
    return true;
}

// Node types not listed give None: parse() refuses that as the root, but inside a container it
// stays as a None entry.
PlistValue convertScalar(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t value = 0;
            plist_get_bool_val(node, &value);
            return PlistValue::makeBool(value != 0);
        }
        case PLIST_UINT: {
            // libplist keeps every integer as unsigned 64 bits; negative ones wrap around.
            uint64_t value = 0;
            plist_get_uint_val(node, &value);
            // Example: a stored 18446744073709551615 comes back as -1.
            return PlistValue::makeInteger(static_cast<int64_t>(value));
        }
        case PLIST_UID: {
            uint64_t value = 0;
            plist_get_uid_val(node, &value);
            return PlistValue::makeInteger(static_cast<int64_t>(value));
        }
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(node, &value);
            return PlistValue::makeReal(value);
        }
        case PLIST_STRING: {
            // plist_get_string_val asserts on a string with a NUL byte in it, and the length
            // libplist reports may exceed the decoded text: read up to the first NUL.
            uint64_t length = 0;
            const char* text = plist_get_string_ptr(node, &length);
            return PlistValue::makeString(text ? std::string(text, ::strnlen(text, length))
                                               : std::string());
        }
        case PLIST_DATA: {
            uint64_t length = 0;
            const char* bytes = plist_get_data_ptr(node, &length);
            const uint8_t* start = reinterpret_cast<const uint8_t*>(bytes);
            return PlistValue::makeData(bytes ? std::vector<uint8_t>(start, start + length)
                                              : std::vector<uint8_t>());
        }
        case PLIST_DATE: {
            int32_t seconds = 0;
            int32_t micros = 0;
            plist_get_date_val(node, &seconds, &micros);
            // Example: 10 seconds and 500000 microseconds give 10.5.
            return PlistValue::makeDate(seconds + micros / 1e6);
        }
        default: return PlistValue();
    }
}

// The root has depth 0. With 128 nested arrays the innermost is at depth 127 and a number in it at
// 128, which still passes.
bool convert(plist_t node, int depth, PlistValue& out) {
    if (!node || depth > kMaxDepth) return false;
    switch (plist_get_node_type(node)) {
        case PLIST_DICT: return convertDict(node, depth, out);
        case PLIST_ARRAY: return convertArray(node, depth, out);
        default: out = convertScalar(node); return true;
    }
}

void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

}  // namespace

PlistValue Plist::parse(const uint8_t* bytes, size_t length, std::string* error) {
    if (!bytes || length == 0) {
        setError(error, "empty property list");
        return {};
    }
    // plist_from_memory takes a 32-bit length; without this test 4294967297 bytes would be cut to
    // 1 by the cast below.
    if (length > std::numeric_limits<uint32_t>::max()) {
        setError(error, "property list too large");
        return {};
    }
    // Has to come before plist_from_memory, because the depth limit in convert() applies only
    // after libplist has done its own parsing.
    std::string problem = PlistInputCheck::problem(bytes, length, kMaxDepth);
    if (!problem.empty()) {
        setError(error, problem);
        return {};
    }
    // libplist's text parser expects a terminated buffer; give it one.
    std::string text(reinterpret_cast<const char*>(bytes), length);
    PlistTree tree;
    plist_from_memory(text.data(), static_cast<uint32_t>(length), &tree.root);
    if (!tree.root) {
        setError(error, "malformed property list");
        return {};
    }
    PlistValue value;
    if (!convert(tree.root, 0, value)) {
        setError(error, "property list nested too deeply");
        return {};
    }
    if (value.isNone()) {
        setError(error, "malformed property list");
        return {};
    }
    // Removes text left from an earlier call with the same string.
    if (error) error->clear();
    return value;
}

// Passes the full size, so a NUL inside the text reaches the check instead of ending the input
// early.
PlistValue Plist::parse(const std::string& text, std::string* error) {
    return parse(reinterpret_cast<const uint8_t*>(text.data()), text.size(), error);
}

PlistValue Plist::readFile(const std::string& nameOrPath, std::string* error) {
    bool ok = false;
    std::vector<uint8_t> bytes = FileUtils::instance().readData(nameOrPath, &ok);
    // Only ok decides here: an empty result with ok set goes on to parse() and ends as malformed
    // with "(empty property list)" added.
    if (!ok) {
        std::string text = "missing property list: " + nameOrPath;
        log("%s", text.c_str());
        setError(error, text);
        return {};
    }
    std::string why;
    PlistValue value = parse(bytes.data(), bytes.size(), &why);
    if (value.isNone()) {
        std::string text = "malformed property list: " + nameOrPath;
        // The reason is added only when it says more than the message already does.
        if (why != "malformed property list") text += " (" + why + ")";
        log("%s", text.c_str());
        setError(error, text);
    } else if (error) {
        error->clear();
    }
    return value;
}

}  // namespace eng
