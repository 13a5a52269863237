#pragma once

#include <QByteArray>

#include <cstddef>
#include <vector>

// A memory area being handed out block by block after a dump request; memory only, like a register's
// own transfer state, which a restart drops.
struct DumpStream
{
    static constexpr int BlockSize = 32;

    bool active = false;
    int deviceCode = 0;
    QByteArray bytes;
    int blocksSent = 0;

    int blockCount() const { return static_cast<int>((bytes.size() + BlockSize - 1) / BlockSize); }
};

// The documents of one shift that the receipt database walks through, oldest first; memory only.
struct DocumentCursor
{
    bool active = false;
    std::vector<int> documents;
    std::size_t next = 0;
};
