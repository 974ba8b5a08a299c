#pragma once
#include "model/Design.h"
#include "model/WorkingValues.h"

namespace lumivane {

// The one design of a running program with its working values. The
// application owns it and hands it to each window by reference.
struct AppState {
    Design design;
    WorkingValues working;
};

}  // namespace lumivane
