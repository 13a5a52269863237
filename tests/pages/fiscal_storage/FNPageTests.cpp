/*
 * Tests the fiscal storage pages, the registration page, the archive export and the reason-code
 * dialog. `FNPagesOnEmulator` keeps the storage page and the registration page alive side by side
 * on one emulated register. Its helpers click a button and return the memo that the click left,
 * because the pages fill the memo before the click returns. `FNArchiveRecorded` runs on the
 * recorded driver instead. There `control` sets the values the driver answers with, queues results
 * for its calls and logs every call, which lets tests count archive reads and see whether a save
 * was asked for.
 */
#include "driver/RNMUtils.h"
#include "driver/untDriver.h"
#include "pages/fiscal_storage/fmuFN.h"
#include "pages/fiscal_storage/fmuFNArchive.h"
#include "pages/fiscal_storage/fmuFNFiscalization.h"
#include "pages/fiscal_storage/fmuReasonCodes.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestEnvironment.h"
#include "toolkit/Guarded.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class FNPagesOnEmulator : public DriverPageTest
{
protected:
    FNPagesOnEmulator()
        : DriverPageTest(TestRegister::Emulated)
    {
    }
    QString fnMemo() const { return Named<QPlainTextEdit>(fn, "Memo").toPlainText(); }
    QString registrationMemo() const { return Named<QPlainTextEdit>(registration, "Memo").toPlainText(); }
    // The page has finished the command by the time `Click` returns, so the memo already holds its
    // answer.
    QString clickForMemo(const char *buttonName)
    {
        Click(fn, buttonName);
        return fnMemo();
    }
    QString statusMemo() { return clickForMemo("btnFNGetStatus"); }
    QString findDocument(int number)
    {
        Named<QLineEdit>(fn, "edtDocumentNumber").setText(QString::number(number));
        return clickForMemo("btnFNFindDocument");
    }
    // Only question prompts are kept; errors, information messages and file dialogs are left out.
    QStringList questionTitles() const
    {
        QStringList titles;
        for (const TPrompt &prompt : prompts.shown())
            if (prompt.kind == TPromptKind::Question)
                titles << prompt.title;
        return titles;
    }

    TfmFN fn;
    TfmFNFiscalization registration;
};

// The default fixture uses the recorded driver, which `control` scripts and logs.
class FNArchiveRecorded : public DriverPageTest
{
};

} // namespace

// "Закрыть" while the archive is read ends the reading after the document under way, saves nothing and
// closes the window; "Прервать" is enabled only while documents are read.
TEST_F(FNArchiveRecorded, ClosingTheWindowEndsTheReadingWithinOneDocument)
{
    // Sets the serial number the recorded driver answers with during the export.
    control->setValue(QStringLiteral("SerialNumber"), QStringLiteral("9999078900012345"));
    TfmFNArchive archive;
    archive.show();
    const auto &stop = Named<QPushButton>(archive, "btnStop");
    EXPECT_FALSE(stop.isEnabled());
    // A last document far past anything read here, so the reading can only end through the close.
    Named<QSpinBox>(archive, "seLastDocumentNumber").setValue(1000000);
    prompts.answerFile(QFileInfo(settingsFileName()).dir().filePath(QStringLiteral("archive")));
    const auto documentsRead = [this] { return control->putsAndCalls().count(QStringLiteral("call FNReadArchiveItem")); };
    bool stopEnabledWhileReading = false;
    // The check runs while documents are read: it notes whether Stop is enabled and closes the
    // window once three reads are logged.
    CloseWindowOnceReached(archive, [&] {
        stopEnabledWhileReading = stop.isEnabled();
        return documentsRead() >= 3;
    });
    Click(archive, "btnReadFNArchive");
    // Exactly three reads: the document under way when the close came was finished, and no next
    // one was started.
    EXPECT_EQ(documentsRead(), 3);
    EXPECT_TRUE(stopEnabledWhileReading);
    // A reading ended by closing the window never reaches the save.
    EXPECT_FALSE(control->putsAndCalls().contains(QStringLiteral("call FNSaveArchive")));
    EXPECT_TRUE(WaitUntilClosed(archive));
    EXPECT_FALSE(stop.isEnabled());
    EXPECT_TRUE(prompts.informations().isEmpty());
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

// The save is the reading's last step: one the driver refuses leaves the bar and its percent short of the end.
TEST_F(FNArchiveRecorded, TheProgressIsFullOnlyOnceTheArchiveIsSaved)
{
    control->setValue(QStringLiteral("SerialNumber"), QStringLiteral("9999078900012345"));
    TfmFNArchive archive;
    archive.show();
    Named<QSpinBox>(archive, "seLastDocumentNumber").setValue(3);
    const auto &bar = Named<QProgressBar>(archive, "Progress");
    const auto percent = [&archive] { return Named<QLabel>(archive, "lblPercent").text(); };
    const QString file = QFileInfo(settingsFileName()).dir().filePath(QStringLiteral("archive"));

    // Only the first save is refused with 1; the second run is not scripted and goes through to
    // 100%.
    control->scriptResults(QStringLiteral("FNSaveArchive"), {1});
    prompts.answerFile(file);
    Click(archive, "btnReadFNArchive");
    EXPECT_EQ(control->putsAndCalls().count(QStringLiteral("call FNReadArchiveItem")), 3);
    // Every document was read, yet the bar stops short, because the refused save is the last step.
    EXPECT_LT(bar.value(), bar.maximum());
    EXPECT_NE(percent(), QStringLiteral("100%"));
    EXPECT_TRUE(prompts.informations().isEmpty());

    prompts.answerFile(file);
    Click(archive, "btnReadFNArchive");
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_EQ(percent(), QStringLiteral("100%"));
    // Only the successful save adds an information message.
    EXPECT_EQ(prompts.informations().size(), 1);
}

TEST_F(FNPagesOnEmulator, RegisterReadBackReregisterAndCloseFiscalMode)
{
    // Lifecycle phase 1 before registration.
    EXPECT_TRUE(statusMemo().contains(QStringLiteral("Состояние фазы жизни    : 01h, 1")));

    const QString inn = QStringLiteral("123456789012");
    // The serial number read from the register's table feeds `GenerateRNM`, so the check digits of
    // the number match this device.
    const QString serial = Driver().ReadTableStr(18, 1, 1);
    Named<QLineEdit>(registration, "edtKKTRegistrationNumber").setText(QStringLiteral("0000000001000000"));
    Click(registration, "btnFNFiscalization");
    // The number's check digits do not match, so registration must not produce a document number.
    EXPECT_FALSE(registrationMemo().contains(QStringLiteral("Номер ФД")))
        << "a registration number with wrong check digits is refused";

    Named<QLineEdit>(registration, "edtKKTRegistrationNumber").setText(GenerateRNM(QStringLiteral("1"), inn, serial));
    Named<QCheckBox>(registration, "chbTax0").setChecked(true);
    Named<QCheckBox>(registration, "chbWorkMode3").setChecked(true);
    Click(registration, "btnFNFiscalization");
    EXPECT_TRUE(registrationMemo().contains(QStringLiteral("Номер ФД                : 1")))
        << registrationMemo().toStdString();
    // Registration moved the lifecycle phase from 1 to 3.
    EXPECT_TRUE(statusMemo().contains(QStringLiteral("Состояние фазы жизни    : 03h, 3")));

    // The INN is cleared so that the next check shows the field was filled from the register's
    // answer.
    Named<QLineEdit>(registration, "edtINN").clear();
    Click(registration, "btnFNGetFiscalizationResult");
    EXPECT_EQ(Named<QLineEdit>(registration, "edtINN").text(), inn);
    // Each checkbox is a bit: chbTax0 reads back as 1 (bit 0) and chbWorkMode3 as 8 (bit 3).
    EXPECT_EQ(Named<QLineEdit>(registration, "edtTaxType").text(), QStringLiteral("1"));
    EXPECT_EQ(Named<QLineEdit>(registration, "edtWorkMode").text(), QStringLiteral("8"));
    EXPECT_TRUE(registrationMemo().contains(QStringLiteral("Запрос итогов фискализации ФН")));

    // This model takes the reason-code mask from its FN table (as the device tables page writes it).
    Driver().WriteTableInt(18, 1, 22, static_cast<int32_t>(0x80000001u));
    // Index 0 gives reason code 1 in the report.
    Named<QComboBox>(registration, "cbReasonCode").setCurrentIndex(0);
    Click(registration, "btnFNBuildReregistrationReport");
    EXPECT_TRUE(registrationMemo().contains(QStringLiteral("Номер ФД                : 2")));
    const QString reregistration = findDocument(2);
    EXPECT_TRUE(reregistration.contains(QStringLiteral("Код причины перерегистрации: 1")));
    // 2147483649 is the 0x80000001 written above; its two set bits appear as the two named reasons
    // listed below.
    EXPECT_TRUE(reregistration.contains(QStringLiteral("Код причины изменения сведений о ККТ: 2147483649")));
    EXPECT_TRUE(reregistration.contains(QStringLiteral("  Замена фискального накопителя")));
    EXPECT_TRUE(reregistration.contains(QStringLiteral("  Иные причины")));

    Named<QLineEdit>(registration, "edtRegistrationNumber").setText(QStringLiteral("1"));
    Click(registration, "btnFNGetFiscalizationResultByNumber");
    EXPECT_TRUE(registrationMemo().contains(QStringLiteral("Запрос итогов фискализации ФН по номеру")));
    Named<QLineEdit>(registration, "edtTagNumber").setText(QStringLiteral("1018"));
    Click(registration, "btnReadRegistrationTag");
    // The memo shows the tag's raw bytes in hex, each pair separated by a space.
    EXPECT_EQ(registrationMemo(), QStringLiteral("FA 03 0C 00 31 32 33 34 35 36 37 38 39 30 31 32"));

    // Refusing the question leaves the storage in phase 3; accepting it on the second click closes
    // fiscal mode.
    prompts.answerQuestion(false);
    Click(fn, "btnFNCloseFiscalMode");
    EXPECT_TRUE(statusMemo().contains(QStringLiteral("03h, 3")));
    prompts.answerQuestion(true);
    Click(fn, "btnFNCloseFiscalMode");
    // Both clicks asked the same question, so refusing it sent nothing and did not skip the
    // question next time.
    EXPECT_EQ(questionTitles(), QStringList({QStringLiteral("Закрытие фискального режима?"),
                                      QStringLiteral("Закрытие фискального режима?")}));
    EXPECT_TRUE(fnMemo().contains(QStringLiteral("Номер ФД                : 3")));
    // Closing fiscal mode made document 3 and moved the lifecycle phase to 7.
    EXPECT_TRUE(statusMemo().contains(QStringLiteral("Состояние фазы жизни    : 07h, 7")));
    EXPECT_TRUE(findDocument(3).contains(QStringLiteral("Рег. номер ККТ")));
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FNPagesOnEmulator, ServiceQueriesAnswerFromTheStorage)
{
    EXPECT_TRUE(clickForMemo("btnFNGetVersion").contains(QStringLiteral("Тип ПО ФН               : 00h, Отладочная версия")));
    EXPECT_TRUE(clickForMemo("btnFNGetExpirationTime").contains(QStringLiteral("Выполнено отчетов о перерегистрации: 0")));
    EXPECT_TRUE(clickForMemo("btnFNGetOSUSupportStatus").contains(QStringLiteral("0, ФН поддерживает ОСУ, функция не активна")));
    EXPECT_TRUE(clickForMemo("btnFNGetFreeMemoryResource").contains(QStringLiteral("Кб")));
    EXPECT_TRUE(clickForMemo("btnFNGetImplementation").contains(QStringLiteral("Исполнение ФН:")));
    EXPECT_TRUE(clickForMemo("btnFNGetDocumentSize").contains(QStringLiteral("байт")));
    // Not registered yet: the calculation report is refused and leaves the memo empty.
    EXPECT_TRUE(clickForMemo("btnBuildCalculationStateReport").isEmpty());
    EXPECT_TRUE(prompts.errors().isEmpty());
}

TEST_F(FNPagesOnEmulator, WrongINNLengthIsShownAndNothingIsSent)
{
    // Index 1 sets the INN length to 10, and a shorter INN is refused before any command: there is
    // one error and the memo stays empty.
    Named<QComboBox>(registration, "cbINNType").setCurrentIndex(1);
    EXPECT_EQ(Named<QLineEdit>(registration, "edtINN").maxLength(), 10);
    Named<QLineEdit>(registration, "edtINN").setText(QStringLiteral("123"));
    Click(registration, "btnFNFiscalization");
    EXPECT_EQ(prompts.errors(), QStringList{QStringLiteral("Длина ИНН должна быть 10 символов")});
    EXPECT_TRUE(registrationMemo().isEmpty());
}

TEST_F(FNPagesOnEmulator, ArchiveIsSavedInTheFormatOfTheFilterTheDialogEndsOn)
{
    ASSERT_EQ(registerFiscalStorage(Driver()), 0);
    ASSERT_EQ(Driver().FNGetStatus(), 0);
    const int32_t lastDocument = Driver().get_DocumentNumber();
    TfmFNArchive archive;
    Click(archive, "btnReadLastDoc");
    // The button fills the spin box with the storage's last document number.
    EXPECT_EQ(Named<QSpinBox>(archive, "seLastDocumentNumber").value(), lastDocument);

    struct Case { QString filter; QString savedSuffix; };
    const Case cases[] = {
        {QString(), QStringLiteral(".crpt")}, // an answer without a filter stands for the first one
        {QStringLiteral("Отчет о считывании ФД (*.crpt)"), QStringLiteral(".crpt")},
        {QStringLiteral("Отчет о считывании ФД (*.txt)"), QStringLiteral(".txt")},
    };
    const QDir folder = QFileInfo(settingsFileName()).dir();
    int saved = 0;
    // `saved` both names each file and counts the success messages expected so far.
    for (const Case &c : cases) {
        const QString base = folder.filePath(QStringLiteral("archive%1").arg(saved));
        prompts.answerFile(base, c.filter);
        Click(archive, "btnReadFNArchive");
        EXPECT_TRUE(QFile::exists(base + c.savedSuffix)) << c.filter.toStdString();
        EXPECT_EQ(prompts.informations().size(), ++saved);
        // The prompt before the success message carries a name starting with "Arc_".
        EXPECT_TRUE(prompts.shown().at(prompts.shown().size() - 2).text.startsWith(QStringLiteral("Arc_")));
    }
    prompts.answerFile(QString());
    Click(archive, "btnReadFNArchive");
    // A cancelled dialog adds no success message.
    EXPECT_EQ(prompts.informations().size(), saved) << "a cancelled dialog saves nothing";
    EXPECT_EQ(prompts.informations().constFirst(), QStringLiteral("Файл успешно сохранен"));
    EXPECT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
}

TEST_F(FNPagesOnEmulator, ReasonCodeDialogRoundTrip)
{
    TfmReasonCodes dialog;
    // While a dialog exists, `fmReasonCodes()` returns it, and the registration page uses that
    // dialog.
    ASSERT_EQ(fmReasonCodes(), &dialog);
    dialog.SetCode(0xFFFFFFFFu);
    // Only 23 bits can be set: bits 0 to 21 give 0x3FFFFF and bit 31 gives 0x80000000, which add
    // up to 0x803FFFFF, one bit for each of the 23 boxes.
    EXPECT_EQ(dialog.GetCode(), 0x803FFFFFu);
    EXPECT_EQ(Named<QScrollArea>(dialog, "scrlbx").findChildren<QCheckBox *>().size(), 23);
    dialog.SetCode(0);
    EXPECT_EQ(dialog.GetCode(), 0u);

    Named<QLineEdit>(registration, "edtReasonCodeEx").setText(QStringLiteral("4294967295"));
    // Queued before the click, so it runs inside the dialog's own event loop and presses OK once
    // the dialog is open.
    QTimer::singleShot(0, &dialog, [&] { dialog.findChild<QPushButton *>(QStringLiteral("btnOk"))->click(); });
    Click(registration, "btn1");
    // 4294967295 is 0xFFFFFFFF; after masking to the dialog's boxes it comes back as 0x803FFFFF,
    // which is 2151677951.
    EXPECT_EQ(Named<QLineEdit>(registration, "edtReasonCodeEx").text(), QStringLiteral("2151677951"));

    Named<QLineEdit>(registration, "edtReasonCodeEx").setText(QStringLiteral("1"));
    // Closing without OK leaves the field as it was.
    QTimer::singleShot(0, &dialog, [&] { dialog.close(); });
    Click(registration, "btn1");
    EXPECT_EQ(Named<QLineEdit>(registration, "edtReasonCodeEx").text(), QStringLiteral("1"));
}

TEST_F(FNPagesOnEmulator, ReasonCodeDialogKeepsItsBoxesAcrossRuns)
{
    {
        TfmReasonCodes dialog;
        dialog.SetCode(0x80000004u);
    }
    // A new dialog shows the boxes set by the one destroyed above, so their state outlives each
    // instance.
    TfmReasonCodes restored;
    EXPECT_EQ(restored.GetCode(), 0x80000004u);
}

// The page reads the result byte after the echoed command code and the error byte of the raw answer.
TEST_F(FNPagesOnEmulator, OKPKeyUpdateShowsTheRegistersAnswer)
{
    // The first click gets a success answer that reports two keys updated; the second click gets a
    // different answer, whose text is the one shown below.
    EXPECT_TRUE(clickForMemo("btnFNUpdateOKPKeys").endsWith(QStringLiteral("Результат обновления ключей ОКП: \n"
                                                                          "Успешно. 2 ключа обновлено")))
        << fnMemo().toStdString();
    EXPECT_TRUE(clickForMemo("btnFNUpdateOKPKeys").contains(QStringLiteral(" Либо не поддерживается данной прошивкой,")))
        << fnMemo().toStdString();
}
