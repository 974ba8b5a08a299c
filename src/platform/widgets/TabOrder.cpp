/*
 * Links neighbouring widgets pairwise, front to back; fewer than two change nothing.
 */
#include "platform/widgets/TabOrder.h"

#include <QWidget>

namespace lumivane {

void chainTabOrder(const std::vector<QWidget*>& chain) {
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

}  // namespace lumivane
