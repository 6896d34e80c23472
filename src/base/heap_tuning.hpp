#pragma once
// How the program's heap serves genome-sized data.

namespace amplora::base {

// Tunes the C library's allocator for large sequence data; call once at start-up, before any
// other thread exists. Blocks of up to 32 MB (a bacterial genome and its copies) come from the
// main heap instead of fresh mappings of their own, so a freed one is reused instead of being
// faulted in page by page again; the heap is not trimmed back while the program runs; and its
// first 1 GB of address space is taken at once (unless the address space or the data segment
// is limited) and advised to be backed by huge pages where the system offers them (far fewer
// page faults and address-translation misses). Memory in use is unchanged: untouched address
// space costs nothing. Does nothing outside the GNU C library.
void TuneHeapForLargeData();

}  // namespace amplora::base
