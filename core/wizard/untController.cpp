/*
 * Forwards each button and step call to the frame given by SetFrame, and does nothing while no
 * frame is set.
 */
#include "core/wizard/untController.h"

namespace wizard {

void TController::EnableNext(bool enabled)
{
    if (FFrame)
        FFrame->EnableNext(enabled);
}

void TController::EnablePrev(bool enabled)
{
    if (FFrame)
        FFrame->EnablePrev(enabled);
}

void TController::EnableHome(bool enabled)
{
    if (FFrame)
        FFrame->EnableHome(enabled);
}

void TController::EnableSettings(bool enabled)
{
    if (FFrame)
        FFrame->EnableSettings(enabled);
}

void TController::Next()
{
    if (FFrame)
        FFrame->Next();
}

void TController::Prev()
{
    if (FFrame)
        FFrame->Prev();
}

void TController::Home()
{
    if (FFrame)
        FFrame->Home();
}

TParamPage *TController::FindPageByClass(const TParamPageClass &pageClass)
{
    // Without a frame no page can be found, so callers get nullptr.
    return FFrame ? FFrame->FindPageByClass(pageClass) : nullptr;
}

TController &Controller()
{
    // A function-local static is built once, on the first call, and C++11 and later make that
    // first initialization thread-safe.
    static TController instance;
    return instance;
}

} // namespace wizard
