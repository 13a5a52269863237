#pragma once

#include "shell/PageGroups.h"
#include "toolkit/BaseForm.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <QElapsedTimer>
#include <QPoint>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QSettings;
class QListWidget;
class QSplitter;
class TfmTabbedPage;
class TPasswordEdit;

// The test program's window: the group list, the shown group's tabbed pages, and the status line that
// shows what the driver exchanged during the last page operation.
class TfmMain final : public TBaseForm
{
    Q_OBJECT
public:
    explicit TfmMain(const TPageGroups &groups, QWidget *parent = nullptr);
    ~TfmMain() override;

    TPages &Pages() const { return *FPages; }
    TPage *ShownPage() const { return FPage; }
    QList<TfmTabbedPage *> Groups() const { return FGroups; }
    QListWidget *ListBox() const { return FListBox; }

    void ShowPage(TPage *page);
    int GetTabIndex() const;
    void SetTab(int index);
    void UpdateCaption();
    void UpdateLanguage();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void BuildControls();
    TPageControls statusLine() const;
    void FormCreate(const TPageGroups &groups);
    void CreatePages(const TPageGroups &groups);
    TfmTabbedPage *AddTabbedPage(const QString &name);
    void AddTabItem(TfmTabbedPage *group, TPageClass pageClass);
    QString NextComponentName(const QString &designName) const;
    void InitializePages();
    // A page built when first shown gets what the start gave the others: Initialize, then its saved values.
    void SetUpDeferredPage(TPage &page);
    void LoadParams();
    void SaveParams();
    // failure: why the handler that ends failed (TPageNotifier::Failure), shown in place of the driver's result.
    void PagesChanged(TChangeType changeType, const QString &failure);
    void showFrame(TEditId box, const QString &frame);
    void UpdateListBox();
    // The width that shows every group name whole.
    int ListContentWidth() const;
    TfmTabbedPage *SelectedGroup() const;
    void PasswordChanged(const QString &text);
    void ShowDriverPassword();
    void ChooseLanguage(const QString &lang);
    void TickLanguage(bool english);
    void ShowRestartMessage();

    std::unique_ptr<TPages> FPages;
    QList<TfmTabbedPage *> FGroups;
    TPage *FPage = nullptr;
    QElapsedTimer FTickCount;
    // The driver's frames as the handler starts: a handler that fails shows only frames its own calls left.
    QString FInputAtStart;
    QString FOutputAtStart;
    std::optional<QPoint> FRestoredTopLeft;
    bool FRestoredMaximized = false;
    // The settings as read at start, for the pages built later; none when nothing was saved.
    std::shared_ptr<QSettings> FSavedParams;
    bool FPlaced = false;
    bool FEnglishTicked = false;

    // The status line's boxes, each named once; cleared when an operation starts and filled when it ends.
    static constexpr TEditId edtResult{"edtResult"};
    static constexpr TEditId edtInput{"edtInput"};
    static constexpr TEditId edtOutput{"edtOutput"};
    static constexpr TEditId edtTime{"edtTime"};
    static constexpr TEditId edtOperator{"edtOperator"};
    static constexpr std::array<TEditId, 5> StatusBoxes{edtInput, edtOutput, edtResult, edtTime, edtOperator};

    QWidget *FStatusLine = nullptr;
    QListWidget *FListBox = nullptr;
    QSplitter *FSplitter = nullptr;
    QWidget *FSite = nullptr;
    TPasswordEdit *edtPassword = nullptr;
    QAction *miRussian = nullptr;
    QAction *miEnglish = nullptr;
};

// Tells the user that the settings file could not be written, once per file and run: the settings are
// written as the program ends, and perhaps by a dialog before. The program installs it as the settings
// store's write-failure handler.
void ReportSettingsWriteFailure(const QString &fileName);
