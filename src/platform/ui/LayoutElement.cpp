/*
 * Holds layout overrides and bumps the scene version on each real change, so whoever compares
 * versions can tell the layout is stale. The six size setters share Set, while the ignore flag and
 * the priority make the same comparison themselves.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/core/SceneVersion.h"

// Takes the member by reference; a setter that repeats the current value leaves the version alone.
void LayoutElement::Set(float& field, float value) {
    if (value != field) {
        field = value;
        SceneVersion::Bump();
    }
}

void LayoutElement::setIgnoreLayout(bool ignore) {
    if (ignore != ignoreLayout_) {
        ignoreLayout_ = ignore;
        SceneVersion::Bump();
    }
}

void LayoutElement::setMinWidth(float value) {
    Set(minWidth_, value);
}
void LayoutElement::setMinHeight(float value) {
    Set(minHeight_, value);
}
void LayoutElement::setPreferredWidth(float value) {
    Set(preferredWidth_, value);
}
void LayoutElement::setPreferredHeight(float value) {
    Set(preferredHeight_, value);
}
void LayoutElement::setFlexibleWidth(float value) {
    Set(flexibleWidth_, value);
}
void LayoutElement::setFlexibleHeight(float value) {
    Set(flexibleHeight_, value);
}

void LayoutElement::setLayoutPriority(int priority) {
    if (priority != layoutPriority_) {
        layoutPriority_ = priority;
        SceneVersion::Bump();
    }
}

// Bumps without comparing, since LayoutUtility skips disabled components.
void LayoutElement::OnEnable() {
    SceneVersion::Bump();
}

void LayoutElement::OnDisable() {
    SceneVersion::Bump();
}
