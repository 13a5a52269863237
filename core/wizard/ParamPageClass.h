#pragma once

#include <QString>

class QObject;

namespace wizard {

// Names a page class, whether it is built yet or not. A page matches when it is of the class or of a
// class derived from it, by the Qt class names along its meta-object chain.
class TParamPageClass final
{
public:
    constexpr TParamPageClass() = default;
    constexpr explicit TParamPageClass(const char *className) : FClassName(className) {}
    template <class Page>
    static TParamPageClass of() { return TParamPageClass(Page::staticMetaObject.className()); }

    QString className() const { return QString::fromLatin1(FClassName); }
    bool isEmpty() const { return FClassName == nullptr || *FClassName == '\0'; }
    bool matches(const QObject &page) const;
    bool operator==(const TParamPageClass &other) const { return className() == other.className(); }

private:
    const char *FClassName = nullptr;
};

} // namespace wizard
