#pragma once

#include "features/mall/PlayerListPage.h"

namespace mall {

// The recent exchanges of all players in one mall.
class RecordsPage : public PlayerListPage {
 public:
  explicit RecordsPage(std::string_view method);

 private:
  void addRecordTitle();
  void requestPage(int page, const base::Owner& owner) override;
  void addRecord(const base::Json& record);

  std::string method_;
};

}  // namespace mall
