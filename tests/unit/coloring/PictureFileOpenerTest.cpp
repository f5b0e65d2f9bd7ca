/*
 * Checks how a picture file becomes a running picture with a saved record. One test paints a
 * piece, closes the preferences, resets the engine and builds the screen again, to see that the
 * same record name brings the colour back. The others cover the record name made when no usable
 * one is given, and a file that cannot be read.
 */
#include "coloring/PictureFileOpener.h"
#include "data/LocalClock.h"
#include "data/StoredKeys.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "unit/coloring/ColoringScreenFixture.h"

namespace {
const char* kPicture =
    "<svg xmlns='http://www.w3.org/2000/svg' width='500' height='500' viewBox='0 0 500 500'>"
    "<g id='color'><rect x='50' y='50' width='400' height='400' fill='#3366cc'/></g></svg>";
} // namespace

class PictureFileOpenerTest : public ColoringScreenFixture {
  protected:
    // The clock source is shared by the whole process, so the fixed time of one test would
    // otherwise reach the next.
    void TearDown() override {
        LocalClock::SetSource({});
        ColoringScreenFixture::TearDown();
    }
};

TEST_F(PictureFileOpenerTest, ASecondRunWithTheSameRecordContinuesTheFirst) {
    std::string file = WritePicture("my-tulips", kPicture);
    BuildScreen(file, "tulips-1");
    ASSERT_TRUE(ui->playing);
    EXPECT_EQ(ui->levelName, "tulips-1");
    // The id comes from the file name with the dash turned into an underscore, while the record
    // name keeps its dash.
    EXPECT_EQ(PlayerPrefs::GetString(StoredKeys::CurrentPlayingId), "my_tulips");
    EXPECT_EQ(UIMain::Instance()->gamingUI->alpha(), 1.0f) << "the colouring screen is shown";
    // This is the piece's own fill #3366cc as fractions: 0x33 / 255 = 0.2, 0x66 / 255 = 0.4 and
    // 0xcc / 255 = 0.8.
    ui->OnToggleChange(Color{0.2f, 0.4f, 0.8f, 1}, {0, 0}, true);
    Tap(ScreenOf(*ui->coloringPieceArr[0]));
    ui->BackToMenu("back_menu");
    EXPECT_EQ(UIMain::Instance()->menuUI->alpha(), 1.0f);

    // The program ends and starts again.
    PlayerPrefs::Close();
    // The preferences are closed before the reset and reopened from the same file, so only what
    // reached storage can survive. The input update is hooked in again before the new screen is
    // built.
    Engine::Instance().Reset(&clock);
    Engine::Instance().AddFrameHook(FramePhase::Input,
                                    [] { Input::Update(Time::realtimeSinceStartupAsDouble()); });
    PlayerPrefs::Open(dir.str() + "/prefs.db");
    BuildScreen(file, "tulips-1");
    EXPECT_EQ(ui->coloringPieceArr[0]->CurColor().color, (Color{0.2f, 0.4f, 0.8f, 1}));
}

TEST_F(PictureFileOpenerTest, WithoutARecordNameANewRecordIsStampedWithTheTime) {
    LocalClock::SetSource([] { return LocalClock::Make(2024, 3, 9, 17, 5, 42, 123456); });
    // The stamp is year, month, day, hour, minute and second, padded to two digits, then the first
    // four digits of the fraction 123456.
    EXPECT_EQ(PictureFileOpener::RecordNameFor("/pictures/a-b.svg", ""), "a_b-202403091705421234");
    ScopedLogCapture logs;
    // A name containing a path is refused with an error, and a stamped name takes its place.
    EXPECT_EQ(PictureFileOpener::RecordNameFor("/pictures/rose.svg", "../outside"),
              "rose-202403091705421234");
    EXPECT_TRUE(logs.Contains(LogType::Error, "not a plain file name"));
    EXPECT_EQ(PictureFileOpener::RecordNameFor("/pictures/rose.svg", "rose-1"), "rose-1");
}

TEST_F(PictureFileOpenerTest, AMissingFileIsReportedAndNothingOpens) {
    ScopedLogCapture logs;
    BuildScreen(dir.str() + "/none.svg", "x-1");
    EXPECT_FALSE(ui->playing);
    EXPECT_TRUE(logs.Contains(LogType::Error, "cannot read the picture"));
    // The menu card says so, and offers no picture to continue.
    GameObject* panel = GameObject::Find("MenuCanvas/MenuUI/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->Find("Heading")->gameObject()->GetComponent<Text>()->text(),
              "Can't open this picture");
    EXPECT_FALSE(panel->transform()->Find("ContinueButton")->gameObject()->activeSelf());
}
