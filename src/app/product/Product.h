#pragma once

#include <cstdint>
#include <string>
#include <utility>

// Records of what the shop can sell.
namespace app {

// A currency product without a product code.
class GameCoin {
 public:
  std::int64_t getProductId() const { return m_productId; }
  void setProductId(std::int64_t id) { m_productId = id; }
  const std::string& getProductName() const { return m_productName; }
  void setProductName(std::string name) { m_productName = std::move(name); }
  std::int64_t getProductAmount() const { return m_productAmount; }
  void setProductPamount(std::int64_t amount) { m_productAmount = amount; }

 private:
  std::int64_t m_productId = 0;
  std::string m_productName;
  std::int64_t m_productAmount = 0;
};

// A currency product with a product code.
class Coin : public GameCoin {
 public:
  const std::string& getProductPcode() const { return m_pcode; }
  void setProductPcode(std::string code) { m_pcode = std::move(code); }

 private:
  std::string m_pcode;
};

// An item with a value and a description.
class Prop : public Coin {
 public:
  std::int64_t getProductValue() const { return m_product_value; }
  void setProductValue(std::int64_t value) { m_product_value = value; }
  const std::string& getProductDesc() const { return m_desc; }
  void setProductDesc(std::string description) { m_desc = std::move(description); }

 private:
  std::int64_t m_product_value = 0;
  std::string m_desc;
};

}  // namespace app
