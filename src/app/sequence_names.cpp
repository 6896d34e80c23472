/*
 * Joins the display names of the table's records, each followed by CR LF, in table order.
 */
#include "app/sequence_names.hpp"

#include "seq/alphabet.hpp"

namespace amplora::app {

std::string SequenceNames(const seq::SequenceTable& table) {
    std::string text;
    for (const seq::SequenceRecord& record : table) {
        text += seq::TitleToName(record.Title);
        text += "\r\n";
    }
    return text;
}

}  // namespace amplora::app
