// The controller of the colouring screen: opens a picture (import, palette pages, camera,
// banner, saved progress, tutorial), holds the paint colour, turns a tap into a fill, and
// leaves the picture by the finish button (completion screen) or the back button (an
// interstitial, then the menu). It raises the palette area while a banner is shown, and
// saves and restores the progress of the open picture. The pieces read its shared colours
// and materials: the unpainted colours and the bling and highlight materials.
#pragma once

#include "coloring/PaletteSlot.h"
#include "data/LocalClock.h"
#include "data/VelSingleMono.h"
#include "picture/ColoringPiece.h"
#include "picture/PieceColor.h"
#include "platform/core/Action.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "tutorial/GuidedScreen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VEL::Lists {
class ColorSelectPageView;
class ColorSelectTagButtonView;
} // namespace VEL::Lists
class ColoringHandOver;
class Material;
class MenuPanels;
class RectTransform;
class SvgImport;
class Toggle;

class GamingUI : public VelSingleMono<GamingUI> {
  public:
    // Raised when the player finishes a picture, before the menu comes back: the menu (or
    // the stand-alone screen's opener) adds the new record to the saved records.
    static inline Action<> SuccessSaveDataEvent;

    // Unpainted colour of colour-layer and swatch pieces, and of background pieces.
    static constexpr PieceColor kDefaultColor = ColoringPiece::kUnpainted;
    static constexpr PieceColor kDefaultColorBg = ColoringPiece::kUnpaintedBg;
    // The paint colour that means "none selected": a tap then erases.
    static constexpr PieceColor kNoPaint{Color{1, 1, 1, 1}, false};
    // The built-in resource read when no tag text was given.
    static constexpr const char* kColorTagsResource = "colorTags";
    static constexpr int kBannerWidth = GuidedScreen::kDefaultBannerWidth;
    // Layout units between two highlight stripes on the screen.
    static constexpr float kStripeSpacing = 20.0f;

    // Palette tags: index = palette page; page 0 is the open picture's own colours.
    std::string colorTags;
    std::vector<std::string> colorTagNames;
    std::vector<Color> colorNameColors;
    std::vector<std::vector<Color>> colorTagColors;

    Ref<SvgImport> svgImport;
    Ref<VEL::Lists::ColorSelectPageView> colorSelectPageView;
    Ref<VEL::Lists::ColorSelectTagButtonView> colorSelectTagButtonView;
    Ref<RectTransform> bgImage;
    Ref<Toggle> blingToggle;
    Ref<RectTransform> paintArea;
    std::shared_ptr<Material> blingMat;
    std::shared_ptr<Material> highLightMat;
    // The parts above this screen: the completion panel, the progress capture, the palette
    // reward popup. Set by the scene's builder; without it those steps are skipped.
    ColoringHandOver* handOver = nullptr;
    // The menu's panel switches; set by the scene's builder (none: nothing to switch).
    MenuPanels* menuPanels = nullptr;

    PaletteSlot toggleOnPos;
    bool playing = false;
    PieceColor defaultColor = kDefaultColor;
    PieceColor defaultColorBg = kDefaultColorBg;
    PieceColor curPaintColor = kNoPaint;
    std::vector<Ref<ColoringPiece>> coloringPieceArr;
    std::string levelName = "default";
    bool isShowAd = false;
    int bannerWidth = kBannerWidth;
    float svgPos = 0.6f;
    std::string svg;
    int svgId = 0;
    std::string picType;
    LocalClock::TimePoint startTime;
    LocalClock::TimePoint endTime;
    std::string inter_type;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    // A desktop quit (window closed, a signal, the end of a script) comes without a pause
    // before it: the open picture is saved as on a pause.
    void OnApplicationQuit() override;

    // Replaces the palette tags by page 0 and the entries of `text` (the tag file).
    void ApplyColorTags(const std::string& text);

    void InitCurrentPicInfo(const std::string& _svg, int _id, const std::string& _picType);
    void StartColor(const std::string& _levelName, const std::string& _svg);
    // A tap at a screen point (pixels, origin bottom-left; z is the depth).
    void clickCheck(Vector3 pos);
    void OnToggleChange(Color color, PaletteSlot _toggleOnPos, bool isOn);
    void OnToggleSetDefault();
    void OnFinishedButton();
    void BackToMenu(const std::string& _type);
    void OnInterstitialCompleteCallback();
    void BackMenuPanel();
    void OnHideBanner();
    // The banner-impression handler: raises the palette area above the banner.
    void OnShowBanner();
    void CallCompleteEvent();

    // Progress of the open picture under levelName + "_ColorArr" / "_WithBlingArr", and its
    // progress image, drawn without the selected colour's highlight.
    void SaveProg();
    void LoadProg();
    // Highlights the unpainted pieces whose target is `selected`; nullopt clears them all.
    void HighlightPiecesOf(std::optional<Color> selected);
    std::optional<Color> SelectedColor() const;

  private:
    struct BannerLayout {
        float pageViewY = 0;
        float tagBarY = 0;
        float blingToggleY = 0;
        float paintAreaBottom = 0;
        float bgImageHeight = 0;
    };

    void BuildDefaultPage();
    void RecordBannerLayout();
    void MovePictureTo(Vector3 pos);
    void SetBannerRaise(bool raised);
    void SubscribeBannerImpression(bool subscribe);
    void StartTutorialOnOpen();
    bool ShouldShowBanner() const;
    void LeaveUnimportedPicture();
    std::string InterstitialPosition() const;
    void ReportLeavingPicture();
    // Keeps the highlight's stripes kStripeSpacing layout units apart on the screen at every
    // zoom, so a small piece still shows several of them.
    void FitHighlightStripes();
    void CaptureProgressImage();
    // The per-colour and overall progress, counted again from the pieces.
    void RecountProgress();

    BannerLayout raised_;
};
