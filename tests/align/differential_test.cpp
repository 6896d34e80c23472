#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "align/local_align.hpp"
#include "align/plain_reference.hpp"
#include "seq/alphabet.hpp"
#include "support/golden.hpp"

namespace amplora::align {
namespace {

struct Params {
    int32_t minLength, filter, word;
    float similarity;
    int32_t gap;
};

std::string RandomText(std::mt19937& rng, std::string_view alphabet, size_t length) {
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (size_t i = 0; i < length; ++i) text.push_back(alphabet[pick(rng)]);
    return text;
}

// A copy of `text` with substitutions, deletions and insertions at the given rate.
std::string Mutate(std::mt19937& rng, const std::string& text, double rate,
                   std::string_view alphabet) {
    std::uniform_real_distribution<double> coin(0, 1);
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
    std::string out;
    for (char c : text) {
        const double r = coin(rng);
        if (r < rate * 0.7) {
            out.push_back(alphabet[pick(rng)]);
        } else if (r < rate * 0.85) {
            continue;
        } else if (r < rate) {
            out.push_back(c);
            out.push_back(alphabet[pick(rng)]);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// A list text of titled records, as the alignment search joins them.
std::string Titled(std::mt19937& rng, std::string_view alphabet, int records) {
    std::string text;
    for (int r = 0; r < records; ++r) {
        text += ">t|~\xe9" + std::to_string(r) + " \r\n" + RandomText(rng, alphabet, 40 + r * 7) +
                " \r\n";
    }
    return text + " \r\n";
}

// The engine on the plain texts and on both texts prepared (which keep what a call reads of
// its shorter side) gives what the plain search gives.
void ExpectSame(AlignVariant variant, const std::string& first, const std::string& second,
                const Params& p, const std::string& what) {
    const std::vector<AlignRecord> expected = testing::PlainLocalAlign(
        variant, p.minLength, first, second, p.filter, p.word, p.similarity, p.gap);
    const PreparedText preparedFirst(first, variant, p.word);
    const PreparedText preparedSecond(second, variant, p.word);
    const struct {
        const char* name;
        AlignText first, second;
    } forms[] = {{" plain", first, second}, {" prepared", preparedFirst, preparedSecond}};
    for (const auto& form : forms) {
        const std::string where = what + form.name;
        std::vector<AlignRecord> found;
        LocalAlignVariant(variant, p.minLength, form.first, form.second, p.filter, p.word,
                          p.similarity, p.gap, found);
        ASSERT_EQ(found.size(), expected.size()) << where;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].Start1, expected[i].Start1) << where << " record " << i;
            EXPECT_EQ(found[i].Start2, expected[i].Start2) << where << " record " << i;
            EXPECT_EQ(found[i].Seq1, expected[i].Seq1) << where << " record " << i;
            EXPECT_EQ(found[i].Seq2, expected[i].Seq2) << where << " record " << i;
            EXPECT_EQ(found[i].Match, expected[i].Match) << where << " record " << i;
            EXPECT_EQ(found[i].Length, expected[i].Length) << where << " record " << i;
            EXPECT_EQ(found[i].Similarity, expected[i].Similarity) << where << " record " << i;
        }
    }
}

Params RandomParams(std::mt19937& rng) {
    std::uniform_int_distribution<int> word(1, 8), extra(-2, 10), gap(-3, 25), minLength(0, 40);
    std::uniform_int_distribution<int> similarity(10, 110);
    const int w = word(rng);
    return {minLength(rng), w + extra(rng), w, static_cast<float>(similarity(rng)), gap(rng)};
}

std::string Describe(int round, const Params& p) {
    return "round " + std::to_string(round) + " min " + std::to_string(p.minLength) + " filter " +
           std::to_string(p.filter) + " word " + std::to_string(p.word) + " similarity " +
           std::to_string(p.similarity) + " gap " + std::to_string(p.gap);
}

TEST(LocalAlignDifferential, IndexedEngineEqualsPlainSearch) {
    std::mt19937 rng(20261213);
    const std::string_view lowComplexity = "aacaa";
    const std::string_view nucleotides = "acgt";
    const std::string_view degenerate = "acgtrymkswbdhvn";
    const std::string_view amino = "arndcqeghilkmfpstwyvbzx";
    for (int round = 0; round < 300; ++round) {
        const Params p = RandomParams(rng);
        const std::string what = Describe(round, p);
        const std::string low = RandomText(rng, lowComplexity, 60 + round % 140);
        ExpectSame(AlignVariant::Dna, low, Mutate(rng, low, 0.1, lowComplexity), p, what);
        ExpectSame(AlignVariant::PurPyr, low.substr(round % 30), low, p, what);
        const std::string deg = RandomText(rng, degenerate, 50 + round % 120);
        ExpectSame(AlignVariant::Dna, Mutate(rng, deg, 0.15, degenerate), deg, p, what);
        ExpectSame(AlignVariant::PurPyr, deg, Mutate(rng, deg, 0.1, nucleotides), p, what);
        const std::string list = Titled(rng, nucleotides, 1 + round % 4);
        const std::string query = Mutate(rng, list.substr(list.size() / 3, 60), 0.1, nucleotides);
        ExpectSame(AlignVariant::Dna, query, list, p, what);
        ExpectSame(AlignVariant::PurPyr, list, query, p, what);
        const std::string protein = RandomText(rng, amino, 40 + round % 100);
        ExpectSame(AlignVariant::Protein, protein, Mutate(rng, protein, 0.2, amino), p, what);
        ExpectSame(AlignVariant::Protein, protein, protein, p, what);
        ExpectSame(AlignVariant::Dna, low, low, p, what);
        if (HasFailure()) return;
    }
}

// The lambda phage fixture's letters, lower case.
std::string Lambda() {
    const std::string file = amplora::testing::ReadSourceFile("tests/fixtures/lambda_piece.fa");
    std::string letters;
    for (char c : file.substr(file.find('\n') + 1)) {
        if (c >= 'A' && c <= 'Z') letters.push_back(static_cast<char>(c - 'A' + 'a'));
    }
    return letters;
}

TEST(LocalAlignDifferential, MutatedLambdaPieces) {
    const std::string lambda = Lambda();
    ASSERT_EQ(lambda.size(), 6000u);
    std::mt19937 rng(11);
    const std::string_view nucleotides = "acgt";
    for (int round = 0; round < 40; ++round) {
        const size_t start = rng() % 5000;
        const std::string piece = lambda.substr(start, 200 + round * 20);
        std::string query = Mutate(rng, piece, 0.05 + 0.005 * round, nucleotides);
        if (round % 2 == 1) query = seq::StrandConvert(query, seq::kAntiReverse);
        const Params p{20, 12 + round % 5, 5 + round % 7, 70.0f + round % 25, round % 30};
        const std::string what = Describe(round, p);
        ExpectSame(AlignVariant::Dna, lambda, query, p, what);
        ExpectSame(AlignVariant::PurPyr, query, lambda, p, what);
        ExpectSame(AlignVariant::Dna, piece + piece.substr(50) + query, piece, p, what);
        if (HasFailure()) return;
    }
}

// Self comparisons of texts with internal repeats, as the repeat search runs them: coverage
// grows dense, so the indexed search walks only uncovered occurrences and grows again after a
// kept string only the occurrences discarded for their similarity.
TEST(LocalAlignDifferential, SelfComparisonsWithRepeats) {
    const std::string lambda = Lambda();
    std::mt19937 rng(29);
    const std::string_view nucleotides = "acgt";
    for (int round = 0; round < 30; ++round) {
        const std::string piece = lambda.substr(rng() % 5000, 150 + round * 10);
        std::string text = lambda.substr(rng() % 3000, 400 + round * 40) + piece +
                           lambda.substr(rng() % 3000, 300) +
                           Mutate(rng, piece, 0.02 * (round % 6), nucleotides) +
                           RandomText(rng, "aacaa", 40 + round) + piece.substr(round);
        const Params p{20 + round, 12 + round % 5, 5 + round % 7, 70.0f + round % 25, round % 30};
        const std::string what = Describe(round, p);
        ExpectSame(AlignVariant::Dna, text, text, p, what);
        ExpectSame(AlignVariant::PurPyr, text, text, p, what);
        if (HasFailure()) return;
    }
}

// The repeat search's calls on a genome-like text: random letters with planted copies (some
// mutated, some reverse complemented), runs of n and lone degenerate letters, compared with
// itself and with its antisense reverse under the repeat window's values. The texts are long
// enough for the engine to fetch ahead and walk the uncovered occurrences; coverage grows
// dense, and most seeds are passed over by their neighbour letters alone.
TEST(LocalAlignDifferential, RepeatSearchOnAGenomePiece) {
    std::mt19937 rng(5330);
    const std::string_view nucleotides = "acgt";
    for (int round = 0; round < 4; ++round) {
        std::string text = RandomText(rng, nucleotides, 9000);
        const std::string piece = text.substr(200 + round * 100, 400);
        text += Mutate(rng, piece, 0.03 * round, nucleotides) + std::string(40 + round, 'n') +
                RandomText(rng, nucleotides, 2000) +
                seq::StrandConvert(piece.substr(50, 300), seq::kAntiReverse) + "r" +
                RandomText(rng, "acgtacgtacgtacgtn", 7000) + std::string(300, 'n') +
                piece.substr(round * 7, 120);
        const Params p{50, 15, 7, 75.0f, 10};
        const std::string what = Describe(round, p);
        ExpectSame(AlignVariant::Dna, text, text, p, what);
        ExpectSame(AlignVariant::Dna, seq::StrandConvert(text, seq::kAntiReverse), text, p, what);
        if (HasFailure()) return;
    }
}

// Short words on a text against its other strand and against a copy of itself: chance strings
// soon cover nearly all of A, and the walks over the few occurrences left read them from a
// list gathered on the way (and gathered again as it empties).
TEST(LocalAlignDifferential, NearlyAllOfACovered) {
    std::mt19937 rng(2718);
    const std::string_view nucleotides = "acgt";
    const std::string text = RandomText(rng, nucleotides, 20000);
    const Params p{20, 8, 4, 75.0f, 10};
    ExpectSame(AlignVariant::Dna, seq::StrandConvert(text, seq::kAntiReverse), text, p,
               "other strand");
    ExpectSame(AlignVariant::Dna, Mutate(rng, text, 0.05, nucleotides), text, p, "mutated copy");
}

// A nucleotide text with two assembly gaps and a few lone other letters (so that its words with
// them are the odd ones out) against a piece of itself that holds one gap: the gaps match each
// other, and only words of n find that.
TEST(LocalAlignDifferential, ShortPieceWithGapOfAGenome) {
    std::mt19937 rng(6113);
    std::string text = RandomText(rng, "acgt", 9000);
    std::fill(text.begin() + 4000, text.begin() + 4070, 'n');
    std::fill(text.begin() + 6500, text.begin() + 6580, 'n');
    for (size_t p : {1200u, 4300u, 4333u, 8000u}) text[p] = p % 2 ? 'r' : 'n';
    const std::string piece = text.substr(3950, 420);
    for (const Params& p : {Params{30, 12, 5, 80.0f, 10}, Params{30, 12, 6, 80.0f, 10}}) {
        ExpectSame(AlignVariant::Dna, text, piece, p, Describe(0, p));
        ExpectSame(AlignVariant::Dna, piece, text, p, Describe(1, p));
    }
}

// Tandem repeats: strings kept on the way at other occurrences of a word cover letters left of
// an occurrence waiting to be grown again, so that its backward pass now stops earlier and it is
// kept.
TEST(LocalAlignDifferential, CoverageLeftOfAWaitingOccurrence) {
    const std::string first =
        "acagaacagaacagaacagaacagaacagaacagaacagaacagaacagaactcctatatatgagtaaagtaagacctaataat"
        "aataataataataataataataataataataataataatctctctctctctctctctcttaagttgtttgtttgtttgtttgtt"
        "tgtttgtttgtttgtttgtttgtttgtttgtttgtttgtttgtttgtttgtttgtttgtgacacaaa";
    const std::string second =
        "tattttggtaaagtaaacctactaaaataataataatagataataatcataataatagtaataatgtcgctcgctctcatctct"
        "taagtttttgtttgtttaatcgtttgtctgtatg";
    ExpectSame(AlignVariant::Dna, first, second, {0, 7, 5, 92.0f, 14}, "tandem repeats");
}

// Short words on a long text, as a word-5 search of a genome runs: every word occurs many times,
// thousands of chance strings are kept, and occurrences discarded for their similarity wait to be
// grown again after each of them.
TEST(LocalAlignDifferential, ShortWordsOnALongText) {
    std::mt19937 rng(1105);
    const std::string_view nucleotides = "acgt";
    for (int round = 0; round < 3; ++round) {
        const std::string text = RandomText(rng, nucleotides, 12000);
        std::string query = Mutate(rng, text.substr(3000 + round * 2000, 300), 0.1, nucleotides);
        if (round == 1) query = seq::StrandConvert(query, seq::kAntiReverse);
        const Params p{20, 15, 4 + round, 75.0f - 5 * round, 20};
        const std::string what = Describe(round, p);
        ExpectSame(AlignVariant::Dna, text, query, p, what);
        ExpectSame(AlignVariant::PurPyr, query, text, p, what);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace amplora::align
