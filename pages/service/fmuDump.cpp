/*
 * Builds the "Дамп" dialog: a table view over a TDumpTableModel that holds the dump, with buttons
 * to save it to a file and to compare it with a reference file. ShowDumpDlg makes the dialog on
 * the stack, fills it with SetDump and runs it modally.
 */
#include "pages/service/fmuDump.h"

#include "core/service/DumpData.h"
#include "toolkit/Guarded.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/Prompts.h"

#include <QHeaderView>
#include <QTableView>

namespace {

QString allFilesFilter()
{
    return TfmDump::tr("Все файлы(*.*)");
}

} // namespace

TfmDump::TfmDump(QWidget *parent)
    : QDialog(parent), FModel(new TDumpTableModel(this))
{
    setObjectName(QStringLiteral("fmDump"));
    setWindowTitle(tr("Дамп"));
    TPageBuilder dialog(this, TLayoutKind::Vertical);
    TPageBuilder panel = dialog.addLayout(TLayoutKind::Horizontal);
    panel.addButtons({
        {"btnSave", tr("Сохранить"), nullptr, [this] { btnSaveClick(); }},
        {"btnCompare", tr("Сравнить с эталоном"), nullptr, [this] { btnCompareClick(); }},
    });
    panel.addStretch();

    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("Grid"));
    FGrid->setModel(FModel);
    FGrid->verticalHeader()->hide();
    FGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FGrid->horizontalHeader()->setDefaultSectionSize(28);
    FGrid->setColumnWidth(0, 60);
    FGrid->verticalHeader()->setDefaultSectionSize(FGrid->fontMetrics().height() + 6);
    // Large dumps: every row has the same height, so the view never measures them.
    FGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    dialog.addWidget(FGrid);
    // The width is 60 + 16 × 28 + 40 = 548 pixels: the first column, sixteen 28-pixel columns, and
    // 40 pixels more.
    resize(60 + 16 * 28 + 40, 420);
}

void TfmDump::SetDump(const QByteArray &dump)
{
    FModel->setDump(dump);
}

void TfmDump::btnSaveClick()
{
    const QString fileName = PromptSaveFile(this, {}, allFilesFilter());
    if (!fileName.isEmpty())
        SaveDump(fileName, FModel->dump());
}

void TfmDump::btnCompareClick()
{
    const QString fileName = PromptOpenFile(this, {}, allFilesFilter(), tr("Выбрать эталонный файл"));
    if (fileName.isEmpty())
        return;
    // The reference is read for as many bytes as the dump has and then compared with it. The
    // outcome is only reported; nothing changes.
    const bool same = DumpMatchesReference(FModel->dump(), ReadDumpReference(fileName, FModel->dump().size()));
    PromptInformation(this, ApplicationTitle(),
                      same ? tr("Прошивка совпадает с эталонной.") : tr("Прошивка не совпадает с эталонной."));
}

void ShowDumpDlg(QWidget *owner, const QByteArray &dump)
{
    // The dialog's parent is the owner's top-level window, or none when owner is null.
    TfmDump dialog(owner ? owner->window() : nullptr);
    dialog.SetDump(dump);
    dialog.exec();
}
