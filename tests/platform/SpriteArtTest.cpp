// Sprite pictures read from the sprites folder: what a sound file gives, and
// how a bad file, a bad sprite or a missing folder are left out and logged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/SpriteArt.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

// Gives each test an assets folder of its own, named after the test, with an empty sprites folder
// inside. The assets root and the sprite library are shared by the whole process, so they are
// pointed here before a test and back afterwards.
class SpriteArtFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const char* root = std::getenv("VANTOREL_DATA_DIR");
        dir = (root ? fs::path(root) : fs::temp_directory_path()) / "sprite-art" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        fs::create_directories(dir / "sprites");
        Assets::setRoot(dir);
        // Cleared last, so the counts and searches in a test see only what was logged after the
        // set-up.
        Log::clear();
    }
    void TearDown() override {
        // The root goes back before the reload, so the library cannot be filled again from this
        // folder, which is removed right after.
        Assets::setRoot({});
        SpriteArt::reload();
        fs::remove_all(dir);
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk when this returns and can be read at once.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / "sprites" / name) << text; }
    // A count rather than a yes or no, so a test can require that a fault is reported exactly
    // once.
    int logged(const std::string& text) const { return Log::count(text); }

    fs::path dir;
};

}  // namespace

TEST_F(SpriteArtFolder, ReadsEveryShapeKindWithItsValues) {
    // Nine shapes, in the order of the kinds listed below. The polygon comes twice, as it can be
    // given by a number of sides or by its own points.
    write("a.json", R"({"sprites": {
        "gem": {"size": [1.2, 0.8], "aspect": "keep", "shapes": [
            {"type": "rect", "min": [0.1, 0.2], "max": [0.9, 0.8], "rounding": 0.2, "fill": "#FF000080"},
            {"type": "circle", "center": [0.5, 0.4], "radius": 0.3, "outline": "white", "thickness": 0.1},
            {"type": "ellipse", "radius": [0.4, 0.2], "rotation": 30, "fill": [0, 1, 0]},
            {"type": "polygon", "sides": 6, "radius": 0.4, "fill": "#0000FF"},
            {"type": "polygon", "points": [[0, 0], [1, 0], [0.5, 1]], "fill": "#00FF00"},
            {"type": "star", "points": 5, "radius": 0.5, "innerRadius": 0.2, "fill": "#FFFF00"},
            {"type": "stripes", "count": 3, "direction": "horizontal", "width": 0.4, "fill": "#FFFFFF"},
            {"type": "line", "from": [0, 0], "to": [1, 1], "fill": "#000000", "thickness": 0.05},
            {"type": "text", "text": "+5", "size": 0.3, "fill": "#FFFFFF", "outline": "#000000"}]}}})");
    SpriteArt::reload();
    const SpriteArtEntry* gem = SpriteArt::library().find("gem");
    // Stops the test here on a null result, since the lines below read through the pointer.
    ASSERT_TRUE(gem);
    EXPECT_FLOAT_EQ(gem->size.x, 1.2f);
    EXPECT_FLOAT_EQ(gem->size.y, 0.8f);
    EXPECT_TRUE(gem->keepAspect);
    // Also fatal on failure: the checks below index up to shape 8.
    ASSERT_EQ(gem->shapes.size(), 9u);
    using K = SpriteShape::Kind;
    const K kinds[] = {K::Rect, K::Circle, K::Ellipse, K::Polygon, K::Polygon, K::Star, K::Stripes, K::Line, K::Text};
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(gem->shapes[i].kind, kinds[i]) << i;
    const auto& r = gem->shapes[0];
    EXPECT_FLOAT_EQ(r.min.y, 0.2f);
    EXPECT_FLOAT_EQ(r.rounding, 0.2f);
    EXPECT_TRUE(r.hasFill && !r.hasOutline);
    // The last two hex digits of #FF000080 are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(r.fill.a, 128.0f / 255.0f, 1e-3);
    EXPECT_TRUE(gem->shapes[1].hasOutline && !gem->shapes[1].hasFill);
    EXPECT_FLOAT_EQ(gem->shapes[2].radius.y, 0.2f);
    EXPECT_FLOAT_EQ(gem->shapes[2].rotation, 30);
    EXPECT_EQ(gem->shapes[3].sides, 6);
    EXPECT_EQ(gem->shapes[4].points.size(), 3u);
    // In a star, "points" is a number and is read into count; in a polygon it is a list of
    // positions.
    EXPECT_EQ(gem->shapes[5].count, 5);
    // The star's innerRadius is kept in radius.y, the field that holds an ellipse's second radius.
    EXPECT_FLOAT_EQ(gem->shapes[5].radius.y, 0.2f);
    EXPECT_FALSE(gem->shapes[6].vertical);
    EXPECT_TRUE(gem->shapes[7].hasOutline) << "a line takes its one colour from fill or outline";
    EXPECT_EQ(gem->shapes[8].text, "+5");
    EXPECT_TRUE(Log::contains("Sprite art: 1 sprites from 1 files"));
}

TEST_F(SpriteArtFolder, ABadFileOrSpriteIsLeftOutAndTheRestIsKept) {
    // The leading digits show the order the test relies on: 5_override.json has to count as later
    // than this file for its box to win.
    write("1_good.json", R"({"sprites": {"dot": {"shapes": [{"type": "circle", "fill": "#FFFFFF"}]},
                                         "box": {"shapes": [{"type": "rect", "fill": "#FFFFFF"}]}}})");
    write("2_broken.json", "{ not json");
    write("3_no_sprites.json", R"({"pictures": {}})");
    // One faulty sprite: the name it has in the file and in the log, its JSON, and a part of the
    // message that must tell why it was left out.
    struct Bad {
        const char* name;
        const char* json;
        const char* why;
    };
    // Each entry breaks a different rule, so its message can be told from the others.
    const Bad bad[] = {
        {"unknown", R"({"shapes": [{"type": "blob", "fill": "#FFFFFF"}]})", "unknown shape type 'blob'"},
        {"colourless", R"({"shapes": [{"type": "circle"}]})", "neither fill nor outline"},
        {"badcolour", R"({"shapes": [{"type": "circle", "fill": "#GG0000"}]})", "not a colour"},
        {"empty", R"({"shapes": []})", "no shapes"},
        {"flat", R"({"size": [0, 1], "shapes": [{"type": "circle", "fill": "red"}]})", "size must be above 0"},
        {"twopoints", R"({"shapes": [{"type": "polygon", "points": [[0, 0], [1, 1]], "fill": "red"}]})",
         "3 points or more"},
        {"nostripes", R"({"shapes": [{"type": "stripes", "count": 0, "fill": "red"}]})", "count of 1 or more"},
        {"badpoint", R"({"shapes": [{"type": "circle", "center": [0.5], "fill": "red"}]})", "center needs [x, y]"},
    };
    // Left open on purpose: one brace for the sprites object and one for the whole file are still
    // to be closed. The loop adds the faulty sprites after the good one, and the "}}" below closes
    // both. The good one proves that bad neighbours do not take the file down with them.
    std::string badFile = R"({"sprites": {"kept": {"shapes": [{"type": "star", "fill": "#FFD700"}]})";
    for (const Bad& b : bad) badFile += std::string(", \"") + b.name + "\": " + b.json;
    write("4_bad_sprites.json", badFile + "}}");
    // A later file's sprite of the same name replaces an earlier one.
    write("5_override.json", R"({"sprites": {"box": {"size": [2, 2], "shapes": [{"type": "rect", "fill": "#000000"}]}}})");
    write("notes.txt", "not a sprite file");

    SpriteArt::reload();
    const SpriteArt& art = SpriteArt::library();
    EXPECT_TRUE(art.find("dot"));
    EXPECT_TRUE(art.find("kept"));
    ASSERT_TRUE(art.find("box"));
    EXPECT_FLOAT_EQ(art.find("box")->size.x, 2);
    // dot, kept and box. The box is given by two files but counts once.
    EXPECT_EQ(art.size(), 3u);
    EXPECT_EQ(logged("sprites/2_broken.json is not a JSON object; its sprites are left out"), 1);
    EXPECT_EQ(logged("sprites/3_no_sprites.json: no \"sprites\" object"), 1);
    for (const Bad& b : bad) {
        EXPECT_FALSE(art.find(b.name)) << b.name;
        // One message for each faulty sprite. The quotes around the name keep the search from
        // matching a longer one.
        EXPECT_EQ(logged(std::string("sprite '") + b.name + "'"), 1) << b.name;
        EXPECT_TRUE(Log::contains(b.why)) << b.why;
    }
    // The five are the .json files, with the broken one and the one without sprites among them;
    // notes.txt is not counted.
    EXPECT_TRUE(Log::contains("Sprite art: 3 sprites from 5 files"));
}

TEST_F(SpriteArtFolder, NoFolderGivesNoPicturesAndSaysSo) {
    fs::remove_all(dir / "sprites");
    SpriteArt::reload();
    // With no folder the library is still there to ask: it is empty, and find gives null.
    EXPECT_EQ(SpriteArt::library().size(), 0u);
    EXPECT_FALSE(SpriteArt::library().find("item_0"));
    EXPECT_TRUE(Log::contains("sprites are drawn as plain boxes"));
}

TEST_F(SpriteArtFolder, TheLibraryFollowsTheAssetsFolder) {
    write("a.json", R"({"sprites": {"here": {"shapes": [{"type": "circle", "fill": "red"}]}}})");
    // No reload is called in this test: setting the root must be enough to make the library read
    // again, both here and after the root goes back below.
    EXPECT_TRUE(SpriteArt::library().find("here")) << "read on first use from the current folder";
    Assets::setRoot({});
    EXPECT_FALSE(SpriteArt::library().find("here"));
    EXPECT_TRUE(SpriteArt::library().find("item_0")) << "the game's own pictures";
}
