/*
 * Gives the world tests ContentFixture under their own name, unchanged.
 */
#pragma once
#include "../support/ContentFixture.h"

namespace worldtest {

class WorldFixture : public testsupport::ContentFixture {};

}  // namespace worldtest
