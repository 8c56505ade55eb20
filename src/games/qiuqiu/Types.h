#pragma once

#include "room/Names.h"

namespace room::betting {
struct Move;
class PreAction;
}  // namespace room::betting

// The names that every part of the QiuQiu and Sangong room uses.
namespace qiuqiu {

using namespace room::names;
using room::betting::Move;
using room::betting::PreAction;

}  // namespace qiuqiu
