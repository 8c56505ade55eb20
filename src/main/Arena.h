#pragma once

namespace parlor {

// Pictures, and the driver's textures while it draws on the processor, are large blocks that come and go with the
// rooms, and the pictures are decoded on several threads. glibc gives each of those threads an arena of its own, and
// each arena keeps the pages of the blocks freed in it for its own later use: the resident size grew with every round
// of the rooms while the heap in use held still. One arena for the whole program reuses them.
//
// Blocks of a megabyte or more (a decoded picture, a texture, a frame) are mapped apart, so that each goes back to the
// system when freed. Left to itself glibc raises that threshold to the size of the largest block freed so far, which
// soon puts them all in the arena, where the small blocks that live on land between them and keep the pages of the
// freed ones from being returned: the resident size grew again, without end.
//
// First thing in `main`: a thread that has started by then, as the graphics driver's do when the window opens, keeps
// an arena of its own.
void shareOneArena();

}  // namespace parlor
