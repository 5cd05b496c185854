// Objects of the window layer that go away while others still point at them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QTimer>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/DBNavigator.h"
#include "platform/vcl/Forms.h"

using namespace vcl;

namespace {

// A dataset or a source destroyed under bound controls: the controls show no data from then
// on instead of what they showed, and nothing reads the destroyed object.
TEST(DataLifetimeTest, ControlsAreToldWhenTheirSourceOrDatasetIsDestroyed) {
  enum class Gone { Source, DataSet };
  for (Gone gone : {Gone::Source, Gone::DataSet}) {
    SCOPED_TRACE(gone == Gone::Source ? "source destroyed" : "dataset destroyed");
    auto table = std::make_unique<data::TMemoryTable>();
    table->FieldDefs().Add("CODIGO", data::ftInteger);
    table->FieldDefs().Add("NOME", data::ftString, 40);
    table->CreateDataSet();
    for (int i = 1; i <= 3; ++i) {
      table->Append();
      table->FieldByName("CODIGO")->SetAsInteger(i);
      table->FieldByName("NOME")->SetAsString("Cliente " + std::to_string(i));
      table->Post();
    }
    table->First();
    auto source = std::make_unique<data::TDataSource>(table.get());

    TForm* form = Create<TForm>(nullptr);
    auto* edit = new TDBEdit(form);
    edit->SetParent(form);
    edit->SetDataSource(source.get());
    edit->SetDataField("NOME");
    auto* grid = new TDBGrid(form);
    grid->SetParent(form);
    grid->SetDataSource(source.get());
    auto* navigator = new TDBNavigator(form);
    navigator->SetParent(form);
    navigator->SetDataSource(source.get());
    form->Show();
    ASSERT_EQ(edit->Text(), "Cliente 1");
    ASSERT_EQ(grid->RowCount(), 3);
    ASSERT_TRUE(navigator->Buttons(nbNext)->Enabled());

    if (gone == Gone::Source) {
      source.reset();
      EXPECT_EQ(edit->DataSource(), nullptr);
      EXPECT_EQ(grid->DataSource(), nullptr);
    } else {
      table.reset();
    }
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(grid->RowCount(), 0);
    EXPECT_FALSE(navigator->Buttons(nbNext)->Enabled());
    form->Free();
  }
}

// Something thrown that is not an error object still reaches the handler, in Portuguese.
TEST(UnknownErrorTest, ReachesTheHandlerInPortuguese) {
  std::string seen;
  Application->OnException = [&](TObject*, const std::exception& e) { seen = e.what(); };
  Application->Dispatch(nullptr, [] { throw 42; });
  Application->OnException = nullptr;
  EXPECT_EQ(seen, "Erro desconhecido.");
}

// The real responder's modal loop, on a platform with a screen nobody looks at. A form that
// asks to be released while it is shown modally stays until its show ends, and goes after.
void ReleaseInsideTheModalShow() {
  alarm(20);  // a loop that never ends fails instead of hanging
  setenv("QT_QPA_PLATFORM", "minimal", 1);
  TForm* form = Create<TForm>(nullptr);
  bool destroyed = false;
  bool aliveWhenClosed = false;
  form->OnDestroy = [&](TObject*) { destroyed = true; };
  form->OnShow = [&](TObject*) {
    QTimer::singleShot(10, [&] { form->Release(); });
    QTimer::singleShot(120, [&] {
      aliveWhenClosed = !destroyed;
      if (!destroyed) form->SetModalResult(mrOk);
    });
  };
  TModalResult result = form->ShowModal();
  if (!aliveWhenClosed || result != mrOk || destroyed) std::_Exit(1);
  Application->ProcessMessages();
  std::_Exit(destroyed ? 0 : 2);
}

TEST(ModalLifetimeTest, AFormReleasedDuringItsModalShowGoesWhenTheShowEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ReleaseInsideTheModalShow(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
