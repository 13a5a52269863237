/*
 * Reads a stored fiscal document's TLV data through the driver and looks up tags in the parsed
 * entries.
 */
#include "tests/support/StoredDocuments.h"

#include "driver/TavrixLib_TLB.h"
#include "driver/emulator/ResultCodes.h"

#include <QByteArray>

#include <gtest/gtest.h>

std::vector<Tlv::Entry> readDocumentTlv(TZelfa &driver, int32_t number)
{
    driver.put_DocumentNumber(number);
    EXPECT_EQ(driver.FNRequestFiscalDocumentTLV(), 0);
    QByteArray all;
    // Each read returns 0 while data remains, and the loop ends on the FNNoData result. The joined
    // chunks must then match the reported DataLength.
    while (driver.FNReadFiscalDocumentTLV() == 0)
        all += driver.get_TLVData().toLatin1();
    EXPECT_EQ(driver.get_ResultCode(), ResultCodes::FNNoData);
    EXPECT_EQ(all.size(), driver.get_DataLength());
    return Tlv::parse(all);
}

const Tlv::Entry *findTag(const std::vector<Tlv::Entry> &entries, uint16_t tag)
{
    for (const Tlv::Entry &entry : entries)
        if (entry.tag == tag)
            return &entry;
    return nullptr;
}
