// The misfit kernel: rates the tensors of rows it1..it2 of the stress-tensor
// set against the whole fault-slip set. Per tensor and plane it writes the
// layers of the misfit cube the level asks for, then each datum's individual
// error and the tensor's global error (the fit measure column, degrees)
// under the misfit settings; it names the fit measure after the settings.
#pragma once

namespace qel {

// Calculation levels: 1 the angles and errors only, 2 also the shear and
// normal stress, 3 also the predicted rake, 4 also the r0 to match; any
// other value acts as 1.
void sttonfs2(int it1, int it2, int icalc);

// The same call computed one plane at a time with the library arc cosine:
// the reference the kernel is checked and timed against.
void sttonfs2plain(int it1, int it2, int icalc);

}  // namespace qel
