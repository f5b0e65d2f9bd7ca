/*
 * Wraps interface properties as getter and setter pairs for Tween::To, with the animated object as
 * the tween's target, so Tween::Kill on that object stops them. The single-axis and graphic alpha
 * versions tween a float and merge it into the current value on each write.
 */
#include "platform/tween/UiTweens.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

Tween UiTweens::AnchorPos(RectTransform* r, Vector2 end, float duration) {
    return Tween::To<Vector2>(
        r, [r] { return r->anchoredPosition(); }, [r](const Vector2& p) { r->setAnchoredPosition(p); }, end,
        duration);
}

Tween UiTweens::AnchorPosX(RectTransform* r, float end, float duration) {
    return Tween::To<float>(
        r, [r] { return r->anchoredPosition().x; },
        [r](const float& x) {
            // y is read at write time, so an AnchorPosY running alongside keeps its progress.
            r->setAnchoredPosition({x, r->anchoredPosition().y});
        },
        end, duration);
}

Tween UiTweens::AnchorPosY(RectTransform* r, float end, float duration) {
    return Tween::To<float>(
        r, [r] { return r->anchoredPosition().y; },
        [r](const float& y) {
            r->setAnchoredPosition({r->anchoredPosition().x, y});
        },
        end, duration);
}

Tween UiTweens::ColorTo(Graphic* g, Color end, float duration) {
    return Tween::To<Color>(
        g, [g] { return g->color(); }, [g](const Color& c) { g->setColor(c); }, end, duration);
}

Tween UiTweens::Fade(Graphic* g, float endAlpha, float duration) {
    return Tween::To<float>(
        g, [g] { return g->color().a; },
        [g](const float& a) {
            // A tint set during the fade survives, as the colour is read again here. A ColorTo on
            // the same graphic writes alpha too, and whichever plays later in the frame wins.
            Color c = g->color();
            c.a = a;
            g->setColor(c);
        },
        endAlpha, duration);
}

Tween UiTweens::Fade(CanvasGroup* group, float endAlpha, float duration) {
    return Tween::To<float>(
        group, [group] { return group->alpha(); }, [group](const float& a) { group->setAlpha(a); }, endAlpha,
        duration);
}
