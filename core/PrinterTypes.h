#pragma once

#include <QString>

// Document type as the FN's document search reports it (translated).
QString FNFindDocumentTypeToStr(int docType);
// Type of the FN's current document as its status reports it (translated).
QString FNStatusDocumentTypeToStr(int docType);
// Text of an FN error code (fixed, not translated).
QString GetFNErrorDescription(int code);
