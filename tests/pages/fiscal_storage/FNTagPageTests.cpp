/*
 * Tests the tag page, the correction-receipt page, the check-attributes page, the data page and
 * the cashless-amount parser. Against the recording control, each handler's puts and calls are
 * compared with an exact list. scriptResults makes a named call return a chosen code, to show
 * whether a handler goes on or stops after a refusal. The emulated-register fixture opens a sale
 * receipt with one item, lets the pages add tags, closes the receipt and reads the stored document
 * as TLV. It then checks tag order, nesting inside structures and decoded values. The data-page
 * test checks that the same document is printed with each tag in the form of its type.
 */
#include "core/fiscal_storage/FNTagValues.h"
#include "driver/Exceptions.h"
#include "driver/emulator/Tlv.h"
#include "driver/untDriver.h"
#include "pages/fiscal_storage/fmuFNCheckAttributes.h"
#include "pages/fiscal_storage/fmuFNData.h"
#include "pages/fiscal_storage/fmuFNOperation2.h"
#include "pages/fiscal_storage/fmuFNTag.h"
#include "toolkit/Guarded.h"
#include "tests/support/NamedControls.h"
#include "tests/support/PageFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/StoredDocuments.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Default-constructed fixture; its tests compare `control`'s log and the error prompts after each
// handler.
class FNTagPage : public DriverPageTest
{
};

// Runs on the emulated register, so tags sent by the pages are stored in real documents that the
// tests read back.
class FNTagOnEmulator : public DriverPageTest
{
protected:
    FNTagOnEmulator()
        : DriverPageTest(TestRegister::Emulated)
    {
    }

    // A sale receipt with one item, open on the register.
    void openReceiptWithItem()
    {
        // Registration must succeed first, because the open and item commands below need a
        // registered storage.
        ASSERT_EQ(registerFiscalStorage(Driver()), 0);
        // The open command takes sale as 0, while the item command below takes it as 1.
        Driver().put_CheckType(0);
        ASSERT_EQ(Driver().OpenCheck(), 0);
        Driver().put_CheckType(1);
        // The price is scaled by 10^4, so 1000000 stands for 100, matching the payment set in
        // closeReceipt.
        Driver().put_Price(Currency::fromScaled(1000000));
        Driver().put_Quantity(1);
        Driver().put_Summ1Enabled(false);
        Driver().put_StringForPrinting(QStringLiteral("Товар"));
        // The item must be accepted before any test adds item-bound tags to it.
        ASSERT_EQ(Driver().FNOperation(), 0);
    }

    int32_t closeReceipt()
    {
        // Pays the whole 100 in Summ1 and sets each other payment and the rounding to zero, so the
        // close carries only this amount.
        Driver().put_Summ1(Currency::fromScaled(1000000));
        // Loops over pointers to the driver's setters and applies each to a zero Currency.
        for (auto put : {&TZelfa::put_Summ2, &TZelfa::put_Summ3, &TZelfa::put_Summ4, &TZelfa::put_Summ14,
                         &TZelfa::put_Summ15, &TZelfa::put_Summ16})
            (Driver().*put)(Currency());
        Driver().put_RoundingSumm(0);
        EXPECT_EQ(Driver().FNCloseCheckEx(), 0) << Driver().get_ResultCodeDescription().toStdString();
        // Returns the number the register gave the closed receipt, which is what readDocumentTlv
        // needs.
        return Driver().get_DocumentNumber();
    }
};

QList<uint16_t> tagsOf(const std::vector<Tlv::Entry> &entries)
{
    // Collects only top-level tags in their stored order; members of a structure need a separate
    // parse.
    QList<uint16_t> tags;
    for (const Tlv::Entry &entry : entries)
        tags << entry.tag;
    return tags;
}

QString textOf(const std::vector<Tlv::Entry> &entries, uint16_t tag)
{
    // A missing tag yields a text that names it, so an expectation fails with a readable value
    // instead of following a null pointer.
    const Tlv::Entry *entry = findTag(entries, tag);
    return entry ? Tlv::decodeText(entry->value) : QStringLiteral("<missing %1>").arg(tag);
}

void selectType(const TfmFNTag &page, int code)
{
    // Selects by the item's data code, not its position. An unknown code gives index -1 and leaves
    // no type selected.
    auto &types = Named<QComboBox>(page, "cbTagType");
    types.setCurrentIndex(types.findData(code));
}

} // namespace

// Each type enables its own value fields, and only the enabled ones reach the driver, each in its own form.
TEST_F(FNTagPage, EachTypeSendsOnlyItsEnabledValuesInTheirForms)
{
    const QLocale saved;
    // The US locale makes "2.5" a valid decimal for the FVLN field.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case
    {
        int type;
        const char *field;
        QString text;
        QStringList values; // the puts after TagNumber and TagType
    };
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1. 258 is 0x0102, which gives bytes 02 01 low
    // first. 65 is one byte, so a zero byte pads it to length 2. The date case sends the picker
    // values and drops the 890 ms. Types 8 and 9 send no value at all.
    const Case cases[] = {
        // The integer field is read as 64 bits and handed over as its low 32.
        {0, "edtTagValueInt", QStringLiteral("4294967297"), {"put TagValueInt=1"}},
        {2, "edtTagValueInt", QStringLiteral("-1"), {"put TagValueInt=-1"}},
        {7, "edtTagValueStr", QStringLiteral("текст"), {"put TagValueStr=текст"}},
        {11, "edtTagVAlueFVLN", QStringLiteral("2.5"), {"put TagValueFVLND=2.5", "put TagValueLength=2"}},
        // Low bytes first, as many as the length field says.
        {3, "edtTagValueBin", QStringLiteral("258"), {QStringLiteral("put TagValueBin=\x02\x01"), "put TagValueLength=2"}},
        {5, "edtTagValueBin", QStringLiteral("65"), {QStringLiteral("put TagValueBin=A") + QChar(0), "put TagValueLength=2"}},
        {6, "edtTagValueStr", QStringLiteral("ignored"), {"put TagValueDateTime=2026-03-04T05:06:07.000"}},
        {8, "edtTagValueInt", QStringLiteral("5"), {}},
        {9, "edtTagValueStr", QStringLiteral("ignored"), {}},
    };
    TfmFNTag page;
    // Number, length, date and time are set once and shared by every case; only the type and one
    // field change per case.
    Named<QLineEdit>(page, "edtTagNumber").setText(QStringLiteral("1191"));
    Named<QLineEdit>(page, "edtTagValueLength").setText(QStringLiteral("2"));
    Named<QDateEdit>(page, "dtPickerDate").setDate(QDate(2026, 3, 4));
    Named<QTimeEdit>(page, "dtPickerTime").setTime(QTime(5, 6, 7, 890));
    for (const Case &c : cases) {
        selectType(page, c.type);
        // Only the field named by the case is edited, so the values left in the other fields show
        // that a type reads no field but its own.
        Named<QLineEdit>(page, c.field).setText(c.text);
        control->clearLog();
        page.btnFNSendTagClick();
        // Each expected log starts with the tag number and type and ends with FNSendTag, with the
        // case's values in between.
        const QStringList expected = QStringList{"put TagNumber=1191", QStringLiteral("put TagType=%1").arg(c.type)}
                                     + c.values + QStringList{"call FNSendTag"};
        EXPECT_EQ(control->putsAndCalls(), expected) << "type " << c.type;
    }
    QLocale::setDefault(saved);
}

TEST_F(FNTagPage, BinLengthOutsideOneToEightSendsAnEmptyValueAndBadNumbersSendNothing)
{
    TfmFNTag page;
    selectType(page, 3);
    Named<QLineEdit>(page, "edtTagValueBin").setText(QStringLiteral("258"));
    // Lengths 0 and 9 fall outside 1 to 8, so the binary value goes out empty and the item-bound
    // send still runs.
    for (const char *length : {"0", "9"}) {
        Named<QLineEdit>(page, "edtTagValueLength").setText(QLatin1String(length));
        control->clearLog();
        page.btnSendTagOperationClick();
        EXPECT_TRUE(control->putsAndCalls().contains(QStringLiteral("put TagValueBin="))) << length;
        EXPECT_EQ(control->putsAndCalls().last(), QStringLiteral("call FNSendTagOperation"));
    }
    // Before each case every field is reset to a valid value, so only the one broken field can
    // cause the refusal.
    for (const auto &[field, text] : {std::pair{"edtTagNumber", "12a"}, std::pair{"edtTagValueBin", "x"}}) {
        Named<QLineEdit>(page, "edtTagValueLength").setText(QStringLiteral("2"));
        Named<QLineEdit>(page, "edtTagValueBin").setText(QStringLiteral("1"));
        Named<QLineEdit>(page, "edtTagNumber").setText(QStringLiteral("1"));
        Named<QLineEdit>(page, field).setText(QLatin1String(text));
        control->clearLog();
        const qsizetype shown = prompts.errors().size();
        page.btnFNSendTagClick();
        // A text that fails to convert stops the handler before any put, and the message quotes
        // that text.
        EXPECT_TRUE(control->putsAndCalls().isEmpty()) << field;
        EXPECT_EQ(prompts.errors().mid(shown), QStringList{QStringLiteral("'%1' не является целым числом").arg(text)});
    }
}

TEST_F(FNTagOnEmulator, DescriptionSelectsTheTypeAndAnUnknownTypeCodeLeavesTheFields)
{
    TfmFNTag page;
    selectType(page, 0);
    Named<QLineEdit>(page, "edtTagNumber").setText(QStringLiteral("1179"));
    // The register's description of 1179 selects type 7, enables only the string field and fills
    // in the length and the description.
    page.btnFNGetTagDescriptionClick();
    EXPECT_EQ(Named<QComboBox>(page, "cbTagType").currentData().toInt(), 7);
    EXPECT_TRUE(Named<QLineEdit>(page, "edtTagValueStr").isEnabled());
    EXPECT_FALSE(Named<QLineEdit>(page, "edtTagValueInt").isEnabled());
    EXPECT_EQ(Named<QLineEdit>(page, "edtTagValueLength").text(), QStringLiteral("32"));
    EXPECT_EQ(Named<QLineEdit>(page, "edtTagDescription").text(), QStringLiteral("Номер предписания налогового органа"));

    // The register numbers FVLN 4, which the list lacks.
    Named<QLineEdit>(page, "edtTagNumber").setText(QStringLiteral("1023"));
    page.btnFNGetTagDescriptionClick();
    // Type code 4 has no entry in the list, so the index becomes -1 and an out-of-range error is
    // shown. The length and description keep their earlier values.
    EXPECT_EQ(Named<QComboBox>(page, "cbTagType").currentIndex(), -1);
    EXPECT_EQ(prompts.errors(), QStringList{QStringLiteral("Индекс списка вне допустимого диапазона (-1)")});
    EXPECT_EQ(Named<QLineEdit>(page, "edtTagValueLength").text(), QStringLiteral("32"));
    EXPECT_EQ(Named<QLineEdit>(page, "edtTagDescription").text(), QStringLiteral("Номер предписания налогового органа"));

    // A tag the register does not know: its error, the page as it was.
    selectType(page, 7);
    Named<QLineEdit>(page, "edtTagNumber").setText(QStringLiteral("9999"));
    // For a tag unknown to the register, the result code is non-zero and the page keeps what it
    // showed before.
    page.btnFNGetTagDescriptionClick();
    EXPECT_NE(Driver().get_ResultCode(), 0);
    EXPECT_EQ(Named<QLineEdit>(page, "edtTagDescription").text(), QStringLiteral("Номер предписания налогового органа"));
}

TEST_F(FNTagPage, CorrectionBuildsSendTheirPropertiesInOrder)
{
    TfmFNOperation2 page;
    // The text 10,50 reaches the driver as Summ1=10.5000.
    Named<QLineEdit>(page, "edtSumm1").setText(QStringLiteral("10,50"));
    Named<QLineEdit>(page, "edtSumm20").setText(QStringLiteral("1"));
    Named<QComboBox>(page, "cbCorrectionType").setCurrentIndex(1);
    Named<QComboBox>(page, "cbCalculationSign").setCurrentIndex(1);
    Named<QComboBox>(page, "cbTaxSystem").setCurrentIndex(2);
    Named<QCheckBox>(page, "chkAddTaxes").setChecked(true);
    Named<QLineEdit>(page, "edtDocNumber").setText(QStringLiteral("12-34"));
    Named<QDateEdit>(page, "dtpDate").setDate(QDate(2026, 1, 2));

    QStringList build{"put Summ1=10.5000"};
    // Summ13 to Summ16 are never sent by this build; every other empty sum goes out as 0.0000.
    for (int summ : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 19})
        build << QStringLiteral("put Summ%1=0.0000").arg(summ);
    // Index 1 of the calculation sign is sent as 3, and index 2 of the tax system as TaxType=4.
    build << "put Summ20=1.0000" << "put AddTaxesEnabled=true" << "put CorrectionType=1" << "put CalculationSign=3"
          << "put TaxType=4" << "call FNBuildCorrectionReceipt2";
    page.btnFNBuildCorrectionReceipt2Click();
    EXPECT_EQ(control->putsAndCalls(), build);

    control->clearLog();
    page.btnCorrectionReceiptWithTagsClick();
    // With tags, the handler first begins the correction, then sends 1179 with the document number
    // as text and 1178 with the date at midnight, then runs the same build.
    const QStringList withTags = QStringList{"call FNBeginCorrectionReceipt", "put TagNumber=1179", "put TagType=7",
                                             "put TagValueStr=12-34", "call FNSendTag", "put TagNumber=1178",
                                             "put TagType=6", "put TagValueDateTime=2026-01-02T00:00:00.000",
                                             "call FNSendTag"}
                                 + build;
    EXPECT_EQ(control->putsAndCalls(), withTags);

    // A refused basis tag ends the handler before the build.
    control->clearLog();
    // The first FNSendTag returns 2, so the log ends at that call and no build follows.
    control->scriptResults(QStringLiteral("FNSendTag"), {2});
    page.btnCorrectionReceiptWithTagsClick();
    EXPECT_EQ(control->putsAndCalls().last(), QStringLiteral("call FNSendTag"));
    EXPECT_FALSE(control->putsAndCalls().contains(QStringLiteral("call FNBuildCorrectionReceipt2")));

    control->clearLog();
    page.btnFNBuildCorrectionReceiptClick();
    // The older build sends only Summ1 and CheckType=3.
    EXPECT_EQ(control->putsAndCalls(), (QStringList{"put Summ1=10.5000", "put CheckType=3", "call FNBuildCorrectionReceipt"}));
}

TEST_F(FNTagOnEmulator, CorrectionReceiptWithBasisIsStoredAsSignedTlvWithTheTagsInPlace)
{
    ASSERT_EQ(registerFiscalStorage(Driver()), 0);
    TfmFNOperation2 page;
    Named<QLineEdit>(page, "edtSumm1").setText(QStringLiteral("25"));
    Named<QLineEdit>(page, "edtSumm2").setText(QStringLiteral("25"));
    Named<QComboBox>(page, "cbCorrectionType").setCurrentIndex(1);
    // The document number and date become tags 1179 and 1178 in the stored document.
    Named<QLineEdit>(page, "edtDocNumber").setText(QStringLiteral("ПР-7"));
    Named<QDateEdit>(page, "dtpDate").setDate(QDate(2026, 1, 2));
    page.btnCorrectionReceiptWithTagsClick();
    ASSERT_EQ(Driver().get_ResultCode(), 0) << Driver().get_ResultCodeDescription().toStdString();

    const int32_t number = Driver().get_DocumentNumber();
    const uint32_t sign = static_cast<uint32_t>(Driver().get_FiscalSign());
    const QStringList memo = Named<QPlainTextEdit>(page, "Memo").toPlainText().split(QLatin1Char('\n'));
    // The memo holds a heading and two aligned lines: the document number and the fiscal sign.
    ASSERT_EQ(memo.size(), 3);
    EXPECT_EQ(memo[1], QStringLiteral(" Номер ФД                : %1").arg(number));
    EXPECT_EQ(memo[2], QStringLiteral(" Фискальный признак      : %1").arg(sign));

    const std::vector<Tlv::Entry> document = readDocumentTlv(Driver(), number);
    const QList<uint16_t> tags = tagsOf(document);
    ASSERT_TRUE(tags.contains(1173) && tags.contains(1179) && tags.contains(1178)) << tags.size();
    // Tags are stored in the order sent: 1173, then 1179, then 1178, with the fiscal sign 1077
    // last.
    EXPECT_LT(tags.indexOf(1173), tags.indexOf(1179));
    EXPECT_LT(tags.indexOf(1179), tags.indexOf(1178));
    EXPECT_EQ(tags.last(), 1077) << "the fiscal sign closes the document";
    EXPECT_EQ(Tlv::number(findTag(document, 1077)->value), sign);
    // Correction type index 1 is stored as 1 in tag 1173.
    EXPECT_EQ(Tlv::number(findTag(document, 1173)->value), 1u);
    EXPECT_EQ(textOf(document, 1179), QStringLiteral("ПР-7"));
    // The basis date is stored as UTC seconds at midnight of the chosen day.
    EXPECT_EQ(Tlv::number(findTag(document, 1178)->value),
              static_cast<uint64_t>(QDateTime(QDate(2026, 1, 2), QTime(0, 0), Qt::UTC).toSecsSinceEpoch()));
    // Tag 1020 holds 2500, the 25 entered as Summ1 in hundredths.
    EXPECT_EQ(Tlv::number(findTag(document, 1020)->value), 2500u);
}

TEST_F(FNTagOnEmulator, DocumentTagsNeedAnOpenDocumentAndItemTagsAnItem)
{
    ASSERT_EQ(registerFiscalStorage(Driver()), 0);
    TfmFNTag page;
    selectType(page, 7);
    Named<QLineEdit>(page, "edtTagNumber").setText(QStringLiteral("1192"));
    Named<QLineEdit>(page, "edtTagValueStr").setText(QStringLiteral("вне чека"));
    page.btnFNSendTagClick();
    // With no document open, a document tag and an item tag both get result code 0x73.
    EXPECT_EQ(Driver().get_ResultCode(), 0x73);
    page.btnSendTagOperationClick();
    EXPECT_EQ(Driver().get_ResultCode(), 0x73);
}

TEST_F(FNTagOnEmulator, ReceiptKeepsEveryAttributeTagInPlace)
{
    openReceiptWithItem();
    TfmFNCheckAttributes attributes;
    Named<QLineEdit>(attributes, "edtCustomer").setText(QStringLiteral("Иванов И.И."));
    Named<QLineEdit>(attributes, "edtCustomerINN").setText(QStringLiteral("500100732259"));
    Named<QDateEdit>(attributes, "dtCustomerBirthday").setDate(QDate(1980, 5, 17));
    auto &kinds = Named<QComboBox>(attributes, "cbCustomerDocumentType");
    // Document kind 31 is expected back as the text "31" in tag 1245.
    kinds.setCurrentIndex(kinds.findData(31));
    Named<QCheckBox>(attributes, "chkCustomerDocumentData").setChecked(false);
    // The unticked document data and address leave their members out of structure 1256.
    Named<QCheckBox>(attributes, "chkCustomerAddress").setChecked(false);
    attributes.btnSendCustomerDataClick();
    ASSERT_EQ(Driver().get_ResultCode(), 0) << Driver().get_ResultCodeDescription().toStdString();

    Named<QLineEdit>(attributes, "edtFOIV").setText(QStringLiteral("002"));
    Named<QLineEdit>(attributes, "edtIndustryDocNumber").setText(QStringLiteral("№5"));
    Named<QCheckBox>(attributes, "chkIndustryDocDate").setChecked(false);
    Named<QCheckBox>(attributes, "chkIndustryReqValue").setChecked(false);
    attributes.btnSendIndustryRequisiteOperationClick();
    ASSERT_EQ(Driver().get_ResultCode(), 0) << Driver().get_ResultCodeDescription().toStdString();

    // The amount 1,5 is stored as 150 in tag 1082.
    Named<QLineEdit>(attributes, "edtCashlessSumm").setText(QStringLiteral("1,5"));
    Named<QLineEdit>(attributes, "edtCashlessPaymentSign").setText(QStringLiteral("2"));
    Named<QLineEdit>(attributes, "edtCashlessID").setText(QStringLiteral("RRN-1"));
    attributes.btnSendCashlessPaymentInfoClick();
    ASSERT_EQ(Driver().get_ResultCode(), 0) << Driver().get_ResultCodeDescription().toStdString();

    // A text tag's raw bytes are its text: a control character is refused as in typed text, letters are taken.
    TfmFNTag tag;
    selectType(tag, 5);
    Named<QLineEdit>(tag, "edtTagNumber").setText(QStringLiteral("1192"));
    // 465729 is 0x071B41, so low bytes first give 41 1B 07 for length 3. The register refuses with
    // code 51 and names U+001B at position 2.
    Named<QLineEdit>(tag, "edtTagValueBin").setText(QStringLiteral("465729")); // 41 1B 07
    Named<QLineEdit>(tag, "edtTagValueLength").setText(QStringLiteral("3"));
    tag.btnFNSendTagClick();
    EXPECT_EQ(Driver().get_ResultCode(), 51);
    EXPECT_TRUE(Driver().get_ResultCodeDescription().contains(QStringLiteral("U+001B в позиции 2")))
        << Driver().get_ResultCodeDescription().toStdString();
    // 16961 is 0x4241, so the two bytes are 41 42, and the stored value is "AB".
    Named<QLineEdit>(tag, "edtTagValueBin").setText(QStringLiteral("16961")); // 41 42
    Named<QLineEdit>(tag, "edtTagValueLength").setText(QStringLiteral("2"));
    tag.btnFNSendTagClick();
    ASSERT_EQ(Driver().get_ResultCode(), 0) << Driver().get_ResultCodeDescription().toStdString();
    ASSERT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();

    const std::vector<Tlv::Entry> document = readDocumentTlv(Driver(), closeReceipt());
    const QList<uint16_t> tags = tagsOf(document);
    // Document tags follow in the order they were sent, before the fiscal sign.
    const qsizetype customer = tags.indexOf(1256);
    ASSERT_GE(customer, 0);
    // The industry attribute went to the item, so only customer, cashless and the raw tag lie
    // between the customer structure and the fiscal sign.
    EXPECT_EQ(tags.mid(customer), (QList<uint16_t>{1256, 1235, 1192, 1077}));

    const std::vector<Tlv::Entry> buyer = Tlv::parse(findTag(document, 1256)->value);
    // Only the ticked customer members are stored, in this order.
    EXPECT_EQ(tagsOf(buyer), (QList<uint16_t>{1227, 1228, 1243, 1244, 1245}));
    EXPECT_EQ(textOf(buyer, 1227), QStringLiteral("Иванов И.И."));
    EXPECT_EQ(textOf(buyer, 1243), QStringLiteral("17.05.1980"));
    EXPECT_EQ(textOf(buyer, 1244), QStringLiteral("643"));
    EXPECT_EQ(textOf(buyer, 1245), QStringLiteral("31"));

    const std::vector<Tlv::Entry> cashless = Tlv::parse(findTag(document, 1235)->value);
    EXPECT_EQ(tagsOf(cashless), (QList<uint16_t>{1082, 1236, 1237}));
    EXPECT_EQ(Tlv::number(findTag(cashless, 1082)->value), 150u);
    EXPECT_EQ(Tlv::number(findTag(cashless, 1236)->value), 2u);
    EXPECT_EQ(findTag(document, 1192)->value, QByteArray("AB")) << "the bit field's raw bytes";

    // The item attribute sits inside its item; the register of this profile takes it as single tags.
    const std::vector<Tlv::Entry> item = Tlv::parse(findTag(document, 1059)->value);
    // The capability decides whether the item holds a 1260 structure or the members 1262 and 1264
    // alone.
    const bool structured = Driver().CapRavelle();
    if (structured) {
        EXPECT_EQ(tagsOf(Tlv::parse(findTag(item, 1260)->value)), (QList<uint16_t>{1262, 1264}));
    } else {
        EXPECT_EQ(textOf(item, 1262), QStringLiteral("002"));
        EXPECT_EQ(textOf(item, 1264), QStringLiteral("№5"));
    }
}

// The data page shows every tag the attribute page sends by its type: text as text, structures as their members.
TEST_F(FNTagOnEmulator, DataPageShowsTheAttributeTagsByTheirTypes)
{
    openReceiptWithItem();
    TfmFNCheckAttributes attributes;
    // Every field is filled so that each button sends all of its members.
    Named<QLineEdit>(attributes, "edtCustomer").setText(QStringLiteral("Иванов И.И."));
    Named<QLineEdit>(attributes, "edtCustomerINN").setText(QStringLiteral("500100732259"));
    Named<QDateEdit>(attributes, "dtCustomerBirthday").setDate(QDate(1980, 5, 17));
    Named<QLineEdit>(attributes, "edtCustomerDocumentData").setText(QStringLiteral("4500 123456"));
    Named<QLineEdit>(attributes, "edtCustomerAddress").setText(QStringLiteral("г. Москва"));
    Named<QLineEdit>(attributes, "edtOperationID").setText(QStringLiteral("7"));
    Named<QLineEdit>(attributes, "edtOperationData").setText(QStringLiteral("данные"));
    Named<QDateEdit>(attributes, "dtOperationDate").setDate(QDate(2026, 3, 2));
    Named<QTimeEdit>(attributes, "dtOperationTime").setTime(QTime(4, 5, 6));
    Named<QDateEdit>(attributes, "dtIndustryDocDate").setDate(QDate(2026, 2, 1));
    Named<QLineEdit>(attributes, "edtIndustryDocNumber").setText(QStringLiteral("№5"));
    Named<QLineEdit>(attributes, "edtIndustryReqValue").setText(QStringLiteral("значение"));
    Named<QLineEdit>(attributes, "edtCashlessSumm").setText(QStringLiteral("1,5"));
    Named<QLineEdit>(attributes, "edtCashlessPaymentSign").setText(QStringLiteral("2"));
    Named<QLineEdit>(attributes, "edtCashlessID").setText(QStringLiteral("RRN-1"));
    Named<QCheckBox>(attributes, "chCashlessDet").setChecked(true);
    Named<QLineEdit>(attributes, "edtCashlessDet").setText(QStringLiteral("доп"));
    // The buttons are clicked in this order, which fixes the order of the blocks the data page
    // prints.
    for (const char *button : {"btnSendCustomerData", "btnSendOperationRequisite", "btnSendIndustryRequisite",
                               "btnSendIndustryRequisiteOperation", "btnSendCashlessPaymentInfo"}) {
        Click(attributes, button);
        ASSERT_EQ(Driver().get_ResultCode(), 0) << button << ": " << Driver().get_ResultCodeDescription().toStdString();
    }
    const int32_t number = closeReceipt();

    TfmFNData data;
    Named<QLineEdit>(data, "edtDocumentNumber").setText(QString::number(number));
    Click(data, "btnReadTLVDoc");
    ASSERT_TRUE(prompts.errors().isEmpty()) << prompts.errors().join(QLatin1Char('\n')).toStdString();
    // Carriage returns are removed before splitting, so lines compare equal whatever line ending
    // the memo uses.
    const QStringList lines = Named<QPlainTextEdit>(data, "Memo").toPlainText().remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    // Finds the block's first line and compares the lines that follow it. A failed ASSERT here
    // leaves only the lambda, and the memo is printed for diagnosis.
    const auto expectBlock = [&](const QStringList &block) {
        const qsizetype at = lines.indexOf(block.first());
        ASSERT_GE(at, 0) << block.first().toStdString() << "\n" << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(lines.mid(at, block.size()), block);
    };
    // Each structure is printed with its number and a colon, and its members are indented two
    // spaces. Each value appears in its type's form: a date, a date with time, or an amount as
    // 1.50.
    expectBlock({QStringLiteral("(1256):"), QStringLiteral("  (1227): Иванов И.И."), QStringLiteral("  (1228): 500100732259"),
                 QStringLiteral("  (1243): 17.05.1980"), QStringLiteral("  (1244): 643"), QStringLiteral("  (1245): 21"),
                 QStringLiteral("  (1246): 4500 123456"), QStringLiteral("  (1254): г. Москва"),
                 QStringLiteral("(1270):"), QStringLiteral("  (1271): 7"), QStringLiteral("  (1272): данные"),
                 QStringLiteral("  (1273): 02.03.2026 04:05:06"),
                 QStringLiteral("(1261):"), QStringLiteral("  (1262): 001"), QStringLiteral("  (1263): 01.02.2026"),
                 QStringLiteral("  (1264): №5"), QStringLiteral("  (1265): значение"),
                 QStringLiteral("(1235):"), QStringLiteral("  (1082): 1.50"), QStringLiteral("  (1236): 2"),
                 QStringLiteral("  (1237): RRN-1"), QStringLiteral("  (1238): доп")});
    // Inside the item: the industry attribute as one structure, or its members alone without the capability.
    const auto item = [](int depth) {
        // Indents by two spaces per depth: depth 1 for bare members under the item, depth 2 inside
        // a 1260 structure.
        QStringList lines;
        for (const char *member : {"(1262): 001", "(1263): 01.02.2026", "(1264): №5", "(1265): значение"})
            lines << QString(2 * depth, QLatin1Char(' ')) + QString::fromUtf8(member);
        return lines;
    };
    expectBlock(Driver().CapRavelle() ? QStringList{QStringLiteral("  (1260):")} + item(2) : item(1));
}

TEST_F(FNTagPage, AttributeButtonsSendTheirTagsInThePartsOrder)
{
    TfmFNCheckAttributes page;
    // The document-number field starts disabled for the default correction type.
    EXPECT_FALSE(Named<QLineEdit>(page, "edtDocNumber").isEnabled());
    Named<QDateEdit>(page, "dtpDate").setDate(QDate(2026, 2, 3));
    // With the number field disabled, only 1173 (sent as 0) and the date 1178 are sent.
    page.btnSendCorrectionDataClick();
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{"put TagNumber=1173", "put TagType=0", "put TagValueInt=0", "call FNSendTag", "put TagNumber=1178",
                           "put TagType=6", "put TagValueDateTime=2026-02-03T00:00:00.000", "call FNSendTag"}));

    {
        // A restore sets the box without its change signal; showing the page applies the rule.
        const QSignalBlocker restoring(Named<QComboBox>(page, "cbCorrectionType"));
        Named<QComboBox>(page, "cbCorrectionType").setCurrentIndex(1);
    }
    // Showing the page applies the enable rule that the blocked signal skipped.
    page.show();
    EXPECT_TRUE(Named<QLineEdit>(page, "edtDocNumber").isEnabled());
    Named<QLineEdit>(page, "edtDocNumber").setText(QStringLiteral("77"));
    control->clearLog();
    page.btnSendCorrectionDataClick();
    // The number tag comes right after the four entries of 1173 and before the date.
    EXPECT_EQ(control->putsAndCalls().mid(4, 4),
              (QStringList{"put TagNumber=1179", "put TagType=7", "put TagValueStr=77", "call FNSendTag"}));

    Named<QLineEdit>(page, "edtCashlessSumm").setText(QStringLiteral("0,125"));
    Named<QCheckBox>(page, "chCashlessDet").setChecked(true);
    Named<QLineEdit>(page, "edtCashlessDet").setText(QStringLiteral("доп"));
    control->clearLog();
    control->scriptResults(QStringLiteral("FNAddTag"), {2}); // the amount's refusal does not end the handler
    page.btnSendCashlessPaymentInfoClick();
    // 0,125 becomes 12 kopecks, sent as a 6-byte VLN. The empty sign and id go out as 0 and an
    // empty text, and the structure is still sent after the refused amount.
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{"put TagNumber=1235", "call FNBeginSTLVTag", "put TagNumber=1082", "put TagType=3",
                           "put TagValueLength=6", "put TagValueVLN=12", "call FNAddTag", "put TagNumber=1236",
                           "put TagType=0", "put TagValueInt=0", "call FNAddTag", "put TagNumber=1237", "put TagType=7",
                           "put TagValueStr=", "call FNAddTag", "put TagNumber=1238", "put TagType=7",
                           "put TagValueStr=доп", "call FNAddTag", "put TagNumber=1235", "call FNSendSTLVTag"}));

    // Without the capability each ticked industry member goes alone, bound to the item.
    Named<QLineEdit>(page, "edtFOIV").setText(QStringLiteral("003"));
    Named<QCheckBox>(page, "chkIndustryDocDate").setChecked(false);
    Named<QCheckBox>(page, "chkIndustryDocNumber").setChecked(false);
    // The control answers the model-parameter read with false, so the page sends the members
    // without a structure.
    control->setValue(QStringLiteral("ModelParamValue"), false);
    control->clearLog();
    page.btnSendIndustryRequisiteOperationClick();
    // Only FOIV and the still-ticked value are sent, each bound to the item; the date and number
    // were unticked.
    EXPECT_EQ(control->putsAndCalls(),
              (QStringList{"put ModelParamNumber=28", "call ReadModelParamValue", "put TagNumber=1262", "put TagType=7",
                           "put TagValueStr=003", "call FNSendTagOperation", "put TagNumber=1265", "put TagType=7",
                           "put TagValueStr=", "call FNSendTagOperation"}));
    control->setValue(QStringLiteral("ModelParamValue"), true);
    control->clearLog();
    page.btnSendIndustryRequisiteOperationClick();
    // With the parameter true, the same click opens structure 1260 after the parameter read and
    // ends with the item-bound structure send.
    EXPECT_EQ(control->putsAndCalls().mid(2, 2), (QStringList{"put TagNumber=1260", "call FNBeginSTLVTag"}));
    EXPECT_EQ(control->putsAndCalls().last(), QStringLiteral("call FNSendSTLVTagOperation"));

    // An operation id beyond a byte is refused instead of being cut to its low byte.
    Named<QLineEdit>(page, "edtOperationID").setText(QStringLiteral("300"));
    control->clearLog();
    // A value of 300 does not fit in a byte, so the handler shows one error and writes nothing.
    page.btnSendOperationRequisiteClick();
    EXPECT_EQ(control->putsAndCalls(), QStringList()) << "refused before tag 1270 is opened";
    EXPECT_EQ(prompts.errors().size(), 1);
}

TEST(FNTagValues, CashlessAmountRoundsToKopecksWithHalvesToEven)
{
    const std::pair<const char *, int64_t> cases[] = {
        {"1,5", 150}, {"1.5", 150}, {"0,125", 12}, {"0.375", 38}, {" 12,34 ", 1234}, {"0", 0}};
    for (const auto &[text, kopecks] : cases)
        EXPECT_EQ(CashlessAmountKopecks(QLatin1String(text)), kopecks) << text;
    // Empty text, letters, an inner space, two separators, inf and 1e300 each throw EConvertError.
    for (const char *bad : {"", "abc", "1 000", "1,2,3", "inf", "1e300"})
        EXPECT_THROW(CashlessAmountKopecks(QLatin1String(bad)), EConvertError) << bad;
}

TEST_F(FNTagPage, WheelOverTheAttributesMovesATenthOfItsDeltaWithinTheRange)
{
    TfmFNCheckAttributes page;
    // The page is sized so the attribute list overflows and its scroll bar has room to move in
    // both directions.
    page.resize(600, 300);
    page.show();
    auto *box = page.findChild<QScrollArea *>();
    ASSERT_NE(box, nullptr);
    QScrollBar *bar = box->verticalScrollBar();
    // A maximum above 200 keeps the first steps inside the range, so only the last two wheels
    // reach a limit.
    ASSERT_GT(bar->maximum(), 200);
    const auto wheel = [&](int delta) {
        // Only the vertical angle delta is set; the pixel delta stays empty.
        QWheelEvent event(QPointF(5, 5), box->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box->viewport(), &event);
        EXPECT_TRUE(event.isAccepted());
    };
    bar->setValue(50);
    wheel(-125);
    // A delta of -125 moves down by 125 / 10 = 12.5, kept as 12, so 50 becomes 62.
    EXPECT_EQ(bar->value(), 62);
    wheel(125);
    EXPECT_EQ(bar->value(), 50);
    wheel(1200);
    // A delta of 1200 would move up by 120 from 50, so the value stops at 0.
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(bar->maximum() - 5);
    wheel(-120);
    // Near the end, the 12 steps of a -120 wheel would pass the maximum, so the value stops at it.
    EXPECT_EQ(bar->value(), bar->maximum());
}
