/*
 * Reads a picture file, settles the record name, stores the template name as the current playing
 * id and hands the text to GamingUI. When GamingUI raises its success event, the record name kept
 * in opened_ goes to GameRoot. Nothing is stored or subscribed when the file or the colouring
 * screen is not available.
 */
#include "coloring/PictureFileOpener.h"

#include "coloring/GamingUI.h"
#include "data/GameRoot.h"
#include "data/LocalClock.h"
#include "data/MenuPanels.h"
#include "data/StoredKeys.h"
#include "platform/core/Debug.h"
#include "platform/files/FileUtil.h"
#include "platform/storage/PlayerPrefs.h"

#include <algorithm>
#include <filesystem>

namespace {
constexpr const char* kRecordTimeFormat = "yyyyMMddHHmmssffff";
} // namespace

// Only the last extension is cut: "my-cat.v2.svg" becomes "my_cat.v2". A path without a file name
// yields "picture".
std::string PictureFileOpener::TemplateNameOf(const std::string& filePath) {
    std::string stem = std::filesystem::path(filePath).stem().string();
    std::replace(stem.begin(), stem.end(), '-', '_');
    return stem.empty() ? "picture" : stem;
}

std::string PictureFileOpener::RecordNameFor(const std::string& filePath, const std::string& requested) {
    if (!requested.empty()) {
        // Record names end up in stored keys and in file names of the data folder.
        if (FileUtil::IsSafeFileName(requested)) {
            return requested;
        }
        Debug::LogError("PictureFileOpener: the record name \"" + requested +
                        "\" is not a plain file name; using a new record instead");
    }
    return TemplateNameOf(filePath) + "-" + LocalClock::Format(LocalClock::Now(), kRecordTimeFormat);
}

void PictureFileOpener::Start() {
    std::optional<std::string> text = FileUtil::ReadAllText(path);
    if (!text) {
        Debug::LogError("PictureFileOpener: cannot read the picture " + path);
        if (onCannotOpen) {
            onCannotOpen();
        }
        return;
    }
    GamingUI* coloring = GamingUI::Instance();
    if (!coloring) {
        Debug::LogError("PictureFileOpener: the scene has no colouring screen");
        return;
    }
    // Set before StartColor, since SaveFinishedRecord relies on it whenever the event comes.
    opened_ = RecordNameFor(path, record);
    PlayerPrefs::SetString(StoredKeys::CurrentPlayingId, TemplateNameOf(path));
    PlayerPrefs::Save();
    // The event is shared by the whole class, so handlers left from elsewhere are dropped first
    // and a finished picture is saved only under this record.
    GamingUI::SuccessSaveDataEvent.Clear();
    GamingUI::SuccessSaveDataEvent.Add(this, &PictureFileOpener::SaveFinishedRecord);
    if (coloring->menuPanels) {
        coloring->menuPanels->ShowColoringScreen();
    }
    Debug::Log("PictureFileOpener: opening " + path + " as " + opened_);
    coloring->StartColor(opened_, *text);
}

void PictureFileOpener::OnDestroy() {
    // The static event outlives this component and would otherwise call into a destroyed object.
    GamingUI::SuccessSaveDataEvent.Remove(this, &PictureFileOpener::SaveFinishedRecord);
}

void PictureFileOpener::SaveFinishedRecord() {
    if (GameRoot* root = GameRoot::Instance()) {
        root->savePlayerData(opened_);
    }
}
