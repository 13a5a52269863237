/*
 * Builds print-mode check boxes as field rows and reads their state back. Each PrintMode maps to
 * one fixed object name, used both when the row is built and when PrintModeValues reads it, so the
 * two always meet. Each row's hint is the driver property name taken from the catalogue.
 */
#include "PrintPageFields.h"


#include <QCoreApplication>

namespace {

TCheckId modeBox(PrintMode mode)
{
    static constexpr TCheckId Boxes[] = {{"chbReceiptRibbon"}, {"chbJournalRibbon"}, {"chbSlipDocument"},
                                         {"chbCarryStrings"},  {"chbDelayedPrint"},  {"chbSlipCheck"}};
    // Indexed by the enum's value, so this order must follow PrintMode's declaration. There are
    // six names, while the graphics pages offer five modes.
    return Boxes[static_cast<int>(mode)];
}

} // namespace

TFieldRow PrintModeField(PrintMode mode, const QString &caption, bool checked)
{
    return {.name = modeBox(mode),
            .caption = caption,
            .hint = ZelfaCatalogue::info(printModeProperty(mode)).name,
            .value = checked};
}

void AddGraphicsModeFields(TPageBuilder &builder)
{
    const auto translated = [](const char *text) { return QCoreApplication::translate("TPrintModeBoxes", text); };
    // SlipCheck comes before DelayedPrint here, unlike GraphicsPrintModes. Reads go by object
    // name, so the column order need not match the driver order.
    builder.addRows({
        PrintModeField(PrintMode::ReceiptRibbon, translated(QT_TRANSLATE_NOOP("TPrintModeBoxes", "Чековая лента")), true),
        PrintModeField(PrintMode::JournalRibbon, translated(QT_TRANSLATE_NOOP("TPrintModeBoxes", "Контрольная лента")), true),
        PrintModeField(PrintMode::SlipDocument, translated(QT_TRANSLATE_NOOP("TPrintModeBoxes", "ПД")), true),
        PrintModeField(PrintMode::SlipCheck, translated(QT_TRANSLATE_NOOP("TPrintModeBoxes", "Слип-чек")), false),
        PrintModeField(PrintMode::DelayedPrint, translated(QT_TRANSLATE_NOOP("TPrintModeBoxes", "Отложенная печать")), false),
    });
}

QList<PrintModeValue> PrintModeValues(const TPageControls &controls, const QList<PrintMode> &modes)
{
    QList<PrintModeValue> result;
    for (PrintMode mode : modes)
        result.append({mode, controls.isChecked(modeBox(mode))});
    return result;
}
