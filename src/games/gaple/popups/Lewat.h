#pragma once

#include "room/turns/TableCover.h"

namespace gaple {

// Covers the table when no own tile fits, and offers to pass.
class Lewat : public room::TableCover {
 public:
  Lewat();
};

}  // namespace gaple
