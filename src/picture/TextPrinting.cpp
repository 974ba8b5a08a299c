/*
 * Prints the design's texts onto a surface, one item after another from the highest index down.
 */
#include "picture/TextPrinting.h"

namespace lumivane {

void printTextItems(Surface& display, const Design& design) {
    for (int i = textItemCount - 1; i >= 0; --i) {
        const TextItem& item = design.textItems[static_cast<std::size_t>(i)];
        if (item.text.empty()) continue;
        // Font, colour and point are all set again before each print, so no item depends on the
        // one before it.
        display.setFont({item.fontName, static_cast<double>(item.fontSize), item.bold != 0, item.italic != 0,
                         item.underline != 0, item.strikethrough != 0});
        display.setForeColor(item.color);
        display.setCurrentPoint({item.x, item.y});
        display.print(item.text);
    }
}

}  // namespace lumivane
