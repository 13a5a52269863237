#pragma once

#include "toolkit/PageBuilder.h"
#include "toolkit/untPages.h"

// "Загрузчик": reads the version of the register's loader.
class TfmLoader final : public TPage
{
    Q_OBJECT
public:
    explicit TfmLoader(QWidget *owner = nullptr);

private:
    void BuildControls() override;
    // The controls, each named once.
    static constexpr TEditId edtLoaderVersion{"edtLoaderVersion"};
    TPageControls FControls{this};
};
