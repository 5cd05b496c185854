#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>

#include <memory>

#include "platform/data/DB.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/HostLoop.h"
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

// The list source may go before the combo (another owner, or created after it).
TEST_F(ReviewTest, LookupComboForgetsAListSourceThatIsGone) {
  data::TMemoryTable cities;
  cities.FieldDefs().Add("CODIGO", data::ftInteger);
  cities.FieldDefs().Add("NOME", data::ftString, 30);
  cities.CreateDataSet();
  cities.Append();
  cities.FieldByName("CODIGO")->SetAsInteger(10);
  cities.FieldByName("NOME")->SetAsString("Chapecó");
  cities.Post();
  auto source = std::make_unique<data::TDataSource>(&cities);
  auto* lc = new TDBLookupComboBox(form);
  lc->SetParent(form);
  lc->KeyField = "CODIGO";
  lc->ListField = "NOME";
  lc->SetListSource(source.get());
  EXPECT_EQ(1, lc->ItemCount());
  source.reset();
  EXPECT_EQ(nullptr, lc->ListSource());
  lc->RefreshList();
  EXPECT_EQ(0, lc->ItemCount());
}

// Freeing a window whose focused edit validates on exit neither runs the check on a control
// being destroyed nor lets its error out of a destructor.
TEST(ReviewFreeTest, FocusedControlWithAFailingOnExitGoesWithItsForm) {
  for (bool freeControl : {false, true}) {
    auto* form = Create<TForm>(nullptr);
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    int exits = 0;
    edit->OnExit = [&exits](TObject*) {
      ++exits;
      throw rtl::Exception("Campo obrigatório");
    };
    form->SetActiveControl(edit);
    ASSERT_EQ(edit, form->ActiveControl());
    if (freeControl) {
      edit->Free();
      EXPECT_EQ(nullptr, form->ActiveControl());
    }
    form->Free();
    EXPECT_EQ(0, exits) << freeControl;
  }
}

// The host runs the event loop while a window is open: closing the last one ends it.
TEST(ReviewHostLoopTest, ClosingTheLastWindowEndsTheLoop) {
  auto* form = Create<TForm>(nullptr);
  form->Show();
  QTimer::singleShot(50, [form] { form->Close(); });
  bool stuck = false;
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&stuck] {
    stuck = true;
    QApplication::exit();
  });
  guard.start(3000);
  RunWhileWindowsOpen();
  EXPECT_FALSE(stuck);
  form->Free();
}

}  // namespace
