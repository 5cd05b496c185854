#include <gtest/gtest.h>

#include <QWidget>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/QtPeer.h"
#include "platform/vcl/StdCtrls.h"

using namespace vcl;

namespace {

class ReviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = Create<TForm>(nullptr);
    Application->OnException = [this](TObject*, const std::exception& e) {
      errors.push_back(e.what());
    };
  }
  void TearDown() override {
    form->Free();
    Application->OnException = nullptr;
  }
  TForm* form = nullptr;
  std::vector<std::string> errors;
};

// A failing OnPopup on a right click goes to the application's error handler, not into Qt.
TEST_F(ReviewTest, FailingOnPopupOfARightClickIsReported) {
  auto* edit = new TEdit(form);
  edit->SetParent(form);
  auto* menu = new TPopupMenu(form);
  menu->OnPopup = [](TObject*) { throw rtl::Exception("no popup"); };
  edit->SetPopupMenu(menu);
  form->Show();
  EXPECT_NO_THROW(emit edit->Peer()->widget->customContextMenuRequested(QPoint(2, 2)));
  EXPECT_EQ(std::vector<std::string>{"no popup"}, errors);
}

}  // namespace
