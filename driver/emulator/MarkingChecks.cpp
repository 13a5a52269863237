/*
 * Recognises marking codes through the GS1 parser and keeps the single code on check. check()
 * replaces that code with a new result. accept() moves it into the saved list, decline() drops it,
 * and takeAccepted() removes the first saved entry with the same bytes. Without a test server
 * answer, the check's answer carries errorCode 255 and the FN's own local result.
 */
#include "MarkingChecks.h"

#include "driver/gs1_parser.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int CheckedPositive = 0x03; // bit 0 checked with the FN key, bit 1 positive

} // namespace

MarkingRecognition MarkingChecks::recognise(const QByteArray &code)
{
    MarkingRecognition r;
    TMarkingDesc desc{};
    // An empty code or one the parser rejects keeps all the defaults, with marking type 0.
    if (code.isEmpty() || parse_gs1(std::string_view(code.constData(), static_cast<size_t>(code.size())), desc) != GS1_PARSE_OK)
        return r;
    r.markingType = desc.data_type;
    if (desc.data_type != MARKING_TYPE_GS1_DATAMATRIX) {
        r.markingType2 = 255;
        return r;
    }
    if (desc.is_crypto_tobacco) {
        r.markingTypeEx = 2;
        r.markingType2 = 1;
        return r;
    }
    if (desc.is_crypto_symmetric) {
        r.markingTypeEx = 1;
        r.markingType2 = 5;
        return r;
    }
    // An asymmetric code with no sign offset is a GS1 code whose verification tags are missing, so
    // it gets error 3.
    if (!desc.is_crypto_asymmetric || desc.kpkiz_sign_offset == 0) {
        r.markingType2 = 0;
        r.localError = 3;
        return r;
    }
    // The sign length is the bytes after the offset plus two. For example, an offset of 60 in a
    // 150-byte code gives 88, a KM-88 code.
    const int signLength = code.size() - (desc.kpkiz_sign_offset + 2);
    if (signLength != 88 && signLength != 44) {
        r.markingType2 = 0;
        r.localError = 3;
        return r;
    }
    r.markingTypeEx = signLength == 88 ? 0 : 3;
    r.markingType2 = signLength == 88 ? 2 : 4;
    // The emulated FN holds every verification key, so a well-formed code passes its local check.
    r.localResult = CheckedPositive;
    r.localError = 0;
    return r;
}

const MarkingCheck &MarkingChecks::check(const QByteArray &code, int itemStatus)
{
    MarkingCheck check;
    check.code = code;
    check.itemStatus = itemStatus;
    check.recognition = recognise(code);
    if (FServerAnswer) {
        check.answer = *FServerAnswer;
    } else {
        // Without an answer the register reports what the FN found itself.
        check.answer.errorCode = 255;
        check.answer.checkingStatus = check.recognition.localResult;
    }
    // A new check replaces any code already on check, whether or not it was accepted.
    FOnCheck = check;
    return *FOnCheck;
}

int MarkingChecks::checkStatus() const
{
    if (!FOnCheck)
        return NoCodeOnCheck;
    // A 255 error code, meaning no server answer, counts as passed; any other code means an answer
    // came.
    return FOnCheck->answer.errorCode == 255 ? CodePassed : AnswerReceived;
}

std::optional<MarkingCheck> MarkingChecks::accept()
{
    std::optional<MarkingCheck> taken = std::exchange(FOnCheck, std::nullopt);
    if (taken)
        FSaved.push_back(*taken);
    return taken;
}

std::optional<MarkingCheck> MarkingChecks::decline()
{
    return std::exchange(FOnCheck, std::nullopt);
}

bool MarkingChecks::takeAccepted(const QByteArray &code)
{
    // Only the first saved entry with these bytes is removed, so a code accepted twice must be
    // taken twice.
    const auto it = std::find_if(FSaved.begin(), FSaved.end(), [&](const MarkingCheck &c) { return c.code == code; });
    if (it == FSaved.end())
        return false;
    FSaved.erase(it);
    return true;
}
