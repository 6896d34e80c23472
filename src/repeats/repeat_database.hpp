#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace amplora::repeats {

// The user's own repeat database: the name of its file and its text as LoadBD prepared it.
struct RepeatDatabase {
    std::string fileName;
    std::string text;   // the database text, lower case
    int32_t reads = 0;  // title lines (lines holding ">")

    bool Loaded() const { return !fileName.empty(); }
    // "DataBase Size: " + letters of the text + " bases " + reads + " reads".
    std::string Status() const;
};

// The database text of a FASTA file's bytes: every line that is not empty after trimming its
// blanks, trimmed and in order, a line holding ">" as " " + line + " <= ", all joined without
// line ends and lower-cased. Lines may end in LF, CR LF or CR.
RepeatDatabase DatabaseFromText(std::string_view fileText);

// Reads the database file `path` (`LoadBD`). Returns false with `error` set (naming the file)
// when it cannot be read; `database` is then left as it was.
bool LoadBD(const std::string& path, RepeatDatabase& database, std::string& error);

}  // namespace amplora::repeats
