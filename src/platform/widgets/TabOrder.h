#pragma once
#include <vector>

class QWidget;

namespace lumivane {

// Tab goes from each control to the next in `chain`, Shift+Tab back: the
// order a window is read in, whatever order its controls were made in.
void chainTabOrder(const std::vector<QWidget*>& chain);

}  // namespace lumivane
