// One panel in three modes. After a finished picture ("share") it is the completion
// screen: the picture, a "finished" banner and a turning star, with save, share, back to
// editing, close and next picture. For a started picture tapped in the catalogue ("home")
// or a record in My works ("mypic") it is the continue dialog: the record's progress image
// with continue, restart and (My works) delete. Save and share write a capture of the main
// camera (or, in the dialogs, take the progress image) and hand it to the native SDK, whose
// answer comes back as a message to this object ("GetGameFuncName", "GetGameFuncShareName")
// and shows as a toast. A drop-down notice banner sits at the top of the panel.
//
// Sections: opening and layout, the shown picture and the star, the main button and the
// next picture, back, close and the dialog buttons, save and share, the notice banner.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <memory>
#include <random>
#include <string>

class Button;
class CompletionMenu;
class GuideEndPanel;
class CanvasGroup;
class ConfirmPopupUI;
class Graphic;
class Image;
class RawImage;
class levelXML;
class RectTransform;
class Sprite;
class Text;
class Texture2D;

enum class panelType { share = 0, mypic = 1, home = 2 };

class EndAndCountineCanvas : public VelSingleMono<EndAndCountineCanvas> {
  public:
    // The native callbacks, methods of this panel's object.
    static constexpr const char* kSaveCallback = "GetGameFuncName";
    static constexpr const char* kShareCallback = "GetGameFuncShareName";
    static constexpr const char* kShareTitle = "Vessa";
    static constexpr const char* kCaptureSuffix = "_CaptureImg.png";
    static constexpr const char* kProgressSuffix = "_save.png";
    static constexpr int kCaptureWidth = 480;
    static constexpr int kCaptureHeight = 854;
    // The capture is drawn at twice its size and averaged down, for smooth edges.
    static constexpr int kCaptureSupersampling = 2;
    static constexpr float kNoticeDrop = 200.0f;
    static constexpr float kNoticeMoveSeconds = 0.45f;
    static constexpr float kNoticeStaySeconds = 2.0f;
    static constexpr float kDefaultNotchSize = 50.0f;
    static constexpr const char* kStoragePermissions[2] = {"android.permission.READ_EXTERNAL_STORAGE",
                                                           "android.permission.WRITE_EXTERNAL_STORAGE"};

    Ref<RectTransform> mainRect;
    Ref<CanvasGroup> gamingCanvas;
    Ref<CanvasGroup> menuUICanvas;
    Ref<CanvasGroup> shareCanvas;
    Ref<RawImage> rawImage;
    std::shared_ptr<Texture2D> defaultTexture;
    Ref<Image> callbackImage;
    Ref<Text> callbackText;
    Ref<GameObject> countinText_go;
    Ref<GameObject> nextText_go;
    // The row of buttons; it carries a horizontal layout group.
    Ref<RectTransform> btnsLayoutGroup;
    Ref<Button> delectBtn;
    Ref<Button> reStartBtn;
    Ref<Button> countineBtn;
    // The video of the finished picture (RevealVideo); shown in share mode only.
    Ref<Button> videoBtn;
    Ref<GameObject> nextAnim;
    Ref<GuideEndPanel> guideEndPanel;
    Ref<Image> finishImage;
    // The continue dialog's question over the picture, where the completion screen has its
    // banner.
    Ref<GameObject> dialogTitle_go;
    std::shared_ptr<Sprite> finish_CN;
    std::shared_ptr<Sprite> finish_EN;
    Ref<Graphic> starImg;
    // Asked before delete removes the record: a deleted work cannot come back.
    Ref<ConfirmPopupUI> deleteConfirm;
    // The menu's side: the continue dialogs, entering pictures, the reward popup. Set by
    // the scene's builder; without it those steps are skipped with a warning.
    CompletionMenu* menu = nullptr;

    int id = 0;
    std::string levelName;
    std::string svg;
    int svgId = 0;
    std::string picType;
    panelType openPanelType = panelType::share;
    int nextItemIndex = -1;
    std::string nextSvginfo;
    std::string capturedName;
    bool _hasNotch = false;
    // The top inset in the panel's layout units.
    float _notchSize = kDefaultNotchSize;

    void Awake() override;
    void Update() override;

    // Opening and layout.
    void InitBaseInfo(const std::string& _levelName, const std::string& _svg, int _id,
                      const std::string& _picType, panelType _panelType);
    void UpdateLayout(panelType type);
    void OpenSharePanel(const std::string& _levelName);
    // The shown picture and the star.
    void SetUI(std::shared_ptr<Texture2D> texture2d);
    void StarRote();
    // The completion screen's entrance: a short fade and growth, with the finish chime.
    void PlayEntrance();
    // The main button and the next picture.
    void OnClickCountineBtn();
    void ShareCountiune();
    void OnCloseFinishedInterstitialCompleteCallback();
    void OnEnterNextPicItem();
    int GetNextItemPicType(int nextIndex) const;
    void OnRewardCompleteCallback();
    // Back, close and the dialog buttons.
    void OnClickBackGamingBtn();
    void OnClickCloseButton();
    void OnBackHomeInterCompleteCallback();
    void CloseSharePanel();
    void OnClickDuplicate();
    void OnClickDelete();
    void DeleteRecord();
    // Save and share.
    void OnClickSave();
    void OnClickShareImage();
    void GetStoragePermission();
    void CaptureOriginScreenShot(const std::string& _capturedName, bool isShare);
    Routine CaptureFreeRoutine(std::string _CaptureName, bool isShare);
    void ShareImageOnOther(const std::string& _CaptureName);
    void GetGameFuncName(const std::string& toast);
    void GetGameFuncShareName(const std::string& toast);
    // The save answer's notice for a system language ("English", "French", ...); empty
    // for an answer that is neither "0" (saved) nor "2" (failed).
    static std::string SaveNotice(const std::string& toast, const std::string& systemLanguage);
    // The notice banner.
    void OnSaveCallBackAnim(const std::string& callbackState);

  private:
    Routine SafeAreaRoutine();
    bool InDialogMode() const { return openPanelType != panelType::share; }
    void ShowPanel(bool shown);
    void ShowColoringScreen(bool shown);
    void ReportSharePanelEvent(const std::string& eventName) const;
    // Sets `id` to the catalogue id of the shown record's template; kept when the catalogue
    // has no entry of that template.
    void FindReportedId();
    // Opens the chosen next picture as a cell tap would, so the colouring screen's
    // completion event reports its catalogue id.
    void EnterNextPicture(const levelXML& next);
    std::string ObjectName() const;
    // The menu, or null with a warning naming the skipped step.
    CompletionMenu* MenuFor(const std::string& step) const;
    // The data-folder path of a file named after the record, or empty (with an error
    // line) when the record's name could lead out of the folder.
    std::string DataFileOf(const std::string& suffix) const;

    std::mt19937 random_{std::random_device{}()};
    float noticeHeight_ = 0.0f;
};
