/*
 * Paints one piece of a picture by writing its mesh's vertex colours, and keeps a single step of
 * undo. No field stores whether the piece has the bling effect: a world z of exactly 0 means it
 * has, and both CurColor and the choice of material read it from there. SetColor is the player's
 * or automatic painting, with sound, tutorial marks and undo; Restore puts back a colour without
 * any of these.
 */
#include "picture/ColoringPiece.h"

#include "ads/AdsReflection.h"
#include "data/StoredKeys.h"
#include "picture/Extension.h"
#include "picture/PieceHost.h"
#include "platform/core/Debug.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/storage/PlayerPrefs.h"
#include "settings/AudioController.h"

PieceColor ColoringPiece::Unpainted() {
    return host_ ? host_->Unpainted() : kUnpainted;
}

PieceColor ColoringPiece::UnpaintedBg() {
    return host_ ? host_->UnpaintedBg() : kUnpaintedBg;
}

// host_ has to be set by now for its colours and bling material to be used. The colours are
// written into the shared mesh, so two pieces using one mesh would be painted together.
void ColoringPiece::Awake() {
    lastColor = Unpainted();
    renderer_ = GetComponent<MeshRenderer>();
    auto* filter = GetComponent<MeshFilter>();
    mesh = filter ? filter->sharedMesh() : nullptr;
    auto* collider = gameObject()->AddComponent<MeshCollider>();
    collider->setSharedMesh(mesh);
    if (MeshRenderer* r = Renderer()) {
        myMat = r->sharedMaterial();
    }
    if (host_) {
        myBlingMat = host_->BlingMaterial();
    }
    if (mesh) {
        Extension::ChangeVertexColor(*mesh, Unpainted().color);
    }
}

void ColoringPiece::SetAsBg() {
    isBg = true;
    if (mesh) {
        Extension::ChangeVertexColor(*mesh, UnpaintedBg().color);
    }
}

// Reads the first vertex only, relying on the piece having one colour throughout. With nothing to
// read it returns a default PieceColor.
PieceColor ColoringPiece::CurColor() const {
    if (!mesh || !isAlive() || mesh->colors().empty()) {
        return PieceColor{};
    }
    return PieceColor{mesh->colors().front(), transform()->position().z == 0.0f};
}

// Without bling the local z becomes 0, so the piece takes its parent's depth. Under an unrotated
// parent at z 0.5 a plain piece sits at world z 0.5 and a bling piece at 0; a parent at 0 would
// make both read as bling.
void ColoringPiece::PlaceByBling(bool withBling) {
    Vector3 p = transform()->position();
    if (withBling) {
        transform()->setPosition({p.x, p.y, 0.0f});
    } else {
        Vector3 local = transform()->localPosition();
        transform()->setLocalPosition({local.x, local.y, 0.0f});
    }
}

void ColoringPiece::ApplyMaterialByBling() {
    if (MeshRenderer* r = Renderer()) {
        const bool bling = transform()->position().z == 0.0f;
        const std::shared_ptr<Material>& wanted = bling ? myBlingMat : myMat;
        // Restoring thousands of pieces mostly finds the material in place: no copy then.
        if (r->sharedMaterial() != wanted) {
            r->setSharedMaterial(wanted);
        }
    }
}

void ColoringPiece::SetHighLight(bool b) {
    if (!mesh) {
        return;
    }
    MeshRenderer* r = Renderer();
    if (!r) {
        return;
    }
    if (b) {
        // Painted pieces are not highlighted.
        if (CurColor().color.ApproximatelyEquals(Unpainted().color)) {
            std::shared_ptr<Material> highLight = host_ ? host_->HighLightMaterial() : nullptr;
            r->setSharedMaterial(highLight ? highLight : myMat);
        }
    } else {
        ApplyMaterialByBling();
    }
}

void ColoringPiece::SetColor(PieceColor color, bool isAuto) {
    if (!mesh) {
        return;
    }
    if (MeshRenderer* r = Renderer()) {
        r->setSharedMaterial(myMat);
    }
    PieceColor current = CurColor();
    // Painting a piece with the colour it already has takes the last painting back. Automatic
    // painting skips this, since repeating a colour there must not undo it.
    if (current == color && !isAuto) {
        Undo(current);
        return;
    }
    Action<>* reward = AdsReflection::GetRewardAction();
    // While a reward action is pending nothing new is painted; the undo above is still possible.
    if (reward && !reward->empty()) {
        Debug::Log("current action has event! ");
        return;
    }
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlaySetColor();
    }
    SetTutorialMarks();
    // Automatic painting leaves lastColor alone, so undo returns to the colour before the player's
    // own last painting.
    if (!isAuto) {
        lastColor = current;
    }
    Extension::ChangeVertexColor(*mesh, color.color);
    // The position must come before the material, which is chosen by the z set here.
    PlaceByBling(color.withBling);
    ApplyMaterialByBling();
}

void ColoringPiece::Restore(PieceColor color) {
    if (!mesh) {
        return;
    }
    Extension::ChangeVertexColor(*mesh, color.color);
    PlaceByBling(color.withBling);
    ApplyMaterialByBling();
}

void ColoringPiece::SetTutorialMarks() {
    Transform* container = transform()->parent();
    if (container && container->gameObject()->name().find("Bg") != std::string::npos) {
        PlayerPrefs::SetString(StoredKeys::GuideSetBG, "true");
    }
    if (!PlayerPrefs::HasKey(StoredKeys::Step4SetColor)) {
        PlayerPrefs::SetString(StoredKeys::Step4SetColor, "true");
    }
    if (!PlayerPrefs::HasKey(StoredKeys::GuideSetColor) && host_ && host_->HasStepTutorial() &&
        !PlayerPrefs::HasKey(StoredKeys::GuideSystemState)) {
        // Stored before the host is told, so that it hears of the first colour once.
        PlayerPrefs::SetString(StoredKeys::GuideSetColor, "true");
        host_->OnSetColor();
    }
}

void ColoringPiece::Undo(PieceColor curColor) {
    if (!mesh || curColor == lastColor) {
        return;
    }
    Extension::ChangeVertexColor(*mesh, lastColor.color);
    PlaceByBling(lastColor.withBling);
    ApplyMaterialByBling();
    // Only one step is kept. After red and then blue, tapping blue again brings back red and
    // resets lastColor; tapping red then gives the unpainted colour.
    lastColor = Unpainted();
}
