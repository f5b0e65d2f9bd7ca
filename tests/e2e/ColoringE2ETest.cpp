// The colouring screen played through the real program, headless, with scripts: pick a
// colour, fill a piece, leave by the back button, and find the fill again in a second run
// under the same record.
#include "ProgramFixture.h"
#include "platform/render/Texture2D.h"
#include "support/CaseName.h"

#include <csignal>
#include <cstdlib>
#include <string>

namespace {
using Json = nlohmann::json;

const char* kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' width='500' height='500' viewBox='0 0 500 500'>"
    "<g id='bg'><rect width='500' height='500' fill='#f4efe6'/></g>"
    "<g id='color'><rect x='60' y='60' width='180' height='180' fill='#e4572e'/>"
    "<rect x='260' y='260' width='180' height='180' fill='#29335c'/></g></svg>";

const char* kPage0Button = "ColoringCanvas/GamingUI/Pages/Viewport/Content/Page/Row0/Color";

class ColoringE2ETest : public ProgramFixture {
  protected:
    void SetUp() override {
        picture = dir.str() + "/two_squares.svg";
        ASSERT_TRUE(FileUtil::WriteAllTextAtomic(picture, kPicture));
    }

    // Runs the program on the picture with a script.
    int Run(const std::string& script, int width = 540, int height = 960) {
        return RunProgram(script, "--size " + std::to_string(width) + "x" + std::to_string(height) +
                                      " --picture " + picture + " --record squares-1");
    }

    std::string picture;
};
} // namespace

TEST_F(ColoringE2ETest, AFillMadeInOneRunIsThereInTheNext) {
    ASSERT_EQ(Run("frames 10\ndump-state WORK/before.json\n"), 0);
    Json before = Read("before.json");
    ASSERT_EQ(before["levelName"], "squares-1");
    ASSERT_EQ(before["playing"], true);
    ASSERT_EQ(before["pieces"].size(), 3u);
    Json first = before["pieces"][0];
    int x = static_cast<int>(first["screen"][0].get<float>());
    int y = static_cast<int>(first["screen"][1].get<float>());

    std::string play = "frames 5\n"
                       "tap-object " +
                       std::string(kPage0Button) +
                       "0\n"
                       "frames 5\n"
                       "tap " +
                       std::to_string(x) + " " + std::to_string(y) +
                       "\n"
                       "frames 5\n"
                       "dump-state WORK/painted.json\n"
                       "screenshot WORK/painted.png\n"
                       "tap-object ColoringCanvas/GamingUI/TopBar/BackButton\n"
                       "frames 5\n"
                       "expect-log load false\n"
                       "dump-state WORK/left.json\n";
    ASSERT_EQ(Run(play), 0) << Output();
    Json painted = Read("painted.json");
    EXPECT_EQ(painted["selected"], Json::array({0, 0}));
    Json colour = painted["pieces"][0]["color"];
    EXPECT_NEAR(colour[0].get<float>(), 0xe4 / 255.0f, 1e-3f);
    EXPECT_NEAR(colour[2].get<float>(), 0x2e / 255.0f, 1e-3f);
    EXPECT_EQ(painted["pieces"][0]["bling"], true) << "the bling switch starts on";
    EXPECT_EQ(Read("left.json")["playing"], false);
    EXPECT_TRUE(FileUtil::Exists(dir.str() + "/painted.png"));

    ASSERT_EQ(Run("frames 10\ndump-state WORK/again.json\n"), 0);
    Json again = Read("again.json");
    EXPECT_EQ(again["pieces"][0]["color"], colour);
    EXPECT_EQ(again["pieces"][0]["bling"], true);
    EXPECT_NE(again["pieces"][1]["color"], colour) << "only the tapped piece was filled";
}

// Three fills, a zoom about the middle of the picture and a pan: the picture grows and
// moves, the fills stay, and the screen looks as the stored reference does
// (FENNICK_UPDATE_REFERENCES=1 writes the reference instead).
TEST_F(ColoringE2ETest, ThreeFillsZoomAndPanLookAsStored) {
    ASSERT_EQ(Run("frames 10\ndump-state WORK/before.json\n"), 0);
    Json before = Read("before.json");
    ASSERT_EQ(before["pieces"].size(), 3u);
    auto at = [&](int piece) {
        return std::to_string(static_cast<int>(before["pieces"][piece]["screen"][0].get<float>())) + " " +
               std::to_string(static_cast<int>(before["pieces"][piece]["screen"][1].get<float>()));
    };
    std::string play = "frames 5\n"
                       "tap-object " +
                       std::string(kPage0Button) +
                       "1\n"
                       "frames 5\n"
                       "tap " +
                       at(0) +
                       "\nframes 3\n"
                       "tap " +
                       at(1) +
                       "\nframes 3\n"
                       "tap " +
                       at(2) +
                       "\nframes 3\n"
                       "pinch 270 380 1.8 0.4\n"
                       "frames 30\n"
                       "drag 300 400 240 340 0.3\n"
                       "frames 90\n"
                       "dump-state WORK/moved.json\n"
                       "screenshot WORK/moved.png\n";
    ASSERT_EQ(Run(play), 0) << Output();
    Json moved = Read("moved.json");
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(moved["pieces"][i]["color"][2].get<float>(), 0x5c / 255.0f, 1e-3f) << "piece " << i;
    }
    EXPECT_GT(moved["camera"]["rootScale"].get<float>(), 1.3f) << "the pinch zoomed in";
    EXPECT_NE(moved["camera"]["target"], before["camera"]["target"]) << "the drag panned";

    auto shot = FileUtil::ReadAllText(dir.str() + "/moved.png");
    ASSERT_TRUE(shot);
    Texture2D ours(1, 1);
    ASSERT_TRUE(ours.LoadImage(*shot));
    ExpectMatchesReference(ours, FixturePath("e2e/coloring_zoomed.png"), 6,
                           ours.width() * ours.height() / 200);
}

// However the program ends, the fills made since the picture was opened are stored: at
// the end of a script, and on SIGTERM and SIGINT, which end the script where it stands.
struct QuitCase {
    const char* name;
    int signal; // 0: the script runs to its end
};

class ColoringQuitTest : public ColoringE2ETest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(ColoringQuitTest, TheFillsAreStoredWhenTheProgramQuits) {
    ASSERT_EQ(Run("frames 10\ndump-state WORK/before.json\n"), 0);
    Json first = Read("before.json")["pieces"][0];
    std::string play = "frames 5\ntap-object " + std::string(kPage0Button) + "0\nframes 5\ntap " +
                       std::to_string(static_cast<int>(first["screen"][0].get<float>())) + " " +
                       std::to_string(static_cast<int>(first["screen"][1].get<float>())) +
                       "\nframes 5\ndump-state WORK/painted.json\n";
    if (GetParam().signal == 0) {
        ASSERT_EQ(Run(play), 0) << Output();
    } else {
        // A long wait that only the signal ends.
        pid_t program = StartProgram(play + "wait 100000\ndump-state WORK/end.json\n",
                                     "--size 540x960 --picture " + picture + " --record squares-1");
        ASSERT_GT(program, 0);
        ASSERT_TRUE(WaitForFile("painted.json"));
        ASSERT_EQ(kill(program, GetParam().signal), 0);
        EXPECT_EQ(WaitProgram(program), 0) << "an orderly quit\n" << Output();
        EXPECT_FALSE(FileUtil::Exists(dir.str() + "/end.json")) << "the signal ended the script";
    }
    Json painted = Read("painted.json");
    ASSERT_NE(painted["pieces"][0]["color"], first["color"]) << "the tap filled the piece";

    ASSERT_EQ(Run("frames 5\ndump-state WORK/again.json\n"), 0);
    Json again = Read("again.json");
    EXPECT_EQ(again["pieces"], painted["pieces"]) << "the fills are back";
}

INSTANTIATE_TEST_SUITE_P(Ways, ColoringQuitTest,
                         ::testing::Values(QuitCase{"EndOfScript", 0}, QuitCase{"Sigterm", SIGTERM},
                                           QuitCase{"Sigint", SIGINT}),
                         CaseName());

// A detailed picture coloured by its numbers: with no colour chosen, the hint picks a
// colour and brings one of its pieces into the middle of the view, where a tap fills it.
TEST_F(ColoringE2ETest, TheHintBringsAPieceToTheMiddleWhereATapFillsIt) {
    picture = std::string(FENNICK_SOURCE_DIR) + "/assets/Resources/svginfos/city_dusk.svg";
    // The area over the picture lies between the top bar (170 units) and the palette panel
    // (540 units) of the 1920-unit reference height, here at half size.
    const int middleY = (85 + (960 - 270)) / 2;
    std::string play = "frames 10\n"
                       "tap-object ColoringCanvas/GamingUI/TopBar/HintButton\n"
                       "frames 90\n"
                       "dump-state WORK/hinted.json\n"
                       "tap 270 " +
                       std::to_string(middleY) +
                       "\n"
                       "frames 5\n"
                       "dump-state WORK/filled.json\n"
                       "screenshot WORK/filled.png\n";
    ASSERT_EQ(Run(play), 0) << Output();
    Json hinted = Read("hinted.json");
    ASSERT_GT(hinted["pieces"].size(), 800u);
    ASSERT_NE(hinted["selected"], Json::array({-1, -1})) << "the hint chose a colour";
    int slot = hinted["selected"][1].get<int>();
    Json colour = hinted["palette"][0][static_cast<size_t>(slot)];
    auto carrying = [&](const Json& state) {
        int n = 0;
        for (const Json& piece : state["pieces"]) {
            bool same = true;
            for (size_t c = 0; c < 3; ++c) {
                same = same && std::abs(piece["color"][c].get<float>() - colour[c].get<float>()) < 1e-3f;
            }
            n += same ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(carrying(hinted), 0);
    EXPECT_EQ(carrying(Read("filled.json")), 1) << "the tap in the middle filled the hinted piece";
}
