// On a text control: shows the interface text of its key once, when its scene starts.
// Also where the program settles the interface language: the --lang option when given,
// else the device's system language.
#pragma once

#include "platform/core/Component.h"

#include <string>

class LocalLanguage : public Component {
  public:
    std::string key;

    void Start() override;

    // "zh" or "en" choose that language; empty text follows the system language. Anything
    // else is logged and the system language is used. Call before the language is read.
    static void UseLanguage(const std::string& langOption);
};
