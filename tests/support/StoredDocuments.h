// Reading a closed document's TLV back from a register, as a test checks what was stored.
#pragma once

#include "driver/emulator/Tlv.h"

#include <cstdint>
#include <vector>

class TZelfa;

// The document's whole TLV, read block by block; the read must end with "no more data" after exactly the
// announced length.
std::vector<Tlv::Entry> readDocumentTlv(TZelfa &driver, int32_t number);

// The first top-level entry with the tag, or null.
const Tlv::Entry *findTag(const std::vector<Tlv::Entry> &entries, uint16_t tag);
