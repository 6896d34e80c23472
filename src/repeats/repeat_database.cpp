/*
 * Turns a FASTA file's text into one flat, lower-case database string for the repeat scan, and
 * counts its title lines as reads. LoadBD reads the file, passes the bytes to DatabaseFromText and
 * replaces the caller's database only after a successful read, so a failed read leaves it as it
 * was.
 */
#include "repeats/repeat_database.hpp"

#include "base/input_file.hpp"
#include "seq/alphabet.hpp"

namespace amplora::repeats {

std::string RepeatDatabase::Status() const {
    return "DataBase Size: " + std::to_string(text.size()) + " bases " + std::to_string(reads) +
           " reads";
}

RepeatDatabase DatabaseFromText(std::string_view fileText) {
    RepeatDatabase database;
    size_t at = 0;
    while (at < fileText.size()) {
        size_t end = fileText.find_first_of("\r\n", at);
        // A last line without a line end runs to the end of the text; `at` then moves one past the
        // size and the loop stops.
        if (end == std::string_view::npos) end = fileText.size();
        const std::string_view line = seq::TrimBlanks(fileText.substr(at, end - at));
        if (!line.empty()) {
            // A '>' anywhere in the line makes it a title, not only at its start; the leading
            // blank and " <= " keep the title apart from the letters joined around it.
            if (line.find('>') != std::string_view::npos) {
                database.text += ' ';
                database.text += line;
                database.text += " <= ";
                ++database.reads;
            } else {
                database.text += line;
            }
        }
        // CR LF is one line end.
        at = end + (fileText.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    // Lower-casing is done once over the whole joined text, so titles are lower-cased too.
    database.text = seq::ToLower(database.text);
    return database;
}

bool LoadBD(const std::string& path, RepeatDatabase& database, std::string& error) {
    std::string bytes;
    if (!base::ReadInputFile(path, bytes, error)) return false;
    RepeatDatabase loaded = DatabaseFromText(bytes);
    loaded.fileName = path;
    database = std::move(loaded);
    return true;
}

}  // namespace amplora::repeats
