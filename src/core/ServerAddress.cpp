/*
 * Splits "host:port" texts into IP and PORT, and steps through the ring that start() builds with
 * the hall address first.
 */
#include "core/ServerAddress.h"

#include "base/Text.h"

namespace poker {
namespace {

constexpr int kMaxPort = 65535;

}  // namespace

bool ServerAddress::start(std::string hall, std::vector<std::string> backups) {
  if (!take(hall)) return false;
  ring_ = std::move(backups);
  ring_.insert(ring_.begin(), std::move(hall));
  ipindex = 1;
  return true;
}

void ServerAddress::advance() {
  if (ring_.empty()) return;
  // Counts from 1: with three addresses, 3 % 3 + 1 goes back to 1.
  ipindex = ipindex % static_cast<int>(ring_.size()) + 1;
  take(ring_[ipindex - 1]);
}

bool ServerAddress::take(const std::string& address) {
  const auto parts = base::split(address, ":");
  if (parts.size() != 2 || parts[0].empty()) return false;
  // Text that is no number becomes 0 and fails the range check, before IP or PORT is written.
  const auto port = base::parseInt(parts[1]).value_or(0);
  if (port <= 0 || port > kMaxPort) return false;
  IP = parts[0];
  PORT = static_cast<int>(port);
  return true;
}

}  // namespace poker
