#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

// What the fiscal storage makes of a marking code before any server is asked.
struct MarkingRecognition
{
    int markingType = 0;     // product code type (MarkingType): 0 unrecognised, 17485 GS1 DataMatrix, ...
    int markingTypeEx = 255; // 0 KM-88, 1 symmetric, 2 tobacco, 3 KM-44, 255 GS1 without a verification code
    int markingType2 = 0;    // FN code kind: 2 checkable 88, 4 checkable 44, 1 short, 5 symmetric 4, 255 not checked
    int localResult = 0;     // bit 0 checked with the FN key, bit 1 the check was positive
    int localError = 1;      // 0 checked, 1 not subject to the check, 3 tags 91/92 missing or malformed
};

// The marking server's answer: 0 answered (status bits 0-4), 32 an error (status is the reason), 255 no answer.
struct MarkingServerAnswer
{
    int errorCode = 255;
    int checkingStatus = 0;
};

struct MarkingCheck
{
    QByteArray code;
    int itemStatus = 0;
    MarkingRecognition recognition;
    MarkingServerAnswer answer;
};

// The marking-code checks of the fiscal storage: the code on check, the saved (accepted) results, and the
// answer the marking server gives. Memory only: a restarted register has no code on check.
class MarkingChecks final
{
public:
    static constexpr int NoCodeOnCheck = 1;
    static constexpr int CodePassed = 2;
    static constexpr int AnswerReceived = 4;

    static MarkingRecognition recognise(const QByteArray &code);

    // Test hook: the server answers the next checks with this (nullopt: the server does not answer).
    void setServerAnswer(std::optional<MarkingServerAnswer> answer) { FServerAnswer = answer; }

    // Puts the code on check; the caller has made sure it is a code the FN can recognise.
    const MarkingCheck &check(const QByteArray &code, int itemStatus);
    bool hasCodeOnCheck() const { return FOnCheck.has_value(); }
    int checkStatus() const;
    // Accepting keeps the result until a receipt takes the code; both leave no code on check.
    std::optional<MarkingCheck> accept();
    std::optional<MarkingCheck> decline();

    const std::vector<MarkingCheck> &saved() const { return FSaved; }
    void clearSaved() { FSaved.clear(); }
    // A receipt takes an accepted code: false when the code was not accepted.
    bool takeAccepted(const QByteArray &code);

private:
    std::optional<MarkingServerAnswer> FServerAnswer;
    std::optional<MarkingCheck> FOnCheck;
    std::vector<MarkingCheck> FSaved;
};
