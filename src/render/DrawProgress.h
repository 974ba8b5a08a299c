#pragma once

namespace lumivane {

// Where a drawing tells how far it is and learns whether to go on. Every
// renderer reports after each band; the progress window's fill bar and an
// export's watching work each take the reports in their own way.
class DrawProgress {
public:
    virtual ~DrawProgress() = default;

    // The share of the drawing done: the band's position along the whole
    // drawing divided by the whole's length. The last band of a drawing
    // reports 1; the runs of an out-of-range midPosition may start below 0
    // or end above 1.
    virtual void report(float progressFraction) = 0;
    // Whether the bands not yet drawn are to be left out.
    virtual bool stopRequested() const = 0;
};

}  // namespace lumivane
