#pragma once

namespace hall {

void install();

}  // namespace hall
