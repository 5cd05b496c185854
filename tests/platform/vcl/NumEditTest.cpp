#include <gtest/gtest.h>

#include <QLineEdit>

#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/NumEdit.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/QtPeer.h"
#include "platform/vcl/Simulate.h"
#include "tests/support/Screenshot.h"

using namespace vcl;

namespace {

class NumEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Create<TForm>(nullptr);
    num = new TNumEdit(form);
    num->SetName("E_Quantidade");
    num->SetParent(form);
    num->SetTabOrder(0);
    num->SetBounds(10, 10, 140, 22);
    other = new TEdit(form);
    other->SetParent(form);
    other->SetTabOrder(1);
    other->SetBounds(10, 40, 140, 22);
    form->Show();
    Application->OnException = [this](TObject*, const std::exception& e) {
      errors.push_back(e.what());
    };
  }
  void TearDown() override {
    form->Free();
    Application->OnException = nullptr;
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
  // Focuses the box (its text is normalised and selected), then places the caret.
  void FocusAt(int caret) {
    form->SetActiveControl(other);
    form->SetActiveControl(num);
    if (caret >= 0) num->SetSelStart(caret);
  }

  TForm* form = nullptr;
  TNumEdit* num = nullptr;
  TEdit* other = nullptr;
  std::vector<std::string> errors;
};

TEST_F(NumEditTest, ValueReadsDigitsAndTheFirstSeparator) {
  struct Case {
    const char* text;
    long double value;
  } cases[] = {
      {"1.234,56", 1234.56L}, {"-7", -7}, {"7-", 7},  {"", 0},
      {"12,3,4", 12.34L},     {"-0", 0},  {"abc", 0}, {",5", 0.5L},
      {"E_Quantidade", 0},
  };
  for (const Case& c : cases) {
    num->SetText(c.text);
    EXPECT_NEAR(static_cast<double>(num->Value()), static_cast<double>(c.value), 1e-9) << c.text;
  }
}

TEST_F(NumEditTest, ShowsSeparatorsOnlyWithoutTheFocus) {
  EXPECT_EQ(num->Decimals(), 2);
  EXPECT_EQ(num->Alignment(), taRightJustify);
  num->SetValue(1234.5L);
  EXPECT_EQ(num->Text(), "1234,50");
  EXPECT_EQ(num->DisplayText(), "1.234,50");
  form->SetActiveControl(other);
  testsupport::Screenshot(*form, "NumEdit");
  num->SetShowSeparator(false);
  EXPECT_EQ(num->DisplayText(), "1234,50");
  num->SetShowSeparator(true);
  num->SetText("1.234.567,5");
  FocusAt(-1);
  EXPECT_EQ(num->Text(), "1234567,50");
  EXPECT_EQ(num->SelLength(), 10);
  num->SetDecimals(3);
  EXPECT_EQ(num->Text(), "1234567,500");
  num->SetValue(-1234567.125L);
  EXPECT_EQ(num->DisplayText(), "-1.234.567,125");
}

TEST_F(NumEditTest, TypedKeys) {
  struct Case {
    const char* start;  // text before focusing (normalised on entry)
    int decimals;
    int caret;  // -1: the whole text stays selected
    const char* typed;
    const char* expected;
  } cases[] = {
      {"0", 2, -1, "12", "12"},
      {"0", 2, -1, "12.5", "12,5"},   // a full stop becomes the decimal comma
      {"0", 2, -1, "1a2 b", "12"},    // other characters are refused
      {"5", 0, -1, "1,2", "12"},      // no separator without decimals
      {"12,5", 2, 0, "-", "-12,50"},  // minus toggles the sign
      {"12,5", 2, 3, "--", "12,50"},
      {"0", 2, 2, "-", "0,00"},      // zero keeps no sign
      {"0", 2, -1, "-3", "-3"},      // with all selected minus is typed
      {"-4", 2, 0, "9", "-4,00"},    // nothing lands in front of the sign
      {"3,14", 2, 3, "5", "3,15"},   // a full decimal part gives way
      {"3,14", 2, 4, "5", "3,14"},   // at the end the digit is refused
      {"3,14", 2, 1, ",9", "3,91"},  // the separator key jumps past the separator
      {"1234", 0, 1, ",", "1234"},
      {"3,14", 2, 4, "\b", "3,1"},  // backspace deletes only before the caret
      {"3,14", 2, 3, "\b", "3,4"},
  };
  for (const Case& c : cases) {
    num->SetDecimals(static_cast<std::uint8_t>(c.decimals));
    num->SetText(c.start);
    FocusAt(c.caret);
    for (const char* k = c.typed; *k; ++k) {
      if (*k == '\b')
        UserKey(num, VK_BACK);
      else
        UserTypeChars(num, std::string(1, *k));
    }
    EXPECT_EQ(num->Text(), c.expected) << c.start << " + " << c.typed << " at " << c.caret;
    form->SetActiveControl(other);
  }
}

// The box does not scroll: typing or pasting stops at its right edge, so the number the
// user sees is the whole number.
TEST_F(NumEditTest, TheTextNeverGrowsWiderThanTheBox) {
  struct Case {
    int width;
    int decimals;
    const char* typed;
    bool whole;  // everything typed fits
  } cases[] = {
      {140, 0, "123456", true},
      {60, 0, "123456789012345678901234567890", false},
      {60, 2, "1234567890,55", false},
  };
  QLineEdit* box = detail::WidgetOf<QLineEdit>(num);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    num->SetWidth(c.width);
    num->SetDecimals(static_cast<std::uint8_t>(c.decimals));
    num->SetText("0");
    FocusAt(-1);
    UserTypeChars(num, c.typed);
    std::string text = num->Text();
    if (c.whole) {
      EXPECT_EQ(text, c.typed);
    } else {
      EXPECT_LT(text.size(), std::string(c.typed).size());
      EXPECT_FALSE(text.empty());
    }
    EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), box->width());
    // Neither the minus key nor a paste pushes it past the edge.
    if (!c.whole) {
      UserTypeChars(num, "-");
      EXPECT_EQ(num->Text(), text);
      Clipboard()->SetAsText("999999");
      num->SetSelStart(static_cast<int>(text.size()));
      UserKey(num, 'V', ssCtrl);
      EXPECT_EQ(num->Text(), text);
    }
    form->SetActiveControl(other);
  }
  num->SetWidth(140);
}

TEST_F(NumEditTest, SeparatorCutsTheDigitsBeyondTheDecimals) {
  num->SetDecimals(2);
  num->SetText("12345");
  form->SetActiveControl(other);
  form->SetActiveControl(num);
  num->SetText("12345");  // no separator yet, as while typing
  num->SetSelStart(1);
  UserTypeChars(num, ",");
  EXPECT_EQ(num->Text(), "1,23");
}

TEST_F(NumEditTest, OutOfRangeKeepsTheFocus) {
  struct Case {
    long double min, max, value;
    bool leaves;
  } cases[] = {
      {1, 10, 11, false}, {1, 10, 0.5L, false}, {1, 10, 10, true},
      {1, 10, 1, true},   {0, 0, -999, true},   {-5, 0, -5, true},
  };
  for (const Case& c : cases) {
    int outOfRange = 0, exits = 0;
    form->SetActiveControl(other);
    num->SetMinValue(c.min);
    num->SetMaxValue(c.max);
    form->SetActiveControl(num);
    num->SetValue(c.value);
    num->OnOutOfRange = [&](TObject*) { ++outOfRange; };
    num->OnExit = [&](TObject*) { ++exits; };
    UserKey(num, VK_TAB);
    if (c.leaves) {
      EXPECT_EQ(form->ActiveControl(), other) << static_cast<double>(c.value);
      EXPECT_EQ(exits, 1);
      EXPECT_EQ(outOfRange, 0);
    } else {
      EXPECT_EQ(form->ActiveControl(), num) << static_cast<double>(c.value);
      EXPECT_EQ(exits, 0);
      EXPECT_EQ(outOfRange, 1);
      EXPECT_EQ(num->SelLength(), static_cast<int>(num->Text().size()));
      num->SetMinValue(0);
      num->SetMaxValue(0);
    }
    num->OnExit = nullptr;
    num->OnOutOfRange = nullptr;
  }
}

}  // namespace
