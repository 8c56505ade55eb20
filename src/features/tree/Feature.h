#pragma once

// The money trees with their invite codes.
namespace tree {

void install();

}  // namespace tree
