// A date box at the keyboard: the whole text selected and a date typed over it.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/TeclaSistema.h"

using namespace vcl;
using testsupport::DigitaDoSistema;
using testsupport::TeclaDoSistema;

namespace {

struct CasoData {
  const char* digitado;
  const char* esperado;
};

class DataDigitada : public ::testing::TestWithParam<CasoData> {};

TEST_P(DataDigitada, AWholeDateTypedOverTheSelectionIsTaken) {
  auto* form = new TForm(nullptr);
  auto* data = new TDateTimePicker(form);
  data->SetParent(form);
  data->SetBounds(8, 8, 120, 24);
  data->SetDate(rtl::EncodeDate(2025, 3, 15));
  auto* depois = new TEdit(form);  // where Tab takes the clerk
  depois->SetParent(form);
  depois->SetBounds(8, 40, 120, 24);
  int mudancas = 0;
  data->OnChange = [&](TObject*) { ++mudancas; };
  form->Show();
  TeclaDoSistema(data, 'A', ssCtrl);
  DigitaDoSistema(data, GetParam().digitado);
  TeclaDoSistema(data, VK_TAB);
  EXPECT_EQ(rtl::FormatDateTime("dd/mm/yyyy", data->Date()), GetParam().esperado);
  EXPECT_GT(mudancas, 0);
  form->Free();
}

INSTANTIATE_TEST_SUITE_P(Casos, DataDigitada,
                         ::testing::Values(CasoData{"01/12/2026", "01/12/2026"},
                                           CasoData{"01122026", "01/12/2026"},
                                           CasoData{"31/01/2027", "31/01/2027"},
                                           CasoData{"7/2/2026", "07/02/2026"},
                                           // only the day typed: the rest stays
                                           CasoData{"20", "20/03/2025"}));

}  // namespace
