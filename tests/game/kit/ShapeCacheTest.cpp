// The shape loader: format checks, fixture types, polygons and circles, the polygon check that
// keeps bad outlines away from Box2D, and the game's own shape files.

#include "kit/ShapeCache.h"

#include "engine/platform/Platform.h"
#include "engine/services/Plist.h"
#include "engine/testing/Harness.h"

#include <box2d/box2d.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Writes small property lists as text, parses them, hands them to the shape cache and then puts
// the cached fixtures on a fresh body in a real Box2D world. Results are read from three places:
// the body's fixture list, the cache's own lookups and the harness log, where refusals are
// reported. The cache is a shared instance keyed by body name, so tests use different names or
// load again before looking, which replaces the old entry. Two tests read files instead, one a
// temporary file and one the game's own.
std::string fixtureXml(const std::string& type, const std::string& geometry) {
    // The fields get different values so that a mix-up between them shows. Friction is a string on
    // purpose, to make the loader convert it. The mask 65533 is all sixteen bits but the one with
    // value 2, which is this fixture's own category.
    return "<dict><key>density</key><real>2</real><key>friction</key><string>0.25</string>"
           "<key>restitution</key><real>0.4</real><key>filter_categoryBits</key><integer>2</integer>"
           "<key>filter_maskBits</key><integer>65533</integer><key>filter_groupIndex</key><integer>-3</integer>"
           "<key>isSensor</key><integer>1</integer><key>userdataCbValue</key><integer>7</integer>"
           "<key>fixture_type</key><string>" + type + "</string>" + geometry + "</dict>";
}

// One fixture entry can hold several outlines: the outer array has one entry per polygon, each an
// array of "{x,y}" strings in points.
std::string polygonsXml(const std::vector<std::vector<std::string>>& polygons) {
    std::string out = "<key>polygons</key><array>";
    for (const auto& polygon : polygons) {
        out += "<array>";
        for (const std::string& p : polygon) out += "<string>" + p + "</string>";
        out += "</array>";
    }
    return out + "</array>";
}

// Numbers are passed as text so that a test can write values a float could not hold, such as 1e39.
std::string circleXml(const std::string& radius, const std::string& position) {
    return "<key>circle</key><dict><key>radius</key><real>" + radius + "</real><key>position</key><string>" +
           position + "</string></dict>";
}

// A whole file with one body. The ratio is fixed at 32 points to the metre, and the two anchor
// coordinates differ so that a swap would be noticed.
std::string fileXml(const std::string& format, const std::string& body, const std::string& fixtures) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>metadata</key><dict><key>format</key><integer>" + format +
           "</integer><key>ptm_ratio</key><real>32</real></dict>"
           "<key>bodies</key><dict><key>" + body + "</key><dict><key>anchorpoint</key><string>{0.25,0.75}</string>"
           "<key>fixtures</key><array>" + fixtures + "</array></dict></dict></dict></plist>";
}

// 64 points a side round the body's origin, so 2 m a side in the world. It doubles as the good
// outline next to bad ones.
const std::vector<std::string> kSquare = {"{-32,-32}", "{32,-32}", "{32,32}", "{-32,32}"};

// Looks for a part of a line in everything logged so far, so a loop that expects the same message
// again has to clear the log first.
bool logged(eng::Harness& h, const std::string& text) {
    const auto& lines = h.logLines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

class ShapeCacheTest : public ::testing::Test {
protected:
    // A parse error is recorded as a test failure together with the parser's message, so a typing
    // slip in the test's XML is not taken for a refusal by the cache.
    bool load(const std::string& xml) {
        std::string error;
        eng::PlistValue root = eng::Plist::parse(xml, &error);
        EXPECT_FALSE(root.isNone()) << error;
        return ShapeCache::instance().addShapesWithValue(root);
    }
    // Returns how many fixtures the cache added to a new dynamic body at the origin. An unknown
    // name gives 0. The body stays in the world and is kept in lastBody for closer checks.
    size_t fixturesOnNewBody(const std::string& name) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        b2Body* body = world.CreateBody(&def);
        ShapeCache::instance().addFixturesToBody(body, name);
        size_t n = 0;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ++n;
        lastBody = body;
        return n;
    }

    eng::Harness harness;
    b2World world{b2Vec2(0, -10)};
    b2Body* lastBody = nullptr;
};

TEST_F(ShapeCacheTest, FormatTwoIsReportedAndStillLoaded) {
    EXPECT_TRUE(load(fileXml("2", "fmt2", fixtureXml("POLYGON", polygonsXml({kSquare})))));
    EXPECT_TRUE(logged(harness, "Format not supported"));
    EXPECT_TRUE(logged(harness, "ptmRatio = 32.000000"));
    EXPECT_EQ(fixturesOnNewBody("fmt2"), 1u);
}

TEST_F(ShapeCacheTest, UnknownFixtureTypeAddsNothingButTheOthersStay) {
    // The unknown type comes first, to show that the loader carries on to the circle after it.
    std::string fixtures = fixtureXml("BOX", polygonsXml({kSquare})) + fixtureXml("CIRCLE", circleXml("16", "{0,0}"));
    ASSERT_TRUE(load(fileXml("1", "withBox", fixtures)));
    EXPECT_TRUE(logged(harness, "Unknown fixtureType"));
    ASSERT_EQ(fixturesOnNewBody("withBox"), 1u);
    EXPECT_EQ(lastBody->GetFixtureList()->GetType(), b2Shape::e_circle);
}

TEST_F(ShapeCacheTest, ThreePolygonsBecomeThreeFixturesSharingTheirValues) {
    // A square, a triangle and a pentagon in one fixture entry. Box2D shapes are convex and
    // single, so each outline needs a fixture of its own, with the entry's values copied to all
    // three.
    std::vector<std::vector<std::string>> three = {
        kSquare, {"{40,0}", "{80,0}", "{60,40}"}, {"{-80,0}", "{-40,0}", "{-40,40}", "{-80,40}", "{-90,20}"}};
    ASSERT_TRUE(load(fileXml("1", "three", fixtureXml("POLYGON", polygonsXml(three)))));
    ASSERT_EQ(fixturesOnNewBody("three"), 3u);
    for (b2Fixture* f = lastBody->GetFixtureList(); f; f = f->GetNext()) {
        EXPECT_EQ(f->GetType(), b2Shape::e_polygon);
        EXPECT_FLOAT_EQ(f->GetFriction(), 0.25f);  // read through its text
        EXPECT_FLOAT_EQ(f->GetDensity(), 2.0f);
        EXPECT_FLOAT_EQ(f->GetRestitution(), 0.4f);
        EXPECT_TRUE(f->IsSensor());
        EXPECT_EQ(f->GetFilterData().categoryBits, 2);
        EXPECT_EQ(f->GetFilterData().maskBits, 65533);
        EXPECT_EQ(f->GetFilterData().groupIndex, -3);
    }
    // Index 2 is the third outline: the callback value is kept per resulting fixture, not per
    // entry in the file.
    EXPECT_EQ(ShapeCache::instance().callbackValue("three", 2), 7);
    // The cache is asked directly because its index follows the file's order, whereas Box2D's list
    // on the body starts with the fixture added last.
    const auto* square = static_cast<const b2PolygonShape*>(ShapeCache::instance().fixtureDef("three", 0)->shape);
    ASSERT_EQ(square->m_count, 4);
    EXPECT_FLOAT_EQ(square->m_vertices[1].x, 1.0f);  // 32 points = 1 m
    EXPECT_FLOAT_EQ(ShapeCache::instance().anchorPointForShape("three").x, 0.25f);
    EXPECT_FLOAT_EQ(ShapeCache::instance().anchorPointForShape("three").y, 0.75f);
}

TEST_F(ShapeCacheTest, CircleOfRadius64AtRatio32IsTwoMetres) {
    ASSERT_TRUE(load(fileXml("1", "disc", fixtureXml("CIRCLE", circleXml("64", "{16,-32}")))));
    ASSERT_EQ(fixturesOnNewBody("disc"), 1u);
    const auto* circle = static_cast<const b2CircleShape*>(lastBody->GetFixtureList()->GetShape());
    // Radius and position are both scaled: 64 / 32 = 2, 16 / 32 = 0.5 and -32 / 32 = -1.
    EXPECT_FLOAT_EQ(circle->m_radius, 2.0f);
    EXPECT_FLOAT_EQ(circle->m_p.x, 0.5f);
    EXPECT_FLOAT_EQ(circle->m_p.y, -1.0f);
}

struct BadPolygon {
    const char* what;
    std::vector<std::string> points;
};

TEST_F(ShapeCacheTest, BadPolygonsAreRejectedWithALogLineAndTheRestLoads) {
    // Each outline breaks one rule of Box2D's polygons. Nine points exceed its usual limit of
    // eight, and two points or three on a line enclose no area. The repeated point leaves only two
    // different ones. The concave outline would be silently replaced by its convex hull.
    const BadPolygon cases[] = {
        {"nine vertices", {"{0,0}", "{40,-10}", "{80,0}", "{100,40}", "{80,80}", "{40,95}", "{0,80}", "{-20,60}", "{-20,20}"}},
        {"two vertices", {"{0,0}", "{40,0}"}},
        {"collinear", {"{0,0}", "{40,0}", "{80,0}"}},
        {"repeated point", {"{0,0}", "{0,0}", "{40,40}"}},
        {"concave", {"{0,0}", "{80,0}", "{40,20}", "{80,80}", "{0,80}"}},
        {"not a number", {"{0,0}", "{nan,0}", "{0,40}"}},
    };
    for (const BadPolygon& bad : cases) {
        SCOPED_TRACE(bad.what);
        harness.logLines().clear();
        // The good square follows the bad outline in the same fixture entry, so the count of 1
        // proves that only the bad one was dropped.
        ASSERT_TRUE(load(fileXml("1", "bad", fixtureXml("POLYGON", polygonsXml({bad.points, kSquare})))));
        EXPECT_TRUE(logged(harness, "Shape 'bad': polygon 0 rejected"));
        EXPECT_EQ(fixturesOnNewBody("bad"), 1u);  // the square is still there
    }
}

struct BadFixture {
    const char* what;
    std::string fixtures;
    const char* logLine;
    size_t fixturesLeft;
};

// Each of these stopped the process inside Box2D (an assertion on the body's inertia) or put a
// value into the world that is not a number.
TEST_F(ShapeCacheTest, FixturesThatWouldBreakTheBodysMassAreLeftOutWithALogLine) {
    const std::string square = fixtureXml("POLYGON", polygonsXml({kSquare}));
    // 1e39 is above the largest float, about 3.4e38, and turns into infinity. The other two are
    // finite but tiny and far off: 100000 points is 3125 m, whose square is near 9.8 million,
    // while the circle's own half radius squared is about 0.0005. A float has some seven digits,
    // so that share is lost when Box2D subtracts the offset again, and the inertia can come out as
    // zero or less.
    const BadFixture cases[] = {
        {"a circle beyond the float range", fixtureXml("CIRCLE", circleXml("25.6", "{1e39,0}")) + square,
         "Shape 'bad': circle at an unusable position rejected", 1},
        {"a small circle far from its body", fixtureXml("CIRCLE", circleXml("1", "{100000,0}")),
         "Shape 'bad': fixture 0 left out", 0},
        {"a small square far from its body", fixtureXml("POLYGON", polygonsXml({{"{99990,0}", "{100000,0}", "{100000,10}", "{99990,10}"}})),
         "Shape 'bad': fixture 0 left out", 0},
    };
    for (const BadFixture& bad : cases) {
        SCOPED_TRACE(bad.what);
        harness.logLines().clear();
        ASSERT_TRUE(load(fileXml("1", "bad", bad.fixtures)));
        EXPECT_EQ(fixturesOnNewBody("bad"), bad.fixturesLeft);
        // Asked after both the load and the adding of fixtures, so a report from either step
        // counts.
        EXPECT_TRUE(logged(harness, bad.logLine));
        // A value that is not a number may reach the position or angle only once the solver runs,
        // so the world is stepped before looking. The fixtures are sensors, so bodies left at the
        // origin by earlier rounds do not push each other.
        for (int i = 0; i < 3; ++i) world.Step(1.0f / 60.0f, 8, 3);
        EXPECT_TRUE(std::isfinite(lastBody->GetPosition().x) && std::isfinite(lastBody->GetAngle()));
    }
}

TEST_F(ShapeCacheTest, NegativeOrUnreadableDensityFrictionAndRestitutionAreTakenAsZero) {
    // Written out by hand because the values are the point here. It also leaves out the filter,
    // sensor and callback keys, and the fixture is still made.
    const std::string fixture =
        "<dict><key>density</key><real>-2</real><key>friction</key><string>nan</string>"
        "<key>restitution</key><real>-1</real><key>fixture_type</key><string>CIRCLE</string>" +
        circleXml("16", "{0,0}") + "</dict>";
    ASSERT_TRUE(load(fileXml("1", "odd", fixture)));
    ASSERT_EQ(fixturesOnNewBody("odd"), 1u);
    const b2Fixture* f = lastBody->GetFixtureList();
    EXPECT_EQ(f->GetDensity(), 0.0f);
    EXPECT_EQ(f->GetFriction(), 0.0f);
    EXPECT_EQ(f->GetRestitution(), 0.0f);
    EXPECT_TRUE(logged(harness, "Shape file: density -2.000000 is unusable, taking 0"));
}

TEST_F(ShapeCacheTest, LoadingAgainReplacesTheBodiesOfThatName) {
    ASSERT_TRUE(load(fileXml("1", "again", fixtureXml("POLYGON", polygonsXml({kSquare, kSquare})))));
    EXPECT_EQ(ShapeCache::instance().fixtureCount("again"), 2u);
    ASSERT_TRUE(load(fileXml("1", "again", fixtureXml("CIRCLE", circleXml("8", "{0,0}")))));
    // 1 and not 3: the second load drops the old entry instead of adding to it.
    EXPECT_EQ(ShapeCache::instance().fixtureCount("again"), 1u);
}

TEST_F(ShapeCacheTest, MissingFileAndUnknownNameLeaveTheBodyWithoutFixtures) {
    EXPECT_FALSE(ShapeCache::instance().addShapesWithFile("No such shapes.plist"));
    EXPECT_TRUE(logged(harness, "Shape-file not found: \"No such shapes.plist\""));
    EXPECT_EQ(fixturesOnNewBody("never loaded"), 0u);
}

// A shape file that is there but broken or empty: the report names it too.
TEST_F(ShapeCacheTest, ABrokenOrEmptyShapeFileIsNamedInTheReport) {
    // The first text breaks off inside a tag and cannot be parsed; the second is well formed but
    // holds an empty dictionary. Each has its own message, and both name the path.
    const struct {
        const char* text;
        const char* report;
    } files[] = {{"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>bo", "Shape-file not found"},
                 {"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict></dict></plist>",
                  "plist file empty or not existing"}};
    // The process number keeps test processes running side by side from writing to the same file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("Odd shapes " + std::to_string(::getpid()) + ".plist")).string();
    for (const auto& file : files) {
        SCOPED_TRACE(file.report);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the cache opens the file.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << file.text;
        harness.logLines().clear();
        EXPECT_FALSE(ShapeCache::instance().addShapesWithFile(path));
        EXPECT_TRUE(logged(harness, std::string(file.report) + ": \"" + path + "\""));
    }
    // The loop uses no ASSERT, so a failed check still gets here and the file is removed.
    std::filesystem::remove(path);
}

TEST_F(ShapeCacheTest, EmptyFileIsReported) {
    // The root is a valid dictionary, so it passes load()'s own parse check; it is the cache that
    // refuses it for having no content.
    EXPECT_FALSE(load("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict></dict></plist>"));
    EXPECT_TRUE(logged(harness, "plist file empty or not existing"));
}

// Every outline of the game's shape files gets through the check: none is dropped.
TEST_F(ShapeCacheTest, TheGamesShapeFilesLoadWithoutRejections) {
    for (const char* file : {"BrainShape.plist", "LegBandaidViewSergery.plist", "Stomach_Puzzle.plist",
                             "Zuli_Doctor_Sheet.plist", "TissuePaper.plist"}) {
        SCOPED_TRACE(file);
        harness.logLines().clear();
        EXPECT_TRUE(ShapeCache::instance().addShapesWithFile(file));
        EXPECT_FALSE(logged(harness, "rejected"));
        EXPECT_FALSE(logged(harness, "Unknown fixtureType"));
    }
    const char* puzzleBodies[] = {"Zuli_Brain_Rotate_Circle_Color_1", "Zuli_Brain_Rotate_Circle_Color_5",
                                  "Zuli_Prokit_Original_1", "Zuli_Prokit_Original_6",
                                  "Zuli_stomach_kidney_Orig_1", "Zuli_stomach_kidney_Orig_3",
                                  "Zuli_Earview_Object_1_Orignal", "Zuli_Earview_Object_3_Orignal"};
    // Looked up after all five files are loaded: a later file must not have pushed out the bodies
    // of an earlier one.
    for (const char* name : puzzleBodies) {
        EXPECT_GT(ShapeCache::instance().fixtureCount(name), 0u) << name;
    }
}

}  // namespace
