/*
 * Gives frontend tests their own name for the shared content fixture.
 */
#pragma once
#include "../support/ContentFixture.h"

namespace frontendtest {

class FrontendFixture : public testsupport::ContentFixture {};

}  // namespace frontendtest
