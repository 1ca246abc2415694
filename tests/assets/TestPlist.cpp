/*
 * Wraps a libplist tree and reads typed values from its root dictionary. The constructor parses
 * the bytes into root_, which the object owns and the destructor frees. The getters look up a
 * node, check its type and copy the value out, so results outlive the tree. A failed parse, a
 * missing key and a wrong type all come back as nullopt, or as an empty list from keys.
 */
#include "TestPlist.h"

#include <cstdint>
#include <cstdlib>

namespace assets_test {

namespace {

std::optional<std::string> text(plist_t node) {
    if (!node || plist_get_node_type(node) != PLIST_STRING) return std::nullopt;
    char* value = nullptr;
    plist_get_string_val(node, &value);
    std::string out = value ? value : "";
    // libplist allocates the string for the caller, so it is copied and then freed here.
    free(value);
    return out;
}

}  // namespace

TestPlist::TestPlist(const std::string& bytes) {
    if (!bytes.empty()) plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root_);
}

TestPlist::~TestPlist() {
    if (root_) plist_free(root_);
}

std::vector<std::string> TestPlist::keys() const {
    std::vector<std::string> out;
    if (!isDict()) return out;
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(root_, &it);
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(root_, it, &key, &value);
        // A null key marks the end of the dictionary. The key belongs to the caller and is freed,
        // while the value stays part of the tree and must not be.
        if (!key) break;
        out.emplace_back(key);
        free(key);
    }
    free(it);
    return out;
}

std::optional<double> TestPlist::number(const std::string& key) const {
    plist_t node = isDict() ? plist_dict_get_item(root_, key.c_str()) : nullptr;
    if (!node) return std::nullopt;
    switch (plist_get_node_type(node)) {
    case PLIST_REAL: {
        double v = 0;
        plist_get_real_val(node, &v);
        return v;
    }
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        // A stored -1 reads back as 2^64 - 1; going through int64_t restores -1.0, the duration
        // the endless particle effects are checked for.
        return static_cast<double>(static_cast<int64_t>(v));  // libplist keeps integers unsigned
    }
    case PLIST_BOOLEAN: {
        uint8_t v = 0;
        plist_get_bool_val(node, &v);
        return v ? 1.0 : 0.0;
    }
    default:
        return std::nullopt;
    }
}

std::optional<std::string> TestPlist::string(const std::string& key) const {
    // text accepts a null node, so a missing key needs no check of its own.
    return text(isDict() ? plist_dict_get_item(root_, key.c_str()) : nullptr);
}

std::optional<std::vector<std::string>> TestPlist::strings(const std::string& key) const {
    plist_t node = isDict() ? plist_dict_get_item(root_, key.c_str()) : nullptr;
    if (!node || plist_get_node_type(node) != PLIST_ARRAY) return std::nullopt;
    std::vector<std::string> out;
    for (uint32_t i = 0; i < plist_array_get_size(node); ++i) {
        auto value = text(plist_array_get_item(node, i));
        // One element that is not a string rejects the whole array, so a caller never gets a
        // shortened list with shifted indexes. An empty array gives an empty list.
        if (!value) return std::nullopt;
        out.push_back(*value);
    }
    return out;
}

}  // namespace assets_test
