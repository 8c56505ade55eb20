#pragma once

namespace qiuqiu {

// Adds QiuQiu and Sangong to the game catalogue.
void install();

}  // namespace qiuqiu
