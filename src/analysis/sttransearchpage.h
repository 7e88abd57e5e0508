// The page the random search draws while it runs: the fault-slip net
// (subplot 3), the S3, S2, S1 axes of every tensor tried (subplots 4, 5, 6)
// and the histograms of their global error (7) and r0 (8), with the steps
// taken on entering and leaving the search.
#pragma once

namespace qel {

// On entering: stereonet frame defaults, the two histograms' styles and
// Y-extent rules saved and set for the page.
void ranpageenter();
// On leaving: the page style kept from the error histogram, the saved
// settings put back.
void ranpageleave();
// At the start of a run: the three axis frames, the fault-slip net of the
// planes of plane choice ifp, the two histogram frames sized for nttry.
void ranpagestart(int ifp, int nttry);
// The S1, S2, S3 axes of rows it1..it2 (their azimuths and plunges set).
void ranpagebatch(int it1, int it2);
// The counts of both histograms drawn over the page.
void ranpagehist();

}  // namespace qel
