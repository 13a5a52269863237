#include "PrintPageFields.h"


#include <QCoreApplication>

namespace {

const char *modeName(PrintMode mode)
{
    static const char *const Names[] = {"chbReceiptRibbon", "chbJournalRibbon", "chbSlipDocument",
                                        "chbCarryStrings",  "chbDelayedPrint",  "chbSlipCheck"};
    return Names[static_cast<int>(mode)];
}

} // namespace

TFieldRow PrintModeField(PrintMode mode, const QString &caption, bool checked)
{
    return {.name = modeName(mode),
            .kind = TFieldKind::Check,
            .caption = caption,
            .hint = ZelfaCatalogue::info(printModeProperty(mode)).name,
            .value = checked};
}

void AddGraphicsModeFields(TPageBuilder &builder)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("TPrintModeBoxes", text); };
    builder.addRows({
        PrintModeField(PrintMode::ReceiptRibbon, tr("Чековая лента"), true),
        PrintModeField(PrintMode::JournalRibbon, tr("Контрольная лента"), true),
        PrintModeField(PrintMode::SlipDocument, tr("ПД"), true),
        PrintModeField(PrintMode::SlipCheck, tr("Слип-чек"), false),
        PrintModeField(PrintMode::DelayedPrint, tr("Отложенная печать"), false),
    });
}

QList<PrintModeValue> PrintModeValues(const TPageControls &controls, const QList<PrintMode> &modes)
{
    QList<PrintModeValue> result;
    for (PrintMode mode : modes)
        result.append({mode, controls.isChecked(modeName(mode))});
    return result;
}
