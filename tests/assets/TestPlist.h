// A property-list file read through libplist, for checks on its values.
#pragma once

#include <plist/plist.h>

#include <optional>
#include <string>
#include <vector>

namespace assets_test {

class TestPlist {
public:
    // Parses XML (or binary) property-list bytes; root() is null on failure.
    explicit TestPlist(const std::string& bytes);
    ~TestPlist();
    TestPlist(const TestPlist&) = delete;
    TestPlist& operator=(const TestPlist&) = delete;

    plist_t root() const { return root_; }
    bool isDict() const { return root_ && plist_get_node_type(root_) == PLIST_DICT; }

    // Keys of the root dictionary.
    std::vector<std::string> keys() const;
    // A number (integer, real or boolean) under the key.
    std::optional<double> number(const std::string& key) const;
    // A string under the key.
    std::optional<std::string> string(const std::string& key) const;
    // An array of strings under the key; nullopt if it is not one.
    std::optional<std::vector<std::string>> strings(const std::string& key) const;

private:
    plist_t root_ = nullptr;
};

}  // namespace assets_test
