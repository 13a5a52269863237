#pragma once

#include <span>

namespace wizard {

class TParamPage;

using PageMaker = TParamPage *(*)();

// The wizard's pages in their fixed order; the first is the connect page.
std::span<const PageMaker> WizardPageMakers();

} // namespace wizard
