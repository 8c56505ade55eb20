#pragma once

namespace sandbox {

class Sandbox;

// Has every area of the servers add its web commands, packet handlers or tables.
void addAreas(Sandbox& sandbox);

}  // namespace sandbox
