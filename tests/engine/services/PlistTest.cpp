/*
 * Checks that XML and binary property lists turn into the same tree of PlistValue, and that
 * unreadable input gives a none value with an error text. One sample document is checked by one
 * helper after arriving as text, as bytes converted by libplist and as a file. Further tests build
 * broken, deeply nested or self-referring lists by hand and probe how the readers convert between
 * kinds. The file tests also collect log lines through a sink that is removed after every test.
 */
#include "engine/services/Plist.h"

#include "engine/platform/Platform.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>
#include <fstream>

namespace eng {
namespace {

// The body goes in as it is, so callers escape special characters themselves. An empty body gives
// a list without a value, which is one of the malformed cases.
std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" + body + "</plist>\n";
}

const std::string kDocument = wrap(
    "<dict>"
    "<key>name</key><string>Brain &amp; Heart</string>"
    "<key>count</key><integer>42</integer>"
    "<key>offset</key><integer>-17</integer>"
    "<key>scale</key><real>0.85</real>"
    "<key>on</key><true/>"
    "<key>off</key><false/>"
    "<key>bytes</key><data>AAEC/w==</data>"
    "<key>when</key><date>2001-01-01T00:01:00Z</date>"
    "<key>frames</key><dict>"
    "  <key>germ 1.png</key><dict><key>frame</key><string>{{0,0},{64,64}}</string>"
    "    <key>rotated</key><false/></dict>"
    "</dict>"
    "<key>fixtures</key><array>"
    "  <array><real>1.5</real><real>-2.25</real></array>"
    "  <dict><key>density</key><integer>2</integer></dict>"
    "  <string>last</string>"
    "</array>"
    "</dict>");

// A failed ASSERT leaves this helper but not the test that called it.
void expectDocument(const PlistValue& root) {
    ASSERT_TRUE(root.isDict());
    EXPECT_EQ(root.size(), 10u);
    EXPECT_EQ(root["name"].asString(), "Brain & Heart");
    EXPECT_EQ(root["count"].type(), PlistValue::Type::Integer);
    EXPECT_EQ(root["count"].asInt(), 42);
    EXPECT_EQ(root["offset"].asInt(), -17);
    EXPECT_DOUBLE_EQ(root["scale"].asDouble(), 0.85);
    EXPECT_EQ(root["on"].type(), PlistValue::Type::Bool);
    EXPECT_TRUE(root["on"].asBool());
    // The fallback is the opposite of the stored value, so a false result proves that the value
    // was read.
    EXPECT_FALSE(root["off"].asBool(true));
    EXPECT_EQ(root["bytes"].asData(), (std::vector<uint8_t>{0, 1, 2, 255}));
    EXPECT_EQ(root["when"].type(), PlistValue::Type::Date);
    // Dates count seconds from the start of 2001 in UTC, so one minute past midnight reads as 60.
    EXPECT_DOUBLE_EQ(root["when"].asDate(), 60.0);

    const PlistValue& frame = root["frames"]["germ 1.png"];
    ASSERT_TRUE(frame.isDict());
    EXPECT_EQ(frame["frame"].asString(), "{{0,0},{64,64}}");
    EXPECT_TRUE(frame.has("rotated"));
    EXPECT_FALSE(frame["rotated"].asBool(true));

    const PlistValue& fixtures = root["fixtures"];
    ASSERT_TRUE(fixtures.isArray());
    ASSERT_EQ(fixtures.size(), 3u);
    EXPECT_DOUBLE_EQ(fixtures[0][1].asDouble(), -2.25);
    EXPECT_EQ(fixtures[1]["density"].asInt(), 2);
    EXPECT_EQ(fixtures[2].asString(), "last");
    EXPECT_TRUE(fixtures[3].isNone());
}

TEST(PlistTest, ReadsEveryValueKindThroughNestedDictsAndArrays) {
    // The old text must be gone afterwards: a successful parse clears the error.
    std::string error = "stale";
    PlistValue root = Plist::parse(kDocument, &error);
    EXPECT_EQ(error, "");
    expectDocument(root);
}

// Takes over the tree and frees it, so callers must not use it afterwards. The length is passed on
// explicitly because binary lists can contain NUL bytes.
std::string binaryOf(plist_t tree) {
    char* binary = nullptr;
    uint32_t length = 0;
    plist_to_bin(tree, &binary, &length);
    plist_free(tree);
    std::string bytes(binary ? binary : "", length);
    std::free(binary);
    return bytes;
}

TEST(PlistTest, ReadsTheBinaryFormToo) {
    plist_t tree = nullptr;
    plist_from_xml(kDocument.data(), static_cast<uint32_t>(kDocument.size()), &tree);
    ASSERT_NE(tree, nullptr);
    std::string bytes = binaryOf(tree);
    // Makes sure the bytes really are the binary form, so the check below does not pass by way of
    // the XML reader.
    ASSERT_EQ(bytes.rfind("bplist00", 0), 0u);
    expectDocument(Plist::parse(bytes));
}

TEST(PlistTest, IntegersKeepTheirSignAcrossTheWholeRange) {
    // The third value is one below the 32-bit minimum: cut to 32 bits it would come out as
    // 2147483647. The last two are the ends of the 64-bit range.
    const std::pair<const char*, int64_t> cases[] = {
        {"0", 0},
        {"-1", -1},
        {"-2147483649", -2147483649LL},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
    };
    for (const auto& [text, value] : cases) {
        PlistValue v = Plist::parse(wrap(std::string("<integer>") + text + "</integer>"));
        EXPECT_EQ(v.type(), PlistValue::Type::Integer) << text;
        EXPECT_EQ(v.asInt(), value) << text;
    }
}

TEST(PlistTest, MalformedInputGivesNoneAndAnError) {
    const std::string cases[] = {
        "",
        "hello",
        "TotalCoins=800",
        wrap(""),
        "<plist><dict><key>a</key>",
        wrap("<dict><key>a</key><integer>1</integer>"),
        wrap("<dict><string>a value without a key</string></dict>"),
        "bplist00" + std::string(40, '\x7f'),
        std::string("\0\0\0\0", 4),
    };
    for (const std::string& text : cases) {
        std::string error;
        PlistValue v = Plist::parse(text, &error);
        EXPECT_TRUE(v.isNone()) << text;
        EXPECT_EQ(error.rfind("malformed property list", 0) == 0 ||
                      error == "empty property list",
                  true)
            << text << " gave '" << error << "'";
    }
}

// NUL is never valid in XML, and libplist aborts when it reads back a key holding one.
TEST(PlistTest, ANulCharacterMakesTheListMalformed) {
    using namespace std::string_literals;
    // The s suffix keeps the whole literal; as a plain C string it would be cut at its first NUL,
    // which would then not reach the parser.
    const std::string xmlCases[] = {
        wrap("<string>&lt;&amp;\0\0\0&gt;tail</string>"s),
        wrap("<dict><key>a\0b</key><string>c</string></dict>"s),
    };
    for (const std::string& text : xmlCases) {
        std::string error;
        EXPECT_TRUE(Plist::parse(text, &error).isNone());
        EXPECT_EQ(error, "malformed property list");
    }

    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "key", plist_new_string("value"));
    std::string binary = binaryOf(dict);
    // Parsing the untouched bytes first ties the failure below to the one changed byte.
    ASSERT_TRUE(Plist::parse(binary)["key"].asString() == "value");
    size_t key = binary.find("key");
    ASSERT_NE(key, std::string::npos);
    // Overwrites the middle letter and leaves the length unchanged, so the offsets in the list
    // stay right.
    binary[key + 1] = '\0';
    std::string error;
    EXPECT_TRUE(Plist::parse(binary, &error).isNone());
    EXPECT_EQ(error, "malformed property list");
}

// A binary list of `depth` one-element arrays, each holding the next, around the integer 1;
// with `cycle` the innermost array holds the outermost instead.
std::string nestedBinary(uint32_t depth, bool cycle = false) {
    auto bigEndian = [](std::string& out, uint64_t value, int size) {
        for (int i = size - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    std::string bytes = "bplist00";
    std::vector<uint64_t> offsets;
    // An array takes five bytes, a marker and a 4-byte reference to the next object, so array i
    // starts at 8 + 5 * i. With depth 3 the arrays start at 8, 13 and 18, the integer at 23 and
    // the offset table at 25. A million levels would not fit in 2-byte references.
    for (uint32_t i = 0; i < depth; ++i) {
        offsets.push_back(bytes.size());
        bytes += '\xA1';
        bigEndian(bytes, cycle && i + 1 == depth ? 0 : i + 1, 4);
    }
    offsets.push_back(bytes.size());
    bytes += "\x10\x01";
    uint64_t table = bytes.size();
    for (uint64_t offset : offsets) bigEndian(bytes, offset, 4);
    // The trailer is 32 bytes: six zeros, the widths of an offset and of a reference, then the
    // object count, the root's index 0 and the position of the table.
    bytes += std::string(6, '\0') + "\x04\x04";
    bigEndian(bytes, offsets.size(), 8);
    bigEndian(bytes, 0, 8);
    bigEndian(bytes, table, 8);
    return bytes;
}

TEST(PlistTest, NestingIsLimitedInBothForms) {
    auto nestedXml = [](int depth) {
        std::string body;
        for (int i = 0; i < depth; ++i) body += "<array>";
        body += "<integer>1</integer>";
        for (int i = 0; i < depth; ++i) body += "</array>";
        return wrap(body);
    };
    // 128 arrays pass and 129 do not; the integer inside is not counted as a level.
    for (const std::string& fine : {nestedXml(128), nestedBinary(128)}) {
        PlistValue v = Plist::parse(fine);
        // 127 steps from the outermost array reach the 128th, whose element is the integer. The
        // copy is made before the assignment because v[0] may lie inside the value being replaced.
        for (int i = 0; i < 127; ++i) v = PlistValue(v[0]);
        EXPECT_EQ(v[0].asInt(), 1);
    }
    // A million levels overflow libplist's stack; they must not get there.
    for (const std::string& hostile : {nestedXml(129), nestedBinary(129), nestedXml(1000000),
                                       nestedBinary(1000000)}) {
        std::string error;
        EXPECT_TRUE(Plist::parse(hostile, &error).isNone());
        EXPECT_EQ(error, "property list nested too deeply");
    }
    std::string error;
    // The third array points back to the first, so following the references would not end; the
    // expected error is the malformed one, not the depth one.
    EXPECT_TRUE(Plist::parse(nestedBinary(3, true), &error).isNone());
    EXPECT_EQ(error, "malformed property list");
}

TEST(PlistTest, AnotherRootTypeIsReadAsWhatItIs) {
    PlistValue array = Plist::parse(wrap("<array><string>a</string><integer>2</integer></array>"));
    ASSERT_TRUE(array.isArray());
    EXPECT_FALSE(array.isDict());
    EXPECT_TRUE(array.dict().empty());
    EXPECT_TRUE(array["a"].isNone());
    EXPECT_EQ(array[1].asInt(), 2);

    PlistValue text = Plist::parse(wrap("<string>just text</string>"));
    EXPECT_EQ(text.type(), PlistValue::Type::String);
    // Size counts the children of a container, so a string reports 0 and not its length.
    EXPECT_EQ(text.size(), 0u);
    EXPECT_TRUE(text[0].isNone());
    EXPECT_FALSE(text.has("just text"));
}

struct LenientCase {
    PlistValue value;
    double asDouble;
    int64_t asInt;
    bool asBool;
    std::string asString;
};

TEST(PlistTest, LenientReadersConvertOrFallBack) {
    // A 9 in a row means the fallback came back. Reals lose their fraction toward zero in asInt
    // (2.75 gives 2), but asBool looks at the full value, so 0.3 is true. A string converts to a
    // number as a whole or not at all, so "12abc" gives 9. "YES" is true yet no number, and 1e300
    // fits a double but not an int64_t, so there just asInt falls back.
    const LenientCase cases[] = {
        {PlistValue::makeInteger(-3), -3.0, -3, true, "-3"},
        {PlistValue::makeReal(2.75), 2.75, 2, true, "2.75"},
        {PlistValue::makeReal(0.3), 0.3, 0, true, "0.3"},
        {PlistValue::makeBool(true), 1.0, 1, true, "fallback"},
        {PlistValue::makeString("12"), 12.0, 12, true, "12"},
        {PlistValue::makeString("-1.5"), -1.5, -1, true, "-1.5"},
        {PlistValue::makeString("0"), 0.0, 0, false, "0"},
        {PlistValue::makeString("YES"), 9.0, 9, true, "YES"},
        {PlistValue::makeString("12abc"), 9.0, 9, false, "12abc"},
        {PlistValue::makeString(""), 9.0, 9, false, ""},
        {PlistValue::makeReal(1e300), 1e300, 9, true, "1e+300"},
        {PlistValue(), 9.0, 9, false, "fallback"},
        {PlistValue::makeArray({}), 9.0, 9, false, "fallback"},
    };
    for (const LenientCase& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_DOUBLE_EQ(c.value.asDouble(9.0), c.asDouble);
        EXPECT_EQ(c.value.asInt(9), c.asInt);
        EXPECT_EQ(c.value.asBool(false), c.asBool);
        EXPECT_EQ(c.value.asString("fallback"), c.asString);
    }
}

class PlistFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this, so TearDown must remove it before the fixture is destroyed.
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override { setLogSink(nullptr); }
    std::string writeFile(const std::string& name, const std::string& text) {
        std::string path = folder.file(name);
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    test::TempFolder folder;
    std::vector<std::string> logLines;
};

TEST_F(PlistFileTest, ReadsAFileByFullPath) {
    std::string path = writeFile("Level.plist", kDocument);
    std::string error = "stale";
    PlistValue root = Plist::readFile(path, &error);
    EXPECT_EQ(error, "");
    expectDocument(root);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(PlistFileTest, MissingAndMalformedFilesAreNamedInTheError) {
    std::string missing = folder.file("nothing here.plist");
    std::string error;
    EXPECT_TRUE(Plist::readFile(missing, &error).isNone());
    EXPECT_EQ(error, "missing property list: " + missing);

    std::string broken = writeFile("broken.plist", "<plist><dict><key>a</key>");
    // error still holds the previous message here; the exact comparison shows that it is replaced,
    // not added to.
    EXPECT_TRUE(Plist::readFile(broken, &error).isNone());
    EXPECT_EQ(error, "malformed property list: " + broken);

    std::string empty = writeFile("empty.plist", "");
    EXPECT_TRUE(Plist::readFile(empty, &error).isNone());
    EXPECT_EQ(error.rfind("malformed property list: " + empty, 0), 0u) << error;

    ASSERT_EQ(logLines.size(), 3u);
    EXPECT_NE(logLines[0].find("missing property list: " + missing), std::string::npos);
    EXPECT_NE(logLines[1].find("malformed property list: " + broken), std::string::npos);
}

}  // namespace
}  // namespace eng
