/*
 * Holds the start-up at the consent panel until a stored flag reads 1. Start either loads the
 * splash scene or shows the panel, whose buttons then decide how to go on. Both routes to the
 * splash switch the panel off first.
 */
#include "startup/RequestManager.h"

#include "data/DocumentServer.h"
#include "data/StoredKeys.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "startup/GameState.h"

namespace {

void SetPanelActive(const Ref<GameObject>& panel, bool active) {
    if (GameObject* go = panel.get()) {
        go->SetActive(active);
    }
}

} // namespace

void RequestManager::Awake() {
    AndroidAppTools =
        AndroidJavaClass(GameState::kApplicationToolsClass).CallStatic<AndroidJavaObject>("getInstance");
    // Keeps this object alive when LoadScene replaces the first scene with the splash.
    SceneManager::DontDestroyOnLoad(gameObject());
}

void RequestManager::Start() {
    if (CheckPermission()) {
        SetPanelActive(requestPanel_go, false);
        SceneManager::LoadScene(kSplashScene);
    } else {
        SetPanelActive(requestPanel_go, true);
    }
}

bool RequestManager::CheckPermission() {
    // A key that was never stored reads as the default 0, so a first run counts as not agreed.
    return PlayerPrefs::GetInt(StoredKeys::UserPermission, 0) == 1;
}

void RequestManager::OnClickAgree() {
    AndroidJavaClass(GameState::kApplicationToolsClass).CallStatic<void>("RequestPermission");
    // Stores the exact value CheckPermission compares with, so the next start skips the panel.
    PlayerPrefs::SetInt(StoredKeys::UserPermission, 1);
    SetPanelActive(requestPanel_go, false);
    SceneManager::LoadScene(kSplashScene);
}

// Nothing is stored on refusal, so the panel appears again at the next start.
void RequestManager::OnClickDisagree() {
    Application::Quit();
}

void RequestManager::OnClickPrivacy() {
    DocumentServer::Open(DocumentServer::kPrivacyPath);
}

void RequestManager::OnClickProtocol() {
    DocumentServer::Open(DocumentServer::kTermsPath);
}
