#pragma once
#include "common/Language.h"
#include "engine/core/Reflect.h"
#include "engine/math/Rect.h"

namespace zdr {

// Text rectangles of a control for one language whose texts need a
// different place (fractions of the screen until the control starts).
struct MultiLangAdjust {
    Language CurrLanguage = Language::Lang;
    engine::Rect TextRect;
    engine::Rect TextMobileRect;

    MultiLangAdjust() = default;
    MultiLangAdjust(Language lang, const engine::Rect& rectText, const engine::Rect& rectMobileText)
        : CurrLanguage(lang), TextRect(rectText), TextMobileRect(rectMobileText) {}

    void Reflect(engine::Reflector& r) {
        r.Field("CurrLanguage", CurrLanguage);
        r.Field("TextRect", TextRect);
        r.Field("TextMobileRect", TextMobileRect);
    }
};

}  // namespace zdr
