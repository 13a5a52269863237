#pragma once

#include <span>

namespace wizard {

class TParamPage;

// Makes one page of the wizard. A page builds its controls when first shown, unless it is built at start:
// the largest page is, so that the window opens at the size that fits every page.
struct TPageMaker
{
    TParamPage *(*Make)();
    bool BuiltAtStart = false;
};

// The wizard's pages in their fixed order; the first is the connect page.
std::span<const TPageMaker> WizardPageMakers();

} // namespace wizard
