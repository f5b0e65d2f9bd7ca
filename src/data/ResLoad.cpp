/*
 * Feeds thumbnails to image controls through one queue and one serving routine. A request either
 * joins the queue or renames a waiting one, and the routine works from the head until the queue is
 * empty, loading a saved progress image from disk or a built-in texture. The queue doubles as the
 * running flag: an empty list means that no routine is serving, so whatever empties it must also
 * end the routine.
 */
#include "data/ResLoad.h"

#include "data/levelXML.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"
#include "platform/net/WebRequest.h"
#include "platform/render/TextureLoader.h"
#include "platform/ui/RawImage.h"

#include <memory>

ResLoad* ResLoad::EnsureInstance() {
    if (ResLoad* existing = Instance()) {
        return existing;
    }
    return GameObject::Create("ResLoad")->AddComponent<ResLoad>();
}

void ResLoad::Awake() {
    SceneManager::DontDestroyOnLoad(gameObject());
}

void ResLoad::OnDisable() {
    getTextureCommandList.clear();
}

void ResLoad::ReceiveGetTextureCommand(const std::string& templateName, RawImage* thumbnailRawImage,
                                       bool _isMy) {
    GetTextureCommand command(templateName, thumbnailRawImage, false, _isMy);
    // The request is queued before the routine starts, because the routine ends as soon as it
    // finds the list empty.
    if (getTextureCommandList.empty()) {
        getTextureCommandList.push_back(std::move(command));
        StartCoroutine(ExecuteGetTextureCommandRoutine());
        return;
    }
    for (GetTextureCommand& waiting : getTextureCommandList) {
        // The request being served is passed over: its name has already been copied, so a rename
        // would have no effect. The newer request queues behind it instead and sets its picture
        // last.
        if (waiting.thumbnailRawImage == thumbnailRawImage && !waiting.executingState) {
            waiting.templateName = command.templateName;
            return;
        }
    }
    getTextureCommandList.push_back(std::move(command));
}

Routine ResLoad::ExecuteGetTextureCommandRoutine() {
    while (!getTextureCommandList.empty()) {
        GetTextureCommand& head = getTextureCommandList.front();
        head.executingState = true;
        // Name and control are copied out, so nothing used across the wait below points into the
        // list.
        std::string name = head.templateName;
        Ref<RawImage> control = head.thumbnailRawImage;
        if (!control) {
            // The cell went away while its request waited: nothing to show it in.
        } else if (!levelXML::IsSafeEntryName(name)) {
            Debug::LogWarning("ResLoad: refused a thumbnail name that is not a template or record name: \"" +
                              name + "\"");
        } else {
            std::string path = Paths::persistentDataPath() + "/" + name + kProgressImageSuffix;
            if (FileUtil::Exists(path)) {
                co_await RequestTexture(WebRequest::FileUrl(path), control);
            } else {
                ServeFromResources(name, *control);
            }
        }
        // Only this routine removes requests, so the head is still the one it served.
        getTextureCommandList.front().executingState = false;
        // Removed only after serving: while a file loads the list stays non-empty, which keeps
        // ReceiveGetTextureCommand from starting a second routine.
        getTextureCommandList.pop_front();
    }
}

void ResLoad::ServeFromResources(const std::string& name, RawImage& control) {
    std::shared_ptr<Texture2D> texture = TextureLoader::Load("Svg/" + levelXML::TemplateNameOf(name));
    if (!texture) {
        Debug::LogError("本地没有文件缓冲～");
        return;
    }
    control.setTexture(std::move(texture));
}

Routine ResLoad::RequestTexture(std::string url, Ref<RawImage> thumbnail) {
    std::shared_ptr<WebRequest> request = WebRequest::GetTexture(url);
    co_await request->SendWebRequest();
    if (request->result() != WebRequestResult::Success) {
        Debug::LogError("RequestTexture Error: " + request->error() + ";   URL:  " + url);
        co_return;
    }
    // Checked again because the control may have been destroyed while the request was under way.
    if (thumbnail) {
        thumbnail->setTexture(request->texture());
    }
    TextureLoader::UnloadUnused();
}
