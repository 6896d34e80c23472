#pragma once
#include <string>

#include "seq/sequence_table.hpp"

namespace amplora::app {

// The oligo order list of "Order in Oligomer": one line per record, in table order, with the
// record's name, its sequence of the molecule type `type` (`Dna` or `Protein`) and the fixed
// order terms (DNA, RPC purification, 0.01 µmol scale, no modifications, solid form). Empty
// for an empty table.
std::string OrderList(const seq::SequenceTable& table, seq::MoleculeType type);

}  // namespace amplora::app
