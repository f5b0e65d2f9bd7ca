/*
 * Picks texts and art by values set at construction, so a change of the interface language needs a
 * new Ui.
 */
#include "scenes/Ui.h"

#include "data/InterfaceLanguage.h"
#include "platform/ui/SpriteLoader.h"

Ui::Ui(float artScale) : scale(artScale), chinese(InterfaceLanguage::Current() == Lang::zh) {}

const char* Ui::Say(const char* english, const char* chineseText) const {
    return chinese ? chineseText : english;
}

std::shared_ptr<Sprite> Ui::Art(const std::string& name, Vector4 border) const {
    return SpriteLoader::FromSvgScaled("ui/" + name, scale, border);
}
