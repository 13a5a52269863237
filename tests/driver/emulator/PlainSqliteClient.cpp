// Another program on the register's file that is not this one: it links only the SQLite library, opens the file
// given first, runs each statement given after it, prints every row as its columns separated by spaces, closes the
// file as any SQLite client does and exits.
#include <sqlite3.h>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s database statement...\n", argv[0]);
        return 2;
    }
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    sqlite3_busy_timeout(db, 5000);
    int result = 0;
    for (int i = 2; i < argc && result == 0; ++i) {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(db, argv[i], -1, &statement, nullptr) != SQLITE_OK) {
            result = 1;
            break;
        }
        int step = SQLITE_ROW;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const unsigned char *text = sqlite3_column_text(statement, column);
                std::printf("%s%s", column ? " " : "", text ? reinterpret_cast<const char *>(text) : "NULL");
            }
            std::printf("\n");
        }
        if (step != SQLITE_DONE)
            result = 1;
        sqlite3_finalize(statement);
    }
    if (result != 0)
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    sqlite3_close(db);
    return result;
}
