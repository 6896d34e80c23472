#include "restriction/site_finder.hpp"

#include <cstdint>

namespace amplora::restriction {

SiteFinder::SiteFinder(const std::vector<std::string>& sites) {
    for (const std::string& site : sites) {
        for (char c : site) {
            uint8_t& symbol = symbols_[static_cast<unsigned char>(c)];
            if (symbol == 0) symbol = static_cast<uint8_t>(symbolCount_++);
        }
    }
    const auto width = static_cast<size_t>(symbolCount_);
    // The trie: state 0 is the root.
    next_.assign(width, -1);
    siteAt_.assign(1, -1);
    for (size_t k = 0; k < sites.size(); ++k) {
        const std::string& site = sites[k];
        lengths_.push_back(static_cast<uint32_t>(site.size()));
        if (site.empty()) continue;
        size_t state = 0;
        for (char c : site) {
            const size_t slot = state * width + symbols_[static_cast<unsigned char>(c)];
            if (next_[slot] < 0) {
                next_[slot] = static_cast<int32_t>(siteAt_.size());
                next_.resize(next_.size() + width, -1);
                siteAt_.push_back(-1);
            }
            state = static_cast<size_t>(next_[slot]);
        }
        siteAt_[state] = static_cast<int32_t>(k);
    }
    // Breadth first: failure links complete the transitions, and each state learns the
    // nearest state on its failure chain that ends a site.
    const size_t states = siteAt_.size();
    std::vector<int32_t> fail(states, 0);
    nextSiteState_.assign(states, -1);
    std::vector<int32_t> queue;
    queue.reserve(states);
    for (size_t s = 0; s < width; ++s) {
        int32_t& to = next_[s];
        if (to < 0) {
            to = 0;
        } else {
            queue.push_back(to);
        }
    }
    for (size_t head = 0; head < queue.size(); ++head) {
        const auto state = static_cast<size_t>(queue[head]);
        for (size_t s = 0; s < width; ++s) {
            int32_t& to = next_[state * width + s];
            const int32_t viaFail = next_[static_cast<size_t>(fail[state]) * width + s];
            if (to < 0) {
                to = viaFail;
                continue;
            }
            fail[static_cast<size_t>(to)] = viaFail;
            nextSiteState_[static_cast<size_t>(to)] =
                siteAt_[static_cast<size_t>(viaFail)] >= 0
                    ? viaFail
                    : nextSiteState_[static_cast<size_t>(viaFail)];
            queue.push_back(to);
        }
    }
    // The low bit of a transition tells whether its target ends a site, so the scan reads
    // nothing else for most letters.
    for (int32_t& to : next_) {
        const auto target = static_cast<size_t>(to);
        const bool endsSite = siteAt_[target] >= 0 || nextSiteState_[target] >= 0;
        to = to << 1 | (endsSite ? 1 : 0);
    }
}

}  // namespace amplora::restriction
