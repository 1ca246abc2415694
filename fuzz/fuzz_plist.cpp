// Property-list parser fuzz target: any bytes must give a value or an error, never a crash,
// and every reader must answer on whatever tree comes out.

#include "engine/services/Plist.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Walks the tree through the public readers, so their conversions run on fuzzed values too.
size_t visit(const eng::PlistValue& value) {
    size_t seen = 1;
    value.asDouble();
    value.asInt();
    value.asBool();
    seen += value.asString().size() + value.asData().size();
    for (const auto& [key, member] : value.dict()) {
        seen += visit(member);
        seen += value[key].isNone() ? 0 : 1;
    }
    for (size_t i = 0; i < value.array().size(); ++i) seen += visit(value[i]);
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    eng::PlistValue root = eng::Plist::parse(data, size, &error);
    if (root.isNone() == error.empty()) __builtin_trap();  // exactly one of value and error
    visit(root);
    return 0;
}
