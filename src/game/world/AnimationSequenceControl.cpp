/*
 * Hands each data field of the sequence settings to the reflector under its member name. A field
 * added to the class needs its own line here, or reflection will not see it.
 */
#include "game/world/AnimationSequenceControl.h"

#include "game/world/Item.h"

namespace zdr {

void AnimationSequenceControl::Reflect(engine::Reflector& r) {
    r.Field("AnimationSequence", AnimationSequence);
    r.Field("HideObjectOnStartIndex", HideObjectOnStartIndex);
    r.Field("ShowObjectOnLastIndex", ShowObjectOnLastIndex);
    r.Field("HideItemOnStartIndex", HideItemOnStartIndex);
    r.Field("ShowItemOnLastIndex", ShowItemOnLastIndex);
    r.Field("AnimationStartIndex", AnimationStartIndex);
    r.Field("AnimationLastIndex", AnimationLastIndex);
    r.Field("AnimationStartIndexItem", AnimationStartIndexItem);
    r.Field("AnimationLastIndexItem", AnimationLastIndexItem);
    r.Field("FreezePrankoOnIndex", FreezePrankoOnIndex);
}

}  // namespace zdr
