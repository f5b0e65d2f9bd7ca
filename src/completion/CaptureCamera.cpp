/*
 * Captures the open picture through a camera that stays off between captures. Awake binds it to
 * the small render texture and Update keeps its view in step with the root's scale. saveProgImage
 * then runs the whole chain: it checks the name, stores the time, draws and reads the picture,
 * hands it to the completion panel and writes the PNG.
 */
#include "completion/CaptureCamera.h"

#include "completion/EndAndCountineCanvas.h"
#include "data/CFunc.h"
#include "data/InterfaceLanguage.h"
#include "data/StoredKeys.h"
#include "platform/core/Debug.h"
#include "platform/files/FileUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/storage/PlayerPrefs.h"

#include <cstdio>

namespace {
constexpr const char* kSaveName = "_save";
constexpr const char* kSaveExtension = "png";

// Pads minutes and seconds, so 4 becomes "04"; hours, days and months are printed without padding.
std::string TwoDigits(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02u", value);
    return text;
}
} // namespace

void CaptureCamera::Awake() {
    svgCamera = GetComponent<Camera>();
    if (!svgCamera) {
        Debug::LogError("CaptureCamera: no camera on \"" + gameObject()->name() + "\"; no progress images");
    } else {
        svgCamera->setTargetTexture(targetRenderTextureSmall);
        // Kept between captures, so a capture redraws only the pieces filled since the last.
        // The camera moves with the picture, so nothing pans into view: no margin.
        svgCamera->KeepImage(transform()->root(), 0);
        // Drawn in the idle frames after a picture opens or changes, so that leaving or
        // finishing it does not wait for the whole picture to be drawn.
        svgCamera->setPreparedWhenIdle(true);
        svgCamera->setEnabled(false);
    }
}

void CaptureCamera::Update() {
    FrameThePicture();
}

void CaptureCamera::FrameThePicture() {
    if (svgCamera) {
        // A root scale of 2 gives an orthographic size of 5.12, so the picture fills the same
        // share of the image at any zoom.
        svgCamera->setOrthographicSize(kViewPerRootScale * transform()->root()->localScale().x);
    }
}

std::shared_ptr<Texture2D> CaptureCamera::DrawAndRead() {
    if (!svgCamera || !targetRenderTextureSmall) {
        return nullptr;
    }
    // Framed again here, since the root's scale may have changed after the last Update.
    FrameThePicture();
    // The camera is on only around the read, so ordinary frames do not pay for its draw.
    svgCamera->setEnabled(true);
    std::shared_ptr<Texture2D> image = saveToTexture(*targetRenderTextureSmall);
    svgCamera->setEnabled(false);
    return image;
}

void CaptureCamera::saveProgImage(const std::string& levelName) {
    std::string path = CFunc::GetLocalPath() + "/" + levelName + kSaveName + "." + kSaveExtension;
    const char* failure = "进度图片写入本地数据目录失败: ";
    // Checked before anything is stored, so a rejected name leaves neither a time nor a file
    // behind.
    if (!FileUtil::IsSafeFileName(levelName + kSaveName + "." + kSaveExtension)) {
        Debug::LogError(std::string(failure) + path + " (the record name cannot name a file)");
        return;
    }
    PlayerPrefs::SetString(StoredKeys::DateTime(levelName),
                           GeneralDateTime(LocalClock::Now(), InterfaceLanguage::Current() == Lang::zh));
    std::shared_ptr<Texture2D> image = DrawAndRead();
    if (!image) {
        Debug::LogError(failure + path);
        return;
    }
    txtureSmall = image;
    if (EndAndCountineCanvas* panel = EndAndCountineCanvas::Instance()) {
        // The type is set before SetUI, which chooses by it: in dialog mode SetUI would ignore
        // this texture and load the record's image.
        panel->openPanelType = panelType::share;
        panel->SetUI(txtureSmall);
    }
    // Encoded after the panel has its picture, so a failure here does not leave the completion
    // screen without one.
    std::string png = txtureSmall->EncodeToPNG();
    if (png.empty()) {
        Debug::LogError(failure + path);
        return;
    }
    CFunc::StreamWriter(path, {reinterpret_cast<const uint8_t*>(png.data()), png.size()});
}

std::shared_ptr<Texture2D> CaptureCamera::saveToTexture(RenderTexture& rt) {
    auto texture = std::make_shared<Texture2D>(rt.width(), rt.height(), TextureFormat::RGBA32);
    // The active render texture is shared state; the one found here is put back after the read,
    // whether or not the read succeeds.
    RenderTexture* previous = RenderTexture::active();
    RenderTexture::setActive(&rt);
    bool read = texture->ReadPixels(
        Rect{0.0f, 0.0f, static_cast<float>(rt.width()), static_cast<float>(rt.height())}, 0, 0);
    RenderTexture::setActive(previous);
    texture->Apply();
    return read ? texture : nullptr;
}

void CaptureCamera::ClearTexture() {
    txtureSmall.reset();
}

std::string CaptureCamera::GeneralDateTime(LocalClock::TimePoint time, bool chinese) {
    // Flooring to days gives midnight; what remains of the time is the clock time, cut to whole
    // seconds.
    auto day = std::chrono::floor<std::chrono::days>(time);
    std::chrono::year_month_day date{day};
    std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - day)};
    int year = static_cast<int>(date.year());
    unsigned month = static_cast<unsigned>(date.month());
    unsigned dayOfMonth = static_cast<unsigned>(date.day());
    auto hour = static_cast<unsigned>(clock.hours().count());
    std::string minutesSeconds = TwoDigits(static_cast<unsigned>(clock.minutes().count())) + ":" +
                                 TwoDigits(static_cast<unsigned>(clock.seconds().count()));
    if (chinese) {
        return std::to_string(year) + "/" + std::to_string(month) + "/" + std::to_string(dayOfMonth) + " " +
               std::to_string(hour) + ":" + minutesSeconds;
    }
    // Hour 0 becomes 12 AM, 12 stays 12 PM and 15 becomes 3 PM.
    unsigned hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return std::to_string(month) + "/" + std::to_string(dayOfMonth) + "/" + std::to_string(year) + " " +
           std::to_string(hour12) + ":" + minutesSeconds + (hour < 12 ? " AM" : " PM");
}
