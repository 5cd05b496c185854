#include "frame/search/U_PesquisaGlobal2.h"

using namespace vcl;

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(TComponent* AOwner)
    : TPesquisaComum(AOwner, "F_PesquisaGlobal2",
                     {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"}) {
  B_Pesquisa = new TButton(this);
  B_Pesquisa->SetName("B_Pesquisa");
  B_Pesquisa->SetParent(Panel1);
  B_Pesquisa->SetCaption("&Pesquisar");
  B_Pesquisa->SetBounds(552, 21, 90, 24);
  B_Pesquisa->SetTabOrder(3);
  B_Pesquisa->OnClick = [this](TObject* Sender) { B_PesquisaClick(Sender); };
  Panel1->SetPopupMenu(PopupMenu2);
  OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() {
  if (F_PesquisaGlobal2 == this) F_PesquisaGlobal2 = nullptr;
}

rtl::Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField,
                                      int DefaultOperator, pgStyle Style) {
  return Open(SQL, data::TParams(), ResultField, DefaultField, DefaultOperator, Style);
}

rtl::Variant TF_PesquisaGlobal2::Open(const std::string& SQL, const data::TParams& Parametros,
                                      int ResultField, int DefaultField, int DefaultOperator,
                                      pgStyle Style) {
  MontaQuery(SQL, "", &Parametros);
  const bool busca = Style == pgWordSearch;
  B_Pesquisa->SetVisible(busca);
  Panel1->SetVisible(busca);
  Pesquisar1->SetEnabled(busca);
  if (busca) {
    PreencheColunas(DefaultField);
    EscolheOperador(DefaultOperator);
  }
  return Executa(ResultField);
}

void TF_PesquisaGlobal2::FormShow(TObject*) {
  if (Word_Search->CanFocus()) Word_Search->SetFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick(TObject*) {
  Pesquisa();
}

rtl::Variant PesquisaGlobal2(vcl::TComponent* AOwner, const std::string& SQL, int ResultField,
                             int DefaultField, int DefaultOperator,
                             const data::TParams* parametros) {
  auto* p = vcl::Create<TF_PesquisaGlobal2>(AOwner);
  struct Libera {
    TF_PesquisaGlobal2* p;
    ~Libera() { p->Free(); }
  } libera{p};
  return parametros
             ? p->Open(SQL, *parametros, ResultField, DefaultField, DefaultOperator, pgWordSearch)
             : p->Open(SQL, ResultField, DefaultField, DefaultOperator, pgWordSearch);
}
