/*
 * Sets each field of a product and reads all of them back together, so that a setter writing to
 * the wrong field shows up.
 */
#include "app/product/Product.h"

#include <gtest/gtest.h>

#include <tuple>

namespace app {
namespace {

auto fieldsOf(const Prop& prop) {
  return std::tuple(prop.getProductId(), prop.getProductName(), prop.getProductAmount(), prop.getProductPcode(),
                    prop.getProductValue(), prop.getProductDesc());
}

TEST(Product, StartsEmptyAndKeepsEachFieldApart) {
  Prop prop;
  EXPECT_EQ(fieldsOf(prop), std::tuple(0, "", 0, "", 0, ""));
  prop.setProductId(1);
  prop.setProductName("Rose");
  prop.setProductPamount(5'000'000'000);
  prop.setProductPcode("rose.1");
  // Does not fit into 32 bits, so the amount must be kept in a wider type.
  prop.setProductValue(3);
  prop.setProductDesc("A red rose");
  EXPECT_EQ(fieldsOf(prop), std::tuple(1, "Rose", 5'000'000'000, "rose.1", 3, "A red rose"));
}

}  // namespace
}  // namespace app
