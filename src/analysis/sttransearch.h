// The random search for the stress tensors that best fit the fault-slip data
// (main-menu code 250): its settings, its menu, the batch plan and the run.
// Tensors are drawn and rated in batches inside the 1100 rows of the
// stress-tensor set; after each batch the best ones move to the top rows,
// where the next batch cannot overwrite them. Radians in memory.
#pragma once
#include "system/farray.h"
#include "system/ftext.h"

namespace qel {

constexpr int nttrymax = 1000000000;   // tensors one search may try

// Settings kept for the whole run.
struct sttransearchblk_t {
  int nttry1;                    // tensors to try in one search
  int ntsave1;                   // best tensors kept
  int ips;                       // histogram redraw step of the page
  int ipld;                      // 1 draw the page while searching, 0 no plot
  ftext<80> pfnam;               // plot-file name offered when the search opens it
  int iplidfs;                   // 1 write the fault ids on the fault stereonet
  farr<ftext<10>, 4> plotnam;    // "FAULT DATA" and the titles of the S1, S2, S3 nets
  int ihstyle;                   // plot style of the page's two histograms
};
extern sttransearchblk_t sttransearchcom;

// Modes 4, 5 load the start-up values and return; any other mode checks the
// fault-slip data, refreshes the misfit settings and runs the menu until 99.
void sttransearch(int intera);

// The batch plan of nttry tensors of which ntsave are kept: the number of
// batches, and the rows it1..it2 of batch itir when nt1 tensors were tried
// before it. More than one batch needs ntsave < 1100.
int sttranbatches(int nttry, int ntsave);
void sttranrows(int itir, int ntir, int nttry, int ntsave, int nt1, int& it1, int& it2);

// The search itself (code 100 once the plot file is ready) with the block's
// settings; pc and ifp are the misfit percentage and plane choice in force.
// False, with a warning box and both data sets untouched, when the settings
// leave no row for the batches after the first.
bool sttranrun(float pc, int ifp);

}  // namespace qel
