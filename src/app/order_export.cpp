/*
 * Builds the oligo order list, one CR LF line per record in table order: the record's name, its
 * sequence, then the fixed order terms.
 */
#include "app/order_export.hpp"

#include "seq/alphabet.hpp"

namespace amplora::app {

namespace {

constexpr const char* kOrderTerms = ", DNA, RPC, 0.01 \xC2\xB5mol, Unmodified, Unmodified, Solid";

}  // namespace

std::string OrderList(const seq::SequenceTable& table, seq::MoleculeType type) {
    std::string list;
    for (const auto& record : table) {
        list += seq::TitleToName(record.Title);
        list += ", ";
        // Every type other than Protein takes the Dna text.
        list += type == seq::MoleculeType::Protein ? record.Protein : record.Dna;
        list += kOrderTerms;
        list += "\r\n";
    }
    return list;
}

}  // namespace amplora::app
