// The menu driver over the console frames and the dialogue kit.
#include "general/menu.h"

#include "general/dialog.h"

namespace qel {

void menulines(std::span<const menuline> table) {
  for (const menuline& l : table)
    if (!l.shown || l.shown()) wito({l.text});
}

int menuask(const procid& id, const std::function<void()>& body) {
  submenuhead(id);
  if (level2()) {
    body();
    menutail();
  }
  return yourchoice();
}

}  // namespace qel
