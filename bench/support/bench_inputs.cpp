/*
 * Builds the benchmark inputs from fixed seeds, so each call returns the same bytes on every run.
 * LargeFasta steps its own 32-bit linear congruential generator, while the other builders draw
 * from std::mt19937. DesignSequences feeds both DesignFasta and DesignBoulderIo, so the FASTA and
 * Boulder-IO files of one comparison hold the same templates. AppendInLines and DrawBase are the
 * shared helpers for line wrapping and base drawing.
 */
#include "support/bench_inputs.hpp"

#include <algorithm>
#include <random>

namespace amplora::bench {
namespace {

constexpr int kLargeRecords = 100'000;
// Distinct sequences of the duplicate-rich FASTA text.
constexpr int kDuplicateDistinct = 20'000;
constexpr int kLargeRecordBases = 1000;
constexpr int kLineBases = 60;

constexpr int kDesignSequences = 200;
constexpr uint32_t kDesignMinLength = 1000;
constexpr uint32_t kDesignMaxLength = 5000;
constexpr int kMaxRun = 4;

void AppendInLines(std::string& out, const std::string& bases) {
    for (size_t i = 0; i < bases.size(); i += kLineBases) {
        // append clamps the count to what is left, so the last line is shorter: 1,000 bases give
        // 16 lines of 60 and one of 40. Empty bases append nothing, not even a line end.
        out.append(bases, i, kLineBases);
        out += '\n';
    }
}

// A base drawn with CG content `cgPermille` / 1000, never a fifth copy of the last four.
char DrawBase(std::mt19937& rng, uint32_t cgPermille, const std::string& soFar) {
    for (;;) {
        bool cg = rng() % 1000 < cgPermille;
        char base = cg ? "cg"[rng() % 2] : "at"[rng() % 2];
        size_t n = soFar.size();
        bool run = n >= kMaxRun;
        // A run can only form once four bases exist. The loop stays true only while each of the
        // last four equals the new base, so "...aaaa" rejects 'a' and the outer loop draws again.
        for (size_t i = 1; run && i <= kMaxRun; ++i) run = soFar[n - i] == base;
        if (!run) return base;
    }
}

}  // namespace

std::string LargeFasta() {
    std::string out;
    out.reserve(110'000'000);
    uint32_t state = 12345;
    for (int record = 1; record <= kLargeRecords; ++record) {
        out += ">seq" + std::to_string(record) + " generated record\n";
        for (int base = 0; base < kLargeRecordBases; ++base) {
            // The multiplication wraps modulo 2^32 as uint32_t arithmetic, and the top two bits of
            // the state (0..3) pick the letter.
            state = state * 1664525u + 1013904223u;
            out += "acgt"[state >> 30];
            // A line end follows every 60th base. Since 1,000 is not a multiple of 60, the last 40
            // bases are closed by the line end after the loop.
            if (base % kLineBases == kLineBases - 1) out += '\n';
        }
        out += '\n';
    }
    return out;
}

std::string DuplicateFasta() {
    // Distinct sequences drawn once; each record takes one of them, every third one as its
    // reverse complement.
    std::mt19937 rng(20261213);
    std::vector<std::string> distinct(kDuplicateDistinct);
    for (std::string& bases : distinct) {
        bases.reserve(kLargeRecordBases);
        for (int base = 0; base < kLargeRecordBases; ++base) bases += "acgt"[rng() % 4];
    }
    std::string out;
    out.reserve(110'000'000);
    for (int record = 1; record <= kLargeRecords; ++record) {
        const auto pick = static_cast<size_t>(rng() % kDuplicateDistinct);
        out += ">dup" + std::to_string(record) + " copy of " + std::to_string(pick + 1) + "\n";
        // The copy keeps the shared distinct sequence unchanged for later records that pick it.
        std::string bases = distinct[pick];
        if (record % 3 == 0) {
            std::reverse(bases.begin(), bases.end());
            // Complement after reversing: a and t swap, c becomes g, and everything else (only g
            // is drawn) becomes c.
            for (char& c : bases) c = c == 'a' ? 't' : c == 't' ? 'a' : c == 'c' ? 'g' : 'c';
        }
        AppendInLines(out, bases);
    }
    return out;
}

std::vector<DesignSequence> DesignSequences() {
    std::mt19937 rng(20240611);
    std::vector<DesignSequence> sequences(kDesignSequences);
    for (int i = 0; i < kDesignSequences; ++i) {
        DesignSequence& s = sequences[static_cast<size_t>(i)];
        s.name = "bench" + std::to_string(i + 1);
        // rng() % 4001 gives 0..4000, so lengths run from 1,000 to 5,000 inclusive, and the draw
        // below gives 450..550 per mille. Length, CG content and bases share one generator in this
        // order, so changing any draw changes every later template.
        uint32_t length = kDesignMinLength + rng() % (kDesignMaxLength - kDesignMinLength + 1);
        uint32_t cgPermille = 450 + rng() % 101;
        s.bases.reserve(length);
        while (s.bases.size() < length) s.bases += DrawBase(rng, cgPermille, s.bases);
    }
    return sequences;
}

std::string DesignFasta(const std::vector<DesignSequence>& sequences) {
    std::string out;
    for (const auto& s : sequences) {
        out += ">" + s.name + "\n";
        AppendInLines(out, s.bases);
    }
    return out;
}

std::string DesignBoulderIo(const std::vector<DesignSequence>& sequences,
                            const std::string& thermoPath) {
    // Global tags given with the first record hold for all later ones.
    std::string out =
        "PRIMER_TASK=generic\n"
        "PRIMER_PICK_LEFT_PRIMER=1\n"
        "PRIMER_PICK_RIGHT_PRIMER=1\n"
        "PRIMER_PICK_INTERNAL_OLIGO=0\n"
        "PRIMER_MIN_SIZE=20\n"
        "PRIMER_OPT_SIZE=21\n"
        "PRIMER_MAX_SIZE=23\n"
        "PRIMER_MIN_TM=55\n"
        "PRIMER_OPT_TM=60\n"
        "PRIMER_MAX_TM=70\n"
        "PRIMER_MIN_GC=45\n"
        "PRIMER_MAX_GC=65\n"
        "PRIMER_PRODUCT_SIZE_RANGE=30-10000\n"
        "PRIMER_NUM_RETURN=50\n"
        "PRIMER_THERMODYNAMIC_PARAMETERS_PATH=" +
        thermoPath + "\n";
    for (const auto& s : sequences) {
        // Each record is its ID, the whole template on a single line, and a lone "=" that closes
        // the record.
        out += "SEQUENCE_ID=" + s.name + "\n";
        out += "SEQUENCE_TEMPLATE=" + s.bases + "\n";
        out += "=\n";
    }
    return out;
}

}  // namespace amplora::bench
