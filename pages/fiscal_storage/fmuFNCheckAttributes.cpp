/*
 * Builds a scrollable page of receipt attributes and sends each group to the fiscal storage
 * through the driver, one button per group. Single values go through the driver's put_ properties
 * and one send call. The buyer, operation, industry and cashless groups open a structured tag with
 * BeginSTLVTag, add only the members whose use box is ticked, and close it with SendSTLVTag or
 * SendSTLVTagOperation under the same number. Each handler runs inside runHandler. The scroll
 * area's viewport is filtered so that the wheel scrolls by a tenth of its delta.
 */
#include "pages/fiscal_storage/fmuFNCheckAttributes.h"

#include "core/fiscal_storage/FNTagValues.h"
#include "core/untUtil.h"
#include "driver/Exceptions.h"
#include "driver/TDateTime.h"
#include "driver/TagNumbers.h"
#include "driver/untDriver.h"
#include "toolkit/ControlParams.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

TCodedItems documentKinds()
{
    // The codes skip values (22 to 26, 28 to 31, 38 to 40), so the buyer send uses the chosen
    // row's item data, not its index.
    return {
        {21, TfmFNCheckAttributes::tr("21. Паспорт гражданина Российской Федерации")},
        {22, TfmFNCheckAttributes::tr("22. Паспорт гражданина Российской Федерации, дипломатический паспорт, служебный паспорт, удостоверяющие личность гражданина Российской Федерации за пределами Российской Федерации")},
        {26, TfmFNCheckAttributes::tr("26. Временное удостоверение личности гражданина Российской Федерации, выдаваемое на период оформления паспорта гражданина Российской Федерации")},
        {27, TfmFNCheckAttributes::tr("27. Свидетельство о рождении гражданина Российской Федерации (для граждан Российской Федерации в возрасте до 14 лет)")},
        {28, TfmFNCheckAttributes::tr("28. Иные документы, признаваемые документами, удостоверяющими личность гражданина Российской Федерации в соответствии с законодательством Российской Федерации")},
        {31, TfmFNCheckAttributes::tr("31. Паспорт иностранного гражданина")},
        {32, TfmFNCheckAttributes::tr("32. Иные документы, признаваемые документами, удостоверяющими личность иностранного гражданина в соответствии с законодательством Российской Федерации и международным договором Российской Федерации")},
        {33, TfmFNCheckAttributes::tr("33. Документ, выданный иностранным государством и признаваемый в соответствии с международным договором Российской Федерации в качестве документа, удостоверяющего личность лица без гражданства.")},
        {34, TfmFNCheckAttributes::tr("34. Вид на жительство (для лиц без гражданства)")},
        {35, TfmFNCheckAttributes::tr("35. Разрешение на временное проживание (для лиц без гражданства)")},
        {36, TfmFNCheckAttributes::tr("36. Свидетельство о рассмотрении ходатайства о признании лица без гражданства беженцем на территории Российской Федерации по существу")},
        {37, TfmFNCheckAttributes::tr("37. Удостоверение беженца")},
        {38, TfmFNCheckAttributes::tr("38. Иные документы, признаваемые документами, удостоверяющими личность лиц без гражданства в соответствии с законодательством Российской Федерации и международным договором Российской Федерации")},
        {40, TfmFNCheckAttributes::tr("40. Документ, удостоверяющий личность лица, не имеющего действительного документа, удостоверяющего личность, на период рассмотрения заявления о признании гражданином Российской Федерации или о приеме в гражданство Российской Федерации")},
    };
}

// Dates inside the buyer and industry attributes are strings.
const QString MemberDateFormat = QStringLiteral("dd.MM.yyyy");

// Structured tag numbers. Each group passes its number to both its Begin call and its Send call,
// so one constant opens and closes the tag.
constexpr int CustomerData = 1256;
constexpr int OperationRequisite = 1270;
constexpr int IndustryRequisiteItem = 1260;
constexpr int IndustryRequisiteReceipt = 1261;
constexpr int CashlessPayment = 1235;
// A member of CashlessPayment that is added through the raw FNAddTag path with a VLN value instead
// of an Add helper.
constexpr int CashlessAmount = 1082;

// A value field with its use box beside it.
TFieldPair Used(TFieldRow value, TCheckId use, bool ticked = true)
{
    // Returns the value row with its use box, ticked unless told otherwise; only chCashlessDet
    // starts clear.
    return {std::move(value), {.name = use, .value = ticked}};
}

} // namespace

TfmFNCheckAttributes::TfmFNCheckAttributes(QWidget *owner)
    : TPage(owner)
{
    setObjectName(QStringLiteral("fmFNCheckAttributes"));
    setWindowTitle(tr("Атрибуты чека"));
    BuildControlsOrDefer();
}

void TfmFNCheckAttributes::BuildControls()
{
    // The page's own layout holds only the scroll area. The content widget is filled first and
    // handed to the area at the end, once every row exists.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FScrollBox = new QScrollArea(this);
    MarkTransparentContainer(FScrollBox);
    // Resizable, so the content follows the area's width and only vertical scrolling is needed.
    FScrollBox->setWidgetResizable(true);
    FScrollBox->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(FScrollBox);
    MarkTransparentContainer(content);
    outer->addWidget(FScrollBox);

    TPageBuilder page(content, TLayoutKind::Vertical);
    // One form, so that every caption of the page lines up.
    TPageBuilder form = page.addLayout(TLayoutKind::Form);
    // Each single button gets its own horizontal row with a trailing stretch, so it keeps its
    // natural width instead of spanning the form column.
    const auto button = [&form](TButtonRow row) {
        TPageBuilder line = form.addLayout(TLayoutKind::Horizontal);
        line.addButtons({std::move(row)});
        line.addStretch();
    };

    form.addRow({.name = edtCustomerEmail, .caption = tr("E-mail или Тел. покупателя:"), .hint = "CustomerEmail",
                    .value = QStringLiteral("+71234567890")});
    button({"btnFnSendCustomerEmail", tr("Передать e-mail (тел.) покупателя"), "FNSendCustomerEmail",
            [this] { btnFnSendCustomerEmailClick(); }});
    form.addRow({.name = edtSenderEmail, .caption = tr("E-mail отправителя:"), .hint = "EmailAddress",
                    .value = QStringLiteral("sender@example.com")});
    button({"btnSendSenderEmail", tr("Передать e-mail отправителя"), "FNSendSenderEmail", [this] { btnSendSenderEmailClick(); }});
    form.addRows({
        {.name = edtUserAttributeName, .caption = tr("Наим. доп. реквизита:"), .hint = "UserAttributeName", .maximum = 64},
        {.name = edtUserAttributeValue, .caption = tr("Значение доп. реквизита:"), .hint = "UserAttributeValue",
         .maximum = 256},
    });
    button({"btnSendUserAttribute", tr("Передать доп. реквизит пользователя"), "FNSendUserAttribute",
            [this] { btnSendUserAttributeClick(); }});
    form.addSeparator();

    // Changing the type runs UpdateDocNumber again; index 1 is the correction by order.
    form.addRows({
        {.name = cbCorrectionType, .caption = tr("Тип коррекции:"), .value = 0,
         .items = {tr("0. Cамостоятельно "), tr("1. По предписанию")}, .onChange = [this] { UpdateDocNumber(); }},
        {.name = edtDocNumber, .caption = tr("Номер предписания налог. органа:"), .value = QStringLiteral("0"), .maximum = 32},
        {.name = dtpDate, .caption = tr("Дата док-та основания корр.:"), .value = QDate::currentDate(),
         .options = FieldOption::CalendarPopup},
    });
    button({"btnSendCorrectionData", tr("Передать данные коррекции"), "FNSendTag", [this] { btnSendCorrectionDataClick(); }});
    form.addSeparator();

    form.addPairedRows({
        Used({.name = edtCustomer, .caption = tr("Покупатель:"), .maximum = 256}, chkCustomer),
        Used({.name = edtCustomerINN, .caption = tr("ИНН покупателя:"), .maximum = 12, .options = FieldOption::DigitsOnly},
             chkCustomerINN),
        Used({.name = dtCustomerBirthday, .caption = tr("Д.р.. покупателя:"), .value = QDate::currentDate(),
              .options = FieldOption::CalendarPopup},
             chkCustomerBirthday),
        Used({.name = edtCustomerOrigin, .caption = tr("Гражданство:"), .value = QStringLiteral("643"), .maximum = 3,
              .options = FieldOption::DigitsOnly},
             chkCustomerOrigin),
        Used(CodedCombo({.name = cbCustomerDocumentType, .caption = tr("Вид док-та, удост. личность:"), .value = 0},
                        documentKinds()),
             chkCustomerDocumentType),
        Used({.name = edtCustomerDocumentData, .caption = tr("Данные док-та, удост. личность:"), .maximum = 64},
             chkCustomerDocumentData),
        Used({.name = edtCustomerAddress, .caption = tr("Адрес покупателя:"), .maximum = 256}, chkCustomerAddress),
    });
    // The captions are very long, so the popup list is widened to 1600 while the closed box sizes
    // to about 20 characters, which keeps the longest caption from stretching the form.
    auto *kinds = FControls.get(cbCustomerDocumentType);
    kinds->view()->setMinimumWidth(1600);
    kinds->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    kinds->setMinimumContentsLength(20);
    button({"btnSendCustomerData", tr("Передать сведения о покупателе"), "FNSendSTLVTag", [this] { btnSendCustomerDataClick(); }});
    form.addSeparator();

    form.addPairedRows({
        Used({.name = edtOperationID, .caption = tr("Ид. операции:"), .value = QStringLiteral("0")}, chkOperationID),
        Used({.name = edtOperationData, .caption = tr("Данные операции:"), .maximum = 64}, chkOperationData),
        Used({.name = dtOperationDate, .caption = tr("Дата, время операции:"), .value = QDate::currentDate(),
              .options = FieldOption::CalendarPopup},
             chkOperationDateTime),
    });
    // The time goes under the date, in the field column.
    QWidget *time =
        form.addRow({.name = dtOperationTime, .value = QTime::currentTime(), .options = FieldOption::FieldColumn});
    // Capped at its size hint so the time field does not stretch to the column width.
    time->setMaximumWidth(time->sizeHint().width());
    button({"btnSendOperationRequisite", tr("Передать операционный реквизит"), "FNSendSTLVTag",
            [this] { btnSendOperationRequisiteClick(); }});
    form.addSeparator();

    form.addPairedRows({
        Used({.name = edtFOIV, .caption = tr("Ид. ФОИВ:"), .value = QStringLiteral("001"), .maximum = 3}, chkFOIV),
        Used({.name = dtIndustryDocDate, .caption = tr("Дата док-та основан.:"), .value = QDate::currentDate(),
              .options = FieldOption::CalendarPopup},
             chkIndustryDocDate),
        Used({.name = edtIndustryDocNumber, .caption = tr("№ док-та основания:"), .maximum = 32}, chkIndustryDocNumber),
        Used({.name = edtIndustryReqValue, .caption = tr("Значение отрасл. рекв:"), .maximum = 256}, chkIndustryReqValue),
    });
    TPageBuilder industryButtons = form.addLayout(TLayoutKind::Horizontal);
    // Both buttons send the same four ticked fields: one as the receipt's industry tag, the other
    // for the item.
    industryButtons.addButtons({
        {"btnSendIndustryRequisite", tr("Передать рекв. чека"), "FNSendSTLVTag", [this] { btnSendIndustryRequisiteClick(); }},
        {"btnSendIndustryRequisiteOperation", tr("Передать рекв. предмета расчета"), "FNSendSTLVTagOperation",
         [this] { btnSendIndustryRequisiteOperationClick(); }},
    });
    industryButtons.addStretch();
    form.addSeparator();

    form.addRows({
        {.name = edtCashlessSumm, .caption = tr("Сумма оплаты безнал.:"), .value = QStringLiteral("0")},
        {.name = edtCashlessPaymentSign, .caption = tr("Признак способа оплаты безнал.:"), .value = QStringLiteral("0")},
        {.name = edtCashlessID, .caption = tr("Индентификаторы безнал. оплаты:")},
    });
    form.addPairedRows({Used({.name = edtCashlessDet, .caption = tr("Доп. сведения о безнал. оплате:")}, chCashlessDet, false)});
    button({"btnSendCashlessPaymentInfo", tr("Передать сведения безнал. оплаты"), "FNSendSTLVTag",
            [this] { btnSendCashlessPaymentInfoClick(); }});
    page.addStretch();

    FScrollBox->setWidget(content);
    // The filter takes over wheel scrolling on the viewport; see eventFilter.
    FScrollBox->viewport()->installEventFilter(this);
    // Runs once after building, so the order number starts disabled for the default type 0.
    UpdateDocNumber();
}

void TfmFNCheckAttributes::UpdateDocNumber()
{
    // Index 1 is the only type for which the correction send adds the order number, so the field
    // is enabled only then.
    FControls.setEnabled(edtDocNumber, FControls.index(cbCorrectionType) == 1);
}

void TfmFNCheckAttributes::FormShow()
{
    UpdateDocNumber();
}

bool TfmFNCheckAttributes::eventFilter(QObject *watched, QEvent *event)
{
    // Only wheel events on this page's viewport are taken; everything else goes to TPage.
    if (watched == FScrollBox->viewport() && event->type() == QEvent::Wheel) {
        QScrollBar *bar = FScrollBox->verticalScrollBar();
        // A tenth of the wheel's delta, toward zero, within the range.
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        // One common wheel step of 120 moves the bar 12 units, while a touchpad delta of 7 moves
        // it none.
        bar->setValue(std::clamp(bar->value() - delta / 10, 0, bar->maximum()));
        // Accepted and reported as handled, so the scroll area does not scroll a second time.
        event->accept();
        return true;
    }
    return TPage::eventFilter(watched, event);
}

uint8_t TfmFNCheckAttributes::ByteField(TEditId edit) const
{
    const int32_t value = StrToInt(FControls.text(edit));
    // A parsed value outside the byte range, such as 256 or -1, raises EConvertError quoting that
    // value.
    if (value < 0 || value > 255)
        throw EConvertError(tr("Значение %1 вне диапазона 0..255").arg(value));
    return static_cast<uint8_t>(value);
}

void TfmFNCheckAttributes::btnFnSendCustomerEmailClick()
{
    runHandler([&](TDriver &d) {
        d.put_CustomerEmail(FControls.text(edtCustomerEmail));
        Check(d.FNSendCustomerEmail());
    });
}

void TfmFNCheckAttributes::btnSendSenderEmailClick()
{
    runHandler([&](TDriver &d) {
        d.put_EmailAddress(FControls.text(edtSenderEmail));
        Check(d.FNSendSenderEmail());
    });
}

void TfmFNCheckAttributes::btnSendUserAttributeClick()
{
    runHandler([&](TDriver &d) {
        d.put_UserAttributeName(FControls.text(edtUserAttributeName));
        d.put_UserAttributeValue(FControls.text(edtUserAttributeValue));
        Check(d.FNSendUserAttribute());
    });
}

void TfmFNCheckAttributes::btnSendCorrectionDataClick()
{
    runHandler([&](TDriver &d) {
        const int correctionType = FControls.index(cbCorrectionType);
        // The type goes first as a plain tag with the combo index as its value. The basis number
        // follows only for index 1, and the basis date always goes last.
        d.put_TagNumber(Tag::CorrectionType);
        d.put_TagType(0);
        d.put_TagValueInt(correctionType);
        Check(d.FNSendTag());
        if (correctionType == 1)
            d.SendTagStr(Tag::CorrectionBasisNumber, FControls.text(edtDocNumber));
        d.put_TagNumber(Tag::CorrectionBasisDate);
        d.put_TagType(6);
        d.put_TagValueDateTime(TDateTime::fromDate(FControls.date(dtpDate)));
        Check(d.FNSendTag());
    });
}

void TfmFNCheckAttributes::btnSendCustomerDataClick()
{
    runHandler([&](TDriver &d) {
        // The tag is opened before anything else and sent even when no box is ticked; unticked
        // members are simply left out.
        d.BeginSTLVTag(CustomerData);
        const auto add = [&](TCheckId use, int tag, const QString &value) {
            if (FControls.isChecked(use))
                d.AddTagStr(tag, value);
        };
        add(chkCustomer, 1227, FControls.text(edtCustomer));
        add(chkCustomerINN, 1228, FControls.text(edtCustomerINN));
        // Sent as a dd.MM.yyyy string; for example, 5 March 1990 becomes "05.03.1990".
        add(chkCustomerBirthday, 1243, FControls.date(dtCustomerBirthday).toString(MemberDateFormat));
        add(chkCustomerOrigin, 1244, FControls.text(edtCustomerOrigin));
        // The document code from the item data is sent as decimal text.
        add(chkCustomerDocumentType, 1245, QString::number(FControls.itemData(cbCustomerDocumentType).toInt()));
        add(chkCustomerDocumentData, 1246, FControls.text(edtCustomerDocumentData));
        add(chkCustomerAddress, 1254, FControls.text(edtCustomerAddress));
        d.SendSTLVTag(CustomerData);
    });
}

void TfmFNCheckAttributes::btnSendOperationRequisiteClick()
{
    runHandler([&](TDriver &d) {
        // Checked before the structured tag is opened, so that a bad value leaves none open.
        const bool sendOperationID = FControls.isChecked(chkOperationID);
        // For example, "300" in the field raises here, before BeginSTLVTag.
        const uint8_t operationID = sendOperationID ? ByteField(edtOperationID) : 0;
        d.BeginSTLVTag(OperationRequisite);
        if (sendOperationID)
            d.AddTagByte(1271, operationID);
        if (FControls.isChecked(chkOperationData))
            d.AddTagStr(1272, FControls.text(edtOperationData));
        if (FControls.isChecked(chkOperationDateTime)) {
            const QTime time = FControls.time(dtOperationTime);
            // The date comes from its own control, and the time keeps seconds but drops
            // milliseconds before both go as Unix time.
            d.AddTagUnixTime(1273, TDateTime::fromDateTime(QDateTime(FControls.date(dtOperationDate),
                                                                     QTime(time.hour(), time.minute(), time.second()))));
        }
        d.SendSTLVTag(OperationRequisite);
    });
}

void TfmFNCheckAttributes::SendIndustryMembers(TDriver &d, bool asMembers)
{
    // With asMembers true, each member is added to the structured tag the caller opened. With
    // false, each member is sent alone through SendTagStrOperation, with no structured tag open.
    const auto send = [&](TCheckId use, int tag, const QString &value) {
        if (!FControls.isChecked(use))
            return;
        if (asMembers)
            d.AddTagStr(tag, value);
        else
            d.SendTagStrOperation(tag, value);
    };
    send(chkFOIV, 1262, FControls.text(edtFOIV));
    // Uses the same dd.MM.yyyy string as the buyer's birthday.
    send(chkIndustryDocDate, 1263, FControls.date(dtIndustryDocDate).toString(MemberDateFormat));
    send(chkIndustryDocNumber, 1264, FControls.text(edtIndustryDocNumber));
    send(chkIndustryReqValue, 1265, FControls.text(edtIndustryReqValue));
}

void TfmFNCheckAttributes::btnSendIndustryRequisiteClick()
{
    runHandler([&](TDriver &d) {
        d.BeginSTLVTag(IndustryRequisiteReceipt);
        SendIndustryMembers(d, true);
        d.SendSTLVTag(IndustryRequisiteReceipt);
    });
}

void TfmFNCheckAttributes::btnSendIndustryRequisiteOperationClick()
{
    runHandler([&](TDriver &d) {
        // Without CapRavelle, the four members go as separate per-item tags; with it, they are
        // wrapped in the item structured tag.
        if (!d.CapRavelle()) {
            SendIndustryMembers(d, false);
            return;
        }
        d.BeginSTLVTag(IndustryRequisiteItem);
        SendIndustryMembers(d, true);
        d.SendSTLVTagOperation(IndustryRequisiteItem);
    });
}

void TfmFNCheckAttributes::btnSendCashlessPaymentInfoClick()
{
    runHandler([&](TDriver &d) {
        // Both values are converted before BeginSTLVTag, so a payment sign outside 0..255 raises
        // with no tag open.
        const int64_t kopecks = CashlessAmountKopecks(FControls.text(edtCashlessSumm));
        const uint8_t paymentSign = ByteField(edtCashlessPaymentSign);
        d.BeginSTLVTag(CashlessPayment);
        d.put_TagNumber(CashlessAmount);
        d.put_TagType(3);
        d.put_TagValueLength(6);
        // The amount goes as decimal kopeck text in a VLN value of length 6.
        d.put_TagValueVLN(QString::number(kopecks));
        d.FNAddTag(); // the amount's result is not checked; the members after it are
        // The sign and the identifiers are always added, even when empty; the details are added
        // only when chCashlessDet is ticked, and it starts clear.
        d.AddTagByte(1236, paymentSign);
        d.AddTagStr(1237, FControls.text(edtCashlessID));
        if (FControls.isChecked(chCashlessDet))
            d.AddTagStr(1238, FControls.text(edtCashlessDet));
        d.SendSTLVTag(CashlessPayment);
    });
}
