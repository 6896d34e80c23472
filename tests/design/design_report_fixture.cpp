/*
 * Builds fixed DesignResult data for report tests. Primer fills a candidate with the given text,
 * position, strand, Tm and quality, constant CG and MW, and Tm10 set to 0.6 of Tm, so 60.04 gives
 * about 36.02. SmallDesignResult holds two sequences: one standard with a single product, and one
 * inverse.
 */
#include "design/design_report_fixture.hpp"

namespace amplora::design::testing {

PrimerCandidate Primer(int32_t sequenceIndex, std::string sequence, int32_t position, bool direct,
                       float tm, int32_t quality) {
    PrimerCandidate primer;
    primer.Sequence = std::move(sequence);
    primer.Tm = tm;
    primer.Tm10 = tm * 0.6f;
    primer.Position = position;
    primer.CG = 55.0f;
    primer.MW = 6123.45f;
    primer.Quality = quality;
    primer.Direct = direct;
    primer.SequenceIndex = sequenceIndex;
    return primer;
}

DesignResult SmallDesignResult() {
    DesignResult result;
    result.SequenceCount = 2;

    SequenceDesign first;
    first.SequenceIndex = 1;
    // The title keeps markup characters and a trailing CRLF, as a raw header would.
    first.Title = ">alpha first test <&> \r\n";
    first.LeftPrimers = {Primer(1, "acgtacgtacgtacgtacgt", 5, true, 60.04f, 85),
                         Primer(1, "ggccaattggccaattggcc", 40, true, 9.5f, 70)};
    first.RightPrimers = {Primer(1, "ttgcaacgttgcaacgttgc", 281, false, 61.96f, 90)};
    Combination standard;
    standard.Number = 1;
    // The product runs from 5 to 300, the right primer's 281 plus its 20 bases less one, so its
    // length is 300 - 5 + 1 = 296.
    standard.ProductLength = 296;
    standard.ProductStart = 5;
    standard.Ta = 57.25f;
    first.Combinations = {standard};

    SequenceDesign second;
    second.SequenceIndex = 2;
    second.Title = ">beta \r\n";
    second.Inverse = true;
    // The second sequence is inverse with ReportLeft off, and its left primer reads the opposite
    // strand.
    second.ReportLeft = false;
    second.LeftPrimers = {Primer(2, "cagtcagtcagtcagtcagt", 130, false, 58.0f, 77)};
    second.RightPrimers = {Primer(2, "gactgactgactgactgact", 150, true, 0.5f, 66)};
    Combination inverse;
    inverse.Number = 1;
    inverse.Inverse = true;
    inverse.Ta = 40.15f;
    second.Combinations = {inverse};

    result.Sequences = {first, second};
    return result;
}

}  // namespace amplora::design::testing
