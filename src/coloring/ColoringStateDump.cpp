#include "coloring/ColoringStateDump.h"

#include "coloring/CGameMain.h"
#include "coloring/GamingUI.h"
#include "picture/ColoringPiece.h"
#include "picture/SvgPivot.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {
using Json = nlohmann::ordered_json;

Json ColorJson(const Color& c) {
    return Json::array({c.r, c.g, c.b, c.a});
}

Json PieceJson(size_t index, const ColoringPiece& piece, const Camera* camera) {
    PieceColor state = piece.CurColor();
    const MeshRenderer* renderer = piece.GetComponent<MeshRenderer>();
    const auto& material = renderer ? renderer->sharedMaterial() : nullptr;
    Json screen = Json::array();
    if (camera) {
        Vector3 p = camera->WorldToScreenPoint(piece.transform()->position());
        screen = Json::array({p.x, static_cast<float>(camera->pixelHeight()) - p.y});
    }
    return Json{{"index", index},
                {"color", ColorJson(state.color)},
                {"bling", state.withBling},
                {"material", material ? material->name() : ""},
                {"screen", screen}};
}
} // namespace

nlohmann::ordered_json ColoringStateDump::Dump() {
    const GamingUI* ui = GamingUI::Instance();
    if (!ui) {
        return Json::object();
    }
    const Camera* camera = Camera::main();
    Json pieces = Json::array();
    for (size_t i = 0; i < ui->coloringPieceArr.size(); ++i) {
        if (const ColoringPiece* piece = ui->coloringPieceArr[i].get()) {
            pieces.push_back(PieceJson(i, *piece, camera));
        }
    }
    Json palette = Json::array();
    for (const std::vector<Color>& page : ui->colorTagColors) {
        Json colors = Json::array();
        for (const Color& c : page) {
            colors.push_back(ColorJson(c));
        }
        palette.push_back(colors);
    }
    Json cameraJson = Json::object();
    if (const CGameMain* main = CGameMain::Instance()) {
        Vector3 t = main->moveToTargetV3;
        cameraJson["target"] = Json::array({t.x, t.y, t.z});
    }
    if (const SvgPivot* root = SvgPivot::Instance()) {
        cameraJson["rootScale"] = root->transform()->localScale().x;
    }
    return Json{{"levelName", ui->levelName},
                {"playing", ui->playing},
                {"pieces", pieces},
                {"palette", palette},
                {"selected", Json::array({ui->toggleOnPos.x, ui->toggleOnPos.y})},
                {"camera", cameraJson}};
}
