/*
 * Maps between the paired l/r fields of Settings and the one-side SideParameters record. A single
 * visitor lists each pairing once, so GetSide and SetSide stay exact mirrors of each other. Side
 * fields the visitor does not list, such as lthDimerTm, lTmdimer and linTmdimer, are copied in
 * neither direction. DataLoad builds default Settings together with their tag string.
 */
#include "settings/settings.hpp"

#include "settings/option_tags.hpp"
#include "settings/settings_sides.hpp"

namespace amplora::settings {
namespace {

// Calls `visit(field, member)` for every parameter of `side`, pairing the record's field with
// the SideParameters member of the same meaning.
template <typename S, typename Visit>
void VisitSide(S& s, Side side, Visit visit) {
    // Each conditional expression yields an lvalue of the chosen side's field. The same list
    // therefore serves reading through a const Settings and writing through a mutable one.
    const bool left = side == Side::Left;
    visit(left ? s.lminprimerlen : s.rminprimerlen, &SideParameters::minprimerlen);
    visit(left ? s.lmaxprimerlen : s.rmaxprimerlen, &SideParameters::maxprimerlen);
    visit(left ? s.lminTm : s.rminTm, &SideParameters::minTm);
    visit(left ? s.lmaxTm : s.rmaxTm, &SideParameters::maxTm);
    visit(left ? s.lminTm10 : s.rminTm10, &SideParameters::minTm10);
    visit(left ? s.lmaxTm10 : s.rmaxTm10, &SideParameters::maxTm10);
    visit(left ? s.lminCG : s.rminCG, &SideParameters::minCG);
    visit(left ? s.lmaxCG : s.rmaxCG, &SideParameters::maxCG);
    visit(left ? s.lminQuality : s.rminQuality, &SideParameters::minQuality);
    visit(left ? s.lSortType : s.rSortType, &SideParameters::SortType);
    visit(left ? s.lDimerTest : s.rDimerTest, &SideParameters::DimerTest);
    visit(left ? s.lSelfDetect : s.rSelfDetect, &SideParameters::SelfDetect);
    visit(left ? s.LCopyTest : s.RCopyTest, &SideParameters::CopyTest);
    visit(left ? s.lnAl : s.rnAl, &SideParameters::nAl);
    visit(left ? s.lnb5 : s.rnb5, &SideParameters::nb5);
    visit(left ? s.LPrimerReport : s.RPrimerReport, &SideParameters::PrimerReport);
    visit(left ? s.lOverlapping : s.rOverlapping, &SideParameters::Overlapping);
    visit(left ? s.LlowComplex : s.RlowComplex, &SideParameters::lowComplex);
}

}  // namespace

SideParameters GetSide(const Settings& settings, Side side) {
    SideParameters values;
    // Starts from a default SideParameters, and every visited member is overwritten from the
    // side's field.
    VisitSide(settings, side, [&](const auto& field, auto member) { values.*member = field; });
    return values;
}

void SetSide(Settings& settings, Side side, const SideParameters& values) {
    VisitSide(settings, side, [&](auto& field, auto member) { field = values.*member; });
}

Settings DataLoad() {
    Settings settings;
    // The tag string is built from the finished defaults, so it reflects them exactly.
    settings.comline = ComLineLoad(settings);
    return settings;
}

}  // namespace amplora::settings
