/*
 * Checks the static catalogue of the driver's properties and operations: counts per value type,
 * access and use, unique names, and the fixed dispatch ids. The binding is built over an emulated
 * register from the test fixture, and each listed id is checked three ways: in the catalogue
 * entry, through the binding, and by name lookup on the binding's control interface. At compile
 * time, concepts check that read-only properties have no setter.
 */
#include "driver/TavrixLib_TLB.h"
#include "driver/ZelfaCatalogue.h"
#include "tests/support/RecordingControl.h"
#include "tests/support/TestEnvironment.h"

#include <QSet>

#include <gtest/gtest.h>

#include <map>

TEST(Catalogue, CountsPerTypeAndAccessMatchTheDriver)
{
    // std::map value-initialises on first access, so each type's count starts at 0 the first time
    // it is seen.
    std::map<ZelfaType, int> perType;
    int readWrite = 0;
    int readOnly = 0;
    for (const auto &property : ZelfaCatalogue::properties()) {
        ++perType[property.type];
        (property.access == ZelfaAccess::ReadWrite ? readWrite : readOnly)++;
    }
    // The per-type counts below add up to 837 (499 + 135 + 124 + 53 + 14 + 6 + 5 + 1), as do the
    // read-write and read-only counts (629 + 208).
    EXPECT_EQ(ZelfaCatalogue::properties().size(), 837u);
    EXPECT_EQ(perType[ZelfaType::Integer], 499);
    EXPECT_EQ(perType[ZelfaType::WideString], 135);
    EXPECT_EQ(perType[ZelfaType::WordBool], 124);
    EXPECT_EQ(perType[ZelfaType::Currency], 53);
    EXPECT_EQ(perType[ZelfaType::TDateTime], 14);
    EXPECT_EQ(perType[ZelfaType::TOleEnum], 6);
    EXPECT_EQ(perType[ZelfaType::Double], 5);
    EXPECT_EQ(perType[ZelfaType::OleVariant], 1);
    EXPECT_EQ(readWrite, 629);
    EXPECT_EQ(readOnly, 208);

    int called = 0;
    for (const auto &operation : ZelfaCatalogue::operations())
        called += operation.use == ZelfaUse::Called;
    EXPECT_EQ(called, 239);
    EXPECT_EQ(ZelfaCatalogue::operations().size() - called, 185u);
    EXPECT_EQ(ZelfaCatalogue::argumentOperations().size(), 5u);
}

TEST(Catalogue, NamesAndFixedDispatchIdsAreUnique)
{
    QSet<QString> names;
    QSet<DispId> ids;
    for (const auto &property : ZelfaCatalogue::properties()) {
        EXPECT_FALSE(names.contains(QLatin1String(property.name))) << property.name;
        names.insert(QLatin1String(property.name));
        // A fixedDispId of 0 marks a property without a fixed id, so zeros are skipped rather than
        // reported as duplicates.
        if (property.fixedDispId != 0) {
            EXPECT_FALSE(ids.contains(property.fixedDispId)) << property.name;
            ids.insert(property.fixedDispId);
        }
    }
    // Operations share one name set with properties, so an operation may not reuse a property's
    // name either.
    for (const auto &operation : ZelfaCatalogue::operations()) {
        EXPECT_FALSE(names.contains(QLatin1String(operation.name))) << operation.name;
        names.insert(QLatin1String(operation.name));
    }
}

// The ids the status line, the caption and the helpers rely on, and the six-digit ones.
TEST(Catalogue, BindingReachesTheDriversFixedDispatchIds)
{
    const std::pair<ZelfaProperty, DispId> fixed[] = {
        {ZelfaProperty::ResultCode, 201},       {ZelfaProperty::ResultCodeDescription, 202},
        {ZelfaProperty::ECRInput, 136},         {ZelfaProperty::ECROutput, 140},
        {ZelfaProperty::OperatorNumber, 187},   {ZelfaProperty::Password, 188},
        {ZelfaProperty::ConnectionType, 522},   {ZelfaProperty::ComNumber, 114},
        {ZelfaProperty::BaudRate, 110},         {ZelfaProperty::ComputerName, 487},
        {ZelfaProperty::IPAddress, 526},        {ZelfaProperty::TCPPort, 524},
        {ZelfaProperty::SysAdminPassword, 514}, {ZelfaProperty::Connected, 1906},
        {ZelfaProperty::ProductAssignedStatus, 247299}, {ZelfaProperty::Summ17, 247200},
        {ZelfaProperty::Summ20, 247500},        {ZelfaProperty::TaxValue10Enabled, 248400},
        {ZelfaProperty::DriverMajorVersion, 1928}, {ZelfaProperty::DriverBuild, 1931},
    };
    EmulatorFixture fixture;
    TZelfa binding(fixture.createRegister());
    for (const auto &[property, id] : fixed) {
        EXPECT_EQ(ZelfaCatalogue::info(property).fixedDispId, id) << ZelfaCatalogue::info(property).name;
        // The binding must resolve the same id as the catalogue entry, and so must the control's
        // own name lookup below.
        EXPECT_EQ(binding.dispId(property), id) << ZelfaCatalogue::info(property).name;
        EXPECT_EQ(binding.ControlInterface().GetIDOfName(QLatin1String(ZelfaCatalogue::info(property).name)), id);
    }
    int fixedCount = 0;
    for (const auto &property : ZelfaCatalogue::properties())
        fixedCount += property.fixedDispId != 0;
    // In all, 151 properties carry a fixed id; the table above checks 20 of them.
    EXPECT_EQ(fixedCount, 151);
}

// A write to a read-only property must not compile.
template <typename T>
concept CanPutDriverVersion = requires(T binding) { binding.put_DriverVersion(QString()); };
template <typename T>
concept CanPutResultCode = requires(T binding) { binding.put_ResultCode(0); };
template <typename T>
concept CanPutPassword = requires(T binding) { binding.put_Password(0); };
// Each concept asks whether a setter call would compile. The read-only DriverVersion and
// ResultCode must have no put_, while the writable Password keeps one.
static_assert(!CanPutDriverVersion<TZelfa>);
static_assert(!CanPutResultCode<TZelfa>);
static_assert(CanPutPassword<TZelfa>);
