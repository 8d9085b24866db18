/*
 * Gives the level tests their own name for the shared fixture.
 */
#pragma once
#include "../support/ContentFixture.h"

namespace leveltest {

class LevelFixture : public testsupport::ContentFixture {};

}  // namespace leveltest
