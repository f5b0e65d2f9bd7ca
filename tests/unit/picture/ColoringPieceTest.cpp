/*
 * Drives a colouring piece through fill, revert, undo, restore, bling and highlight, and checks
 * its colour, material, depth and the saved tutorial marks. Each test starts from a freshly
 * imported picture with one background shape and two coloured ones. Materials are compared with
 * those the picture root was built with, and tutorial progress is read back from PlayerPrefs.
 */
#include "ads/AdsContract.h"
#include "platform/core/MethodRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "tutorial/GuideController.h"
#include "unit/picture/PictureFixture.h"

namespace {
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

class ColoringPieceTest : public PictureFixture {
  protected:
    void SetUp() override {
        PictureFixture::SetUp();
        Import(Doc("<g id='bg'><rect width='500' height='500' fill='#eeeeee'/></g>"
                   "<g id='color'><rect x='10' y='10' width='100' height='100' fill='red'/>"
                   "<rect x='200' y='10' width='100' height='100' fill='blue'/></g>"));
        // Stops before the indexing below if the import gave fewer pieces. The tests also rely on
        // the order: pieces[2] is the background.
        ASSERT_EQ(pieces.size(), 3u);
        piece = pieces[0].get();
    }
    void TearDown() override {
        // Only one test registers this method, but the registry outlives the fixture, so a
        // leftover entry would reach the tests that follow.
        MethodRegistry::Unregister(AdsContract::kAdsRootClass);
        PictureFixture::TearDown();
    }
    std::shared_ptr<Material> material(ColoringPiece* p) const {
        return p->GetComponent<MeshRenderer>()->sharedMaterial();
    }
    ColoringPiece* piece = nullptr;
    const PieceColor unpainted = GamingUI::kDefaultColor;
};
} // namespace

TEST_F(ColoringPieceTest, FillRevertFillCycle) {
    // The second argument is false for a player's fill and true when a saved colour is restored.
    // Only a fill can revert or be undone.
    piece->SetColor({kBlue, false}, false);
    EXPECT_EQ(piece->CurColor(), (PieceColor{kBlue, false}));
    piece->SetColor({kBlue, false}, false);
    EXPECT_EQ(piece->CurColor(), unpainted) << "the same colour again reverts";
    piece->SetColor({kBlue, false}, false);
    EXPECT_EQ(piece->CurColor(), (PieceColor{kBlue, false}));
    piece->SetColor({kRed, false}, false);
    piece->Undo(piece->CurColor());
    EXPECT_EQ(piece->CurColor(), (PieceColor{kBlue, false})) << "undo goes back one step";
    // The undo used up the stored step, so the next one ends at unpainted.
    EXPECT_EQ(piece->lastColor, unpainted);
    piece->Undo(piece->CurColor());
    EXPECT_EQ(piece->CurColor(), unpainted);
}

TEST_F(ColoringPieceTest, UndoOfAFreshPieceDoesNothing) {
    piece->Undo(piece->CurColor());
    EXPECT_EQ(piece->CurColor(), unpainted);
}

TEST_F(ColoringPieceTest, BlingPlacesAtWorldDepthZeroWithTheBlingMaterial) {
    float layerDepth = piece->transform()->position().z;
    // A layer already at depth 0 would let the check below pass without the piece having moved.
    ASSERT_NE(layerDepth, 0.0f);
    Vector3 before = piece->transform()->position();
    piece->SetColor({kRed, true}, false);
    EXPECT_EQ(piece->transform()->position().z, 0.0f);
    EXPECT_EQ(piece->transform()->position().x, before.x);
    EXPECT_TRUE(piece->CurColor().withBling);
    EXPECT_EQ(material(piece), built.materials.blingMat);
    // The same red without bling counts as a different colour, so this is a new fill and must
    // bring back both the layer depth and the plain material.
    piece->SetColor({kRed, false}, false);
    EXPECT_EQ(piece->transform()->position().z, layerDepth);
    EXPECT_EQ(material(piece), built.materials.whiteColorMat);
}

TEST_F(ColoringPieceTest, RestoreNeverRevertsNorRecordsUndo) {
    piece->SetColor({kRed, true}, true);
    // As a player's fill this repeat would revert the piece to unpainted.
    piece->SetColor({kRed, true}, true);
    EXPECT_EQ(piece->CurColor(), (PieceColor{kRed, true}));
    EXPECT_EQ(piece->lastColor, unpainted);
    EXPECT_EQ(PlayerPrefs::GetString("step4SetColor"), "true") << "restoring still sets the tutorial marks";
}

TEST_F(ColoringPieceTest, PendingRewardRefusesTheFillButResetsTheMaterial) {
    // Static so that the captureless lambda below can return its address. It keeps its delegates
    // between runs in one process, hence the Clear.
    static Action<> pending;
    pending.Clear();
    MethodRegistry::Register<AdsContract::GetActionFn>(
        AdsContract::kAdsRootClass, AdsContract::kGetRewardAction, [] { return &pending; });
    // Filled while nothing is pending, so it succeeds and leaves the bling material on. That makes
    // the later reset to the white material visible.
    piece->SetColor({kRed, true}, false);
    // The delegate's body is empty because its mere presence makes the reward pending.
    pending.Add(Delegate<>(this, [] {}));
    ScopedLogCapture logs;
    piece->SetColor({kBlue, false}, false);
    EXPECT_TRUE(logs.Contains("current action has event! "));
    EXPECT_EQ(piece->CurColor(), (PieceColor{kRed, true})) << "the colour stays";
    EXPECT_EQ(material(piece), built.materials.whiteColorMat) << "but the material was reset first";
}

TEST_F(ColoringPieceTest, HighlightOnlyChangesUnpaintedPieces) {
    ColoringPiece* other = pieces[1].get();
    other->SetColor({kRed, false}, false);
    piece->SetHighLight(true);
    other->SetHighLight(true);
    EXPECT_EQ(material(piece), built.materials.highLightMat);
    EXPECT_EQ(material(other), built.materials.whiteColorMat) << "a painted piece keeps its material";
    piece->SetHighLight(false);
    EXPECT_EQ(material(piece), built.materials.whiteColorMat);
}

TEST_F(ColoringPieceTest, FirstFillMarksTheTutorialForGroupsBAndC) {
    PlayerPrefs::SetString("PlayerABState", "B");
    int raised = 0;
    struct Counter {
        int* n;
        void Hit() { ++*n; }
    } counter{&raised};
    GuideController::OnSetColorEvent.Add(&counter, &Counter::Hit);
    piece->SetColor({kRed, false}, false);
    pieces[1]->SetColor({kRed, false}, false);
    // The event is static and holds a pointer to the local counter, so it must be removed before
    // the test ends.
    GuideController::OnSetColorEvent.Remove(&counter, &Counter::Hit);
    EXPECT_EQ(PlayerPrefs::GetString("GuideSetColor"), "true");
    // Two fills raise the event once, since the first has already set the mark.
    EXPECT_EQ(raised, 1);
    // Both fills so far were on pieces outside the background, which has a mark of its own.
    EXPECT_FALSE(PlayerPrefs::HasKey("GuideSetBG"));
    pieces[2]->SetColor({kRed, false}, false);
    EXPECT_EQ(PlayerPrefs::GetString("GuideSetBG"), "true") << "the background container's name holds Bg";
}
