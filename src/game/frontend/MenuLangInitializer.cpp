/*
 * Collects the language buttons below this object in Awake, then on each enable selects those
 * matching Level::GameLanguage and deselects the rest, skipping references that are empty.
 */
#include "game/frontend/MenuLangInitializer.h"

#include "game/frontend/ControlButton.h"
#include "game/level/Level.h"

namespace zdr {

void MenuLangInitializer::Awake() {
    LangButtons.clear();
    for (ControlButton* b : GetComponentsInChildren<ControlButton>(true))
        if (b->IsLaguage) LangButtons.emplace_back(b);
}

void MenuLangInitializer::OnEnable() {
    for (const auto& b : LangButtons)
        if (b) b->SetButtonSelected(static_cast<int>(b->LanguageType) == Level::GameLanguage);
}

}  // namespace zdr
