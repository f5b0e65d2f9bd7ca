/*
 * Checks how picture requests for RawImage controls are queued and served by the loader. A test
 * writes thumbnails or progress images of different widths, sends requests with
 * ReceiveGetTextureCommand and steps frames until getTextureCommandList is empty. The width a
 * control then shows tells which picture it got, since the placeholder set beforehand is 1 pixel
 * wide. The order of requests matters: the one at the front may already be executing while those
 * behind it can still be merged or skipped.
 */
#include "data/ResLoad.h"

#include "data/GetTextureCommand.h"
#include "platform/ui/RawImage.h"
#include "unit/data_catalogue/CatalogueFixture.h"

#include <gtest/gtest.h>

namespace {

class ResLoadTest : public CatalogueFixture {
  protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        root = CreateGameRoot();
        loader = ResLoad::EnsureInstance();
        // One texture is shared by the cells, so a test can also compare the pointer to see that a
        // control was left alone.
        placeholder = std::make_shared<Texture2D>(1, 1);
    }

    RawImage* Cell(const std::string& name) {
        auto* image = GameObject::Create(name)->AddComponent<RawImage>();
        image->setTexture(placeholder);
        return image;
    }

    void SaveRecord(const std::string& record) { root->savePlayerData(record); }

    // Callers wrap this in ASSERT_TRUE: with requests still waiting, the widths checked next would
    // mean nothing.
    bool ServeAll() {
        return StepUntil([this] { Step(); }, [this] { return loader->getTextureCommandList.empty(); });
    }

    // -1 stands for no texture, which keeps it apart from the placeholder's 1.
    static int WidthOf(const RawImage* image) { return image->texture() ? image->texture()->width() : -1; }

    GameRoot* root = nullptr;
    ResLoad* loader = nullptr;
    std::shared_ptr<Texture2D> placeholder;
};

TEST_F(ResLoadTest, ABareTemplateShowsItsBuiltInThumbnailAtOnce) {
    AddPngThumbnail("rose", 4);
    RawImage* cell = Cell("cell");
    // No frame is stepped here: with nothing ahead in the queue, a built-in thumbnail is set
    // inside the call and its request is already gone afterwards.
    loader->ReceiveGetTextureCommand("rose", cell, false);
    EXPECT_EQ(WidthOf(cell), 4);
    EXPECT_TRUE(loader->getTextureCommandList.empty());
}

TEST_F(ResLoadTest, ARecordShowsItsProgressImageElseItsTemplatesThumbnail) {
    AddPngThumbnail("rose", 4);
    AddProgressImage("rose-202104271005301234", 7);
    RawImage* started = Cell("started");
    RawImage* neverSaved = Cell("never saved");
    loader->ReceiveGetTextureCommand("rose-202104271005301234", started, false);
    // No progress image exists for this stamp, so the part before the dash picks the template and
    // its 4 pixel thumbnail is shown instead.
    loader->ReceiveGetTextureCommand("rose-202104281005301234", neverSaved, false);
    EXPECT_EQ(WidthOf(started), 1) << "a file load takes at least a frame";
    ASSERT_TRUE(ServeAll());
    EXPECT_EQ(WidthOf(started), 7);
    EXPECT_EQ(WidthOf(neverSaved), 4);
}

TEST_F(ResLoadTest, WaitingRequestsForTheSameControlAreMerged) {
    AddPngThumbnail("rose", 4);
    AddPngThumbnail("tulip", 5);
    AddPngThumbnail("lily", 6);
    AddProgressImage("rose-202104271005301234", 7);
    RawImage* loading = Cell("loading");
    RawImage* recycled = Cell("recycled");
    // The file load keeps this request at the front, so the three that follow have to wait,
    // although a bare template would otherwise be shown at once.
    loader->ReceiveGetTextureCommand("rose-202104271005301234", loading, false);
    loader->ReceiveGetTextureCommand("rose", recycled, false);
    loader->ReceiveGetTextureCommand("tulip", recycled, false);
    loader->ReceiveGetTextureCommand("lily", recycled, false);
    // Four requests leave two: the executing one for loading, and one for recycled, in which rose
    // and then tulip were replaced by lily.
    ASSERT_EQ(loader->getTextureCommandList.size(), 2u);
    EXPECT_TRUE(loader->getTextureCommandList.front().executingState);
    EXPECT_EQ(loader->getTextureCommandList.back().templateName, "lily");
    EXPECT_FALSE(loader->getTextureCommandList.back().executingState);
    ASSERT_TRUE(ServeAll());
    EXPECT_EQ(WidthOf(loading), 7);
    EXPECT_EQ(WidthOf(recycled), 6);
}

TEST_F(ResLoadTest, ARequestForTheControlBeingServedQueuesBehindIt) {
    AddProgressImage("rose-202104271005301234", 7);
    AddProgressImage("tulip-202104271005301234", 8);
    RawImage* cell = Cell("cell");
    loader->ReceiveGetTextureCommand("rose-202104271005301234", cell, false);
    // The control is the same, but its first request is already executing and is not replaced, so
    // the list grows to 2.
    loader->ReceiveGetTextureCommand("tulip-202104271005301234", cell, false);
    EXPECT_EQ(loader->getTextureCommandList.size(), 2u);
    std::vector<int> shown = {WidthOf(cell)};
    ASSERT_TRUE(StepUntil(
        [&] {
            Step();
            // Notes a width only when it changes, so the list holds the order of the pictures and
            // not the number of frames.
            if (shown.back() != WidthOf(cell)) {
                shown.push_back(WidthOf(cell));
            }
        },
        [&] { return loader->getTextureCommandList.empty(); }));
    EXPECT_EQ(shown, (std::vector<int>{1, 7, 8}));
}

TEST_F(ResLoadTest, MissingAndBrokenPicturesKeepTheLoadingTextureAndTheQueueMovesOn) {
    AddPngThumbnail("tulip", 5);
    ASSERT_TRUE(FileUtil::WriteAllTextAtomic(dataFolder() / "rose-202104271005301234_save.png", "not a png"));
    RawImage* broken = Cell("broken");
    RawImage* unknown = Cell("unknown");
    RawImage* next = Cell("next");
    loader->ReceiveGetTextureCommand("rose-202104271005301234", broken, false);
    loader->ReceiveGetTextureCommand("lily", unknown, false);
    loader->ReceiveGetTextureCommand("tulip", next, false);
    ASSERT_TRUE(ServeAll());
    EXPECT_EQ(broken->texture(), placeholder);
    EXPECT_EQ(unknown->texture(), placeholder);
    EXPECT_EQ(WidthOf(next), 5);
    EXPECT_TRUE(log.Contains(LogType::Error, "RequestTexture Error: "));
    EXPECT_TRUE(log.Contains(LogType::Error, ";   URL:  file://"));
    EXPECT_TRUE(log.Contains(LogType::Error, "本地没有文件缓冲～"));
}

TEST_F(ResLoadTest, RequestsOfDestroyedControlsAreSkipped) {
    AddPngThumbnail("tulip", 5);
    AddProgressImage("rose-202104271005301234", 7);
    RawImage* first = Cell("first");
    RawImage* gone = Cell("gone");
    RawImage* last = Cell("last");
    loader->ReceiveGetTextureCommand("rose-202104271005301234", first, false);
    loader->ReceiveGetTextureCommand("tulip", gone, false);
    loader->ReceiveGetTextureCommand("tulip", last, false);
    // One control goes while its request waits, the other while its file is loading, so a waiting
    // and an executing request both lose their target before last is served.
    Object::DestroyImmediate(gone->gameObject());
    Object::DestroyImmediate(first->gameObject());
    ASSERT_TRUE(ServeAll());
    EXPECT_EQ(WidthOf(last), 5);
}

TEST_F(ResLoadTest, NamesThatCouldLeaveTheDataFolderAreRefused) {
    AddPngThumbnail("rose", 4);
    // A real picture with the _save.png ending that progress images use. Its width of 9 would show
    // up in the cell if a refused name were followed.
    WritePng(dir.path() / "outside_save.png", 9, Color{0.0f, 1.0f, 0.0f, 1.0f});
    RawImage* cell = Cell("cell");
    for (const char* name : {"rose-../../outside", "../outside", "rose-12/../../outside", ""}) {
        loader->ReceiveGetTextureCommand(name, cell, false);
    }
    ASSERT_TRUE(ServeAll());
    EXPECT_EQ(cell->texture(), placeholder);
    // One refusal is logged for each name, the empty one included, though the four requests share
    // a control.
    EXPECT_EQ(log.sink().Count("refused a thumbnail name"), 4u);
}

TEST_F(ResLoadTest, TheRequestNameIsResolvedAgainstTheSavedRecords) {
    SaveRecord("rose-202104271005301234");
    SaveRecord("rose-202105011005301234");
    GetTextureCommand exact("rose-202104271005301234", nullptr, false, false);
    EXPECT_EQ(exact.templateName, "rose-202104271005301234");
    GetTextureCommand bare("rose", nullptr, false, false);
    EXPECT_EQ(bare.templateName, "rose");
    // Only the last flag differs from bare. With it set, the template name becomes a saved record:
    // the one of 20210501, which has the later stamp and was also saved last.
    GetTextureCommand mine("rose", nullptr, false, true);
    EXPECT_EQ(mine.templateName, "rose-202105011005301234");
}

TEST_F(ResLoadTest, TheLoaderSurvivesSceneChangesAndExistsOnce) {
    EXPECT_EQ(ResLoad::EnsureInstance(), loader);
    EXPECT_EQ(loader->gameObject()->scene(), Engine::Instance().dontDestroyScene());
}

} // namespace
