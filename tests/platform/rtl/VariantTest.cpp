#include "platform/rtl/Variant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "platform/rtl/Exceptions.h"

using rtl::Variant;
using rtl::VarType;

// Text lengths on both sides of the inline limit, with embedded NULs.
TEST(Variant, TextKeepsEveryByteAcrossCopiesAndMoves) {
  for (size_t n : {size_t{0}, size_t{1}, size_t{30}, size_t{31}, size_t{32}, size_t{200}}) {
    SCOPED_TRACE(n);
    std::string s(n, 'x');
    for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 26);
    if (n > 2) s[1] = '\0';
    Variant v(s);
    ASSERT_EQ(v.Type(), VarType::Text);
    EXPECT_EQ(v.AsString(), s);

    Variant copy = v;
    EXPECT_EQ(copy, v);
    Variant moved = std::move(copy);
    EXPECT_EQ(moved.AsString(), s);

    Variant target(std::string(100, 'z'));  // long text replaced by any length
    target = moved;
    EXPECT_EQ(target.AsString(), s);
    target = Variant(std::string(50, 'q'));
    EXPECT_EQ(target.AsString(), std::string(50, 'q'));
    target = std::move(moved);
    EXPECT_EQ(target.AsString(), s);
    Variant& mesma = target;  // through a reference: a real self-assignment
    target = mesma;
    EXPECT_EQ(target.AsString(), s);
  }
}

TEST(Variant, TextComparesByContentAndConverts) {
  EXPECT_EQ(Variant("abc"), Variant(std::string("abc")));
  EXPECT_NE(Variant("abc"), Variant("abd"));
  EXPECT_NE(Variant(std::string(40, 'a')), Variant(std::string(41, 'a')));
  EXPECT_NE(Variant("1"), Variant(1));
  EXPECT_EQ(Variant(" 12,5 ").AsFloat(), 12.5);
  EXPECT_EQ(Variant("42").AsInteger(), 42);
  EXPECT_THROW(Variant("4x").AsInteger(), rtl::EConvertError);
  EXPECT_EQ(Variant("17/12/2026").AsDateTime(), rtl::EncodeDate(2026, 12, 17));
}

// The empty state is its own: not null, read as nothing by every conversion.
TEST(Variant, EmptyIsNotNull) {
  Variant e = Variant::Unassigned();
  EXPECT_EQ(e.Type(), VarType::Empty);
  EXPECT_TRUE(e.IsEmpty());
  EXPECT_FALSE(e.IsNull());
  EXPECT_FALSE(Variant().IsEmpty());
  EXPECT_NE(e, Variant());
  EXPECT_EQ(e, Variant::Unassigned());
  EXPECT_EQ(e.AsInteger(), 0);
  EXPECT_EQ(e.AsFloat(), 0.0);
  EXPECT_EQ(e.AsString(), "");
  EXPECT_THROW(e.AsBytes(), rtl::EConvertError);
}

// Numbers no 64-bit integer holds are a conversion error, not a wrapped value.
TEST(Variant, IntegerOutOfRangeIsAConversionError) {
  for (const Variant& v : {Variant("1e30"), Variant(1e30), Variant(-1e19),
                           Variant(rtl::TDateTime(1e300)), Variant(std::nan(""))}) {
    SCOPED_TRACE(static_cast<int>(v.Type()));
    EXPECT_THROW(v.AsInteger(), rtl::EConvertError);
  }
  EXPECT_EQ(Variant(-9.2e18).AsInteger(), -9200000000000000000LL);
}
