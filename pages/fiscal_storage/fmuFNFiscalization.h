/*
 * Declares the registration page and the constexpr tables that tie each code check box to one bit
 * of the tax, work-mode or extended work-mode code. The page's helpers iterate these tables, and
 * OSUModeBoxes picks its boxes out of them by index.
 */
#pragma once

#include "core/fiscal_storage/FNRegistration.h"
#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <QCoreApplication>

#include <array>

// "Фискализация ФН": registration, re-registration and the read-back of registrations.
class TfmFNFiscalization final : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNFiscalization(QWidget *owner = nullptr);

    void FormShow() override;

    // A check box that stands for one bit of a code.
    struct TCodeBox
    {
        TCheckId Box;
        // Untranslated caption, marked with QT_TRANSLATE_NOOP and translated when addCodeBoxes
        // creates the box.
        const char *Caption;
        // Bit position in the code; for example, 4 adds 16 to the value while the box is checked.
        int Bit;
    };

private:
    void BuildControls() override;
    void btnFNBeginFiscalizationClick();
    void btnFNFiscalizationClick();
    void btnFNBuildReregistrationReportClick();
    void btnFNGetFiscalizationResultClick();
    void btnFNGetFiscalizationResultByNumberClick();
    void btnReadRegistrationDocClick();
    void btnReadRegistrationTagClick();
    void btn1Click();
    void UpdateForm();
    TMemoReport StartReport();
    TMemoReport Report();
    // Reads only the page's fields and makes no driver call.
    TRegistrationInput Input() const;
    // False when the user refused the question about modes that need OSU support.
    bool CheckAndQueryforOSU();
    void TaxSystemClick();
    void WorkModeClick();
    // Fills the boxes and code edits from a device answer without running their click handlers.
    void ShowFiscalizationResult(const QString &header, const TFiscalizationResult &result);
    // Takes a plain function pointer, so a builder must be a free or static function with exactly
    // this signature.
    void BuildWith(void (*build)(TDriver &, const TRegistrationInput &, TMemoReport &));

    // The controls, each named once.
    static constexpr TComboId cbReportTypeInt{"cbReportTypeInt"};
    static constexpr TEditId edtINN{"edtINN"};
    static constexpr TComboId cbINNType{"cbINNType"};
    static constexpr TEditId edtKKTRegistrationNumber{"edtKKTRegistrationNumber"};
    static constexpr TComboId cbTimeZone{"cbTimeZone"};
    static constexpr TEditId edtTaxType{"edtTaxType"};
    // Bit 3 of the tax code has no box.
    static constexpr std::array<TCodeBox, 5> TaxBoxes{{
        {{"chbTax0"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "ОСН"), 0},
        {{"chbTax1"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "УСН доход"), 1},
        {{"chbTax2"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "УСН доход минус расход"), 2},
        {{"chbTax4"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "ЕСХН"), 4},
        {{"chbTax5"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "ПСН"), 5},
    }};
    static constexpr TEditId edtWorkMode{"edtWorkMode"};
    // Named on its own because UpdateForm and Input test it directly; it is also the bit-2 entry
    // of WorkModeBoxes.
    static constexpr TCheckId chbWorkMode2{"chbWorkMode2"};
    // Covers all eight bits. OSUModeBoxes takes entries 6 and 7 by index, so reordering this table
    // changes which boxes raise the OSU question.
    static constexpr std::array<TCodeBox, 8> WorkModeBoxes{{
        {{"chbWorkmode0"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Шифрование"), 0},
        {{"chbWorkMode1"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Автономный режим"), 1},
        {chbWorkMode2, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Автоматический режим"), 2},
        {{"chbWorkMode3"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Применение в сфере услуг"), 3},
        {{"chbWorkMode4"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Режим БСО"), 4},
        {{"chbWorkMode5"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Применение в Интернет "), 5},
        {{"chbWorkMode6"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "ККТ в обществ. питании*"), 6},
        {{"chbWorkMode7"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Опт. торговля с организациями и ИП*"), 7},
    }};
    static constexpr TEditId edtAutomatNumber{"edtAutomatNumber"};
    static constexpr TEditId edtWorkModeEx{"edtWorkModeEx"};
    // Every bit from 0 to 7 has a box, so Input can cast the computed value to uint8_t without
    // loss. Entry 7 is also taken by index into OSUModeBoxes.
    static constexpr std::array<TCodeBox, 8> WorkModeExBoxes{{
        {{"chkWorkModeEx0"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Продажа подакцизн. товара"), 0},
        {{"chkWorkModeEx1"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Проведение азартных игр"), 1},
        {{"chkWorkModeEx2"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Проведение лотереи"), 2},
        {{"chkWorkModeEx3"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Призн. устан. принтера в автомате"), 3},
        {{"chkWorkModeEx4"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Торговля маркиров. товарами (1.2)"), 4},
        {{"chkWorkModeEx5"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Ломбардная деятельность (1.2)"), 5},
        {{"chkWorkModeEx6"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "Страховая деятельность (1.2)"), 6},
        {{"chkWorkModeEx7"}, QT_TRANSLATE_NOOP("TfmFNFiscalization", "ККТ с торговым автоматом (1.2) *"), 7},
    }};
    // The modes that need OSU support.
    static constexpr std::array<TCheckId, 3> OSUModeBoxes{WorkModeBoxes[6].Box, WorkModeBoxes[7].Box, WorkModeExBoxes[7].Box};
    static constexpr TComboId cbReasonCode{"cbReasonCode"};
    static constexpr TEditId edtReasonCodeEx{"edtReasonCodeEx"};
    static constexpr TEditId edtRegistrationNumber{"edtRegistrationNumber"};
    static constexpr TEditId edtTagNumber{"edtTagNumber"};
    static constexpr TMemoId Memo{"Memo"};
    // Resolves the ids above to this page's widgets; the page's control reads and writes go
    // through it.
    TPageControls FControls{this};
};
