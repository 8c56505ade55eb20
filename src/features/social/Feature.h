#pragma once

namespace social {

// Sets the routes to friends, player cards, messages, ranks, feedback, settings and the table-gift shop.
void install();

}  // namespace social
