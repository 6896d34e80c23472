// Runs the format dispatcher, every reader and the interpretation of the sequence box on
// arbitrary bytes, with small tables so that the capacity limits are reached too.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/workspace.hpp"
#include "seq/alphabet.hpp"
#include "seq/read_sequences.hpp"

using namespace amplora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);

    seq::SequenceTable table(4);
    int32_t format = 0;
    seq::ReadSequences(bytes, table, format);
    std::string lower = seq::ToLower(bytes);
    for (auto reader :
         {seq::ReadFasta, seq::ReadGenBank, seq::ReadMega, seq::ReadBlast, seq::ReadMsf}) {
        reader(lower, table);
        for (const seq::SequenceRecord& record : table) seq::TitleToName(record.Title);
    }

    app::Workspace ws(3);
    ws.comline = "-x=/?";
    ws.OpenText(bytes, "fuzz");
    ws.SetMoleculeType(seq::MoleculeType::Protein);
    std::istringstream in(bytes);
    ws.LoadToMemory({&in});
    ws.SetMoleculeType(seq::MoleculeType::DnaRna);
    return 0;
}
