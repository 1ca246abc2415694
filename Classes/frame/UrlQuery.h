#pragma once
// Builds a URL query "name=value&name=value" in the order fields are added. Values are
// percent-encoded (every byte but the unreserved A-Z a-z 0-9 - . _ ~ becomes %XX), so a value
// with a blank ("Mini Game" -> "Mini%20Game") still makes a valid URL. Names are written as
// given.

#include <string>

class UrlQuery {
public:
    UrlQuery& add(const std::string& name, const std::string& value);
    UrlQuery& add(const std::string& name, int value) { return add(name, std::to_string(value)); }
    const std::string& str() const { return query_; }

    static std::string percentEncode(const std::string& value);

private:
    std::string query_;
};
