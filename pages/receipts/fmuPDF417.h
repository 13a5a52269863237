#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

#include <QByteArray>

// "PDF417": a PDF417 code of a file's bytes with explicit symbol parameters.
class TfmPDF417 final : public TPage
{
    Q_OBJECT
public:
    explicit TfmPDF417(QWidget *owner = nullptr);

    void OpenDataFile(const QString &fileName);

private:
    void BuildControls() override;
    void btnPrintClick();
    void btnOpenFileClick();

    TPageControls FControls{this};
    QByteArray FData;
};
