#pragma once

#include <functional>

class QWidget;

// The controls of a form that exists from start but makes them only when it is first used. Their values are
// kept in the settings under the form's object name, as every form's are, but only once they exist: a form
// never used leaves its saved values in the settings exactly as they were read.
class TFirstUseControls final
{
public:
    // build makes the controls inside form and gives them their first values.
    TFirstUseControls(QWidget &form, std::function<void()> build);

    bool isBuilt() const { return FBuilt; }
    // Builds the controls the first time it is called.
    void ensureBuilt();
    // Gives the controls made so far their values saved in the settings.
    void restore() const;
    // Saves the controls' values into the settings when they were ever built; for the form's destructor,
    // while the controls still exist. A failed save only loses the values for the next start.
    void save() const noexcept;

private:
    QWidget &FForm;
    std::function<void()> FBuild;
    bool FBuilt = false;
};
