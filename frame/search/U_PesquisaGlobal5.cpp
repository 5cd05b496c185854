#include "frame/search/U_PesquisaGlobal5.h"

#include "platform/rtl/SysUtils.h"

using namespace vcl;

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {
bool EhRowId(const std::string& nome) {
  return rtl::AnsiUpperCase(nome) == "ROWID";
}
}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(TComponent* AOwner)
    : TPesquisaComum(AOwner, "F_PesquisaGlobal5",
                     {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}) {
  B_Localiza =
      NovoBotaoFerramenta(this, ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro");
  B_Localiza->SetEnabled(false);
  B_Localiza->OnClick = [this](TObject* Sender) { B_LocalizaClick(Sender); };
  Pesquisar1->SetCaption("&Localizar");
  Word_Search->SetPopupMenu(PopupMenu2);
  Word_Search->OnChange = [this](TObject*) {
    B_Localiza->SetEnabled(!Word_Search->Text().empty());
  };
  Query->AfterOpen = [this](data::TDataSet&) { EscondeRowId(); };
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() {
  if (F_PesquisaGlobal5 == this) F_PesquisaGlobal5 = nullptr;
}

void TF_PesquisaGlobal5::EscondeRowId() {
  bool escondeu = false;
  for (data::TField* f : Query->Fields())
    if (EhRowId(f->FieldName())) {
      f->SetVisible(false);
      escondeu = true;
    }
  if (escondeu) DBGrid1->DataChanged(true);
}

rtl::Variant TF_PesquisaGlobal5::Open(const std::string& SQL, int ResultField, int DefaultField,
                                      int DefaultOperator, pgStyle Style,
                                      const std::string& OrderField) {
  return Open(SQL, data::TParams(), ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

rtl::Variant TF_PesquisaGlobal5::Open(const std::string& SQL, const data::TParams& Parametros,
                                      int ResultField, int DefaultField, int DefaultOperator,
                                      pgStyle Style, const std::string& OrderField) {
  MontaQuery(SQL, OrderField, &Parametros);
  const bool busca = Style == pgWordSearch;
  B_Localiza->SetVisible(busca);
  Panel1->SetVisible(busca);
  Pesquisar1->SetEnabled(busca);
  if (busca) {
    PreencheColunas(DefaultField);
    // Dropped after the choice: the same DefaultField counts the ROWID column too.
    for (int i = ComboBox1->Items()->Count() - 1; i >= 0; --i)
      if (EhRowId(ComboBox1->Items()->Get(i))) ComboBox1->Items()->Delete(i);
    EscolheOperador(DefaultOperator);
  }
  SetTag(busca ? 1 : 0);
  B_Localiza->SetEnabled(!Word_Search->Text().empty());
  return Executa(ResultField);
}

void TF_PesquisaGlobal5::FormShow(TObject*) {
  if (Tag() == 1 && Word_Search->CanFocus()) {
    Word_Search->SetFocus();
    Word_Search->SelectAll();
  } else if (DBGrid1->CanFocus()) {
    DBGrid1->SetFocus();
  }
}

void TF_PesquisaGlobal5::B_LocalizaClick(TObject*) {
  Pesquisa();
}

void TF_PesquisaGlobal5::Pesquisa() {
  TPesquisaComum::Pesquisa();
  if (Query->IsEmpty()) return;
  Query->First();
  if (Query->RecordCount() == 1) B_OKClick(B_OK);
}
