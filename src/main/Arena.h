#pragma once

namespace parlor {

// Pictures, and the driver's textures while it draws on the processor, are large blocks that come and go with the
// rooms, and the pictures are decoded on several threads. glibc gives each of those threads an arena of its own, and
// each arena keeps the pages of the blocks freed in it for its own later use: the resident size grew with every round
// of the rooms while the heap in use held still. One arena for the whole program reuses them. Mapping every large
// block apart would return them too, but the slot's frames and a first room entry then took half as long again.
//
// First thing in `main`: a thread that has started by then, as the graphics driver's do when the window opens, keeps
// an arena of its own.
void shareOneArena();

}  // namespace parlor
