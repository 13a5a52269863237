#pragma once

#include "core/wizard/untController.h"
#include "toolkit/PageBuilder.h"
#include "wizard/frame/ParamPage.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QStackedLayout;
class QToolButton;

namespace wizard {

// The wizard's main window: a title, the site that shows one page at a time, and Next, Prev, Home and
// the driver settings at the bottom.
class TfmMain final : public QWidget, public IWizardFrame
{
    Q_OBJECT

public:
    explicit TfmMain(QWidget *parent = nullptr);
    ~TfmMain() override;

    void EnableNext(bool enabled) override;
    void EnablePrev(bool enabled) override;
    void EnableHome(bool enabled) override;
    void EnableSettings(bool enabled) override;
    // Press Next or Prev, when the button is enabled.
    void Next() override;
    void Prev() override;
    // Back to the first page, the work type to follow.
    void Home() override;
    TParamPage *FindPageByClass(const TParamPageClass &pageClass) override;

    TParamPages &Pages() const { return *FPages; }
    // The index of the page shown, -1 before the first.
    int PageIndex() const { return FIndex; }
    // Shows the page and reads it; throws ERegisterReset, with the page shown, when its reading met a register
    // reset under it.
    void ShowPage(int index);
    int NextPageIndex() const;
    int PrevPageIndex() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void CreatePages();
    void AddPage(TParamPage *page);
    // Shows the page a step leads to; when its reading meets a register reset under it, the page the step started
    // from comes back and ERegisterReset goes on to the step's caller, which reports it.
    void MoveTo(int index);
    void btnNextClick();
    void btnPrevClick();
    void btnHomeClick();
    void btnMenuClick();
    // Runs a button's work unless another one runs: a busy wait lets clicks in while it pauses.
    void runHandler(const std::function<void()> &work);

    // The controls, each named once.
    static constexpr TButtonId btnPrev{"btnPrev"};
    static constexpr TButtonId btnNext{"btnNext"};
    TPageControls FControls{this};
    QLabel *pnlTop = nullptr;
    QWidget *pnlSite = nullptr;
    QStackedLayout *FSiteLayout = nullptr;
    QToolButton *btnHome = nullptr;
    QToolButton *btnMenu = nullptr;

    int FIndex = -1;
    std::unique_ptr<TParamPages> FPages;
    bool FHandlerRunning = false;
    bool FCloseRequested = false;
};

} // namespace wizard
