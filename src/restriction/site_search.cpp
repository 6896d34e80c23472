/*
 * Finds degenerate sites by an anchor per site. AnchorsOf expands each site's anchor into concrete
 * variants and keeps each distinct variant once, with the list of sites and offsets that use it.
 * The constructor builds a SiteFinder over those variants, indexed the same as uses_, and records
 * for each site the letters lying outside its anchor. Scan runs the finder, turns each anchor hit
 * into a site start and checks the remaining letters. Find calls Scan twice, first to count hits
 * and then to place them.
 */
#include "restriction/site_search.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "restriction/site_expansion.hpp"

namespace amplora::restriction {
namespace {

// Where the anchor of `site` starts and how long it is: its longest run of letters other
// than n, the first of equal runs; the whole site when it holds n only.
std::pair<size_t, size_t> AnchorOf(std::string_view site) {
    size_t bestStart = 0;
    size_t bestLength = 0;
    for (size_t start = 0; start < site.size();) {
        if (site[start] == 'n') {
            ++start;
            continue;
        }
        size_t end = start;
        while (end < site.size() && site[end] != 'n') ++end;
        // Only a strictly longer run replaces the best one, so the first of several equal runs
        // wins. For example, in "gaannttc" the runs "gaa" at 0 and "ttc" at 5 both have length 3,
        // and the result is (0, 3).
        if (end - start > bestLength) {
            bestStart = start;
            bestLength = end - start;
        }
        start = end;
    }
    // An all-n site, and an empty one, is its own anchor: (0, site.size()).
    if (bestLength == 0) return {0, site.size()};
    return {bestStart, bestLength};
}

// One bit for each of a c g t; 0 for every other character.
constexpr std::array<uint8_t, 256> MakeBaseBits() {
    std::array<uint8_t, 256> bits{};
    bits['a'] = 1;
    bits['c'] = 2;
    bits['g'] = 4;
    bits['t'] = 8;
    return bits;
}

constexpr auto kBaseBits = MakeBaseBits();

uint8_t BasesOf(char letter) {
    uint8_t bases = 0;
    // ORs together the bits of every base the letter stands for. A letter standing for none of a c
    // g t gets 0, and Scan then compares it as the character itself.
    for (char base : SiteLetterBases(letter)) bases |= kBaseBits[static_cast<unsigned char>(base)];
    return bases;
}

}  // namespace

SiteSearch::Anchors SiteSearch::AnchorsOf(const std::vector<std::string>& sites) {
    Anchors anchors;
    std::unordered_map<std::string, size_t> index;
    std::vector<std::string> variants;
    for (size_t k = 0; k < sites.size(); ++k) {
        const auto [start, length] = AnchorOf(sites[k]);
        ExpandSite(std::string_view(sites[k]).substr(start, length), variants);
        for (std::string& variant : variants) {
            // A variant shared by several sites, or produced twice, keeps its first index and only
            // gains another use.
            const auto [it, added] = index.try_emplace(variant, anchors.strings.size());
            if (added) {
                anchors.strings.push_back(std::move(variant));
                anchors.uses.emplace_back();
            }
            // The offset lets Scan turn a hit at anchorStart into the site start anchorStart -
            // offset.
            anchors.uses[it->second].push_back(
                {static_cast<uint32_t>(k), static_cast<uint32_t>(start)});
        }
    }
    return anchors;
}

SiteSearch::SiteSearch(const std::vector<std::string>& sites)
    : SiteSearch(sites, AnchorsOf(sites)) {}

SiteSearch::SiteSearch(const std::vector<std::string>& sites, Anchors anchors)
    : uses_(std::move(anchors.uses)), finder_(anchors.strings) {
    for (const std::string& site : sites) {
        maxLength_ = std::max(maxLength_, site.size());
        lengths_.push_back(static_cast<uint32_t>(site.size()));
        const auto [start, length] = AnchorOf(site);
        std::vector<LetterCheck>& checks = checks_.emplace_back();
        for (size_t i = 0; i < site.size(); ++i) {
            // Letters inside the anchor were already matched by the finder. Letters outside it, n
            // included, are checked here.
            if (i < start || i >= start + length) {
                checks.push_back({static_cast<uint32_t>(i), BasesOf(site[i]), site[i]});
            }
        }
    }
}

template <typename OnHit>
void SiteSearch::Scan(std::string_view text, bool circular, OnHit&& onHit) const {
    const size_t n = text.size();
    // Circular: the first bases follow the last again, as far as the longest site needs.
    const size_t wrap = circular && n > 0 && maxLength_ > 0 ? std::min(maxLength_ - 1, n - 1) : 0;
    // Every position asked for is below start + length, which is at most 2n - 1, so a single
    // subtraction is enough.
    const auto letterAt = [&](size_t i) { return i < n ? text[i] : text[i - n]; };
    finder_.Scan(text, wrap, [&](size_t anchor, size_t anchorStart) {
        for (const AnchorUse& use : uses_[anchor]) {
            if (anchorStart < use.offset) continue;
            const size_t start = anchorStart - use.offset;
            const size_t length = lengths_[use.site];
            // A start at or past n would repeat a site that was already found at its real start. A
            // site longer than the text is skipped in both modes.
            if (start >= n || length > n) continue;
            if (!circular && length > n - start) continue;
            bool matches = true;
            for (const LetterCheck& check : checks_[use.site]) {
                const char c = letterAt(start + check.at);
                // With bits, the text character must be one of the letter's bases, so the text's
                // own n or r fails. Without bits, the characters must be equal.
                matches = check.bases != 0
                              ? (check.bases & kBaseBits[static_cast<unsigned char>(c)]) != 0
                              : check.letter == c;
                if (!matches) break;
            }
            if (matches) onHit(use.site, static_cast<uint32_t>(start + 1));
        }
    });
}

void SiteSearch::Find(std::string_view text, bool circular, SiteHits& hits) const {
    // Positions are stored as uint32_t and are 1-based, so start + 1 must fit.
    if (text.size() >= std::numeric_limits<uint32_t>::max()) {
        throw std::length_error("a sequence of 4 GiB or more cannot be mapped");
    }
    // Two passes: count, then place, so a sequence's positions are held once, already grouped.
    const size_t sites = lengths_.size();
    // offsets[k + 1] first counts the hits of site k. The prefix sum then turns the counts into
    // starts: counts 2, 0, 3 give offsets 0, 2, 2, 5.
    hits.offsets.assign(sites + 1, 0);
    Scan(text, circular, [&](size_t site, uint32_t) { ++hits.offsets[site + 1]; });
    for (size_t k = 0; k < sites; ++k) hits.offsets[k + 1] += hits.offsets[k];
    hits.positions.resize(hits.offsets[sites]);
    // Each site's cursor starts at its own offset. The second scan meets exactly the hits of the
    // first one, so it fills every slot.
    std::vector<size_t> cursor(hits.offsets.begin(), hits.offsets.end() - 1);
    Scan(text, circular,
         [&](size_t site, uint32_t position) { hits.positions[cursor[site]++] = position; });
}

}  // namespace amplora::restriction
